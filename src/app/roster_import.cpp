/*
 * Turns chosen character files into new saved characters, one file at a time. Each file is read,
 * checked against the campaign's database, put to the player where a question remains, and written
 * last. The ImportCheck carries the result between these steps: its problems refuse the file, its
 * unmatched entries and taken name lead to questions, and its character is what gets written. Any
 * step may end the import of that file, and the write comes after all of them.
 */
#include "app/roster_import.h"

#include <QDir>
#include <QStringList>
#include <exception>

#include "db/character_exchange.h"
#include "model/character_file.h"
#include "shared_windows/character_export.h"
#include "shared_windows/name_check.h"
#include "ui/file_dialog.h"
#include "ui/message_box.h"
#include "ui/text_file.h"

namespace varnholt::app {

namespace {

const QString kTitle = QStringLiteral("Import Character");

QString Q(const std::string& text) { return QString::fromStdString(text); }

QString Lines(const std::vector<model::FileProblem>& problems) { return Q(model::ProblemsText(problems)); }

QString Lines(const std::vector<std::string>& texts) {
    QStringList lines;
    for (const std::string& text : texts) lines << Q(text);
    return lines.join(QLatin1Char('\n'));
}

// Whether the player takes entries of other rules that match nothing here as the file has them.
bool AgreesToUnmatched(const db::ImportCheck& check, const QString& shownPath, QWidget* parent) {
    // Entries found under other numbers do not lead to a question by themselves; they are
    // mentioned only when something is unmatched as well.
    if (check.unmatched.empty()) return true;
    QString text = "The file " + shownPath +
                   " comes from other rules than this database holds, and these of its entries match nothing in "
                   "them:\n\n" +
                   Lines(check.unmatched);
    if (!check.renumbered.empty())
        text += "\n\nThese are found under other numbers and take this database's:\n\n" + Lines(check.renumbered);
    text += "\n\nDo you want to import the character with the unmatched entries as the file has them?";
    return ui::AskYesNo(parent, text, kTitle);
}

// The name to import under: the file's, or a new one when another saved character bears it.
// Empty when the player cancels.
QString ImportName(session::Campaign& campaign, const db::ImportCheck& check, QWidget* parent) {
    QString fileName = Q(check.character.Name);
    if (!check.nameTaken) return fileName;
    QString name = fileName;
    // Asks until a name is accepted or the player cancels. Each round starts from the name typed
    // last, so it can be corrected instead of typed anew, while the prompt goes on quoting the
    // file's own name.
    for (;;) {
        name = ui::AskText(
            parent,
            "Another saved character is already named " + fileName + ". Enter a new name for the imported character:",
            kTitle, name);
        if (name.isEmpty()) return QString();
        if (shared_windows::AcceptableName(parent, campaign, name, 0)) return name;
    }
}

}  // namespace

std::vector<int32_t> ImportCharacterFiles(session::Campaign& campaign, QWidget* parent) {
    const QStringList paths =
        ui::AskOpenFileNames(parent, QStringLiteral("Import Characters"), QDir::homePath(),
                             {shared_windows::kCharacterFileFilter, QStringLiteral("All files (*)")});
    std::vector<int32_t> imported;
    // A file that is refused or declined adds no key and does not stop the rest: with three files
    // and the second refused, the result holds the keys of the first and third, in that order.
    for (const QString& path : paths)
        if (const auto id = ImportCharacterFile(campaign, path, parent)) imported.push_back(*id);
    return imported;
}

std::optional<int32_t> ImportCharacterFile(session::Campaign& campaign, const QString& path, QWidget* parent) {
    const QString shownPath = QDir::toNativeSeparators(path);
    QString readError;
    // The size limit is passed to the reader, so the limit applies before any parsing. An empty
    // file is still text and goes on to the check; only a failed read stops here.
    const auto text = ui::ReadTextFile(path, static_cast<qint64>(model::kCharacterFileMaxBytes), &readError);
    if (!text) {
        ui::ShowError(parent, "The file " + shownPath + " could not be read.\n\n" + readError, kTitle);
        return std::nullopt;
    }
    // Declared outside the try block because the questions and the write below work on it.
    db::ImportCheck check;
    try {
        check = db::CheckCharacterImport(campaign.database(), *text);
    } catch (const std::exception& error) {
        ui::ShowFailure(parent, "The file " + shownPath + " could not be checked against the database.", error, kTitle);
        return std::nullopt;
    }
    // A refusal comes before the questions, so the player is not asked about a file that cannot be
    // imported anyway.
    if (check.refused()) {
        // Tells a character file with problems from a file of some other kind; the list of
        // problems follows in both cases.
        const QString what = check.characterFile ? " cannot be imported" : " is not a Varnholt character file";
        ui::ShowError(parent,
                      "The file " + shownPath + what + "; nothing was imported from it.\n\n" + Lines(check.problems),
                      kTitle);
        return std::nullopt;
    }
    if (!AgreesToUnmatched(check, shownPath, parent)) return std::nullopt;
    const QString name = ImportName(campaign, check, parent);
    if (name.isEmpty()) return std::nullopt;
    // The accepted name must be set before the write, which takes the character as it stands;
    // without this a taken name would be written again.
    check.character.Name = name.toStdString();
    try {
        // The only write to the database for this file; the key it returns is passed on to the
        // caller.
        return db::ImportCharacter(campaign.database(), check.character);
    } catch (const std::exception& error) {
        ui::ShowFailure(parent, "The character " + name + " could not be imported.", error, kTitle);
        return std::nullopt;
    }
}

}  // namespace varnholt::app
