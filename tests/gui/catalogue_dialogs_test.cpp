// Construction with the real windows offscreen: the progress window names each phase, runs its
// bar to the row count and stays behind the weapon-cost and choice dialogs; then it is closed.

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QTest>

#include "db/database.h"
#include "db/skill_catalogue.h"
#include "session/catalogue_build.h"
#include "support/modal_driver.h"
#include "support/test_database.h"
#include "support/window_test.h"
#include "ui/message_box.h"
#include "wizard/catalogue_dialogs.h"

using namespace varnholt;

namespace {

// Searches the application's top-level windows by object name. Visibility is part of the test
// because a closed window may still exist as an object; nullptr means no progress window is on the
// screen.
QWidget* ProgressWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == "frmProgress" && widget->isVisible()) return widget;
    return nullptr;
}

// What the progress window showed when a dialog opened over it.
struct ProgressSnapshot {
    bool shown = false;
    QString caption;
    // The -1 defaults cannot be mistaken for a bar standing at 0 when no window was found.
    int value = -1, maximum = -1;
};

// Copies the values out while a dialog is open, since the progress window has moved on or closed
// by the time the test compares them.
ProgressSnapshot Snapshot() {
    ProgressSnapshot snapshot;
    if (QWidget* window = ProgressWindow()) {
        snapshot.shown = true;
        snapshot.caption = testing::Child<QLabel>(window, "lblProgress")->text();
        auto* bar = testing::Child<QProgressBar>(window, "progReading");
        snapshot.value = bar->value();
        snapshot.maximum = bar->maximum();
    }
    return snapshot;
}

}  // namespace

class CatalogueDialogsTest : public varnholt::testing::WindowTest {
    Q_OBJECT

private slots:
    // Runs once, so both tests work on the same database file and a test that changes it has to
    // put it back.
    void initTestCase() { path_ = useDatabase(FillFixture); }

private:
    // Builds a small rule set whose sizes the tests count on: seven weapon categories, 51 to 57,
    // and category 10 make eight categories, and there are three skills. Adding a row here changes
    // the expected bar maximums.
    static void FillFixture(const std::string& path) {
        db::Database db(path, db::OpenMode::Create);
        QFile schema(VARNHOLT_RULES_DIR "/schema_rules.sql");
        QVERIFY(schema.open(QIODevice::ReadOnly));
        db.execScript(schema.readAll().toStdString());
        db::Transaction seeding(db);
        const auto exec = [&db](const std::string& sql) { db::Statement(db, sql).run(); };
        const char* weapons[7] = {"1-H Concussion",    "1-H Edged", "2-Handed", "Missile",
                                  "Missile Artillery", "Pole Arms", "Thrown"};
        for (int g = 0; g < 7; ++g) {
            db::Statement category(db,
                                   "INSERT INTO Skill_Categories VALUES (?, 'Weapon', ?, 1, 512, 0, "
                                   "'-15:2:1:0.5:0', '-25:5:3:1.5:0.5', 4)");
            category.bind(1, 51 + g).bind(2, weapons[g]).run();
            db::Statement cost(db, "INSERT INTO Skill_Costs VALUES (?, 1, ?)");
            // The cost text follows from the loop index: category 51 gets 1/3, 52 gets 2/4 and 57
            // gets 7/9.
            cost.bind(1, 51 + g).bind(2, std::to_string(g + 1) + "/" + std::to_string(g + 3)).run();
        }
        exec(
            "INSERT INTO Skill_Categories VALUES (10, 'Athletic', 'Gymnastic', 1, 0, 0, '0:0:0:0:0', '-15:3:2:1:0.5', "
            "1)");
        exec("INSERT INTO Skills VALUES (1, 10, 'Climbing', 0, 0), (2, 10, 'Riding', 0, 0), (3, 51, 'Mace', 0, 0)");
        // Both rows belong to race 1 and carry the same code; from them comes the dialog that
        // offers Climbing and Riding as a choice.
        exec("INSERT INTO Skill_Type_Race VALUES (1, 1, 0, 'C1F'), (1, 2, 0, 'C1F')");
        exec("INSERT INTO Skill_Type_Profession VALUES (1, 3, 1, 'Sp:\"Any\"')");
        seeding.commit();
    }

private slots:

    void constructionShowsProgressBehindItsDialogs() {
        model::Character character;
        character.Race.IDRace = 1;
        character.Profession = {"Tester", 1, 0, 4, 0};
        character.TempStats.fill(50);

        ProgressSnapshot behindWeapons, behindChoice;
        // Set before the build because the dialogs run inside it. The snapshot is taken first,
        // while the dialog is still open, and the keys typed from 7 down to 1 become the weapon
        // order 7654321.
        testing::WhenModalAppears("frmRankWeaponCats", [&](QWidget* window) {
            behindWeapons = Snapshot();
            for (char key : {'7', '6', '5', '4', '3', '2', '1'}) QTest::keyClick(window, key);
            testing::ClickButton(window, "cmdOK");
        });
        // Answers the question for a specific Mace skill, which comes up later, in
        // BuildSkillTable.
        ui::test_hooks::SetNextText("Polo");
        wizard::CatalogueDialogs dialogs;
        session::BuildCategoryTable(*testing::OpenCampaign(), character, dialogs.prompts());

        testing::WhenModalAppears("frmSkillSelection", [&](QWidget* window) {
            behindChoice = Snapshot();
            auto* list = testing::Child<QListWidget>(window, "lstSkills");
            list->item(1)->setSelected(true);  // "Riding" sorts after "Climbing"
            testing::ClickButton(window, "cmdOK");
        });
        session::BuildSkillTable(*testing::OpenCampaign(), character, dialogs.prompts());

        QVERIFY(behindWeapons.shown);
        QCOMPARE(behindWeapons.caption, QString("Reading Skill Categories..."));
        QCOMPARE(behindWeapons.maximum, 8);
        // The value has reached the maximum because the weapon dialog opens after all eight
        // categories have been read; the skill choice likewise comes after all three skills.
        QCOMPARE(behindWeapons.value, 8);
        QVERIFY(behindChoice.shown);
        QCOMPARE(behindChoice.caption, QString("Reading Skills..."));
        QCOMPARE(behindChoice.maximum, 3);
        QCOMPARE(behindChoice.value, 3);
        // The dialogs object is still alive here, so the window must have been closed by the end
        // of the build and not by a destructor.
        QVERIFY(ProgressWindow() == nullptr);

        QCOMPARE(QString::fromStdString(character.WeaponOrder), QString("7654321"));
        QCOMPARE(character.Skills[1].SkillType, model::kOccupational);
        QCOMPARE(character.Skills[0].SkillType, model::kNoSkillType);
        // The profession's open specific skill was asked for with its exact texts.
        QVERIFY(ui::test_hooks::TakeShownMessages().contains(
            "You may select a specific skill from Mace to be Everyman. Please enter below."));
        QCOMPARE(character.Skills.size(), size_t(3));  // Mace is not Multiple: it has no template
    }

    void progressWindowClosesWhenConstructionFails() {
        model::Character character;
        character.Race.IDRace = 1;
        character.Profession = {"Tester", 1, 0, 4, 0};
        {
            // The inner braces close this connection before the build opens the campaign. The word
            // cheap cannot be read as a cost, so the build stops with an error partway through the
            // categories.
            db::Database db(path_);
            db::Statement(db, "UPDATE Skill_Costs SET Cost = 'cheap' WHERE IDSkillCat = 52").run();
        }
        wizard::CatalogueDialogs dialogs;
        QVERIFY_THROWS_EXCEPTION(db::DbError,
                                 session::BuildCategoryTable(*testing::OpenCampaign(), character, dialogs.prompts()));
        QVERIFY(ProgressWindow() == nullptr);
        db::Database db(path_);
        // Restores the cost the fixture wrote for category 52, so the shared database is fit for
        // use again.
        db::Statement(db, "UPDATE Skill_Costs SET Cost = '2/4' WHERE IDSkillCat = 52").run();
    }

private:
    std::string path_;
};

QTEST_MAIN(CatalogueDialogsTest)
#include "catalogue_dialogs_test.moc"
