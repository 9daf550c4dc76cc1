#include "print/sheet_writer.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <exception>

#include "print/page_fit.h"
#include "print/page_one_gains.h"
#include "print/sheet_page_one.h"
#include "print/sheet_paper.h"
#include "print/sheet_print_error.h"
#include "session/whole_files.h"

namespace varnholt::print {

SheetContent CharacterSheetContent(const model::Character& character) {
    return {QString::fromStdString(character.Name), PageOneValues(character), BuildSkillListing(character),
            GainsSections(character)};
}

SheetContent BlankSheetContent() {
    return {QStringLiteral("Blank Character Sheet"), PageOneValues(), BlankListing(), BlankGainsSections()};
}

void WriteSheet(const SheetContent& sheet, QPagedPaintDevice& device) {
    device.setPageOrientation(QPageLayout::Portrait);
    auto* printer = dynamic_cast<QPrinter*>(&device);
    QPainter painter;
    if (!painter.begin(&device)) throw SheetPrintError("The print job could not be started.");
    try {
        const qreal scale = FitScale(device, {PageOneExtent(), ListingPageExtent(), GainsPageExtent()});
        painter.setTransform(FitTransform(device, PageOneExtent(), scale));
        // A character's gains go on page one where they fit, else on pages of their own; a
        // character without any has neither. The blank sheet always has its page of them.
        const QStringList paragraphs = GainsParagraphs(sheet.gains);
        const bool onPageOne = DrawSheetPageOne(painter, sheet.pageOne, SheetHeaderPicture(), paragraphs);
        DrawSkillListingPages(painter, device, sheet.listing, FitTransform(device, ListingPageExtent(), scale));
        if (!sheet.gains.empty() && !onPageOne && (sheet.pageOne.blank() || !paragraphs.isEmpty()))
            DrawGainsPages(painter, device, sheet.gains, FitTransform(device, GainsPageExtent(), scale));
    } catch (...) {
        if (printer) printer->abort();
        painter.end();
        throw;
    }
    if (!painter.end() || (printer && printer->printerState() == QPrinter::Error))
        throw SheetPrintError("The print job could not be finished.");
}

QString SaveSheetPdf(const SheetContent& sheet, const QString& path, QPageSize::PageSizeId paper) {
    // Drawn in memory, then written as a whole file: a failed write or sync leaves no part of a
    // sheet under the name and an older file as it was.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    try {
        QPdfWriter writer(&pdf);
        writer.setResolution(1200);
        writer.setTitle(sheet.title);
        writer.setCreator(QStringLiteral("Varnholt"));
        writer.setPageSize(QPageSize(paper));
        SetUpPage(writer);
        WriteSheet(sheet, writer);
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    }
    const std::string error = session::WriteWholeFile(path.toStdString(), pdf.data().toStdString());
    if (error.empty()) return QString();
    QString sentence = QString::fromStdString(error);
    sentence[0] = sentence[0].toUpper();
    return sentence + QLatin1Char('.');
}

}  // namespace varnholt::print
