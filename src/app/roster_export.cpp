/*
 * Writes selected saved characters to files, along one of two paths chosen by the size of the
 * selection. A single character is loaded and handed to the export dialog. Several go to one
 * folder, where all target paths are worked out and checked against existing files before the
 * first character is loaded. The batch gathers its failures as text and goes on, so one bad
 * character does not stop the rest.
 */
#include "app/roster_export.h"

#include <QDir>
#include <QFileInfo>
#include <exception>

#include "db/character_store.h"
#include "model/character.h"
#include "shared_windows/character_export.h"
#include "ui/file_dialog.h"
#include "ui/message_box.h"
#include "ui/window_services.h"

namespace varnholt::app {

namespace {

const QString kTitle = QStringLiteral("Export Characters");

QString Name(const db::RosterEntry& entry) { return QString::fromStdString(entry.name); }

}  // namespace

void ExportRosterCharacters(const std::vector<db::RosterEntry>& selected, QWidget* parent) {
    if (selected.empty()) return;
    if (selected.size() == 1) {
        model::Character character;
        try {
            db::LoadCharacter(character, selected.front().idCharacter);
        } catch (const std::exception& error) {
            ui::ShowFailure(parent, "The character " + Name(selected.front()) + " could not be loaded.", error, kTitle);
            return;
        }
        shared_windows::ExportWithDialog(character, parent);
        return;
    }

    const QString folder = ui::AskFolder(parent, QStringLiteral("Export Characters to Folder"), QDir::homePath());
    if (folder.isEmpty()) return;
    std::vector<std::string> names;
    names.reserve(selected.size());
    for (const db::RosterEntry& entry : selected) names.push_back(entry.name);
    // The export loop writes selected[i] to paths[i], so names has to keep the order of the
    // selection and the result has to hold one path for each name.
    const std::vector<QString> paths = shared_windows::FilePathsForNames(
        folder, names, shared_windows::ExportExtension(shared_windows::ExportKind::CharacterFile));
    QStringList existing;
    for (const QString& path : paths)
        if (QFileInfo::exists(path)) existing << QFileInfo(path).fileName();
    // One question covers all existing files. A refusal leaves here, before anything is written.
    if (!existing.isEmpty() &&
        !ui::AskYesNo(parent,
                      "These files are already in " + QDir::toNativeSeparators(folder) + ":\n\n" +
                          existing.join(QLatin1Char('\n')) + "\n\nDo you want to replace them?",
                      kTitle))
        return;

    QStringList failures;
    {
        // The inner block ends the hourglass before the error box below opens.
        ui::WaitCursor hourglass;
        for (size_t i = 0; i < selected.size(); ++i) {
            model::Character character;
            QString error;
            try {
                db::LoadCharacter(character, selected[i].idCharacter);
                error = shared_windows::ExportCharacter(character, paths[i], shared_windows::ExportKind::CharacterFile);
            } catch (const std::exception& loadError) {
                error = ui::FailureText(QStringLiteral("It could not be loaded."), loadError);
            }
            if (!error.isEmpty()) failures << Name(selected[i]) + ": " + error;
        }
    }
    // The reasons are joined on after the arg() calls, so a "%1" inside a character's name stays
    // plain text. Two failures among five read "2 of 5 characters".
    if (!failures.isEmpty())
        ui::ShowError(parent,
                      QStringLiteral("%1 of %2 characters could not be exported to %3.\n\n")
                              .arg(failures.size())
                              .arg(selected.size())
                              .arg(QDir::toNativeSeparators(folder)) +
                          failures.join(QStringLiteral("\n\n")),
                      kTitle);
}

}  // namespace varnholt::app
