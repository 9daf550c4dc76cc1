/*
 * Reads PDF text by running pdftotext, found on the PATH; a sheet is first saved to a file.
 */
#include "support/sheet_text.h"

#include <QProcess>

#include "print/character_sheet.h"

namespace varnholt::testing {

QString PdfText(const QString& path, bool layout) {
    QProcess process;
    process.start("pdftotext", layout ? QStringList{"-layout", path, "-"} : QStringList{path, "-"});
    // A tool that cannot start, runs over 60 seconds or exits nonzero gives the empty string.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString SheetText(const model::Character& character, const QString& path) {
    if (!print::SaveCharacterSheetPdf(character, path).isEmpty()) return QString();
    return PdfText(path, false);
}

}  // namespace varnholt::testing
