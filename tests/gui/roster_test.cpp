// The roster window and start-up, offscreen, over a temporary tarvos.mdb built by the builder.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include "app/application.h"
#include "app/frm_main.h"
#include "app/roster_model.h"
#include "db/character_roster.h"
#include "db/database.h"
#include "db/database_check.h"
#include "support/modal_driver.h"
#include "support/saved_character.h"
#include "support/test_database.h"
#include "support/window_test.h"
#include "ui/file_dialog.h"
#include "ui/message_box.h"

using namespace varnholt;
using varnholt::testing::Child;
using varnholt::testing::ClickButton;

namespace {

// Writes a saved character straight into the database by SQL, without going through the window
// under test. It puts one row in each of three tables, Characters, Characters_Skill_Categories and
// Characters_Skills, so a test can follow a deletion through all three with CountRows(). Race and
// profession take the lowest ID in their tables, or 0 when a table is empty. Nothing here makes
// names unique: calling it twice with the same name gives two characters told apart only by the
// returned id.
int64_t InsertCharacter(const std::string& name, int level) {
    db::Database database(testing::DatabasePath());
    db::Statement insert(database,
                         "INSERT INTO Characters (Name, IDRace, IDProfession, Level, Realm, ExtraBaseList1, "
                         "ExtraBaseList2, ExtraBaseList3, ExtraBaseList4, Evil, TempAg, TempCo, TempMe, TempRe, "
                         "TempSD, TempEm, TempIn, TempPr, TempQu, TempSt, PotAg, PotCo, PotMe, PotRe, PotSD, PotEm, "
                         "PotIn, PotPr, PotQu, PotSt, WeaponOrder, Appearance) VALUES (?, "
                         "COALESCE((SELECT MIN(IDRace) FROM Races), 0), "
                         "COALESCE((SELECT MIN(IDProfession) FROM Professions), 0), ?, 1, -1, -1, -1, -1, 0, "
                         "50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, '', 50)",
                         "Characters");
    const int64_t id = insert.bind(1, name).bind(2, int64_t{level}).runInsert();
    // This insert and the next name no columns, so their values go by position: a column added to
    // either table makes the statement fail until a value is added here.
    db::Statement category(database,
                           "INSERT INTO Characters_Skill_Categories VALUES (?, 1, 'Group', '-', 0, 0, 0, "
                           "'0:0:0:0:0', '0:0:0:0:0', 0, 0, 0, 0, '0/0/0', 0)",
                           "Characters_Skill_Categories");
    category.bind(1, id).run();
    db::Statement skill(database,
                        "INSERT INTO Characters_Skills VALUES (?, 1, 1, 'Skill', NULL, '0:0:0:0:0', 3, 0, 0, 0, 0, "
                        "'0/0/0', 0, 0)",
                        "Characters_Skills");
    skill.bind(1, id).run();
    return id;
}

// The table name is joined into the SQL because a bound parameter can stand only for a value, not
// for a table. COUNT(*) yields one row even when nothing matches, so the result of next() needs no
// check.
int CountRows(const std::string& table, int64_t id) {
    db::Database database(testing::DatabasePath());
    db::Statement count(database, "SELECT COUNT(*) AS n FROM " + table + " WHERE IDCharacter = ?", table);
    count.bind(1, id);
    count.next();
    return count.getInt32("n");
}

QListView* List(app::frmMain& roster) { return Child<QListView>(&roster, "lstCharacters"); }

// Counts the rows the model holds now, not the characters saved: a long roster has fewer rows
// until more blocks are fetched.
int Count(QListView* list) { return list->model()->rowCount(); }
int Count(app::frmMain& roster) { return Count(List(roster)); }

// Collects the display text of the rows fetched so far, top to bottom. The overload for a bare
// list serves the start-up test, which gets its window as a plain QWidget.
QStringList Texts(QListView* list) {
    QStringList texts;
    for (int i = 0; i < Count(list); ++i) texts << list->model()->index(i, 0).data().toString();
    return texts;
}
QStringList Texts(app::frmMain& roster) { return Texts(List(roster)); }

// The character's id travels as the item's Qt::UserRole data, apart from the text shown, so rows
// with equal names can still be told apart.
int64_t IdAt(app::frmMain& roster, int row) {
    return List(roster)->model()->index(row, 0).data(Qt::UserRole).toLongLong();
}

// Selects the row whose item data is id; false when no row has it.
bool SelectId(app::frmMain& roster, int64_t id) {
    for (int i = 0; i < Count(roster); ++i)
        if (IdAt(roster, i) == id) {
            // select() changes the selection but leaves the current index where it was;
            // ClearAndSelect drops an earlier selection, so one row is left selected.
            List(roster)->selectionModel()->select(List(roster)->model()->index(i, 0),
                                                   QItemSelectionModel::ClearAndSelect);
            return true;
        }
    return false;
}

// Looks only through the rows fetched so far, so false means "not saved" only for a roster short
// enough to be read in one block.
bool Listed(app::frmMain& roster, int64_t id) {
    for (int i = 0; i < Count(roster); ++i)
        if (IdAt(roster, i) == id) return true;
    return false;
}

}  // namespace

// Each private slot is a test that Qt Test finds by name; a slot ending in _data supplies the rows
// for the test of the same name. A test first fills the database, then builds frmMain over it,
// since the list is read in the constructor. Answers, file names and handlers for modal windows
// are set before the click that needs them, because the click does not return until the modal
// window has closed. Messages are gathered by the test hooks and taken afterwards for checking.
class RosterTest : public varnholt::testing::WindowTest {
    Q_OBJECT

private slots:
    // Qt Test runs this before each test and each data row. It stands in for the base class's
    // init(), so the base must be called by name or its set-up would be skipped.
    void init() {
        WindowTest::init();
        useShippedRules();
    }

    // The saving order is mixed on purpose: neither the order of saving nor a plain byte
    // comparison gives the expected list. Comparing bytes would put "alpha" last, after "Charlie",
    // as capitals come before small letters.
    void listsSavedCharactersSortedWithoutRegardToCase() {
        const int64_t bravo = InsertCharacter("Bravo", 1);
        const int64_t lowerAlpha = InsertCharacter("alpha", 1);
        const int64_t charlie = InsertCharacter("Charlie", 1);
        const int64_t upperAlpha = InsertCharacter("Alpha", 1);
        model::Character character;
        app::frmMain roster(testing::OpenCampaign(), character);
        QCOMPARE(Texts(roster), (QStringList{"alpha", "Alpha", "Bravo", "Charlie"}));  // ties keep saving order
        // The texts alone cannot show that ids moved along with their names, so the ids are
        // checked in the sorted order too.
        const QList<int64_t> ids{lowerAlpha, upperAlpha, bravo, charlie};
        for (int i = 0; i < ids.size(); ++i) QCOMPARE(IdAt(roster, i), ids[i]);
        QVERIFY(ui::test_hooks::TakeShownMessages().isEmpty());
    }

    // The item data, not the text, names the row: each "Twin" opens and deletes its own.
    void sameNamedCharactersOpenAndDeleteTheirOwnRow() {
        const int64_t first = InsertCharacter("Twin", 3);
        const int64_t second = InsertCharacter("Twin", 7);
        model::Character character;
        app::frmMain roster(testing::OpenCampaign(), character);
        roster.show();
        QCOMPARE(Count(roster), 2);

        // The second twin is opened again after the first, so the level goes 7, 3, 7: each opening
        // must replace what the one before left in character, and a lookup by name would give the
        // same level each time.
        for (const auto& [id, level] : {std::pair{second, 7}, std::pair{first, 3}, std::pair{second, 7}}) {
            QVERIFY(SelectId(roster, id));
            // Must be set before the click: the character window is modal and would otherwise hold
            // the test inside ClickButton().
            testing::CloseModalIfAppears("frmView");
            ClickButton(&roster, "cmdView");
            QVERIFY2(ui::test_hooks::TakeShownMessages().filter("could not").isEmpty(), "loading failed");
            QCOMPARE(character.Name, std::string("Twin"));
            QCOMPARE(int(character.Level), level);
        }

        QVERIFY(SelectId(roster, second));
        ui::test_hooks::SetNextAnswer(true);
        ClickButton(&roster, "cmdDelete");
        QCOMPARE(ui::test_hooks::TakeShownMessages(), QStringList{"Are you sure you want to delete Twin?"});
        // InsertCharacter() gave each twin one row in each of these tables, so the deleted one
        // must count 0 and the other still 1. A delete by name would empty both.
        for (const char* table : {"Characters", "Characters_Skill_Categories", "Characters_Skills"}) {
            QCOMPARE(CountRows(table, second), 0);
            QCOMPARE(CountRows(table, first), 1);
        }
        QCOMPARE(Count(roster), 1);
        QVERIFY(Listed(roster, first));
    }

    // Enter on a line opens that character, as View/Update does: the selected line, or the line
    // with the focus mark when the keys moved there without selecting anything (the list as
    // generation leaves it, with one character).
    void enterOnALineOpensIt_data() {
        QTest::addColumn<bool>("selected");
        QTest::newRow("selected") << true;
        QTest::newRow("current only") << false;
    }
    void enterOnALineOpensIt() {
        QFETCH(bool, selected);
        // A second character with another name and level, so that opening the wrong line shows up
        // in the checks at the end.
        InsertCharacter("Other", 1);
        const int64_t id = InsertCharacter("Keyed", 4);
        model::Character character;
        app::frmMain roster(testing::OpenCampaign(), character);
        roster.show();
        if (selected) {
            QVERIFY(SelectId(roster, id));
        } else {
            // Clear as the selection command moves the focus mark to the line without selecting
            // it.
            for (int i = 0; i < Count(roster); ++i)
                if (IdAt(roster, i) == id)
                    List(roster)->selectionModel()->setCurrentIndex(List(roster)->model()->index(i, 0),
                                                                    QItemSelectionModel::Clear);
            List(roster)->selectionModel()->clearSelection();  // as Ctrl+Space leaves it
            QVERIFY(!List(roster)->selectionModel()->hasSelection());
        }
        testing::CloseModalIfAppears("frmView");
        // The key goes to the list itself, not to the window, as it would when the list has the
        // focus.
        QTest::keyClick(roster.findChild<QListView*>("lstCharacters"), Qt::Key_Return);
        QCOMPARE(character.Name, std::string("Keyed"));
        QCOMPARE(int(character.Level), 4);
    }

    // After a No the roster is read again although nothing was deleted. "Latecomer" proves it: it
    // was saved after the window had built its list, so it can appear only through a fresh read.
    void deleteAnsweredNoChangesNothingButRefreshes() {
        const int64_t kept = InsertCharacter("Keeper", 1);
        model::Character character;
        app::frmMain roster(testing::OpenCampaign(), character);
        const int64_t later = InsertCharacter("Latecomer", 1);  // saved after the list was read
        QVERIFY(SelectId(roster, kept));
        ui::test_hooks::SetNextAnswer(false);
        ClickButton(&roster, "cmdDelete");
        QCOMPARE(ui::test_hooks::TakeShownMessages(), QStringList{"Are you sure you want to delete Keeper?"});
        QCOMPARE(CountRows("Characters", kept), 1);
        QCOMPARE(CountRows("Characters_Skills", kept), 1);
        QVERIFY(Listed(roster, later));
    }

    // Enter on the delete question answers No: Delete and then Enter keep the character.
    void enterOnTheDeleteQuestionKeepsTheCharacter() {
        const int64_t kept = InsertCharacter("Steadfast", 1);
        model::Character character;
        app::frmMain roster(testing::OpenCampaign(), character);
        QVERIFY(SelectId(roster, kept));
        // Without this flag the test would also pass if the question never appeared, since the
        // character would be kept then too.
        bool asked = false;
        // No answer is set through the hooks here: the key press goes to the box itself, so what
        // is tested is how the box takes Enter.
        testing::WhenModalAppears("questionBox", [&asked](QWidget* box) {
            asked = true;
            QTest::keyClick(box, Qt::Key_Return);
        });
        ClickButton(&roster, "cmdDelete");
        QVERIFY(asked);
        QCOMPARE(CountRows("Characters", kept), 1);
        QVERIFY(Listed(roster, kept));
    }

    void commandsNeedASelection_data() {
        QTest::addColumn<bool>("withCharacters");
        QTest::newRow("empty table") << false;
        QTest::newRow("nothing selected") << true;
    }
    // View and Delete are clicked with nothing selected, once over an empty table and once with a
    // character listed. Neither click may show a message, change the list or load anything into
    // character.
    void commandsNeedASelection() {
        QFETCH(bool, withCharacters);
        if (withCharacters) InsertCharacter("Idle", 1);
        model::Character character;
        app::frmMain roster(testing::OpenCampaign(), character);
        QCOMPARE(Count(roster), withCharacters ? 1 : 0);
        testing::CloseModalIfAppears("questionBox");  // should the question wrongly be asked
        ClickButton(&roster, "cmdView");
        ClickButton(&roster, "cmdDelete");
        QVERIFY(ui::test_hooks::TakeShownMessages().isEmpty());
        QCOMPARE(Count(roster), withCharacters ? 1 : 0);
        QVERIFY(character.Name.empty());
        // They look as they act: disabled until a character is selected.
        const QStringList commands{"cmdView", "cmdDelete", "cmdExport"};
        for (const QString& name : commands)
            QVERIFY2(!Child<QPushButton>(&roster, name)->isEnabled(), qPrintable(name));
        // An empty roster has no line to select, so the second half, where selecting a line
        // enables the commands, needs the other data row.
        if (!withCharacters) return;
        List(roster)->selectionModel()->select(List(roster)->model()->index(0, 0), QItemSelectionModel::Select);
        for (const QString& name : commands) QVERIFY2(Child<QPushButton>(&roster, name)->isEnabled(), qPrintable(name));
    }

    // The list's first line, marked as the list takes the focus, is selected, so View/Update acts
    // on it from the keyboard (the arrows cannot reach the one line of a roster of one).
    void theLineMarkedOnFocusIsSelected() {
        InsertCharacter("Solo", 2);
        model::Character character;
        app::frmMain roster(testing::OpenCampaign(), character);
        roster.show();
        // Widgets get keyboard focus only in the active window, and the line is marked as the
        // focus arrives, so the window is activated and waited for before the checks.
        QApplication::setActiveWindow(&roster);
        QVERIFY(QTest::qWaitForWindowActive(&roster));
        // The test itself selects nothing. Qt keeps the current line and the selection apart, so
        // both are checked: the line must be current and also selected, which in turn enables the
        // button.
        QCOMPARE(List(roster)->currentIndex().data().toString(), QString("Solo"));
        QVERIFY(List(roster)->selectionModel()->isSelected(List(roster)->currentIndex()));
        QVERIFY(Child<QPushButton>(&roster, "cmdView")->isEnabled());
    }

    // After the character window closes and after a Delete answered No, the list's focus is on
    // the character just handled; after a Delete, on the one that took its place.
    void focusReturnsToTheCharacterHandled_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("focused");
        QTest::newRow("view") << "view"
                              << "Bravo";
        QTest::newRow("delete answered No") << "keep"
                                            << "Bravo";
        QTest::newRow("delete") << "delete"
                                << "Charlie";
    }
    void focusReturnsToTheCharacterHandled() {
        QFETCH(QString, action);
        QFETCH(QString, focused);
        // Saved in alphabetical order, so they stand in rows 0, 1 and 2. The middle one is
        // handled, as it has a neighbour on both sides: once row 1 is deleted, Charlie moves up
        // from row 2 to row 1.
        for (const char* name : {"Alpha", "Bravo", "Charlie"}) InsertCharacter(name, 1);
        model::Character character;
        app::frmMain roster(testing::OpenCampaign(), character);
        roster.show();
        QApplication::setActiveWindow(&roster);
        QVERIFY(QTest::qWaitForWindowActive(&roster));
        List(roster)->setCurrentIndex(List(roster)->model()->index(1, 0));
        if (action == "view") {
            testing::CloseModalIfAppears("frmView");
            ClickButton(&roster, "cmdView");
        } else {
            // Only "delete" answers Yes; "keep" goes through the same click but answers No, so
            // Bravo stays in the list.
            ui::test_hooks::SetNextAnswer(action == "delete");
            ClickButton(&roster, "cmdDelete");
        }
        // Read only after the command, since the refresh may have given the rows new places.
        const QModelIndex current = List(roster)->currentIndex();
        QCOMPARE(current.data().toString(), focused);
        QVERIFY(List(roster)->selectionModel()->isSelected(current));
        // The click was on a button, so the focus must have been handed back to the list for the
        // arrow keys to carry on from this line.
        QCOMPARE(roster.focusWidget(), static_cast<QWidget*>(List(roster)));
    }

    void exitEscAndCloseBoxEndTheRoster_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Esc") << "esc";
        QTest::newRow("Exit") << "exit";
        QTest::newRow("close box") << "close";
    }
    // The three ways out share one check: the window is no longer visible. It must have been
    // exposed first, or the check would pass for a window that was never shown.
    void exitEscAndCloseBoxEndTheRoster() {
        QFETCH(QString, how);
        model::Character character;
        app::frmMain roster(testing::OpenCampaign(), character);
        roster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&roster));
        if (how == "esc") QTest::keyClick(&roster, Qt::Key_Escape);
        if (how == "exit") ClickButton(&roster, "cmdExit");
        if (how == "close") roster.close();
        QVERIFY(!roster.isVisible());
    }

    // The blank sheet needs no character: its button works over an empty roster and leaves the
    // application's character alone.
    void blankSheetIsSavedFromTheRoster() {
        model::Character character;
        app::frmMain roster(testing::OpenCampaign(), character);
        // The name is given without an ending; the check below looks for the file with ".pdf"
        // added.
        const QString path = QDir(dir_.path()).filePath("blank");
        ui::test_hooks::SetNextSaveFileName(path);
        testing::WhenModalAppears("PrintChoiceDialog", [](QWidget* window) { ClickButton(window, "cmdSavePdf"); });
        ClickButton(&roster, "cmdBlankSheet");
        // QFileInfo gives size 0 for a file that does not exist, so this one check covers both a
        // missing and an empty file.
        QVERIFY(QFileInfo(path + ".pdf").size() > 0);
        QVERIFY(ui::test_hooks::TakeShownMessages().isEmpty());
        QVERIFY(character.Name.empty());
    }

    void databaseErrorsBecomeAMessage() {
        {
            // The inner braces end this Database object before the roster opens the same file.
            db::Database database(testing::DatabasePath());
            database.execScript("DROP TABLE Characters");
        }
        model::Character character;
        // The window is never shown: the list is read during construction, so the message is
        // already there when the constructor returns. One failure must give one message, and the
        // window stays usable with an empty list.
        app::frmMain roster(testing::OpenCampaign(), character);
        const QStringList messages = ui::test_hooks::TakeShownMessages();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.front().contains("Characters"), qPrintable(messages.front()));
        QCOMPARE(Count(roster), 0);
    }

    // A long roster is read a block at a time as the list scrolls: at first only the first
    // block is a row; fetched to its end every character is listed once, in order; type-to-find
    // and Select All reach past the rows read without reading the rows between.
    void longRosterListsEveryCharacterOnce() {
        // Saves characters numbered first to first + count - 1 in one statement, the recursive
        // query supplying the numbers. This stays quick where a call of InsertCharacter() for each
        // would not.
        const auto insertMany = [](int first, int count) {
            db::Database database(testing::DatabasePath());
            // The name's number is i * 7919 modulo 1000, which scatters the names over the saving
            // order: i = 1 gives "Hero 919", i = 2 gives "hero 838". As 7919 and 1000 share no
            // factor, a number comes back only after 1000 rows. Odd and even rows differ in the
            // capital, so sorting and searching have to ignore case.
            db::Statement insert(database,
                                 "WITH RECURSIVE n(i) AS (SELECT ? UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                                 "INSERT INTO Characters (Name, IDRace, IDProfession, Level, Realm, ExtraBaseList1, "
                                 "ExtraBaseList2, ExtraBaseList3, ExtraBaseList4, Evil, TempAg, TempCo, TempMe, "
                                 "TempRe, TempSD, TempEm, TempIn, TempPr, TempQu, TempSt, PotAg, PotCo, PotMe, PotRe, "
                                 "PotSD, PotEm, PotIn, PotPr, PotQu, PotSt, WeaponOrder, Appearance) "
                                 "SELECT CASE i % 2 WHEN 0 THEN 'hero ' ELSE 'Hero ' END || (i * 7919 % 1000), 1, 1, "
                                 "1, 1, -1, -1, -1, -1, 0, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 60, 60, 60, 60, "
                                 "60, 60, 60, 60, 60, 60, '', 50 FROM n",
                                 "Characters");
            insert.bind(1, int64_t{first}).bind(2, int64_t{first + count - 1}).run();
        };
        // Three full blocks and 17 rows more, so the last fetch brings a block that is only partly
        // filled.
        insertMany(1, 3 * app::RosterModel::kBlockRows + 17);
        // The whole roster read at once is the yardstick: row n of the list must match entry n
        // here, whichever way the list came by it.
        const std::vector<db::RosterEntry> expected = db::ReadRoster(*testing::Connect());
        // Finds the row a typed prefix should lead to: the first name starting with it, case
        // ignored, or -1 when there is none.
        const auto position = [&](const QString& prefix) {
            for (size_t i = 0; i < expected.size(); ++i)
                if (QString::fromStdString(expected[i].name).startsWith(prefix, Qt::CaseInsensitive))
                    return static_cast<int>(i);
            return -1;
        };
        model::Character character;
        app::frmMain roster(testing::OpenCampaign(), character);
        QAbstractItemModel* rows = List(roster)->model();
        QCOMPARE(Count(roster), app::RosterModel::kBlockRows);
        while (rows->canFetchMore({})) rows->fetchMore({});
        QCOMPARE(Count(roster), static_cast<int>(expected.size()));
        const QStringList texts = Texts(roster);
        for (int row = 0; row < Count(roster); ++row) {
            // Comparing each row with its entry shows up a character repeated or skipped where two
            // blocks meet, which the total alone could hide.
            QCOMPARE(IdAt(roster, row), int64_t{expected[static_cast<size_t>(row)].idCharacter});
            QCOMPARE(texts.at(row), QString::fromStdString(expected[static_cast<size_t>(row)].name));
        }

        // Typing a name's first letters goes to it; the rows before it are counted, not read.
        roster.RefreshRoster();
        roster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&roster));
        List(roster)->setFocus();
        // Typed in capitals to show that the search ignores case. The keys follow each other
        // quickly, so the list joins them into one prefix.
        QTest::keyClicks(List(roster), "HERO 5");
        const int found = position("hero 5");
        // Guards the test itself: a match within the first block would prove nothing about
        // reaching rows not yet read.
        QVERIFY(found >= app::RosterModel::kBlockRows);
        QCOMPARE(List(roster)->currentIndex().row(), found);
        // The list had to grow to hold the found row, but it must not have been read to its end
        // for that.
        QVERIFY(Count(roster) < static_cast<int>(expected.size()));
        QCOMPARE(IdAt(roster, found), int64_t{expected[static_cast<size_t>(found)].idCharacter});
        // The list adds keys to the running search until the input interval has passed. Without
        // this wait the next letters would extend "HERO 5" instead of starting a new prefix.
        QTest::qWait(QApplication::keyboardInputInterval() + 50);
        QTest::keyClicks(List(roster), "hero 1");  // a new search, nearer the top
        QCOMPARE(List(roster)->currentIndex().row(), position("hero 1"));
        // Again lets the search run out, so that "x" is looked for by itself and not as "hero 1x".
        QTest::qWait(QApplication::keyboardInputInterval() + 50);
        QTest::keyClicks(List(roster), "x");  // no name starts so: the line stays
        QCOMPARE(List(roster)->currentIndex().row(), position("hero 1"));

        // End goes to the last saved character, however few rows were read.
        roster.RefreshRoster();
        // Starts from the top so that End has the whole roster to cross. The pointer rows was
        // taken before the refreshes, so this line relies on RefreshRoster() keeping the same
        // model object.
        List(roster)->setCurrentIndex(rows->index(0, 0));
        QTest::keyClick(List(roster), Qt::Key_End);
        QCOMPARE(List(roster)->currentIndex().row(), static_cast<int>(expected.size()) - 1);
        QCOMPARE(IdAt(roster, List(roster)->currentIndex().row()), int64_t{expected.back().idCharacter});

        // Select All takes every saved character, however few rows were read.
        roster.RefreshRoster();
        // Sent as the platform's own key sequence for Select All, not as fixed keys.
        QTest::keySequence(List(roster), QKeySequence::SelectAll);
        QCOMPARE(List(roster)->selectionModel()->selectedIndexes().size(), static_cast<int>(expected.size()));
        const int last = Count(roster) - 1;
        QCOMPARE(IdAt(roster, last), int64_t{expected.back().idCharacter});
        // A row one full block above the last is checked as well: the last row alone would not
        // show that the rows passed over on the way carry the right ids.
        QCOMPARE(IdAt(roster, last - app::RosterModel::kBlockRows),
                 int64_t{expected[static_cast<size_t>(last - app::RosterModel::kBlockRows)].idCharacter});
        QVERIFY(ui::test_hooks::TakeShownMessages().isEmpty());
    }

    // Start-up does not read the saved characters' rows; a character whose rows are damaged is
    // reported when it is opened, and the others still open.
    void damagedCharacterIsReportedWhenOpened() {
        // Ten stats of 60 each, used for both stat arguments of both characters; the values do not
        // matter here, only that real skill rows get saved.
        const model::StatArray stats{60, 60, 60, 60, 60, 60, 60, 60, 60, 60};
        // Aldo must be saved before Berit: the test overwrites the end of the skills table, and
        // the rows saved last are the ones lying there.
        const int32_t aldo = testing::SaveNew(testing::GenerateCharacter("Aldo", 1, 1, 4, stats, stats));
        const int32_t berit = testing::SaveNew(testing::GenerateCharacter("Berit", 1, 1, 4, stats, stats));
        int64_t page = 0;
        {
            db::Database database(testing::DatabasePath(), db::OpenMode::ReadOnly);
            // SQLite's dbstat table has a row for each page of the file. Sorted by path, the last
            // leaf page of Characters_Skills comes first, and its page number tells where in the
            // file to write.
            db::Statement last(database,
                               "SELECT pageno FROM dbstat WHERE name = 'Characters_Skills' AND pagetype = 'leaf' "
                               "ORDER BY path DESC LIMIT 1");
            QVERIFY(last.next());
            page = last.getInt64("pageno");
        }
        QFile file(QString::fromStdString(testing::DatabasePath()));
        QVERIFY(file.open(QIODevice::ReadWrite));
        // SQLite numbers pages from 1, so page n starts at byte (n - 1) * 4096: page 3 starts at
        // 8192. This and the write below rely on a page size of 4096; with another size they would
        // hit the wrong bytes.
        QVERIFY(file.seek((page - 1) * 4096));
        file.write(QByteArray(4096, '\x5a'));  // Berit's last skill rows, saved last
        file.close();

        // The start-up check must pass although the page is already overwritten: damage to a saved
        // character is not to keep the program from starting.
        QCOMPARE(db::CheckRulesDatabase(testing::DatabasePath()), std::string());
        model::Character character;
        app::frmMain roster(testing::OpenCampaign(), character);
        // Both names are still listed, as the damage lies in the skills table and not in
        // Characters.
        QCOMPARE(Count(roster), 2);
        QVERIFY(SelectId(roster, berit));
        ClickButton(&roster, "cmdView");
        const QStringList messages = ui::test_hooks::TakeShownMessages();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.front().startsWith("The character Berit could not be loaded."), qPrintable(messages.front()));
        QVERIFY2(messages.front().contains("is damaged: nothing was changed. To put back a saved copy: close Varnholt"),
                 qPrintable(messages.front()));
        // Aldo's rows lie outside the overwritten page, so he must still load from the same
        // damaged file.
        QCOMPARE(testing::LoadSaved(aldo).Name, std::string("Aldo"));
    }

    // RunFromSplash() returns only once the roster has ended, so both handlers are set before it.
    // They only record what they see, and the checks follow after the return, because a failed
    // QVERIFY inside a lambda would leave just the lambda and not the test.
    void escOnTheSplashDoesNothingAndEnterOpensTheRoster() {
        InsertCharacter("Hero", 1);
        bool rosterShown = false;
        bool splashStayedAfterEsc = false;
        QStringList listed;
        // The order matters: visibility is noted between the two keys, since Enter closes the
        // splash as well.
        testing::WhenModalAppears("frmSplash", [&](QWidget* splash) {
            QTest::keyClick(splash, Qt::Key_Escape);
            splashStayedAfterEsc = splash->isVisible();
            QTest::keyClick(splash, Qt::Key_Return);
        });
        testing::WhenWindowAppears("frmMain", [&](QWidget* window) {
            rosterShown = true;
            // The texts are copied while the window exists; it is gone by the time they are
            // compared.
            listed = Texts(Child<QListView>(window, "lstCharacters"));
            // Ends the roster, without which RunFromSplash() would not return.
            QTest::keyClick(window, Qt::Key_Escape);
        });
        QCOMPARE(app::RunFromSplash(*qApp, testing::DatabasePath()), 0);
        QVERIFY(splashStayedAfterEsc);
        QVERIFY(rosterShown);
        QCOMPARE(listed, QStringList{"Hero"});
    }

    void unusableDatabaseStopsStartup_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("words");
        QTest::addColumn<bool>("restore");  // the advice on putting back a saved copy
        QTest::newRow("missing") << "missing"
                                 << "was not found" << false;
        QTest::newRow("text file") << "text"
                                   << "is not a Varnholt database file" << false;
        QTest::newRow("truncated") << "truncated"
                                   << "damaged" << true;
        QTest::newRow("overwritten in the middle") << "overwritten"
                                                   << "damaged" << true;
    }
    // Start-up over a file that cannot be used must end by itself with exit code 1 and one
    // message, which names the file and the trouble. No handler waits for the splash here, so a
    // start-up that went on to open it would hang the test.
    void unusableDatabaseStopsStartup() {
        QFETCH(QString, kind);
        QFETCH(QString, words);
        QFETCH(bool, restore);
        const QString path = dir_.filePath("broken.mdb");
        // Clears away what an earlier data row may have left: "missing" needs the file gone, and
        // QFile::copy() refuses to overwrite an existing one.
        QFile::remove(path);
        if (kind == "text") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not a database, just some words\n");
        } else if (kind != "missing") {
            // A copy of the good rules database, cut off half-way or with garbage over its middle.
            QVERIFY(QFile::copy(QString::fromStdString(testing::DatabasePath()), path));
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            if (kind == "truncated") {
                QVERIFY(file.resize(file.size() / 2));
            } else {
                // Overwrites 8192 bytes from the middle on and leaves the beginning intact, so the
                // file still looks like a database at its start and the damage has to be found
                // further in.
                QVERIFY(file.seek(file.size() / 2));
                file.write(QByteArray(8192, '\x5a'));
            }
        }
        // From here testing::DatabasePath() gives the broken file, which is why the copy of the
        // good one is made before this line. The object must live until RunFromSplash() has
        // returned.
        const SwitchedDatabase broken(path.toStdString());
        QCOMPARE(app::RunFromSplash(*qApp, testing::DatabasePath()), 1);
        const QStringList messages = ui::test_hooks::TakeShownMessages();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.front().contains(path) && messages.front().contains(words), qPrintable(messages.front()));
        QVERIFY2(messages.front().endsWith("Varnholt will now close."), qPrintable(messages.front()));
        // Compared with restore, not just tested for true, so the advice must also be absent when
        // the file is missing or was never a database.
        QCOMPARE(messages.front().contains("copy the saved file over"), restore);
    }

private:
};

// Supplies main() with the QApplication that the windows and RunFromSplash() use. The .moc include
// after it is needed because a class with Q_OBJECT is defined in this .cpp and not in a header.
QTEST_MAIN(RosterTest)
#include "roster_test.moc"
