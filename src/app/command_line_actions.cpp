/*
 * Carries out the command line's actions over an open campaign, with results going to options.out
 * and complaints to options.err. For writing, SelectCharacters turns names into roster entries,
 * and WriteCharacters settles all paths before it exports anything; entries, paths and failures
 * are matched by position. For importing, ImportFiles has files parsed on other threads, but
 * checks and imports them on its own thread, in the order given, into one batch. That batch is
 * committed at the end, and the success texts wait until then.
 */
#include "app/command_line_actions.h"

#include <QDir>
#include <algorithm>
#include <deque>
#include <exception>
#include <future>
#include <optional>
#include <ostream>
#include <thread>

#include "app/command_line.h"
#include "db/character_exchange.h"
#include "db/character_store.h"
#include "db/roster_details.h"
#include "model/character.h"
#include "model/character_file.h"
#include "model/name_rules.h"
#include "model/shown_text.h"
#include "print/character_sheet.h"
#include "rules/house_rules.h"
#include "session/character_export.h"
#include "session/character_import.h"
#include "session/export_plan.h"
#include "shared_windows/character_export.h"
#include "ui/message_box.h"
#include "ui/text_file.h"

namespace varnholt::app {

namespace {

std::string S(const QString& text) { return text.toStdString(); }
// A name or other outside text as a message shows it: control characters escaped.
std::string Escaped(const std::string& text) { return model::ShownText(text); }
std::string Escaped(const QString& text) { return Escaped(S(text)); }
// For messages only: files are opened by the path as it was given, not by this escaped form.
std::string Shown(const QString& path) { return model::EscapedText(S(QDir::toNativeSeparators(path))); }

session::ExportKind KindOf(CharacterOutput output) {
    switch (output) {
        case CharacterOutput::Sheet:
            return session::ExportKind::Sheet;
        case CharacterOutput::StatBlock:
            return session::ExportKind::StatBlock;
        case CharacterOutput::CharacterFile:
            break;
    }
    // CharacterFile arrives here by its break, and the function has a value to return on every
    // path.
    return session::ExportKind::CharacterFile;
}

// The columns a UTF-8 text takes in a terminal: one per character (every byte but a continuation).
size_t Columns(const std::string& text) {
    // A continuation byte has the bits 10xxxxxx, which the mask turns into 0x80. The letter é is
    // the two bytes C3 A9: C3 is counted, A9 is not, so it takes one column.
    return static_cast<size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string Padded(const std::string& text, size_t width) {
    const size_t columns = Columns(text);
    // Pads by columns, not bytes: "Zoë" has 4 bytes but 3 columns, so a width of 6 adds 3 spaces.
    // A text that fills the width or exceeds it still gets one space, which keeps it apart from
    // the next column.
    return columns >= width ? text + " " : text + std::string(width - columns, ' ');
}

// Where each character goes; empty paths when a stat block goes to standard output.
bool OutputPaths(const CommandOptions& options, const std::vector<db::RosterEntry>& selected, CharacterOutput kind,
                 std::vector<std::string>& paths) {
    if (options.output.isEmpty() && kind == CharacterOutput::StatBlock) {
        // One empty path per character keeps this list as long as selected, which WriteCharacters
        // needs because it looks paths up by index.
        paths.assign(selected.size(), std::string());
        return true;
    }
    std::vector<std::string> names;
    names.reserve(selected.size());
    for (const db::RosterEntry& entry : selected) names.push_back(entry.name);
    const session::ExportPlan plan = session::PlanExport(S(options.output), names, KindOf(kind));
    if (!plan.problem.empty()) {
        options.err << "The output " << plan.problem << ". Nothing was written.\n";
        return false;
    }
    if (const std::string problem = session::MakeExportFolder(plan); !problem.empty()) {
        options.err << "The folder " << plan.folder << " could not be made: " << problem << ". Nothing was written.\n";
        return false;
    }
    // One file already there refuses the whole run, before any character is written, and each such
    // file is named. The folder may have been made by then.
    if (!options.overwrite && !plan.existing.empty()) {
        for (const std::string& path : plan.existing)
            options.err << "The file " << path << " is already there; give --overwrite to replace it.\n";
        options.err << "Nothing was written.\n";
        return false;
    }
    // Paths belong to characters by position, following the order in which the names were
    // collected above.
    paths = plan.files;
    return true;
}

std::string ProblemLines(const std::vector<model::FileProblem>& problems) {
    std::string lines;
    for (const model::FileProblem& problem : problems) lines += "  " + problem.text() + "\n";
    return lines;
}

// The name to import under: the file's, or --name; empty (and said why) when neither will do.
std::string ImportName(const CommandOptions& options, const session::ImportBatch& batch, const db::ImportCheck& check,
                       const std::string& file) {
    if (!options.importName) {
        if (!check.nameTaken) return check.character.Name;
        options.err << file << ": another saved character is already named \"" << check.character.Name
                    << "\"; give --name with a new name to import it under that name. Nothing was imported.\n";
        return {};
    }
    // A name given with --name is used even when the file's own name is free. It must pass the
    // rules for character names and then be free in the batch.
    std::string name = S(*options.importName);
    const model::NameCheck nameCheck = model::CheckName(name);
    if (nameCheck == model::NameCheck::Empty) {
        options.err << "The name given with --name is empty; give the name to import the character under. Nothing "
                       "was imported.\n";
        return {};
    }
    if (nameCheck != model::NameCheck::Valid) {
        options.err << "The name \"" << Escaped(name)
                    << "\" given with --name is no character name: it can only contain "
                    << model::kNameCharactersAllowed << ", at most " << model::kNameMaxLength
                    << " of them. Nothing was imported.\n";
        return {};
    }
    if (batch.nameTaken(name)) {
        options.err << "Another saved character is already named \"" << Escaped(name)
                    << "\" (capital and small letters count as the same). Nothing was imported.\n";
        return {};
    }
    return name;
}

// Checks and imports one file into the batch; what it says of an import waits in said until the
// batch is committed.
// A file of an import read and parsed, which needs no database.
struct ParsedFile {
    QString path;
    QString readError;  // empty when the file was read
    // Stays default-made when the file could not be read, so readError has to be tested before
    // this is used.
    model::CharacterFileRead read;
};

// Runs on the threads FilesAhead starts, so it must not touch the campaign or the batch.
ParsedFile ParseFile(const QString& path) {
    ParsedFile parsed{path, QString(), {}};
    const auto text = ui::ReadTextFile(path, static_cast<qint64>(model::kCharacterFileMaxBytes), &parsed.readError);
    if (text) parsed.read = model::ReadCharacterFile(*text);
    return parsed;
}

// The files read and parsed on other threads a few ahead of the imports, in their order: parsing
// is most of an import's time, and the database is only needed after it.
class FilesAhead {
public:
    explicit FilesAhead(const QStringList& files) : files_(files) {
        // hardware_concurrency may return 0 when the number is unknown; the minimum of 2 still
        // keeps files in work ahead. With 8 threads, 8 files are started here and each next()
        // starts one more, so no more than 8 results are held at a time.
        const size_t ahead = std::max(2u, std::thread::hardware_concurrency());
        for (size_t i = 0; i < ahead; ++i) startNext();
    }
    // Takes the oldest parse, so results come in the order of the list whichever thread finishes
    // first, and starts another file before waiting. Call it at most once per file: with the queue
    // empty, front() would be undefined.
    ParsedFile next() {
        std::future<ParsedFile> first = std::move(pending_.front());
        pending_.pop_front();
        startNext();
        // Waits for the parse if it is still running, and rethrows here what it threw, so the
        // error reaches the caller on the turn of the file it belongs to.
        return first.get();
    }

private:
    void startNext() {
        // Past the last file nothing more is started and the queue simply drains; a list shorter
        // than the number ahead ends up here from the constructor too.
        if (started_ >= files_.size()) return;
        // launch::async makes the parse start on a thread of its own; the default policy would
        // allow it to be put off until get(). The path is copied for the thread.
        pending_.push_back(std::async(std::launch::async, ParseFile, files_[started_++]));
    }
    // Held by reference, so the list must outlive this object.
    const QStringList& files_;
    qsizetype started_ = 0;
    // A future from std::async waits for its thread when destroyed, so no parse is still running
    // once this object is gone.
    std::deque<std::future<ParsedFile>> pending_;
};

bool ImportOne(const CommandOptions& options, session::ImportBatch& batch, ParsedFile parsed, std::string& said) {
    const std::string file = Shown(parsed.path);
    if (!parsed.readError.isEmpty()) {
        options.err << file << ": the file could not be read: " << S(parsed.readError) << "\n";
        return false;
    }
    // The parsed file is moved into the check, so parsed.read must not be used after this line.
    db::ImportCheck check = batch.check(std::move(parsed.read));
    if (check.refused()) {
        options.err << file
                    << (check.characterFile ? ": the file cannot be imported"
                                            : ": this is not a Varnholt character file")
                    << "; nothing was imported from it.\n"
                    << ProblemLines(check.problems);
        return false;
    }
    // Comes after the refusal test, so --accept-unmatched lets through unmatched entries but never
    // a refused file.
    if (!check.unmatched.empty() && !options.acceptUnmatched) {
        options.err << file
                    << ": the file comes from other rules than this database holds, and these of its entries match "
                       "nothing in them:\n"
                    << ProblemLines(check.unmatched)
                    << "Give --accept-unmatched to import it with these entries as the file has them. Nothing was "
                       "imported.\n";
        return false;
    }
    const std::string name = ImportName(options, batch, check, file);
    // ImportName has already told why when it returns an empty name.
    if (name.empty()) return false;
    // Set before the import, so a name from --name replaces the file's own in the saved character.
    check.character.Name = name;
    batch.import(check.character);
    said += "Imported \"" + name + "\" from " + file + "\n";
    if (!check.unmatched.empty())
        said += "These of its entries match nothing in this database and were kept as the file has them:\n" +
                ProblemLines(check.unmatched);
    if (!check.renumbered.empty()) {
        said += "These are found under other numbers and take this database's:\n";
        for (const std::string& line : check.renumbered) said += "  " + line + "\n";
    }
    return true;
}

}  // namespace

int ListCharacters(const CommandOptions& options) {
    std::vector<db::RosterDetails> characters = db::ReadRosterDetails(options.campaign.database());
    // Escaped before the widths are measured, because escaping can make a name longer.
    for (db::RosterDetails& c : characters) c.name = model::EscapedText(c.name);
    // 4 is the length of the headings "Name" and "Race", so a column is never narrower than its
    // heading.
    size_t nameWidth = 4, raceWidth = 4;
    for (const db::RosterDetails& c : characters) {
        nameWidth = std::max(nameWidth, Columns(c.name));
        raceWidth = std::max(raceWidth, Columns(c.race));
    }
    options.out << Padded("Name", nameWidth + 1) << "Level  " << Padded("Race", raceWidth + 1) << "Profession\n";
    for (const db::RosterDetails& c : characters) {
        const std::string level = std::to_string(c.level);
        // The level is set to the right in 5 columns, the width of "Level": 12 gets three spaces
        // in front. The min keeps the unsigned subtraction from wrapping round for a longer
        // number, which then gets none.
        options.out << Padded(c.name, nameWidth + 1) << std::string(5 - std::min<size_t>(5, level.size()), ' ') << level
                    << "  " << Padded(c.race, raceWidth + 1) << c.profession << "\n";
    }
    return kExitDone;
}

bool SelectCharacters(const CommandOptions& options, const QStringList& names, bool all,
                      std::vector<db::RosterEntry>& selected) {
    const std::vector<db::RosterEntry> roster = db::ReadRoster(options.campaign.database());
    if (all) {
        selected = roster;
        return true;
    }
    bool found = true;
    // A name without a match does not end the loop, so one run tells all the names that are
    // missing.
    for (const QString& name : names) {
        bool any = false;
        // Goes on after a match, so when several entries equal the name apart from capitals, all
        // of them are taken.
        for (const db::RosterEntry& entry : roster)
            if (QString::fromStdString(entry.name).compare(name, Qt::CaseInsensitive) == 0) {
                // A character named twice, perhaps with other capitals, is taken once and keeps
                // the place of its first mention.
                const bool already = std::any_of(selected.begin(), selected.end(), [&](const db::RosterEntry& s) {
                    return s.idCharacter == entry.idCharacter;
                });
                if (!already) selected.push_back(entry);
                any = true;
            }
        if (!any) {
            options.err << "No saved character is named \"" << Escaped(name) << "\" (--list shows them all).\n";
            found = false;
        }
    }
    return found;
}

int WriteCharacters(const CommandOptions& options, const std::vector<db::RosterEntry>& selected, CharacterOutput kind) {
    session::ExportRequest request;
    if (!OutputPaths(options, selected, kind, request.files)) return kExitFailed;
    for (const db::RosterEntry& entry : selected) request.characters.push_back({entry.idCharacter, entry.name});
    request.kind = KindOf(kind);
    request.sheet = [](const model::Character& character, const std::string& path) {
        return S(print::SaveCharacterSheetPdf(character, QString::fromStdString(path)));
    };
    bool first = true;
    // Puts an empty line between stat blocks but not before the first. It holds first and options
    // by reference, so it may only be called while this function runs.
    request.textOut = [&](const std::string& text) {
        if (!first) options.out << "\n";
        first = false;
        options.out << text;
    };
    const std::vector<session::ExportFailure> failures = session::ExportSavedCharacters(options.campaign, request);
    size_t failure = 0;
    for (size_t i = 0; i < selected.size(); ++i) {
        const std::string& path = request.files[i];
        // Walks failures in step with selected, which needs them in rising order of index. With
        // four characters and failures at 1 and 3, entries 0 and 2 are told as written, and
        // failure moves on at 1 and at 3.
        if (failure < failures.size() && failures[failure].index == i) {
            options.err << "\"" << Escaped(selected[i].name) << "\" was not written"
                        << (path.empty() ? "" : " to " + model::EscapedText(path)) << ": "
                        << S(shared_windows::ExportFailureText(failures[failure])) << "\n";
            ++failure;
        } else if (!path.empty()) {
            options.out << model::EscapedText(path) << "\n";
        }
    }
    return failures.empty() ? kExitDone : kExitFailed;
}

int ImportFiles(const CommandOptions& options, const QStringList& files) {
    // Optional, so the batch can be built inside the try block and still live on after it.
    std::optional<session::ImportBatch> batch;
    try {
        batch.emplace(options.campaign);
    } catch (const std::exception& error) {
        options.err << S(ui::FailureText(QStringLiteral("No file was imported."), error)) << "\n";
        return kExitFailed;
    }
    qsizetype imported = 0;
    std::string said;  // told once the batch is committed
    FilesAhead ahead(files);
    for (const QString& file : files) {
        try {
            // next() must be called exactly once per turn, even after a failed file; that keeps
            // its result in step with file, which the message below names. An exception costs only
            // this one file, and the loop goes on.
            if (ImportOne(options, *batch, ahead.next(), said)) ++imported;
        } catch (const std::exception& error) {
            options.err << S(ui::FailureText("The file " + QDir::toNativeSeparators(file) + " could not be imported.",
                                             error))
                        << "\n";
        }
    }
    try {
        // With nothing imported there is nothing to commit. When the commit throws, said is never
        // printed, so no import is claimed that was not kept.
        if (imported > 0) batch->commit();
    } catch (const std::exception& error) {
        options.err << S(ui::FailureText(QStringLiteral("No file was imported."), error)) << "\n";
        return kExitFailed;
    }
    options.out << said;
    // Includes files that threw as well as those refused: 3 imported out of 5 gives 2 here and the
    // failed status, although the 3 stay imported.
    const qsizetype refused = files.size() - imported;
    // The last line says what the run as a whole did: some files may have been imported.
    if (files.size() > 1 && imported == 0) options.err << "None of the " << files.size() << " files was imported.\n";
    if (imported > 0 && refused > 0)
        options.err << "Imported " << imported << " of the " << files.size() << " files; " << refused
                    << (refused == 1 ? " was" : " were") << " not imported (see above).\n";
    return refused == 0 ? kExitDone : kExitFailed;
}

namespace {

void ListProblems(std::ostream& err, const rules::HouseRulesError& error) {
    for (const rules::HouseRulesProblem& problem : error.problems())
        err << "  " << model::EscapedText(problem.text()) << "\n";
}

}  // namespace

int ApplyHouseRules(const CommandOptions& options, const QString& folder) {
    db::Database& database = options.campaign.database();
    // Only a HouseRulesError is handled here, as it carries the list of problems; other exceptions
    // go on to the handler in RunCommandLine.
    try {
        const rules::HouseRulesSet set =
            rules::ApplyHouseRulesFolder(database, QDir(folder).absolutePath().toStdString());
        // Read back from the database after the change, so the message tells what it now holds.
        options.out << model::EscapedText(rules::ReadRulesInForce(database).text()) << ": in force in "
                    << model::EscapedText(database.path()) << ".\n";
        return kExitDone;
    } catch (const rules::HouseRulesError& error) {
        options.err << "The house rules in " << model::EscapedText(folder.toStdString())
                    << " were refused; nothing was changed:\n";
        ListProblems(options.err, error);
        return kExitFailed;
    }
}

int RemoveHouseRules(const CommandOptions& options) {
    db::Database& database = options.campaign.database();
    try {
        // False means there was nothing to remove, which ends in the failed status; a removal that
        // is refused arrives as an exception instead.
        if (!rules::RemoveHouseRules(database)) {
            options.err << "No house rules are in force in " << model::EscapedText(database.path()) << ".\n";
            return kExitFailed;
        }
        options.out << "The shipped rules are back in force in " << model::EscapedText(database.path()) << ".\n";
        return kExitDone;
    } catch (const rules::HouseRulesError& error) {
        options.err << "The house rules stay in force; nothing was changed:\n";
        ListProblems(options.err, error);
        return kExitFailed;
    }
}

}  // namespace varnholt::app
