/*
 * Runs the program without windows: decides whether the arguments ask for that, checks that they
 * fit together, finds the database and starts the one action. WantsCommandLine and
 * WindowsDatabaseFile share one walk over the raw argv, because their answers are needed before an
 * application object exists. RunCommandLine then reads the arguments with Qt's parser. Wrong usage
 * is refused before a database is looked for, so the usage status means that no data was touched.
 * Results go to out and messages to err.
 */
#include "app/command_line.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <exception>
#include <iostream>

#include "app/application.h"
#include "app/command_line_actions.h"
#include "db/database_check.h"
#include "db/stray_journals.h"
#include "session/campaign.h"
#include "session/data_error.h"
#include "session/shipped_rules_merge.h"
#include "ui/message_box.h"

namespace varnholt::app {

namespace {

// The toolkit's own options that take a value (-platform offscreen); they select no action.
const QStringList kToolkitValueOptions = {
    "platform",        "platformpluginpath", "platformtheme", "plugin", "display",    "geometry",
    "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "style",  "stylesheet", "session"};
// These take no value, so the walk over the arguments skips just the one word.
const QStringList kToolkitFlags = {"reverse", "nograb", "dograb", "sync", "widgetcount"};

// Holds the parser together with its options as members, so the code below asks for p.list or
// p.name instead of repeating option names as strings.
struct Parser {
    QCommandLineParser parser;
    QCommandLineOption help{{"h", "help"}, "Show this help and end."};
    QCommandLineOption version{{"v", "version"}, "Show the version and end."};
    QCommandLineOption list{"list", "List the saved characters with their level, race and profession."};
    QCommandLineOption exportFiles{"export", "Write the character file (.varnholt.json) of each character named."};
    QCommandLineOption importFiles{"import",
                                   "Import the character files given as new saved characters. Each file is checked "
                                   "and imported on its own: of several files, the good ones are imported and each "
                                   "bad one is named with what is wrong with it (exit status 1). The run is written "
                                   "in one transaction, so a run cut off imports none of them."};
    QCommandLineOption pdf{"pdf", "Write the character sheet of each character named as a PDF file."};
    QCommandLineOption text{"text",
                            "Write the text stat block of each character named (to standard output when no "
                            "--output is given)."};
    QCommandLineOption all{"all", "With --export, --pdf or --text: every saved character."};
    QCommandLineOption output{{"o", "output"},
                              "Where files are written: a folder (made when missing; the current folder when not "
                              "given), or for one character a file name ending in the right extension.",
                              "path"};
    QCommandLineOption overwrite{"overwrite", "Replace files that are already there."};
    QCommandLineOption database{"database",
                                "Use this database file (a campaign) instead of the tarvos.mdb Varnholt finds; "
                                "without an action, open the windows on it.",
                                "file"};
    QCommandLineOption houseRules{"house-rules",
                                  "Apply the house-rules set in this folder (docs/house_rules.md) to the database "
                                  "file. A set with problems is refused, each problem named, and nothing changes.",
                                  "folder"};
    QCommandLineOption removeHouseRules{"remove-house-rules",
                                        "Put the shipped rules back in force, unless saved characters use rows of "
                                        "the house rules."};
    QCommandLineOption name{"name", "With --import of one file: import the character under this name.", "name"};
    QCommandLineOption acceptUnmatched{"accept-unmatched",
                                       "With --import: import a character of other rules even when some of its "
                                       "entries match nothing in this database, as the file has them."};

    Parser() {
        parser.setApplicationDescription(
            "Varnholt creates and manages player characters. Without options it opens its windows; with one of "
            "the actions below it does that and ends without opening a window.\n\nExit status: 0 done, 1 something "
            "could not be done, 2 the command line is wrong.");
        // The parser knows an option only once it is added here; one declared above but left out
        // of this list would be refused as unknown.
        for (const QCommandLineOption* option :
             {&help, &version, &list, &exportFiles, &importFiles, &pdf, &text, &all, &output, &overwrite, &database,
              &houseRules, &removeHouseRules, &name, &acceptUnmatched})
            parser.addOption(*option);
        parser.addPositionalArgument("names-or-files",
                                     "The characters' names (--export, --pdf, --text), or the files (--import).",
                                     "[names or files...]");
    }
};

// The database the command line works on: --database, or the one the windows would open. Its
// path once it passed the checks; empty after saying what is wrong.
std::string UseDatabase(const Parser& p, std::ostream& err) {
    QStringList notices;
    QString journalProblem;
    std::string path;
    const bool named = p.parser.isSet(p.database);
    const db::DatabaseOrigin origin = named ? db::DatabaseOrigin::Named : db::DatabaseOrigin::Found;
    if (named) {
        const std::string absolute = QFileInfo(p.parser.value(p.database)).absoluteFilePath().toStdString();
        // Journals are set aside only beside a database: never beside a file of another kind.
        if (const std::string problem = db::DatabaseFileProblem(absolute, origin); !problem.empty()) {
            err << problem << "\n";
            return {};
        }
        path = absolute;
        journalProblem = StrayJournalTexts(absolute, db::SetAsideStrayJournals(absolute), notices);
    } else {
        journalProblem = LocateDatabase(path, notices);
    }
    // Printed even when the run stops just below, because these journals have already been moved.
    for (const QString& notice : notices) err << notice.toStdString() << "\n";
    if (!journalProblem.isEmpty()) {
        err << journalProblem.toStdString() << "\n";
        return {};
    }
    // Reached only when no stray journal was left in place; one that could not be moved has ended
    // the run above.
    const std::string problem = db::CheckRulesDatabase(path, origin);
    if (!problem.empty()) {
        err << problem << "\n";
        return {};
    }
    // The file Varnholt keeps takes newer shipped rules as the windows' start-up gives them; a file
    // named with --database is worked on as it is.
    if (!named) {
        try {
            // An empty notice means there is nothing to tell, and the run goes on in silence.
            if (const std::string notice = session::MergeShippedRulesInto(path, ShippedRulesPath()); !notice.empty())
                err << notice << "\n";
        } catch (const session::DataError& error) {
            // A failed merge is told but does not stop the run: path is still returned, and the
            // action works with the rules the file has.
            err << ui::FailureText(
                       "The rules of this version could not be brought into the campaign file: it "
                       "keeps the rules it had.",
                       error)
                       .toStdString()
                << "\n";
        }
    }
    return path;
}

// Returns the status, so a check can report and leave in one statement.
int Usage(std::ostream& err, const std::string& message) {
    err << message << "\nTry \"varnholt --help\" for the options.\n";
    return kExitUsage;
}

// The one action asked for, over the open campaign.
int RunAction(const Parser& p, session::Campaign& campaign, std::ostream& out, std::ostream& err) {
    CommandOptions options{out, err, campaign, QString(), false, false, std::nullopt};
    options.output = p.parser.value(p.output);
    options.overwrite = p.parser.isSet(p.overwrite);
    options.acceptUnmatched = p.parser.isSet(p.acceptUnmatched);
    // Left unset without --name, which lets ImportName tell a name that was not given from one
    // given as empty.
    if (p.parser.isSet(p.name)) options.importName = p.parser.value(p.name);
    const QStringList positional = p.parser.positionalArguments();
    // Relies on RunCommandLine having made sure that exactly one action is set. What passes these
    // four tests is --export, --pdf or --text, and those need a selection of characters first.
    if (p.parser.isSet(p.list)) return ListCharacters(options);
    if (p.parser.isSet(p.houseRules)) return ApplyHouseRules(options, p.parser.value(p.houseRules));
    if (p.parser.isSet(p.removeHouseRules)) return RemoveHouseRules(options);
    if (p.parser.isSet(p.importFiles)) return ImportFiles(options, positional);
    std::vector<db::RosterEntry> selected;
    if (!SelectCharacters(options, positional, p.parser.isSet(p.all), selected)) return kExitFailed;
    // Names that match nobody have already failed in SelectCharacters, so an empty selection here
    // means --all over an empty roster.
    if (selected.empty()) {
        err << "There are no saved characters.\n";
        return kExitFailed;
    }
    // With neither --pdf nor --text set, the action left is --export.
    const CharacterOutput kind = p.parser.isSet(p.pdf)    ? CharacterOutput::Sheet
                                 : p.parser.isSet(p.text) ? CharacterOutput::StatBlock
                                                          : CharacterOutput::CharacterFile;
    return WriteCharacters(options, selected, kind);
}

}  // namespace

void PrepareCommandLinePlatform() {
    // Must be set before QApplication is built, because Qt picks its platform plugin while
    // constructing it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << message.toStdString() << "\n";
    });
}

namespace {

// Walks the arguments past the toolkit's own; returns false at the first other argument. A
// --database with its file (once) is taken into databaseFile.
bool OnlyWindowArguments(int argc, char** argv, std::string& databaseFile) {
    bool database = false;
    // Starts at 1 because argv[0] is the program. With no further arguments the loop never runs
    // and the result is true, so a plain start opens the windows.
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument.startsWith(QLatin1Char('-')) && !argument.startsWith(QLatin1String("--"))) {
            const QString option = argument.mid(1);
            if (kToolkitFlags.contains(option)) continue;
            // For "-style fusion" the option is "style", so the walk also steps over "fusion";
            // "-reverse" was handled above and steps over itself alone.
            if (kToolkitValueOptions.contains(option)) {
                ++i;  // its value
                continue;
            }
        }
        // A second --database, one at the end of the line or one with an empty file falls through
        // to the return below, which leaves the complaint to the full parser.
        if (!database && argument == QLatin1String("--database") && i + 1 < argc &&
            !QString::fromLocal8Bit(argv[i + 1]).isEmpty()) {
            databaseFile = argv[++i];
            database = true;
            continue;
        }
        // "--database=" is 11 characters long, so a greater size means that a file follows:
        // "--database=a.mdb" has 16 and mid(11) gives "a.mdb".
        if (!database && argument.startsWith(QLatin1String("--database=")) && argument.size() > 11) {
            // Turned back into the local 8-bit encoding, so both spellings hand over the file in
            // the encoding argv uses.
            databaseFile = argument.mid(11).toLocal8Bit().toStdString();
            database = true;
            continue;
        }
        return false;
    }
    return true;
}

}  // namespace

bool WantsCommandLine(int argc, char** argv) {
    std::string databaseFile;
    return !OnlyWindowArguments(argc, argv, databaseFile);
}

std::string WindowsDatabaseFile(int argc, char** argv) {
    std::string databaseFile;
    // The walk may have filled databaseFile before a later argument such as --list made it return
    // false, so the file counts only when the walk reached the end.
    return OnlyWindowArguments(argc, argv, databaseFile) ? databaseFile : std::string();
}

int RunCommandLine(const QStringList& arguments, std::ostream& out, std::ostream& err) {
    Parser p;
    // parse hands an error back, where QCommandLineParser's process would print it and end the
    // program; that is why the error text, help and version are written here, to the streams
    // given.
    if (!p.parser.parse(arguments)) return Usage(err, p.parser.errorText().toStdString());
    // Help and version are answered before actions are counted and a database is sought, so they
    // work on a machine without one and win over an action given beside them.
    if (p.parser.isSet(p.help)) {
        out << p.parser.helpText().toStdString();
        return kExitDone;
    }
    if (p.parser.isSet(p.version)) {
        out << "Varnholt " << VARNHOLT_VERSION << "\n";
        return kExitDone;
    }
    // Counted rather than searched for, so that none and several get their own messages: --list
    // with --pdf gives 2 and is refused.
    int actions = 0;
    for (const QCommandLineOption* action :
         {&p.list, &p.exportFiles, &p.importFiles, &p.pdf, &p.text, &p.houseRules, &p.removeHouseRules})
        actions += p.parser.isSet(*action) ? 1 : 0;
    if (actions == 0)
        return Usage(err,
                     "Say what to do: --list, --export, --import, --pdf, --text, --house-rules or "
                     "--remove-house-rules.");
    if (actions > 1)
        return Usage(err,
                     "Give one of --list, --export, --import, --pdf, --text, --house-rules and "
                     "--remove-house-rules at a time.");
    const QStringList positional = p.parser.positionalArguments();
    const bool all = p.parser.isSet(p.all);
    // The three actions that work on saved characters; each needs names or --all, and the two
    // exclude each other.
    const bool writes = p.parser.isSet(p.exportFiles) || p.parser.isSet(p.pdf) || p.parser.isSet(p.text);
    if (p.parser.isSet(p.list) && !positional.isEmpty()) return Usage(err, "--list takes no names.");
    if ((p.parser.isSet(p.houseRules) || p.parser.isSet(p.removeHouseRules)) && !positional.isEmpty())
        return Usage(err, "--house-rules and --remove-house-rules take no names.");
    if (writes && all && !positional.isEmpty()) return Usage(err, "Give the characters' names or --all, not both.");
    if (writes && !all && positional.isEmpty()) return Usage(err, "Name the characters, or give --all.");
    if (p.parser.isSet(p.importFiles) && positional.isEmpty()) return Usage(err, "Name the files to import.");
    // One name can serve one character only, so --name is refused with two files as well as
    // without --import.
    if (p.parser.isSet(p.name) && (!p.parser.isSet(p.importFiles) || positional.size() != 1))
        return Usage(err, "--name goes with --import of one file.");

    // Everything above judged the arguments alone. From here on files may change: journals can be
    // moved aside and newer rules merged in, even for --list.
    const std::string path = UseDatabase(p, err);
    if (path.empty()) return kExitFailed;
    // Covers the opening and the action alike, so a standard exception that an action does not
    // handle itself ends in a message and the failed status.
    try {
        session::Campaign campaign(path);
        return RunAction(p, campaign, out, err);
    } catch (const std::exception& error) {
        err << ui::FailureText("Varnholt could not read the saved characters.", error).toStdString() << "\n";
        return kExitFailed;
    }
}

int RunCommandLine(QApplication& qtApp) {
    // Set before the run, and to the same name RunApplication uses, because Qt derives the user's
    // data folder from it; under another name the search would look in a different folder than the
    // windows do.
    qtApp.setApplicationName("Varnholt");
    qtApp.setApplicationVersion(VARNHOLT_VERSION);
    return RunCommandLine(qtApp.arguments(), std::cout, std::cerr);
}

}  // namespace varnholt::app
