/*
 * Carries out the command line's actions on saved characters: printing the roster as a table,
 * resolving names to roster entries, writing characters as files or text, and importing character
 * files. SelectCharacters yields the entries that WriteCharacters takes, which settles all target
 * paths before it loads and writes the characters one at a time. An import takes each file through
 * reading, checking, naming and storing before the next begins. One character or file that fails
 * is reported and the rest still get their turn, while a database error in reading the roster
 * itself passes up to the caller.
 */
#include "app/command_line_actions.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <exception>
#include <ostream>

#include "app/command_line.h"
#include "db/character_exchange.h"
#include "db/character_store.h"
#include "db/roster_details.h"
#include "model/character.h"
#include "model/character_file.h"
#include "model/name_rules.h"
#include "model/stat_block.h"
#include "print/character_sheet.h"
#include "shared_windows/character_export.h"
#include "ui/message_box.h"
#include "ui/text_file.h"

namespace varnholt::app {

namespace {

std::string S(const QString& text) { return text.toStdString(); }
std::string Shown(const QString& path) { return S(QDir::toNativeSeparators(path)); }

// There is no default case, so a compiler can warn when a new CharacterOutput is not handled;
// until it is, such a kind takes the character file's extension.
QString Extension(CharacterOutput kind) {
    switch (kind) {
        case CharacterOutput::Sheet:
            return QStringLiteral(".pdf");
        case CharacterOutput::StatBlock:
            return QStringLiteral(".txt");
        case CharacterOutput::CharacterFile:
            break;
    }
    return QString::fromUtf8(model::kCharacterFileExtension);
}

// Width counts bytes. Longer text is never cut and still gets one space, so columns cannot run
// together: "Elf" becomes "Elf  " at width 5 and "Elf " at width 3.
std::string Padded(const std::string& text, size_t width) {
    return text.size() >= width ? text + " " : text + std::string(width - text.size(), ' ');
}

// Where each character goes; empty paths when a stat block goes to standard output.
bool OutputPaths(const CommandOptions& options, const std::vector<db::RosterEntry>& selected, CharacterOutput kind,
                 std::vector<QString>& paths) {
    const QString extension = Extension(kind);
    // One empty path per character keeps paths[i] in step with selected[i]. Returning here also
    // skips the folder and overwrite checks, which have no meaning for standard output.
    if (options.output.isEmpty() && kind == CharacterOutput::StatBlock) {
        paths.assign(selected.size(), QString());
        return true;
    }
    QString folder = options.output.isEmpty() ? QDir::currentPath() : options.output;
    const QFileInfo given(folder);
    // The output counts as a file name only for a single character, with the right extension and
    // no folder of that name. With one sheet, "sheets/Mira.pdf" is the file and folder becomes the
    // absolute path of "sheets"; with two sheets the same text is taken as a folder.
    if (selected.size() == 1 && !given.isDir() && folder.endsWith(extension, Qt::CaseInsensitive)) {
        paths = {folder};
        folder = given.absolutePath();
    } else {
        std::vector<std::string> names;
        names.reserve(selected.size());
        for (const db::RosterEntry& entry : selected) names.push_back(entry.name);
        // The names go in the order of selected, and WriteCharacters pairs path i with character
        // i, so the paths must come back in the same order and number.
        paths = shared_windows::FilePathsForNames(folder, names, extension);
    }
    // mkpath makes missing parent folders too, and succeeds when the folder is already there.
    if (!QDir().mkpath(folder)) {
        options.err << "The folder " << Shown(folder) << " could not be made.\n";
        return false;
    }
    // The loop does not stop at the first clash, so one run names every file in the way. A single
    // clash refuses the whole set, which keeps a run from leaving it half written.
    bool free = true;
    for (const QString& path : paths)
        if (!options.overwrite && QFileInfo::exists(path)) {
            options.err << "The file " << Shown(path) << " is already there; give --overwrite to replace it.\n";
            free = false;
        }
    if (!free) options.err << "Nothing was written.\n";
    return free;
}

// Writes one loaded character; empty, or what went wrong.
QString WriteOne(const CommandOptions& options, const model::Character& character, CharacterOutput kind,
                 const QString& path) {
    switch (kind) {
        case CharacterOutput::Sheet:
            return print::SaveCharacterSheetPdf(character, path);
        case CharacterOutput::StatBlock:
            // OutputPaths leaves the path empty for a stat block without --output. The text then
            // goes straight to out, and the empty return counts as success.
            if (path.isEmpty()) {
                options.out << model::StatBlockText(character);
                return QString();
            }
            return shared_windows::ExportCharacter(character, path, shared_windows::ExportKind::StatBlock);
        case CharacterOutput::CharacterFile:
            break;
    }
    return shared_windows::ExportCharacter(character, path, shared_windows::ExportKind::CharacterFile);
}

// Each line brings its own line break, so callers continue with the next sentence directly; no
// problems give an empty string.
std::string ProblemLines(const std::vector<model::FileProblem>& problems) {
    std::string lines;
    for (const model::FileProblem& problem : problems) lines += "  " + problem.text() + "\n";
    return lines;
}

// The name to import under: the file's, or --name; empty (and said why) when neither will do.
std::string ImportName(const CommandOptions& options, const db::ImportCheck& check, const std::string& file) {
    // Without --name the answer rests on the nameTaken result of the import check. A given --name
    // replaces the file's name even when that one is free, so it needs its own lookup further
    // down.
    if (options.importName.isEmpty()) {
        if (!check.nameTaken) return check.character.Name;
        options.err << file << ": another saved character is already named \"" << check.character.Name
                    << "\"; give --name with a new name to import it under that name. Nothing was imported.\n";
        return {};
    }
    std::string name = S(options.importName);
    if (model::CheckName(name) != model::NameCheck::Valid) {
        options.err << "The name \"" << name
                    << "\" given with --name is no character name: it can only contain the characters A-Z, a-z, "
                       "0-9, -, ` and space, at most 128 of them. Nothing was imported.\n";
        return {};
    }
    if (db::NameTaken(name)) {
        options.err << "Another saved character is already named \"" << name
                    << "\" (capital and small letters count as the same). Nothing was imported.\n";
        return {};
    }
    return name;
}

// Each refusal reports its reason and returns before ImportCharacter, the step that stores.
// Exceptions from the database are left to ImportFiles.
bool ImportOne(const CommandOptions& options, const QString& path) {
    const std::string file = Shown(path);
    QString readError;
    const auto text = ui::ReadTextFile(path, static_cast<qint64>(model::kCharacterFileMaxBytes), &readError);
    if (!text) {
        options.err << file << ": the file could not be read: " << S(readError) << "\n";
        return false;
    }
    db::ImportCheck check = db::CheckCharacterImport(*text);
    if (check.refused()) {
        options.err << file << ": the file cannot be imported; nothing was changed.\n" << ProblemLines(check.problems);
        return false;
    }
    // Unmatched entries are the one objection the user can waive. This test follows refused(), so
    // --accept-unmatched cannot let a refused file through.
    if (!check.unmatched.empty() && !options.acceptUnmatched) {
        options.err << file
                    << ": the file comes from other rules than this database holds, and these of its entries match "
                       "nothing in them:\n"
                    << ProblemLines(check.unmatched)
                    << "Give --accept-unmatched to import it with these entries as the file has them. Nothing was "
                       "imported.\n";
        return false;
    }
    const std::string name = ImportName(options, check, file);
    // ImportName has already written the reason, so nothing more is reported here.
    if (name.empty()) return false;
    // The chosen name must be in the character before it is stored, or --name would have no effect
    // on what is saved.
    check.character.Name = name;
    db::ImportCharacter(check.character);
    options.out << "Imported \"" << name << "\" from " << file << "\n";
    return true;
}

}  // namespace

int ListCharacters(const CommandOptions& options) {
    const std::vector<db::RosterDetails> characters = db::ReadRosterDetails();
    // Four is the length of both "Name" and "Race", so the headings fit even when the roster is
    // empty and only the heading line is printed.
    size_t nameWidth = 4, raceWidth = 4;
    for (const db::RosterDetails& c : characters) {
        nameWidth = std::max(nameWidth, c.name.size());
        raceWidth = std::max(raceWidth, c.race.size());
    }
    options.out << Padded("Name", nameWidth + 1) << "Level  " << Padded("Race", raceWidth + 1) << "Profession\n";
    for (const db::RosterDetails& c : characters) {
        const std::string level = std::to_string(c.level);
        // The level is right-aligned under the five letters of "Level": 12 gets three spaces
        // before it. The min keeps the unsigned subtraction from wrapping round when a number is
        // longer than five digits.
        options.out << Padded(c.name, nameWidth + 1) << std::string(5 - std::min<size_t>(5, level.size()), ' ') << level
                    << "  " << Padded(c.race, raceWidth + 1) << c.profession << "\n";
    }
    return kExitDone;
}

// With all, selected is replaced by the roster; with names, matches are added in the order the
// names were given. When this returns false, selected can still hold the names that did match, so
// the caller has to go by the result.
bool SelectCharacters(const CommandOptions& options, const QStringList& names, bool all,
                      std::vector<db::RosterEntry>& selected) {
    const std::vector<db::RosterEntry> roster = db::ReadRoster();
    if (all) {
        selected = roster;
        return true;
    }
    bool found = true;
    for (const QString& name : names) {
        bool any = false;
        for (const db::RosterEntry& entry : roster)
            if (QString::fromStdString(entry.name).compare(name, Qt::CaseInsensitive) == 0) {
                // Comparing ids drops repeats: "Mira mira" selects that character once, and the
                // second name still counts as found. The loop runs on after a match, so entries
                // whose names differ only in letter case are all taken.
                const bool already = std::any_of(selected.begin(), selected.end(), [&](const db::RosterEntry& s) {
                    return s.idCharacter == entry.idCharacter;
                });
                if (!already) selected.push_back(entry);
                any = true;
            }
        if (!any) {
            options.err << "No saved character is named \"" << S(name) << "\" (--list shows them all).\n";
            found = false;
        }
    }
    return found;
}

int WriteCharacters(const CommandOptions& options, const std::vector<db::RosterEntry>& selected, CharacterOutput kind) {
    std::vector<QString> paths;
    if (!OutputPaths(options, selected, kind, paths)) return kExitFailed;
    int status = kExitDone;
    for (size_t i = 0; i < selected.size(); ++i) {
        const QString name = QString::fromStdString(selected[i].name);
        QString error;
        try {
            // A fresh object for each turn, so nothing of the previous character can carry over
            // into this one.
            model::Character character;
            db::LoadCharacter(character, selected[i].idCharacter);
            // Separates stat blocks that follow each other on standard output. It comes after the
            // load, so a character that cannot be loaded adds no blank line.
            if (kind == CharacterOutput::StatBlock && paths[i].isEmpty() && i > 0) options.out << "\n";
            error = WriteOne(options, character, kind, paths[i]);
        } catch (const std::exception& loadError) {
            error = ui::FailureText("The character " + name + " could not be loaded.", loadError);
        }
        if (!error.isEmpty()) {
            options.err << "\"" << S(name) << "\" was not written"
                        << (paths[i].isEmpty() ? std::string() : " to " + Shown(paths[i])) << ": " << S(error) << "\n";
            status = kExitFailed;
        } else if (!paths[i].isEmpty()) {
            // Lists each file written. A stat block on standard output gets no such line, which
            // would mix with the text itself.
            options.out << Shown(paths[i]) << "\n";
        }
    }
    return status;
}

int ImportFiles(const CommandOptions& options, const QStringList& files) {
    int status = kExitDone;
    for (const QString& file : files) {
        // The try stands inside the loop: if the second of three files throws, the first stays
        // imported, the third is still tried and the status ends as kExitFailed.
        try {
            if (!ImportOne(options, file)) status = kExitFailed;
        } catch (const std::exception& error) {
            options.err << S(ui::FailureText("The file " + QDir::toNativeSeparators(file) + " could not be imported.",
                                             error))
                        << "\n";
            status = kExitFailed;
        }
    }
    return status;
}

}  // namespace varnholt::app
