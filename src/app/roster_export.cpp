/*
 * Writes the selected roster characters to files, by one of two paths. A single character is
 * loaded and handed to the shared export dialog. Several go to one chosen folder: file names are
 * planned first, the player is asked once about all files already there, and only then is anything
 * written. Characters that fail are gathered and reported together at the end.
 */
#include "app/roster_export.h"

#include <QDir>
#include <QFileInfo>
#include <exception>

#include "db/character_store.h"
#include "model/character.h"
#include "session/character_export.h"
#include "session/export_plan.h"
#include "shared_windows/character_export.h"
#include "ui/file_dialog.h"
#include "ui/message_box.h"
#include "ui/window_services.h"

namespace varnholt::app {

namespace {

const QString kTitle = QStringLiteral("Export Characters");

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

void ExportRosterCharacters(session::Campaign& campaign, const std::vector<db::RosterEntry>& selected,
                            QWidget* parent) {
    if (selected.empty()) return;
    if (selected.size() == 1) {
        // A local Character takes the loaded data, so whatever the application is working on is
        // not overwritten.
        model::Character character;
        try {
            db::LoadCharacter(campaign.database(), character, selected.front().idCharacter);
        } catch (const std::exception& error) {
            ui::ShowFailure(parent, "The character " + Q(selected.front().name) + " could not be loaded.", error,
                            kTitle);
            return;
        }
        shared_windows::ExportWithDialog(campaign, character, parent);
        return;
    }

    const QString folder = ui::AskFolder(parent, QStringLiteral("Export Characters to Folder"), QDir::homePath());
    if (folder.isEmpty()) return;
    session::ExportRequest request;
    std::vector<std::string> names;
    // Both lists are filled in the order of the selection. That order must hold, because a
    // failure's index is later used to look up the name in selected.
    for (const db::RosterEntry& entry : selected) {
        request.characters.push_back({entry.idCharacter, entry.name});
        names.push_back(entry.name);
    }
    // The trailing separator: the folder chosen is a folder whatever its name ends in.
    const session::ExportPlan plan =
        session::PlanExport(QDir(folder).path().toStdString() + "/", names, session::ExportKind::CharacterFile);
    QStringList existing;
    // Bare file names are enough, as the question gives the folder once above them.
    for (const std::string& path : plan.existing) existing << QFileInfo(Q(path)).fileName();
    if (!existing.isEmpty() &&
        !ui::AskYesNo(parent,
                      "These files are already in " + QDir::toNativeSeparators(folder) + ":\n\n" +
                          existing.join(QLatin1Char('\n')) + "\n\nDo you want to replace them?",
                      kTitle))
        return;

    // The planned paths enter the request only after the player's consent; a No has already
    // returned with nothing written.
    request.files = plan.files;
    std::vector<session::ExportFailure> failures;
    try {
        // Lives only inside the try block, so the normal cursor is back before a message box
        // opens, after an exception too.
        ui::WaitCursor hourglass;
        failures = session::ExportSavedCharacters(campaign, request);
    } catch (const std::exception& error) {
        ui::ShowFailure(parent, "The characters could not be exported to " + QDir::toNativeSeparators(folder) + ".",
                        error, kTitle);
        return;
    }
    if (failures.empty()) return;
    QStringList lines;
    // An exception ends the whole export, but a returned failure concerns one character.
    for (const session::ExportFailure& failure : failures)
        lines << Q(selected[failure.index].name) + ": " + shared_windows::ExportFailureText(failure);
    // The folder is filled in last and the failure lines are added after the arg calls, so a
    // percent sign in a path or name is not taken for a placeholder. Two failures among five read
    // "2 of 5 characters".
    ui::ShowError(parent,
                  QStringLiteral("%1 of %2 characters could not be exported to %3.\n\n")
                          .arg(failures.size())
                          .arg(selected.size())
                          .arg(QDir::toNativeSeparators(folder)) +
                      lines.join(QStringLiteral("\n\n")),
                  kTitle);
}

}  // namespace varnholt::app
