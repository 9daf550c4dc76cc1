/*
 * Asks where a character is to be exported, settles the kind of file from the path chosen, and
 * leaves the writing to session::ExportCharacter. Failures arrive in two ways, as a returned
 * reason or as an exception, and both are shown under the same lead sentence.
 */
#include "shared_windows/character_export.h"

#include <QDir>
#include <exception>

#include "model/character.h"
#include "session/export_plan.h"
#include "ui/file_dialog.h"
#include "ui/message_box.h"

namespace varnholt::shared_windows {

namespace {

const QString kTextFilter = QStringLiteral("Text stat block (*.txt)");
const QString kTitle = QStringLiteral("Export Character");

// "the disk is full" as "The disk is full."
QString Sentence(const std::string& reason) {
    QString text = QString::fromStdString(reason);
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    if (!text.endsWith(QLatin1Char('.'))) text += QLatin1Char('.');
    return text;
}

}  // namespace

// The extern declaration in the header gives this constant external linkage; without it a const at
// namespace scope would be private to its own source file.
const QString kCharacterFileFilter = QStringLiteral("Varnholt characters (*.varnholt.json)");

// loadError is rethrown only to reach its text, and takes precedence over reason, which is used
// when there was no exception.
QString ExportFailureText(const session::ExportFailure& failure) {
    if (failure.loadError) try {
            std::rethrow_exception(failure.loadError);
        } catch (const std::exception& error) {
            return ui::FailureText(QStringLiteral("It could not be loaded."), error);
        }
    return Sentence(failure.reason);
}

void ExportWithDialog(session::Campaign& campaign, const model::Character& character, QWidget* parent) {
    const std::string suggested =
        session::FilePathsForNames(QDir::homePath().toStdString(), {character.Name},
                                   session::ExportExtension(session::ExportKind::CharacterFile))
            .front();
    // A name without an extension takes the one of the kind chosen; one ending in ".txt" is a
    // stat block whichever kind was chosen.
    const ui::SaveFileChoice choice =
        ui::AskSaveFileName(parent, kTitle, QString::fromStdString(suggested), {kCharacterFileFilter, kTextFilter});
    // An empty path means that no file was chosen, so nothing is written or shown.
    if (choice.path.isEmpty()) return;
    const std::string path = choice.path.toStdString();
    // The path decides, not the filter picked: "Ana.txt" becomes a stat block, and any other
    // ending a character file.
    const session::ExportKind kind = session::ExportKindOf(path) == session::ExportKind::StatBlock
                                         ? session::ExportKind::StatBlock
                                         : session::ExportKind::CharacterFile;
    const QString lead = "The character could not be exported to " + QDir::toNativeSeparators(choice.path) + ".";
    try {
        const std::string error = session::ExportCharacter(campaign, character, path, kind);
        if (!error.empty()) ui::ShowError(parent, lead + "\n\n" + Sentence(error), kTitle);
    } catch (const std::exception& error) {
        ui::ShowFailure(parent, lead, error, kTitle);
    }
}

}  // namespace varnholt::shared_windows
