// Save in the character window after another copy of the program saved or deleted the character:
// nothing is written over it; the player reloads, saves a copy under another name, or goes back.
#include <QTest>

#include "db/character_store.h"
#include "db/database.h"
#include "support/modal_driver.h"
#include "support/schema_fixture.h"
#include "support/test_database.h"
#include "support/window_test.h"
#include "ui/message_box.h"
#include "view/frm_view.h"
#include "view/view_flow.h"

using namespace varnholt;
using varnholt::testing::ClickButton;
using varnholt::testing::WhenModalAppears;

namespace {

// Level 3 is the level the tests expect to find stored when the player's own copy is written
// unchanged, as in "Aldo 3". The race and profession ids of 1 match the rows that init inserts.
model::Character Plain(const std::string& name) {
    model::Character c;
    c.Name = name;
    c.Race.IDRace = 1;
    c.Profession.IDProfession = 1;
    c.Level = 3;
    c.TempStats.fill(50);
    c.PotStats.fill(70);
    return c;
}

// Another copy of the program loads the character and saves it at another level.
void SavedElsewhere(int32_t id, int16_t level) {
    model::Character theirs;
    // Loading right before saving makes this an up-to-date copy, so its save goes through. mine_
    // still holds what init loaded and is now behind the stored character, which is the state Save
    // has to notice.
    db::LoadCharacter(*testing::Connect(), theirs, id);
    theirs.Level = level;
    db::SaveCharacter(*testing::Connect(), theirs);
}

// Reads the table through its own read-only database, so the tests compare what is stored and not
// what a window or mine_ holds. The order by id puts Aldo before a copy saved later.
QStringList StoredNamesAndLevels() {
    db::Database database(testing::DatabasePath(), db::OpenMode::ReadOnly);
    db::Statement rows(database, "SELECT Name, Level FROM Characters ORDER BY IDCharacter", "Characters");
    QStringList stored;
    while (rows.next())
        stored << QString::fromStdString(rows.getText("Name")) + " " + QString::number(rows.getInt16("Level"));
    return stored;
}

}  // namespace

// The tests share one pattern: init stores Aldo and loads him into mine_, the test changes or
// deletes the stored character behind mine_, then presses Save in a window over mine_ with the
// answers queued beforehand.
class SaveConflictTest : public varnholt::testing::WindowTest {
    Q_OBJECT

private slots:
    void init() {
        // This init takes the place of the base class's one, so the base setup has to be called
        // here, before the database is set up.
        WindowTest::init();
        useDatabase([](const std::string& path) {
            db::Database database(path, db::OpenMode::Create);
            testing::CreateRulesTables(database);
            testing::CreateCharacterTables(database);
            database.execScript(
                "INSERT INTO Races VALUES (1, 'Hillfolk', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, "
                "'0:6:4:2:1', '0:6:5:4:3', '0:6:5:4:3', '0:6:5:4:3', '0:6:5:4:3', 8, 12, 'x1');"
                "INSERT INTO Professions VALUES (1, 'Seer', 3, 1, 1)");
        });
        model::Character aldo = Plain("Aldo");
        db::SaveNewCharacter(*testing::Connect(), aldo);
        id_ = aldo.IDCharacter;
        // Read back from the store instead of copied from aldo, so mine_ starts as a character the
        // player has opened, with the stored id and revision.
        db::LoadCharacter(*testing::Connect(), mine_, id_);
    }

    void cancelKeepsTheWindowAndWritesNothing() {
        SavedElsewhere(id_, 9);
        view::frmView window(testing::TestCampaign(), mine_);
        window.show();
        // Choices count from 0 in the order listed, so 2 is Cancel. It is queued before the click
        // because the question is asked and answered during it.
        ui::test_hooks::SetNextChoice(2);  // Reload, Save as Copy, Cancel
        ClickButton(&window, "cmdSave");
        const QStringList asked = ui::test_hooks::TakeShownMessages();
        QCOMPARE(asked.size(), 1);
        QVERIFY2(asked.front().startsWith("The character Aldo was changed by another copy of Varnholt"),
                 qPrintable(asked.front()));
        QVERIFY(window.isVisible());
        // Level 9 is the other copy's. A save from this window would have left Aldo at 3.
        QCOMPARE(StoredNamesAndLevels(), QStringList{"Aldo 9"});
    }

    void saveAsCopyKeepsBoth() {
        SavedElsewhere(id_, 9);
        // Three different levels tell the outcomes apart: 3 as first stored, 9 saved elsewhere, 4
        // in this window.
        mine_.Level = 4;
        view::frmView window(testing::TestCampaign(), mine_);
        window.show();
        ui::test_hooks::SetNextChoice(1);
        // The spaces around the name are deliberate: the copy must be stored as "Aldo Copy"
        // without them.
        ui::test_hooks::SetNextText(" Aldo Copy ");
        ClickButton(&window, "cmdSave");
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QCOMPARE(StoredNamesAndLevels(), QStringList({"Aldo 9", "Aldo Copy 4"}));
        QCOMPARE(mine_.Name, std::string("Aldo Copy"));
        // The window works on mine_ itself, so after the save mine_ is the copy, with its new name
        // and its own id, and no longer the character numbered id_.
        QVERIFY(mine_.IDCharacter != id_);
    }

    void aDeletedCharacterOffersOnlyACopy() {
        db::DeleteCharacter(*testing::Connect(), id_, mine_.Revision);
        view::frmView window(testing::TestCampaign(), mine_);
        window.show();
        // With no stored character to reload, the choices move up by one: 0 is Save as Copy here,
        // where it is Reload in the other tests.
        ui::test_hooks::SetNextChoice(0);     // Save as Copy, Cancel
        ui::test_hooks::SetNextText("Aldo");  // the name is free again
        ClickButton(&window, "cmdSave");
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QCOMPARE(StoredNamesAndLevels(), QStringList{"Aldo 3"});
    }

    // Reload closes the window and shows the saved character in a new one.
    void reloadShowsTheSavedCharacter() {
        SavedElsewhere(id_, 9);
        mine_.Level = 4;
        int shown = 0;
        int16_t levelShown = 0;
        WhenModalAppears("frmView", [&](QWidget* window) {
            ++shown;
            ui::test_hooks::SetNextChoice(0);
            ClickButton(window, "cmdSave");
            // Both windows are called frmView. The second handler is set after the click, from
            // inside the first, so it waits for the window that ShowView opens once this one has
            // closed.
            WhenModalAppears("frmView", [&](QWidget* again) {
                ++shown;
                // Reload replaces the contents of mine_, so the unsaved level 4 is gone and 9 is
                // read while the second window is open.
                levelShown = mine_.Level;
                ClickButton(again, "cmdCancel");
            });
        });
        view::ShowView(testing::TestCampaign(), mine_, nullptr);
        QCOMPARE(shown, 2);
        QCOMPARE(levelShown, int16_t{9});
        QCOMPARE(StoredNamesAndLevels(), QStringList{"Aldo 9"});
    }

private:
    // Kept apart from mine_.IDCharacter, which changes when a copy is saved.
    int32_t id_ = 0;
    model::Character mine_;
};

QTEST_MAIN(SaveConflictTest)
#include "save_conflict_test.moc"
