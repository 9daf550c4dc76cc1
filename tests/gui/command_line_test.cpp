// The command line, run as a script would run the program: without a display, over a temporary
// database with saved characters; exit statuses, what it writes, and what it refuses.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <sys/stat.h>

#include "app/command_line.h"
#include "db/character_exchange.h"
#include "db/character_store.h"
#include "db/database.h"
#include "model/stat_block.h"
#include "support/saved_character.h"
#include "support/sheet_text.h"
#include "support/shipped_rules.h"
#include "support/store_fixture.h"
#include "support/test_database.h"
#include "support/window_test.h"

using namespace varnholt;
using varnholt::testing::PdfText;

namespace {

// An exitCode of -1 stands for a run that crashed or did not finish, which keeps it apart from the
// statuses 0, 1 and 2 that the tests expect of the program.
struct Result {
    int exitCode = -1;
    QString out;
    QString err;
};

// Rises by 2 from stat to stat: a base of 45 gives 45, 47, 49 and so on, so neighbouring stats are
// told apart.
model::StatArray Stats(int16_t base) {
    model::StatArray stats{};
    for (size_t i = 0; i < stats.size(); ++i) stats[i] = static_cast<int16_t>(base + 2 * static_cast<int>(i));
    return stats;
}

// Gives an empty array for a file that cannot be opened, so a missing file fails any comparison
// with text that is not empty.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// Each test prepares the database in this process through the support functions, then starts the
// real program with Run() as a process of its own. What it did is judged from outside: by the exit
// status, the two output streams, the files written and the database read again here.
class CommandLineTest : public varnholt::testing::WindowTest {
    Q_OBJECT

public:
    CommandLineTest() : WindowTest(Messages::Shown) {}

private slots:
    // Runs before each test function. The base class's slot is hidden by this one and therefore
    // called first, then the folder is emptied and the shipped rules are put in place for the
    // characters stored below.
    void init() {
        WindowTest::init();
        emptyFolder();
        useShippedRules();
        const auto professions = testing::ReadAllProfessions(testing::DatabasePath());
        const auto races = testing::ReadAllRaces(testing::DatabasePath());
        // The names are chosen for what the tests look at: "brena" in small letters shows whether
        // sorting minds the letter case, and "Corvin the Bold" puts spaces into arguments and file
        // names.
        const char* names[] = {"Aldo", "brena", "Corvin the Bold"};
        for (size_t i = 0; i < 3; ++i)
            testing::SaveNew(testing::GenerateCharacter(names[i], races[i].IDRace, professions[i * 5].IDProfession, 4,
                                                        Stats(static_cast<int16_t>(45 + i)), Stats(80)));
    }

    void helpAndVersionNeedNoDatabase() {
        // The false leaves out --database, so help and version have to work without being told of
        // one.
        Result help = Run({"--help"}, false);
        QCOMPARE(help.exitCode, 0);
        for (const char* option : {"--list", "--export", "--import", "--pdf", "--text", "--all", "--output"})
            QVERIFY2(help.out.contains(option), option);
        // The help text is broken into lines, so simplified() first turns each run of spaces and
        // line ends into one space; the sentence is then found wherever the breaks fall.
        QVERIFY2(
            help.out.simplified().contains("Each file is checked and imported on its own: of several files, the good "
                                           "ones are imported and each bad one is named"),
            qPrintable(help.out));
        QVERIFY2(help.err.isEmpty(), qPrintable(help.err));
        Result version = Run({"--version"}, false);
        QCOMPARE(version.exitCode, 0);
        // VARNHOLT_VERSION is joined to the neighbouring literals by the compiler, so it has to be
        // defined as a string literal, quotes included. The whole output is compared, line end
        // included.
        QCOMPARE(version.out, QString("Varnholt " VARNHOLT_VERSION "\n"));
    }

    // Status 2 marks a command line that makes no sense; a sensible one that could not be carried
    // out ends with 1 in the tests below. Each message here is a fragment that has to appear in
    // the error text.
    void wrongCommandLinesExitWithTwo_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown option") << QStringList{"--bogus"} << "Unknown option 'bogus'.";
        QTest::newRow("no action") << QStringList{"--all"} << "Say what to do: --list, --export";
        // Two actions at once are refused, although each of them would do by itself.
        QTest::newRow("two actions") << QStringList{"--list", "--pdf", "Aldo"} << "Give one of --list";
        QTest::newRow("no names") << QStringList{"--export"} << "Name the characters, or give --all.";
        QTest::newRow("names and all") << QStringList{"--pdf", "--all", "Aldo"} << "not both";
        QTest::newRow("no files") << QStringList{"--import"} << "Name the files to import.";
        QTest::newRow("name without import") << QStringList{"--list", "--name", "X"} << "--name goes with --import";
        // --output stands last with nothing after it. Run() puts --database in front of the
        // arguments and not behind them, so the value stays missing.
        QTest::newRow("missing value") << QStringList{"--export", "--all", "--output"} << "Missing value after";
    }
    void wrongCommandLinesExitWithTwo() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const Result result = Run(arguments);
        QCOMPARE(result.exitCode, 2);
        QVERIFY2(result.err.contains(message), qPrintable(result.err));
        // Whatever the mistake, the error points to the help, and standard output stays empty so
        // that a script reading it gets nothing to mistake for a result.
        QVERIFY(result.err.contains("varnholt --help"));
        QVERIFY(result.out.isEmpty());
    }

    void listsTheSavedCharacters() {
        const Result result = Run({"--list"});
        QCOMPARE(result.exitCode, 0);
        const QStringList lines = result.out.split('\n', Qt::SkipEmptyParts);
        // One heading and the three characters saved by init().
        QCOMPARE(lines.size(), 4);
        QVERIFY(lines[0].startsWith("Name"));
        // The space after the name belongs to the check: it shows that the name ends there and the
        // column goes on.
        QVERIFY(lines[1].startsWith("Aldo "));
        QVERIFY(lines[2].startsWith("brena "));  // sorted without regard to letter case
        QVERIFY(lines[3].startsWith("Corvin the Bold "));
        const model::Character aldo = testing::LoadSaved(testing::StoredCharacterId("Aldo"));
        QVERIFY(lines[1].contains(QString::fromStdString(aldo.Race.Name)));
        // The profession is the last column and carries no padding, or the line would not end with
        // it.
        QVERIFY(lines[1].endsWith(QString::fromStdString(aldo.Profession.Name)));
        QVERIFY(result.err.isEmpty());
    }

    // Columns line up for names in other scripts: widths count characters, not bytes.
    void listColumnsLineUpForAccentedNames() {
        const auto professions = testing::ReadAllProfessions(testing::DatabasePath());
        const auto races = testing::ReadAllRaces(testing::DatabasePath());
        // With composed accents this name has 12 characters but takes 15 bytes in UTF-8, since é,
        // è and Ω need two each. A column padded by bytes would come out three places short.
        testing::SaveNew(testing::GenerateCharacter("Hélène Ωmega", races[0].IDRace, professions[0].IDProfession, 2,
                                                    Stats(50), Stats(80)));
        const QStringList lines = Run({"--list"}).out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 5);
        // The heading gives the place of the column. Six characters are cut from each line,
        // starting one before the heading, and must be spaces followed by digits up to the very
        // end: the level stands flush right under "Level". A line shifted by even one place would
        // fail.
        const qsizetype level = lines[0].indexOf("Level");
        for (const QString& line : lines.mid(1))
            QVERIFY2(QRegularExpression("^ +[0-9]+$").match(line.mid(level - 1, 6)).hasMatch(), qPrintable(line));
    }

    // A game master exports the whole group; a second run refuses to replace the files unless told.
    void exportsAllIntoAFolderAndReplacesOnlyWhenTold() {
        // The folder is not made here: the export creates it.
        const QString folder = dir_.filePath("group");
        Result first = Run({"--export", "--all", "-o", folder});
        QCOMPARE(first.exitCode, 0);
        QVERIFY2(first.err.isEmpty(), qPrintable(first.err));
        // Sorted without regard to letter case, so that "brena" comes between the other two
        // whatever the file system's own order.
        const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
        QCOMPARE(files, (QStringList{"Aldo.varnholt.json", "brena.varnholt.json", "Corvin the Bold.varnholt.json"}));
        // One line of output for each file written.
        QCOMPARE(first.out.split('\n', Qt::SkipEmptyParts).size(), 3);
        const QString aldoFile = QDir(folder).filePath("Aldo.varnholt.json");
        const std::string expected =
            db::CharacterFileText(*testing::Connect(), testing::LoadSaved(testing::StoredCharacterId("Aldo")));
        QCOMPARE(Contents(aldoFile).toStdString(), expected);

        // Cutting the file to 10 bytes marks it: a refused export leaves 10, one that replaces the
        // file brings the full text back.
        QFile::resize(aldoFile, 10);
        Result again = Run({"--export", "Aldo", "brena", "-o", folder});
        QCOMPARE(again.exitCode, 1);
        QVERIFY2(again.err.contains("is already there; give --overwrite"), qPrintable(again.err));
        QCOMPARE(Contents(aldoFile).size(), 10);
        // "aldo" finds the character stored as "Aldo", and the file written is again the one
        // spelled as in the database, since it is aldoFile that gets its text back.
        Result replaced = Run({"--export", "aldo", "-o", folder, "--overwrite"});
        QCOMPARE(replaced.exitCode, 0);
        QCOMPARE(Contents(aldoFile).toStdString(), expected);

        // This output ends in a known extension and there is one character, so it is taken as the
        // file's own name and not as a folder.
        Result single = Run({"--export", "Corvin the Bold", "-o", dir_.filePath("corvin.varnholt.json")});
        QCOMPARE(single.exitCode, 0);
        QVERIFY(QFile::exists(dir_.filePath("corvin.varnholt.json")));
    }

    // -o names a file when it ends in a known extension (for one character only), else a folder;
    // a folder that cannot be made says why.
    void outputNamesAFileOrAFolder_data() {
        QTest::addColumn<QString>("inTheWay");  // "dir:NAME" or "file:NAME", made first
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("written");  // a file, relative to the working folder
        QTest::addColumn<QString>("message");
        // The rows that succeed leave the message empty. Every text contains the empty one, so for
        // them the exit status and the written file decide.
        QTest::newRow("character file") << "" << QStringList{"--export", "Aldo", "-o", "aldo.json"} << 0 << "aldo.json"
                                        << "";
        QTest::newRow("stat block") << "" << QStringList{"--text", "Aldo", "-o", "hero.txt"} << 0 << "hero.txt"
                                    << "";
        QTest::newRow("sheet") << "" << QStringList{"--pdf", "Aldo", "-o", "x.pdf"} << 0 << "x.pdf"
                               << "";
        // The extension makes this the name of one file, which cannot hold two characters, so the
        // run is refused instead of a folder called two.json being made.
        QTest::newRow("file name for several")
            << "" << QStringList{"--export", "Aldo", "brena", "-o", "two.json"} << 1 << ""
            << "The output two.json is the name of one file, but 2 characters are to be written";
        // A known extension is not enough, it has to suit the action: .json goes with --export,
        // not with --pdf.
        QTest::newRow("another kind's extension") << "" << QStringList{"--pdf", "Aldo", "-o", "x.json"} << 1 << ""
                                                  << "x.json does not end in .pdf";
        QTest::newRow("folder name") << "" << QStringList{"--export", "Aldo", "-o", "party"} << 0
                                     << "party/Aldo.varnholt.json"
                                     << "";
        // A folder that already exists under the name outweighs its extension, so even three
        // characters may go to "old.json".
        QTest::newRow("folder named like a file")
            << "dir:old.json" << QStringList{"--export", "--all", "-o", "old.json"} << 0
            << "old.json/Corvin the Bold.varnholt.json"
            << "";
        // The obstacle is the named path itself here and a part above it in the next row; the two
        // get different wording, so the user learns which name is in the way.
        QTest::newRow("a file of the folder's name")
            << "file:afile" << QStringList{"--export", "--all", "-o", "afile"} << 1 << ""
            << "The folder afile could not be made: a file of that name is already there.";
        QTest::newRow("a file above the folder")
            << "file:afile" << QStringList{"--export", "--all", "-o", "afile/sub"} << 1 << ""
            << "The folder afile/sub could not be made: afile is a file, not a folder.";
    }
    void outputNamesAFileOrAFolder() {
        QFETCH(QString, inTheWay);
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, written);
        QFETCH(QString, message);
        const QDir here(dir_.path());
        // mid(4) drops the four characters of "dir:", and mid(5) below the five of "file:". The
        // file is created empty, as its being there is all that matters.
        if (inTheWay.startsWith("dir:")) QVERIFY(here.mkpath(inTheWay.mid(4)));
        if (inTheWay.startsWith("file:")) {
            QFile file(here.filePath(inTheWay.mid(5)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // Listed after the obstacle has been made, so that it counts as part of the state a
        // refused run has to leave as it was.
        const QStringList before = here.entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        const Result result = Run(arguments);
        QCOMPARE(result.exitCode, exitCode);
        QVERIFY2(result.err.contains(message), qPrintable(result.err));
        if (!written.isEmpty()) {
            QVERIFY2(QFileInfo(here.filePath(written)).isFile(), qPrintable(written));
            // The output names the file as the user gave it, relative to the working folder that
            // Run() sets to this same folder.
            QVERIFY(result.out.contains(written));
        } else {
            // A refused run must leave neither a new file nor an empty folder behind.
            QCOMPARE(here.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        }
    }

    // Aldo exists and could have been written. One unknown name still stops the whole run before
    // the folder is made, so names are looked up before anything is written.
    void unknownNamesWriteNothing() {
        const Result result = Run({"--pdf", "Aldo", "Nobody", "-o", dir_.filePath("sheets")});
        QCOMPARE(result.exitCode, 1);
        QVERIFY2(result.err.contains("No saved character is named \"Nobody\""), qPrintable(result.err));
        QVERIFY(!QDir(dir_.filePath("sheets")).exists());
    }

    // --house-rules puts a set in force (or refuses it, naming the problem) and
    // --remove-house-rules puts the shipped rules back.
    void houseRulesComeAndGo() {
        const QString example = QStringLiteral(VARNHOLT_DATA_DIR "/house_rules/marchlands");
        // A set that is not there is refused before the rules are touched; the message says both
        // that nothing changed and why.
        const Result missing = Run({"--house-rules", dir_.filePath("no such set")});
        QCOMPARE(missing.exitCode, 1);
        QVERIFY2(missing.err.contains("were refused; nothing was changed") && missing.err.contains("is not a folder"),
                 qPrintable(missing.err));
        const Result applied = Run({"--house-rules", example});
        QCOMPARE(applied.exitCode, 0);
        QVERIFY2(applied.out.contains("with the house rules Marchlands 1.0: in force in"), qPrintable(applied.out));
        // The saved characters can still be listed while the house rules are in force.
        QCOMPARE(Run({"--list"}).exitCode, 0);
        const Result removed = Run({"--remove-house-rules"});
        QCOMPARE(removed.exitCode, 0);
        QVERIFY2(removed.out.contains("The shipped rules are back in force"), qPrintable(removed.out));
        // A second removal finds nothing to remove and says so with status 1, so a script can tell
        // it from one that did something.
        const Result again = Run({"--remove-house-rules"});
        QCOMPARE(again.exitCode, 1);
        QVERIFY2(again.err.contains("No house rules are in force"), qPrintable(again.err));
    }

    // Export, delete, import: the same file, the same sheet; the name is then taken.
    void importBringsBackTheSameCharacter() {
        const QString folder = dir_.filePath("out");
        QCOMPARE(Run({"--export", "Aldo", "-o", folder}).exitCode, 0);
        // "before" has no known extension, so it is a folder and the sheet becomes
        // before/Aldo.pdf. The second sheet goes to another folder so that both are there to
        // compare.
        QCOMPARE(Run({"--pdf", "Aldo", "-o", dir_.filePath("before")}).exitCode, 0);
        const int32_t id = testing::StoredCharacterId("Aldo");
        // Taken from the database before the deletion and kept in memory, to be set against what
        // the import stores.
        const std::string file = db::CharacterFileText(*testing::Connect(), testing::LoadSaved(id));
        testing::DeleteSaved(id);

        const QString aldoFile = QDir(folder).filePath("Aldo.varnholt.json");
        // The same file twice in one run: the second finds the name the first just took.
        Result imported = Run({"--import", aldoFile, aldoFile});
        // One file of two failed, and that is enough for status 1 although the other was imported.
        QCOMPARE(imported.exitCode, 1);
        QVERIFY2(imported.out.startsWith("Imported \"Aldo\""), qPrintable(imported.out));
        QCOMPARE(imported.out.count("Imported"), 1);
        QVERIFY2(imported.err.contains("already named \"Aldo\""), qPrintable(imported.err));
        const int32_t newId = testing::StoredCharacterId("Aldo");
        // The lookup gives 0 when no character has the name, so this shows that the import really
        // stored one.
        QVERIFY(newId != 0);
        QCOMPARE(db::CharacterFileText(*testing::Connect(), testing::LoadSaved(newId)), file);
        QCOMPARE(Run({"--pdf", "Aldo", "-o", dir_.filePath("after")}).exitCode, 0);
        const QString before = PdfText(dir_.filePath("before/Aldo.pdf"));
        // Guards the comparison below: two sheets from which no text could be read would be equal
        // as well.
        QVERIFY(before.contains("Character Name:") && before.contains("Aldo"));
        QCOMPARE(PdfText(dir_.filePath("after/Aldo.pdf")), before);

        Result twice = Run({"--import", aldoFile});
        QCOMPARE(twice.exitCode, 1);
        QVERIFY2(twice.err.contains("another saved character is already named \"Aldo\"; give --name"),
                 qPrintable(twice.err));
        // The same file is accepted under another name, so it was the name alone that stood in the
        // way.
        Result renamed = Run({"--import", aldoFile, "--name", "Aldo Again"});
        QCOMPARE(renamed.exitCode, 0);
        QVERIFY(testing::StoredCharacterId("Aldo Again") != 0);
        // Taken once before the loop and compared after it, so no refused name may have left a
        // trace in the tables.
        const std::string stored = testing::DumpCharacterTables(testing::DatabasePath());
        // A slash is not allowed in a name, and blanks alone count as empty. The last one holds an
        // escape character and a tab, which the message has to spell out as \x1B and \t. In the
        // source the hex escape ends at the bracket, which is no hex digit.
        const std::pair<QString, QString> badNames[] = {
            {"Aldo/2", "The name \"Aldo/2\" given with --name is no character name"},
            {"", "The name given with --name is empty"},
            {"   ", "The name given with --name is empty"},
            {"Al\x1b[2Jdo\t2", "The name \"Al\\x1B[2Jdo\\t2\" given with --name is no character name"},
        };
        for (const auto& [name, message] : badNames) {
            Result badName = Run({"--import", aldoFile, "--name", name});
            QCOMPARE(badName.exitCode, 1);
            QVERIFY2(badName.err.contains(message), qPrintable(badName.err));
            // The raw escape character must not reach the error output: a terminal would obey the
            // sequence, which clears the screen, instead of showing it.
            QVERIFY2(!badName.err.contains('\x1b'), qPrintable(badName.err));
        }
        QCOMPARE(testing::DumpCharacterTables(testing::DatabasePath()), stored);
        // The message says in plain words which characters a name may hold.
        QVERIFY2(Run({"--import", aldoFile, "--name", "Aldo/2"})
                     .err.contains("is no character name: it can only contain letters (Latin, Greek, Cyrillic or "
                                   "Hebrew, with or without accents), the digits 0-9"),
                 "the allowed characters");
        // A name in the player's language; the file written for it keeps it.
        const QString helene = QString::fromUtf8("Hélène");
        // The accented name has to survive three passages: as an argument of the process, as text
        // in the database and as a file name. toStdString() gives UTF-8 for the lookup.
        QCOMPARE(Run({"--import", aldoFile, "--name", helene}).exitCode, 0);
        QVERIFY(testing::StoredCharacterId(helene.toStdString()) != 0);
        QCOMPARE(Run({"--export", helene, "-o", dir_.filePath("helene")}).exitCode, 0);
        QVERIFY(QFile::exists(dir_.filePath("helene/" + helene + ".varnholt.json")));
    }

    // A file of other rules with an entry that matches nothing here: refused and listed, or with
    // --accept-unmatched imported, listing what was kept as the file has it.
    void acceptUnmatchedListsWhatWasKept() {
        QCOMPARE(Run({"--export", "Aldo", "-o", dir_.path()}).exitCode, 0);
        // Frees the name, so that the unknown skill is the one thing left for the import to object
        // to.
        testing::DeleteSaved(testing::StoredCharacterId("Aldo"));
        QJsonObject root = QJsonDocument::fromJson(Contents(dir_.filePath("Aldo.varnholt.json"))).object();
        // One more than the number the export wrote, so the file no longer claims to be of this
        // database's rules.
        root["rulesVersion"] = root["rulesVersion"].toInteger() + 1;
        // Qt's JSON objects and arrays are handed out as copies, so a change deep inside has to be
        // put back level by level: the skill into the array, the array into the character, the
        // character into the root. Leaving out one step would write the file with that skill
        // unchanged.
        QJsonObject character = root["character"].toObject();
        QJsonArray skills = character["skills"].toArray();
        QJsonObject unknown = skills[0].toObject();
        // Both id and name are changed, as one of them left alone could still lead to an entry of
        // these rules.
        unknown["id"] = 4001;
        unknown["name"] = "Skyweaving";
        skills[0] = unknown;
        character["skills"] = skills;
        root["character"] = character;
        QFile other(dir_.filePath("other.varnholt.json"));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write(QJsonDocument(root).toJson());
        // Closed here so that all the text is on disk before the other process reads it.
        other.close();
        const QString kept =
            "character.skills[0].id: skill 4001 \"Skyweaving\" matches nothing in this database's rules";

        Result refused = Run({"--import", other.fileName()});
        QCOMPARE(refused.exitCode, 1);
        QVERIFY2(refused.err.contains(kept), qPrintable(refused.err));
        // 0 means that no such character is stored: the refusal came before anything was kept.
        QCOMPARE(testing::StoredCharacterId("Aldo"), 0);

        Result accepted = Run({"--import", other.fileName(), "--accept-unmatched"});
        QCOMPARE(accepted.exitCode, 0);
        QVERIFY2(accepted.out.startsWith("Imported \"Aldo\""), qPrintable(accepted.out));
        // The same line that was an error in the refused run is now part of the report on standard
        // output, indented under the sentence that says the entries were kept.
        QVERIFY2(accepted.out.contains("match nothing in this database and were kept as the file has them:\n  " + kept),
                 qPrintable(accepted.out));
        QVERIFY(testing::StoredCharacterId("Aldo") != 0);
    }

    // A damaged file is refused naming its field; the other file of the same run is imported.
    void damagedFileIsRefusedWithItsFieldNamed() {
        QCOMPARE(Run({"--export", "brena", "-o", dir_.path()}).exitCode, 0);
        QByteArray text = Contents(dir_.filePath("brena.varnholt.json"));
        // Puts a text where a number belongs. This depends on the generated brena having an
        // appearance of 55: with another figure nothing would be replaced, the file would stay
        // importable and the checks below would fail.
        text.replace("\"appearance\": 55", "\"appearance\": \"pretty\"");
        // Under another name the damaged file cannot collide with brena, whose own file is
        // imported in the second run.
        text.replace("\"name\": \"brena\"", "\"name\": \"Other\"");
        QFile damaged(dir_.filePath("damaged.varnholt.json"));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(text);
        damaged.close();
        testing::DeleteSaved(testing::StoredCharacterId("brena"));
        const std::string stored = testing::DumpCharacterTables(testing::DatabasePath());

        QFile notes(dir_.filePath("notes.txt"));
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("hello there\n");
        notes.close();
        // A pipe would wait for a writer forever; it is refused unopened.
        const QString pipe = dir_.filePath("pipe.varnholt.json");
        // Nobody ever writes to this pipe. Should the program open it and wait, Run() would give
        // up after its time limit and report -1 instead of 1. encodeName() turns the path into the
        // bytes the system call expects.
        QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);

        // Four files that fail for four different reasons: a wrong value, no such file, no JSON,
        // and no regular file. Each has to be reported, so the first failure may not end the run.
        Result result =
            Run({"--import", damaged.fileName(), dir_.filePath("missing.varnholt.json"), notes.fileName(), pipe});
        QCOMPARE(result.exitCode, 1);
        QVERIFY2(
            result.err.contains("damaged.varnholt.json: the file cannot be imported; nothing was imported from it."),
            qPrintable(result.err));
        // Another kind of file is named as such first; the reader's words follow as the detail.
        QVERIFY2(result.err.contains("notes.txt: this is not a Varnholt character file; nothing was imported from it.\n"
                                     "  the file is not valid JSON"),
                 qPrintable(result.err));
        // The summary comes last, after the reports on the single files.
        QVERIFY2(result.err.endsWith("None of the 4 files was imported.\n"), qPrintable(result.err));
        QVERIFY2(result.err.contains("character.appearance: must be a whole number, not a text (\"pretty\")"),
                 qPrintable(result.err));
        QVERIFY2(result.err.contains("missing.varnholt.json: the file could not be read: The file does not exist."),
                 qPrintable(result.err));
        QVERIFY2(result.err.contains("pipe.varnholt.json: the file could not be read: This is not a file but a pipe"),
                 qPrintable(result.err));
        QCOMPARE(testing::DumpCharacterTables(testing::DatabasePath()), stored);

        // The bad file comes first on purpose: the good one behind it still has to be imported,
        // while the status stays 1.
        Result good = Run({"--import", damaged.fileName(), dir_.filePath("brena.varnholt.json")});
        QCOMPARE(good.exitCode, 1);
        QVERIFY(testing::StoredCharacterId("brena") != 0);
        // The last line tells what the run did as a whole: one file was imported.
        QVERIFY2(good.err.endsWith("Imported 1 of the 2 files; 1 was not imported (see above).\n"),
                 qPrintable(good.err));
    }

    void textBlockGoesToStandardOutputOrAFile() {
        const std::string expected =
            model::StatBlockText(testing::LoadSaved(testing::StoredCharacterId("Corvin the Bold")));
        // Finds the name in other letter case. The whole output is compared, so nothing but the
        // block may be written there, and it can be passed straight on to another program.
        Result shown = Run({"--text", "corvin the bold"});
        QCOMPARE(shown.exitCode, 0);
        QCOMPARE(shown.out.toStdString(), expected);
        // Two names and an output without a known extension: "blocks" becomes a folder with one
        // .txt file for each character.
        Result saved = Run({"--text", "Corvin the Bold", "Aldo", "-o", dir_.filePath("blocks")});
        QCOMPARE(saved.exitCode, 0);
        QCOMPARE(Contents(dir_.filePath("blocks/Corvin the Bold.txt")).toStdString(), expected);
        QVERIFY(QFile::exists(dir_.filePath("blocks/Aldo.txt")));
    }

    // The whole roster's sheets with one command, drawn as Print draws them.
    void writesEverySheetAsPdf() {
        // The folder does not exist yet and is made by the run, which gives each sheet the name of
        // its character.
        const Result result = Run({"--pdf", "--all", "-o", dir_.filePath("sheets")});
        QCOMPARE(result.exitCode, 0);
        QVERIFY2(result.err.isEmpty(), qPrintable(result.err));
        for (const char* name : {"Aldo", "brena", "Corvin the Bold"}) {
            const QString text = PdfText(dir_.filePath(QString("sheets/%1.pdf").arg(name)));
            QVERIFY2(text.contains("Character Name:") && text.contains(name), name);
        }
    }

    // A file named with --database that is no Varnholt database gets a short message and advice
    // that touches no file beside it; only a damaged Varnholt database gets the restore advice.
    void namedDatabaseSaysWhatTheFileIs_data() {
        // kind tells the test how to prepare the path, named is the file's name, words is what the
        // error must contain with $ standing for the full path, and restore tells whether the
        // advice to copy a saved file back belongs there.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("named");
        QTest::addColumn<QString>("words");
        QTest::addColumn<bool>("restore");
        QTest::newRow("missing") << "missing"
                                 << "none.mdb"
                                 << "\"$\" was not found." << false;
        QTest::newRow("folder") << "folder"
                                << "party"
                                << "\"$\" is a folder, not a file." << false;
        // Here the folder does hold a database, and the message goes one step further and names
        // that file as the one to choose.
        QTest::newRow("folder holding one")
            << "folder with database"
            << "party"
            << "is a folder, not a file. Choose the database file in it: \"$/tarvos.mdb\"" << false;
        QTest::newRow("text file") << "text"
                                   << "passwd"
                                   << "The file \"$\" is not a Varnholt database file." << false;
        QTest::newRow("empty file") << "empty"
                                    << "empty"
                                    << "\"$\" is not a Varnholt database file: it is empty." << false;
        QTest::newRow("another program's database") << "other sqlite"
                                                    << "other.db"
                                                    << "holds none of Varnholt's tables" << false;
        // The one row that expects the advice to restore: this file did start out as a Varnholt
        // database.
        QTest::newRow("damaged Varnholt database") << "damaged"
                                                   << "copy.mdb"
                                                   << "\"$\" is damaged" << true;
        QTest::newRow("written by a newer version")
            << "newer"
            << "newer.mdb"
            << "\"$\" was written by a newer version of Varnholt (9.4): it keeps its characters in a form this "
               "version (" VARNHOLT_VERSION ") cannot read. Open it with Varnholt 9.4 or later."
            << false;
    }
    void namedDatabaseSaysWhatTheFileIs() {
        QFETCH(QString, kind);
        QFETCH(QString, named);
        QFETCH(QString, words);
        QFETCH(bool, restore);
        const QString path = dir_.filePath(named);
        const QString good = QString::fromStdString(testing::DatabasePath());
        // Each kind prepares its own path; "missing" matches no branch, so nothing is made for it.
        if (kind == "folder" || kind == "folder with database") QVERIFY(QDir().mkpath(path));
        if (kind == "folder with database") QVERIFY(QFile::copy(good, path + "/tarvos.mdb"));
        if (kind == "text" || kind == "empty") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            if (kind == "text") file.write("root:x:0:0:root:/root:/bin/bash\n");
        }
        // The temporary connection is closed at the end of the statement, so the file is complete
        // before the program opens it.
        if (kind == "other sqlite")
            db::Database(path.toStdString(), db::OpenMode::Create).execScript("CREATE TABLE t (x)");
        if (kind == "damaged") {
            QVERIFY(QFile::copy(good, path));
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            // Overwrites 8192 bytes from the middle on. The header at the start stays whole, so
            // the file can still be recognised as a database and has to be reported as damaged,
            // not as something else.
            QVERIFY(file.seek(file.size() / 2));
            file.write(QByteArray(8192, '\x5a'));
        }
        if (kind == "newer") {
            QVERIFY(QFile::copy(good, path));
            testing::MarkWrittenByNewerVersion(path.toStdString());
        }
        // The false keeps Run() from adding the test database, as this run names a path of its
        // own.
        const Result result = Run({"--list", "--database", path}, false);
        QCOMPARE(result.exitCode, 1);
        // replace() changes words itself and returns it, so the text compared is already the one
        // with the path filled in.
        QVERIFY2(result.err.contains(words.replace("$", path)), qPrintable(result.err));
        // Compared in both directions: the advice must be there for the damaged database and
        // absent for everything else.
        QCOMPARE(result.err.contains("copy the saved file over"), restore);
        if (!restore) {
            // "-journal" is the ending of the file SQLite keeps beside a database. The message may
            // not mention it for a file that is not ours to repair, and has to stay under 250
            // characters.
            QVERIFY2(!result.err.contains("-journal") && result.err.size() < 250, qPrintable(result.err));
        }
    }

    void databaseFailuresSayWhatTheWindowsSay() {
        // Another program holds the database while an import writes: the windows' own words.
        QCOMPARE(Run({"--export", "Aldo", "-o", dir_.path()}).exitCode, 0);
        // Aldo is removed so that his name is free and the lock is the only obstacle to the
        // import.
        testing::DeleteSaved(testing::StoredCharacterId("Aldo"));
        db::Database holder(testing::DatabasePath());
        // BEGIN IMMEDIATE takes SQLite's write lock at once, without waiting for a first change,
        // so the program meets a database it cannot write to. The lock is held just for the length
        // of the run.
        holder.execScript("BEGIN IMMEDIATE");
        Result busy = Run({"--import", dir_.filePath("Aldo.varnholt.json")});
        holder.execScript("ROLLBACK");
        QCOMPARE(busy.exitCode, 1);
        QVERIFY2(busy.err.contains("is in use by another program: nothing was changed."), qPrintable(busy.err));
        QCOMPARE(testing::StoredCharacterId("Aldo"), 0);
    }

    // The toolkit's own options open the windows; anything else is the command line.
    void onlyOtherArgumentsSelectTheCommandLine() {
        // Builds an argument list as main() would get it, with the program's name in front. The
        // cast is needed because argv is traditionally an array of char* that are not const, while
        // the literals are.
        const auto wants = [](std::vector<const char*> arguments) {
            arguments.insert(arguments.begin(), "varnholt");
            return app::WantsCommandLine(static_cast<int>(arguments.size()), const_cast<char**>(arguments.data()));
        };
        QVERIFY(!wants({}));
        // "offscreen" has no dash, yet it is the value of -platform and must not be taken for an
        // argument of the command line.
        QVERIFY(!wants({"-platform", "offscreen", "-reverse"}));
        QVERIFY(wants({"--list"}));
        // Toolkit options may stand in front; the one other option after them decides.
        QVERIFY(wants({"-style", "fusion", "-h"}));
        // A bare word is enough to select the command line, even if it then turns out to be wrong.
        QVERIFY(wants({"Aldo"}));
    }

private:
    // Runs the program without a display or a chosen platform, as a script on a server would.
    Result Run(QStringList arguments, bool withDatabase = true) {
        // Put in front, so that the last argument of a test stays the last one on the command
        // line.
        if (withDatabase)
            arguments = QStringList{"--database", QString::fromStdString(testing::DatabasePath())} + arguments;
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Without these variables Qt finds neither a display nor a chosen platform, so a run that
        // needs a window system would fail here even on a desktop.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
        process.setProcessEnvironment(environment);
        // The relative outputs in the tests, such as "aldo.json", are resolved against this
        // folder.
        process.setWorkingDirectory(dir_.path());
        process.start(VARNHOLT_PROGRAM, arguments);
        Result result;
        // Allows 60 seconds, so a program that hangs fails one test and does not stop them all.
        // After kill() the process is waited for again, so that it has ended before its QProcess
        // is destroyed. exitCode keeps its -1, also when the program could not be started.
        if (!process.waitForFinished(60000)) {
            process.kill();
            process.waitForFinished();
            result.err = "did not finish";
            return result;
        }
        // After a crash exitCode() means nothing, so -1 takes its place and no test can mistake it
        // for a status.
        result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        // Both streams are read as UTF-8 whatever the locale, which the accented names in the list
        // depend on.
        result.out = QString::fromUtf8(process.readAllStandardOutput());
        result.err = QString::fromUtf8(process.readAllStandardError());
        return result;
    }
};

QTEST_MAIN(CommandLineTest)
#include "command_line_test.moc"
