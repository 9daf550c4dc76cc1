// Campaigns in the roster: New... makes a campaign file of the shipped rules, Open... and the
// Recent menu switch to another, the caption names the open file, and the next start opens the
// last one; a file that cannot be opened is refused with the start-up's words, unwritten, and
// the campaign open before stays open.
#include <QAction>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "app/application.h"
#include "app/campaign_settings.h"
#include "app/command_line.h"
#include "app/frm_main.h"
#include "db/database.h"
#include "db/database_check.h"
#include "support/modal_driver.h"
#include "support/saved_character.h"
#include "support/store_fixture.h"
#include "support/test_database.h"
#include "support/window_test.h"
#include "support/wizard_driver.h"
#include "ui/file_dialog.h"
#include "ui/message_box.h"

using namespace varnholt;
using varnholt::testing::Child;
using varnholt::testing::ClickButton;

namespace {

// Index by index the potentials in kPot lie above the temporaries in kTemp, from 90 under 95 at
// the start to 65 under 85 at the end. init() gives both arrays to Aldric.
const model::StatArray kTemp = {90, 75, 53, 62, 48, 55, 60, 45, 70, 65};
const model::StatArray kPot = {95, 90, 80, 85, 90, 70, 75, 80, 88, 85};

// Reads the rows from the list's model in row order, so a comparison with the result checks the
// order of the names as well as their presence. An empty roster gives an empty list.
QStringList Names(app::frmMain& roster) {
    QAbstractItemModel* model = Child<QListView>(&roster, "lstCharacters")->model();
    QStringList names;
    for (int i = 0; i < model->rowCount(); ++i) names << model->index(i, 0).data().toString();
    return names;
}

// The Recent menu as the player opens it: the texts of its entries.
QStringList RecentEntries(app::frmMain& roster) {
    auto* menu = Child<QMenu>(&roster, "mnuRecent");
    // The signal is emitted by name without popping the menu up, so whatever fills the menu on it
    // has run before the actions are read. Calling this is therefore more than a look: in
    // recentFilesKeepEightAndDropTheMissing the first call reports and drops a missing file, and
    // the second no longer mentions it.
    QMetaObject::invokeMethod(menu, "aboutToShow");
    QStringList texts;
    for (QAction* action : menu->actions()) texts << action->text();
    return texts;
}

// Finds the entry by its whole text, which is the path with native separators, so the path is
// converted before comparing. It returns at the trigger, since switching campaigns may change the
// menu being walked. QFAIL records the failure but leaves this helper alone; the calling test runs
// on to its next check.
void ChooseRecent(app::frmMain& roster, const QString& path) {
    auto* menu = Child<QMenu>(&roster, "mnuRecent");
    QMetaObject::invokeMethod(menu, "aboutToShow");
    for (QAction* action : menu->actions())
        if (action->text() == QDir::toNativeSeparators(path)) return action->trigger();
    QFAIL(qPrintable("no Recent entry " + path));
}

// Joins a hash of the contents with the modification time in milliseconds, so even a rewrite with
// the same bytes shows as a change. A path that cannot be opened for reading, such as a missing
// file or a folder, gives "(none)"; equal fingerprints then also show that no file was created
// there.
QByteArray Fingerprint(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return "(none)";
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256) +
           QFileInfo(path).lastModified().toString(Qt::ISODateWithMs).toUtf8();
}

}  // namespace

// The tests drive the real roster window by clicking its buttons. Answers to file dialogs are set
// before the click that needs them, and the messages shown are collected afterwards with
// takeMessages(), which also clears them for the next check.
class CampaignsTest : public varnholt::testing::WindowTest {
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and each data row. The base class is set up
    // first, then the database, because Aldric is saved into it. The recent list and the program
    // folder are reset here because a failed QCOMPARE leaves its test at once and would skip that
    // test's own clean-up.
    void init() {
        WindowTest::init();
        first_ = QString::fromStdString(useShippedRules());
        app::SetRecentCampaigns({});
        app::test_hooks::SetProgramDirectory({});
        varnholt::testing::SaveNew(varnholt::testing::GenerateCharacter("Aldric", 1, 11, 0, kTemp, kPot));
    }

    // New... makes a second campaign with the shipped rules and no characters and switches to
    // it; a character saved there is listed there only; Recent switches back and forth.
    void aSecondCampaignIsMadeAndSwitchedTo() {
        model::Character character;
        app::frmMain roster(varnholt::testing::OpenCampaign(), character);
        QCOMPARE(roster.windowTitle(), QString("Varnholt - tarvos.mdb"));
        const QString second = filePath("second group.mdb");
        // The answer has to be waiting before the click: the click handler asks for the file name
        // and carries on within the same call.
        ui::test_hooks::SetNextSaveFileName(second);
        ClickButton(&roster, "cmdNew");
        const QStringList shown = takeMessages();
        QVERIFY2(shown.isEmpty(), qPrintable(shown.join("\n")));
        QCOMPARE(roster.windowTitle(), QString("Varnholt - second group.mdb"));
        QCOMPARE(Child<QLabel>(&roster, "lblCampaign")->text(), "Campaign file: " + QDir::toNativeSeparators(second));
        QCOMPARE(Names(roster), QStringList());
        // The empty string is the check's answer for a database it has no complaint about, so the
        // new file must hold complete rules and not just open.
        QCOMPARE(db::CheckRulesDatabase(second.toStdString()), std::string());
        // Berit generated through the whole chain, into the second campaign.
        {
            // The script must be filled before cmdGenerate is clicked, because the whole chain of
            // dialogs runs inside that click. Its faults are looked at before the roster is, so
            // that a dialog that went wrong is reported as such and not as a missing name.
            varnholt::testing::ModalScript script;
            // A Hearthfolk sellsword of Essence.
            varnholt::testing::QueueShortestChain(script, 1, 1, 2, "Berit");
            ClickButton(&roster, "cmdGenerate");
            QVERIFY2(script.faults().isEmpty(), qPrintable(script.faults()));
            takeMessages();  // the chain's own questions
        }
        QCOMPARE(Names(roster), QStringList{"Berit"});
        {
            // StoredCharacterId takes no path and looks in the database currently switched to. The
            // braces end the switch, so the same question after them goes to the first campaign,
            // where 0 means there is no such character.
            const SwitchedDatabase inSecond(second.toStdString());
            QVERIFY(varnholt::testing::StoredCharacterId("Berit") > 0);
        }
        QVERIFY(varnholt::testing::StoredCharacterId("Berit") == 0);  // not in the first campaign

        // The first campaign is absent here because it was handed to the roster already open, and
        // that does not enter it in the list. Opening it through cmdOpen puts it in front, and
        // choosing the second moves that one back to the front without a duplicate: second, then
        // first_.
        QCOMPARE(RecentEntries(roster), (QStringList{QDir::toNativeSeparators(second)}));
        ui::test_hooks::SetNextOpenFileNames({first_});
        ClickButton(&roster, "cmdOpen");
        QCOMPARE(roster.windowTitle(), QString("Varnholt - tarvos.mdb"));
        QCOMPARE(Names(roster), QStringList{"Aldric"});
        ChooseRecent(roster, second);
        QCOMPARE(Names(roster), QStringList{"Berit"});
        QCOMPARE(RecentEntries(roster),
                 (QStringList{QDir::toNativeSeparators(second), QDir::toNativeSeparators(first_)}));
        // The last campaign is the one switched to most recently, the same file that heads the
        // recent list.
        QCOMPARE(QString::fromStdString(app::LastCampaign()), second);
        QCOMPARE(takeMessages(), QStringList());

        // A name already taken is refused: New never replaces a file.
        const QByteArray before = Fingerprint(first_);
        // first_ exists and is not the open campaign at this point, so the refusal must leave two
        // things alone: the bytes and time of first_, and the roster, which still lists Berit.
        ui::test_hooks::SetNextSaveFileName(first_);
        ClickButton(&roster, "cmdNew");
        const QStringList refused = takeMessages();
        QCOMPARE(refused.size(), 1);
        QVERIFY2(refused.front().contains("is already there"), qPrintable(refused.front()));
        QCOMPARE(Fingerprint(first_), before);
        QCOMPARE(Names(roster), QStringList{"Berit"});
    }

    // The campaign switched to has its first character marked, selected and in the focus: Enter,
    // View/Update and Delete reach it at once, as they do at start.
    void theFirstCharacterIsMarkedInTheCampaignSwitchedTo() {
        model::Character character;
        app::frmMain roster(varnholt::testing::OpenCampaign(), character);
        // Going through a new campaign without characters empties the list first. The mark,
        // selection and focus checked below must then come from the switch back, not be left over
        // from the roster's start.
        ui::test_hooks::SetNextSaveFileName(filePath("switched from.mdb"));
        ClickButton(&roster, "cmdNew");
        ui::test_hooks::SetNextOpenFileNames({first_});
        ClickButton(&roster, "cmdOpen");
        auto* list = Child<QListView>(&roster, "lstCharacters");
        // Qt keeps the current row and the selected rows apart, so a row can be current without
        // being selected; both are checked.
        QCOMPARE(list->currentIndex().data().toString(), QString("Aldric"));
        QVERIFY(list->selectionModel()->isSelected(list->currentIndex()));
        // focusWidget() on the window names the child that would have the focus even when the
        // window is not active, which makes it usable offscreen.
        QCOMPARE(roster.focusWidget(), list);
        QVERIFY(Child<QPushButton>(&roster, "cmdDelete")->isEnabled());
        QCOMPARE(takeMessages(), QStringList());
    }

    // The kind column decides how the test builds bad.mdb, and words is the part of the refusal
    // that tells this cause from the others. A new kind needs a branch in the test, or it falls
    // through to a plain, valid copy of the first campaign.
    void aFileThatCannotBeOpenedIsRefused_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("words");
        QTest::newRow("missing") << "missing"
                                 << "was not found";
        QTest::newRow("a folder") << "folder"
                                  << "is a folder, not a file";
        QTest::newRow("a text file") << "text"
                                     << "is not a Varnholt database file";
        QTest::newRow("another program's database") << "other"
                                                    << "holds none of Varnholt's tables";
        QTest::newRow("cut short") << "truncated"
                                   << "damaged";
        QTest::newRow("locked by another program") << "locked"
                                                   << "is in use by another program";
        QTest::newRow("written by a newer version") << "newer"
                                                    << "was written by a newer version of Varnholt (9.4)";
    }
    void aFileThatCannotBeOpenedIsRefused() {
        QFETCH(QString, kind);
        QFETCH(QString, words);
        const QString bad = filePath("bad.mdb");
        if (kind == "folder") {
            QVERIFY(QDir(dir_.path()).mkdir("bad.mdb"));
        } else if (kind == "text") {
            QFile file(bad);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("a letter to the other group\n");
        } else if (kind == "other") {
            // This is a sound database with a single foreign table, so the refusal has to come
            // from looking at the tables and not from failing to read the file. The connection
            // closes at the end of this branch, before the fingerprint is taken.
            db::Database other(bad.toStdString(), db::OpenMode::Create);
            other.execScript("CREATE TABLE Recipes (Name TEXT)");
        } else if (kind != "missing") {
            // The truncated, locked and newer kinds begin as a good copy of the first campaign and
            // differ from it in one respect. For missing nothing is made at all.
            QVERIFY(QFile::copy(first_, bad));
            if (kind == "truncated") {
                QFile file(bad);
                QVERIFY(file.open(QIODevice::ReadWrite));
                // Half the file keeps the SQLite header at its start, so it still looks like a
                // database while later pages are gone. That is why damage is expected here and not
                // the words for a text file.
                QVERIFY(file.resize(file.size() / 2));
            }
            if (kind == "newer") varnholt::testing::MarkWrittenByNewerVersion(bad.toStdString());
        }
        // Declared outside the if so that the connection, and with it the lock, lasts through the
        // click on cmdOpen. BEGIN EXCLUSIVE takes the lock at once, where a plain BEGIN would wait
        // for the first read or write.
        std::optional<db::Database> holder;
        if (kind == "locked") {
            holder.emplace(bad.toStdString());
            holder->execScript("BEGIN EXCLUSIVE");
        }
        // Taken after the file has been prepared and locked, so the comparison at the end covers
        // just what the roster did.
        const QByteArray before = Fingerprint(bad);

        model::Character character;
        app::frmMain roster(varnholt::testing::OpenCampaign(), character);
        ui::test_hooks::SetNextOpenFileNames({bad});
        ClickButton(&roster, "cmdOpen");
        const QStringList messages = takeMessages();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.front().contains(QDir::toNativeSeparators(bad)) && messages.front().contains(words),
                 qPrintable(messages.front()));
        QVERIFY2(messages.front().endsWith("The campaign open before stays open."), qPrintable(messages.front()));
        // The path, the caption and the names are checked separately because a half-finished
        // switch could change one of them and leave the others.
        QCOMPARE(QString::fromStdString(roster.campaign().path()), first_);
        QCOMPARE(roster.windowTitle(), QString("Varnholt - tarvos.mdb"));
        QCOMPARE(Names(roster), QStringList{"Aldric"});
        // Ends a transaction that wrote nothing, so the rollback releases the lock without
        // altering the file that is fingerprinted next.
        if (holder) holder->execScript("ROLLBACK");
        QCOMPARE(Fingerprint(bad), before);  // not a byte written
        // init() emptied the list and the roster's first campaign does not enter it, so any entry
        // here would be the refused file.
        QCOMPARE(app::RecentCampaigns(), std::vector<std::string>());
        // QFile::remove does not delete folders, hence the separate call. The name must be free
        // again because the rows share it: QFile::copy will not overwrite a file, and the missing
        // row needs nothing there.
        if (kind == "folder") QDir(bad).removeRecursively();
        QFile::remove(bad);
    }

    // At most eight recent files, newest first; those no longer there are taken off with a word.
    void recentFilesKeepEightAndDropTheMissing() {
        std::vector<std::string> files;
        for (int i = 0; i < 9; ++i) {
            const QString path = filePath(QString("group%1.mdb").arg(i));
            QVERIFY(QFile::copy(first_, path));
            app::RememberCampaign(path.toStdString());
            // Inserting at the front mirrors the expected order, newest first: group8 down to
            // group0. Cutting to eight then drops group0, the one remembered first, and files[2]
            // is group6.
            files.insert(files.begin(), path.toStdString());
        }
        files.resize(8);
        QCOMPARE(app::RecentCampaigns(), files);
        QFile::remove(QString::fromStdString(files[2]));
        model::Character character;
        app::frmMain roster(varnholt::testing::OpenCampaign(), character);
        const QStringList entries = RecentEntries(roster);
        // Seven files that still exist plus one line about the missing group6 make eight entries.
        // The stored list is already down to seven after this call, so the second call shows seven
        // entries and no such line.
        QCOMPARE(entries.size(), 8);
        QCOMPARE(entries.front(),
                 "No longer there, taken off this list: " + QDir::toNativeSeparators(QString::fromStdString(files[2])));
        QVERIFY(!entries.contains(QDir::toNativeSeparators(QString::fromStdString(files[2]))));
        QCOMPARE(app::RecentCampaigns().size(), size_t{7});
        QCOMPARE(RecentEntries(roster).size(), 7);  // said once
    }

    // The next start opens the campaign the last run opened cleanly.
    void theNextStartOpensTheLastCampaign() {
        const QString second = filePath("second.mdb");
        QVERIFY(QFile::copy(first_, second));
        app::RememberCampaign(second.toStdString());
        QString caption;
        // Both handlers are set before RunApplication, which returns only when the run is over.
        // Return dismisses the splash window and Escape closes the roster, which ends the run with
        // 0. The caption is copied inside the handler because the window is no longer there to ask
        // afterwards.
        varnholt::testing::WhenModalAppears("frmSplash",
                                            [](QWidget* splash) { QTest::keyClick(splash, Qt::Key_Return); });
        varnholt::testing::WhenWindowAppears("frmMain", [&](QWidget* window) {
            caption = window->windowTitle();
            QTest::keyClick(window, Qt::Key_Escape);
        });
        QCOMPARE(app::RunApplication(*qApp), 0);
        QCOMPARE(caption, QString("Varnholt - second.mdb"));
        QCOMPARE(takeMessages(), QStringList());
    }

    // The last campaign is gone or refused: the next start says so and opens the database file
    // Varnholt keeps (here in a program folder of the test's own), leaving the refused file as it was.
    void aLastCampaignGoneOrRefusedGivesWayToTheDefaultFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("words");
        QTest::newRow("gone") << "gone"
                              << "was not found";
        QTest::newRow("not a database") << "text"
                                        << "is not a Varnholt database file";
        QTest::newRow("written by a newer version") << "newer"
                                                    << "was written by a newer version of Varnholt (9.4)";
    }
    void aLastCampaignGoneOrRefusedGivesWayToTheDefaultFile() {
        QFETCH(QString, kind);
        QFETCH(QString, words);
        const QString program = filePath("program");
        QVERIFY(QDir().mkpath(program));
        const QString kept = program + "/tarvos.mdb";
        QVERIFY(QFile::copy(first_, kept));
        app::test_hooks::SetProgramDirectory(program);
        const QString last = filePath("last.mdb");
        if (kind == "text") {
            QFile file(last);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("the notes of the last session\n");
        } else if (kind == "newer") {
            QVERIFY(QFile::copy(first_, last));
            varnholt::testing::MarkWrittenByNewerVersion(last.toStdString());
        }
        // The path is remembered even for the gone kind, where no such file was made. The problem
        // is therefore met at the start and not here.
        app::RememberCampaign(last.toStdString());
        const QByteArray before = Fingerprint(last);

        QString shown;
        varnholt::testing::WhenModalAppears("frmSplash",
                                            [](QWidget* splash) { QTest::keyClick(splash, Qt::Key_Return); });
        varnholt::testing::WhenWindowAppears("frmMain", [&](QWidget* window) {
            shown = Child<QLabel>(window, "lblCampaign")->text();
            QTest::keyClick(window, Qt::Key_Escape);
        });
        QCOMPARE(app::RunApplication(*qApp), 0);
        app::test_hooks::SetProgramDirectory({});
        QCOMPARE(shown, "Campaign file: " + QDir::toNativeSeparators(kept));
        const QStringList messages = takeMessages();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.front().contains(QDir::toNativeSeparators(last)) && messages.front().contains(words) &&
                     messages.front().endsWith("Varnholt opens the database file it keeps beside the program or in "
                                               "your data folder instead."),
                 qPrintable(messages.front()));
        QCOMPARE(Fingerprint(last), before);
        // The fallback file becomes the last campaign, so a further start would go to it directly
        // and not run into the refused file again.
        QCOMPARE(QString::fromStdString(app::LastCampaign()), kept);
        QFile::remove(last);
        QDir(program).removeRecursively();
    }

    // Opening a campaign brings in the rules of this version where they are newer; a campaign
    // whose rules come from a newer Varnholt keeps them.
    void openingACampaignBringsInNewerShippedRules() {
        const QString program = filePath("program");
        QVERIFY(QDir().mkpath(program));
        QVERIFY(QFile::copy(first_, program + "/tarvos.mdb"));
        // The program's own copy gets a skill name found in neither campaign, so the name shows
        // where a campaign's rules came from. The temporary connection closes at the end of this
        // statement, before the roster opens anything.
        db::Database(QString(program + "/tarvos.mdb").toStdString())
            .execScript(
                "UPDATE Skills SET Skill_Name = 'Beast Handling and Care' WHERE IDSkill = 1; "
                "PRAGMA user_version = 12345");
        app::test_hooks::SetProgramDirectory(program);
        // Reads the name through a read-only connection of its own, so it sees what is stored in
        // the file and cannot change it. Without a matching row it gives an empty string.
        const auto skillOne = [](const QString& path) {
            db::Database database(path.toStdString(), db::OpenMode::ReadOnly);
            db::Statement select(database, "SELECT Skill_Name FROM Skills WHERE IDSkill = 1");
            return select.next() ? QString::fromStdString(select.getText(0)) : QString();
        };
        const QString older = filePath("older rules.mdb");
        const QString newer = filePath("newer rules.mdb");
        QVERIFY(QFile::copy(first_, older));
        QVERIFY(QFile::copy(first_, newer));
        // Both files are copies of first_; this single value makes one of them count as coming
        // from a later program. Its skill name is read afterwards and must be the same at the end.
        db::Database(newer.toStdString()).execScript("UPDATE Rules_Release SET Program = '99.0'");
        const QString skillBefore = skillOne(newer);

        model::Character character;
        app::frmMain roster(varnholt::testing::OpenCampaign(), character);
        for (const QString& file : {older, newer}) {
            ui::test_hooks::SetNextOpenFileNames({file});
            ClickButton(&roster, "cmdOpen");
            QCOMPARE(QString::fromStdString(roster.campaign().path()), file);
        }
        app::test_hooks::SetProgramDirectory({});
        // Rules are brought in, or kept, without a word to the player in either case.
        QCOMPARE(takeMessages(), QStringList());
        QCOMPARE(skillOne(older), QString("Beast Handling and Care"));
        QCOMPARE(skillOne(newer), skillBefore);
        QDir(program).removeRecursively();
    }

    // --database FILE alone starts the windows on that file; with an action it is the command line.
    void databaseAloneStartsTheWindows_data() {
        // windowsFile stays empty both when no file is given and when the arguments belong to the
        // command line, so commandLine is needed to tell the two apart. A --database without its
        // file, or given twice, counts as command line.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("commandLine");
        QTest::addColumn<QString>("windowsFile");
        QTest::newRow("nothing") << QStringList{} << false << "";
        QTest::newRow("--database FILE") << QStringList{"--database", "b.mdb"} << false << "b.mdb";
        QTest::newRow("--database=FILE") << QStringList{"--database=b.mdb"} << false << "b.mdb";
        QTest::newRow("toolkit options around")
            << QStringList{"-style", "fusion", "--database", "b.mdb"} << false << "b.mdb";
        QTest::newRow("with an action") << QStringList{"--database", "b.mdb", "--list"} << true << "";
        QTest::newRow("without its file") << QStringList{"--database"} << true << "";
        QTest::newRow("twice") << QStringList{"--database", "a.mdb", "--database", "b.mdb"} << true << "";
    }
    void databaseAloneStartsTheWindows() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, commandLine);
        QFETCH(QString, windowsFile);
        // texts owns the writable bytes that argv points into, so it is filled completely before
        // the pointers are taken and stays unchanged while they are used. The program name comes
        // first: for --database b.mdb argc is 3, and with no arguments it is 1.
        std::vector<QByteArray> texts{"varnholt"};
        for (const QString& argument : arguments) texts.push_back(argument.toLocal8Bit());
        std::vector<char*> argv;
        for (QByteArray& text : texts) argv.push_back(text.data());
        const int argc = static_cast<int>(argv.size());
        QCOMPARE(app::WantsCommandLine(argc, argv.data()), commandLine);
        QCOMPARE(QString::fromStdString(app::WindowsDatabaseFile(argc, argv.data())), windowsFile);
    }

private:
    // Path of the campaign that holds Aldric, set again by init() for each test.
    QString first_;
};

// Creates the QApplication that qApp refers to in the tests that call RunApplication.
QTEST_MAIN(CampaignsTest)
#include "campaigns_test.moc"
