// frmAdolescence offscreen over a small fixture database: the load and its order, hobby ranks
// with plus and minus, category navigation, the variant prompt, and going back and forth.

#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "db/database.h"
#include "model/browser_logic.h"
#include "model/category_rules.h"
#include "model/skill_rules.h"
#include "shared_windows/skill_browser.h"
#include "support/list_items.h"
#include "support/modal_driver.h"
#include "support/schema_fixture.h"
#include "support/test_database.h"
#include "support/window_test.h"
#include "support/wizard_driver.h"
#include "ui/message_box.h"
#include "wizard/frm_adolescence.h"
#include "wizard/wizard_flow.h"

using namespace varnholt;
using varnholt::testing::CheckCancelAndEscAskBeforeExit;
using varnholt::testing::Child;
using varnholt::testing::ClickButton;
using varnholt::testing::CreateCharacterTables;
using varnholt::testing::CreateRulesTables;
using varnholt::testing::ItemWithData;
using varnholt::testing::ListTexts;
using varnholt::testing::WhenModalAppears;

namespace {

// Builds the database that all tests but the one with an empty database run on. The values are
// chosen together with the assertions: race 1 and profession 1 match NewCharacter(), ten
// categories give ten combo entries, and the cost strings and hobby rows decide which plus clicks
// succeed. Changing a row here usually means changing expected numbers below.
void CreateFixture(const std::string& path) {
    db::Database database(path, db::OpenMode::Create);
    CreateRulesTables(database);
    CreateCharacterTables(database);
    database.execScript(R"sql(
        INSERT INTO Races VALUES (1, 'Testfolk', 0,0,0,0,0,0,0,0,0,0, 0,0,0,0,0, 3, '-5:4:2:1:0',
          '0:5:3:1:0', '0:4:4:2:1', '0:3:2:2:2', '0:6:1:0.5:0', 3, 5, 'x1');
        INSERT INTO Professions VALUES (1, 'Wayfarer', 0, 4, 1);
        INSERT INTO Skill_Categories VALUES
          (10, 'Athletic', 'Gymnastic', 1, 512, 0, '-15:2:1:0.5:0', '-15:3:2:1:0.5', 1),
          (20, 'Lore', '-', 8, 0, 0, '-15:2:1:0.5:0', '-15:3:2:1:0.5', 1),
          (30, 'Communication', '-', 4, 0, 0, '0:0:0:0:0', '-15:3:2:1:0.5', 1),
          (51, 'Weapon', '1-H Concussion', 1, 512, 0, '-15:2:1:0.5:0', '-25:5:3:1.5:0.5', 1),
          (52, 'Weapon', '1-H Edged', 1, 512, 0, '-15:2:1:0.5:0', '-25:5:3:1.5:0.5', 1),
          (53, 'Weapon', '2-Handed', 1, 512, 0, '-15:2:1:0.5:0', '-25:5:3:1.5:0.5', 1),
          (54, 'Weapon', 'Missile', 1, 512, 0, '-15:2:1:0.5:0', '-25:5:3:1.5:0.5', 1),
          (55, 'Weapon', 'Missile Artillery', 1, 512, 0, '-15:2:1:0.5:0', '-25:5:3:1.5:0.5', 1),
          (56, 'Weapon', 'Pole Arms', 1, 512, 0, '-15:2:1:0.5:0', '-25:5:3:1.5:0.5', 1),
          (57, 'Weapon', 'Thrown', 1, 512, 0, '-15:2:1:0.5:0', '-25:5:3:1.5:0.5', 1);
        INSERT INTO Skill_Costs VALUES (10, 1, '2/5'), (20, 1, '40'), (30, 1, '1/1/1'),
          (51, 1, '2/5'), (52, 1, '3/7'), (53, 1, '4'), (54, 1, '5/9'), (55, 1, '6'), (56, 1, '8'), (57, 1, '9');
        INSERT INTO Skills VALUES (1, 10, 'Climbing', 0, 0), (2, 10, 'Crafting', 1, 0), (3, 10, 'Swimming', 0, 0),
          (4, 20, 'History', 0, 0), (68, 30, 'Language', 1, 0), (60, 51, 'Mace', 0, 0);
        INSERT INTO Skill_Hobby_Race VALUES (1, 1, NULL), (1, 2, NULL), (1, 4, NULL), (1, 68, 'Sp:"Any"');
        INSERT INTO Adolescence_Ranks VALUES (1, 0, 68, 2), (1, 0, 1, 1), (1, 10, 0, 1);
        INSERT INTO Language_Race VALUES (1, 'Common', 3, 0), (1, 'Elvish', 4, 1);
    )sql");
}

// The stats the stat window generated, which every load starts from.
const model::StatArray kGenerated{50, 50, 50, 50, 50, 50, 50, 50, 50, 50};

// Repeats by hand the race and profession rows of the fixture, because these tests start in the
// middle of generation, after the steps that would have filled them in. The ids must stay 1 to
// match the fixture, and Hobby_Ranks is the 3 that the tests see in lblNumRanksLeft.
model::Character NewCharacter() {
    model::Character character;
    character.Race.IDRace = 1;
    character.Race.Name = "Testfolk";
    character.Race.Skill_Body_Dev = "-5:4:2:1:0";
    character.Race.SkillPP = {"0:5:3:1:0", "0:4:4:2:1", "0:3:2:2:2", "0:6:1:0.5:0"};
    character.Race.Hobby_Ranks = 3;
    character.Profession = {"Wayfarer", 1, 0, 4, 1};
    character.TempStats = kGenerated;
    character.PotStats.fill(80);
    return character;
}

// Finds a skill by id and exact qualifier, since one id can stand for several entries: id 68 has
// an entry for Common and one for Elvish. Plain skills are looked up with kNotMultiple and the
// Crafting template with an empty qualifier.
int SkillIndex(const model::Character& character, int32_t id, const std::string& qualifier) {
    for (size_t i = 0; i < character.Skills.size(); ++i)
        if (character.Skills[i].IDSkill == id && character.Skills[i].Qualifier == qualifier) return static_cast<int>(i);
    // Callers that cast the result to size_t and index Skills with it need a skill that exists, as
    // -1 would turn into a huge index.
    return -1;
}

// Answers the weapon-cost dialog and puts both language ranks into Elvish, as a player would.
void ExpectLoadDialogs() {
    // Both handlers must be set before load() is called, because load() opens these dialogs itself
    // and does not return until they are closed.
    WhenModalAppears("frmRankWeaponCats", [](QWidget* window) {
        // One key for each of the seven weapon categories 51 to 57. Pressing them in this order is
        // what makes WeaponOrder "1234567" in loadBuildsTheStep.
        for (char key : {'1', '2', '3', '4', '5', '6', '7'}) QTest::keyClick(window, key);
        ClickButton(window, "cmdOK");
    });
    WhenModalAppears("frmLanguages", [](QWidget* window) {
        auto* list = Child<QListWidget>(window, "lstLanguages");
        // The row is matched by the start of its text because more may follow the language name.
        // The two clicks after the loop use up the 2 ranks that the fixture's Adolescence_Ranks
        // gives to skill 68.
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->text().startsWith("Elvish")) list->setCurrentRow(row);
        ClickButton(window, "cmdLangUp");
        ClickButton(window, "cmdLangUp");
        ClickButton(window, "cmdOK");
    });
}

}  // namespace

// Each test builds its own character and window over the shared fixture, so ranks spent in one do
// not reach the next. The window works directly on the character passed to it, which is why the
// character is declared first and outlives it, and why the tests can check the model and the
// widgets side by side.
class AdolescenceTest : public varnholt::testing::WindowTest {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test function, so the fixture is set up a single
    // time for the whole class.
    void initTestCase() { useDatabase(CreateFixture); }

    void loadBuildsTheStep() {
        model::Character character = NewCharacter();
        character.TempStats.fill(90);  // as if stat gains had been bought in the background options
        wizard::frmAdolescence window(testing::TestCampaign(), character);
        ExpectLoadDialogs();
        QVERIFY(window.load(kGenerated));
        window.show();

        // The 90s set above must be gone: load() puts the generated stats back before the player
        // spends anything in this step.
        QVERIFY(character.TempStats == kGenerated);
        QCOMPARE(QString::fromStdString(character.WeaponOrder), QString("1234567"));
        // Taken after load(), which builds the categories; the reference would have nothing to
        // refer to earlier.
        const model::SkillCategory& athletic = character.Categories[0];
        // The expected bonus is worked out from the stats as they are now, so a bonus built from
        // the 90s before they were put back would show here wherever the two give different
        // results.
        QCOMPARE(athletic.BonusStat, model::CategoryStatBonus(character, athletic));
        // The single rank comes from the Adolescence_Ranks row that names category 10 and skill 0.
        // The Climbing rank in the next check comes from the row that names skill 1 and category
        // 0.
        QCOMPARE(athletic.RanksCurrent, int16_t{1});
        QCOMPARE(character.Skills[static_cast<size_t>(SkillIndex(character, 1, model::kNotMultiple))].RanksCurrent,
                 int16_t{1});
        // Common has its 3 ranks straight from Language_Race, while Elvish gets its 2 from the
        // clicks made in the languages dialog.
        QCOMPARE(character.Skills[static_cast<size_t>(SkillIndex(character, 68, "Common"))].RanksCurrent, int16_t{3});
        QCOMPARE(character.Skills[static_cast<size_t>(SkillIndex(character, 68, "Elvish"))].RanksCurrent, int16_t{2});
        // Four entries come from the Skill_Hobby_Race rows. Common and Elvish are entries of their
        // own besides the Language template, which makes six.
        QCOMPARE(character.HobbySkills.size(), size_t{6});  // Climbing, Crafting, History, Language and two languages

        auto* combo = Child<QComboBox>(&window, "cmbSkillCategories");
        QCOMPARE(combo->count(), 10);
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(combo->itemText(0), QString::fromUtf8("Athletic \u00b7 Gymnastic"));
        // The item data holds the index into character.Categories, not the database id and not the
        // combo row.
        QCOMPARE(combo->itemData(0).toInt(), model::FindCategoryIndex(character, 10));
        QCOMPARE(combo->itemText(1), QString("Communication"));
        // Combo order differs from id order: Communication, id 30, stands in row 1, before Lore,
        // id 20, in row 2. Code that needs a category must therefore go through the item data.
        QCOMPARE(combo->itemData(2).toInt(), model::FindCategoryIndex(character, 20));
        QCOMPARE(Child<QGroupBox>(&window, "fraSkillCategory")->title(),
                 QString::fromUtf8("Athletic \u00b7 Gymnastic"));
        QCOMPARE(Child<QLabel>(&window, "lblSkillCatAdj")->text(), QString::fromUtf8("Athletic \u00b7 Gymnastic"));
        QCOMPARE(Child<QLabel>(&window, "lblRanks")->text(), QString("# Ranks: 1"));
        QCOMPARE(Child<QLabel>(&window, "lblRankCost")->text(), QString("Rank Cost: 2/5"));
        QCOMPARE(Child<QLabel>(&window, "lblAppStats")->text(), QString("Ag + St"));
        QCOMPARE(Child<QLabel>(&window, "lblNumRanksLeft")->text(), QString("3"));
        // The first category is showing, so there is nothing to go back to.
        QVERIFY(!Child<QPushButton>(&window, "cmdSkillBack")->isEnabled());
        QVERIFY(Child<QPushButton>(&window, "cmdSkillForward")->isEnabled());
        // The category's own plus and minus are both off here, although the category already has a
        // rank from the load.
        QVERIFY(!Child<QPushButton>(&window, "cmdSkillCatUp")->isEnabled());
        QVERIFY(!Child<QPushButton>(&window, "cmdSkillCatDown")->isEnabled());

        auto* list = Child<QListWidget>(&window, "lstSkills");
        QCOMPARE(list->count(), 3);
        // The space at the end of each prefix matters: it shows that the name ends there, so that
        // "Crafting*" with its star is told apart from a plain name.
        QVERIFY(list->item(0)->text().startsWith("Climbing "));
        QVERIFY(list->item(1)->text().startsWith("Crafting* "));
        QVERIFY(list->item(2)->text().startsWith("Swimming "));
        // Nothing is selected after loading. hobbyRanksWithPlusAndMinus relies on this for its
        // first click.
        QCOMPARE(list->currentRow(), -1);

        // The drawn squares speak to accessibility tools.
        auto* square = Child<QWidget>(&window, "shpRankDeveloped(0)");
        // Returns null when the widget has no accessible interface, hence the check before it is
        // used. The object name counts from 0 but the spoken name from 1, so square (0) is
        // "Developed rank 1".
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(square);
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), QAccessible::CheckBox);
        QVERIFY(accessible->state().checkable);
        QCOMPARE(accessible->text(QAccessible::Name), QString("Developed rank 1"));
        QVERIFY(!accessible->state().checked);
    }

    void hobbyRanksWithPlusAndMinus() {
        model::Character character = NewCharacter();
        wizard::frmAdolescence window(testing::TestCampaign(), character);
        ExpectLoadDialogs();
        QVERIFY(window.load(kGenerated));
        window.show();
        auto* list = Child<QListWidget>(&window, "lstSkills");
        auto* left = Child<QLabel>(&window, "lblNumRanksLeft");
        const int climbing = SkillIndex(character, 1, model::kNotMultiple);

        // With no current line the plus has no skill to act on, and the count must stay as it was.
        ClickButton(&window, "cmdSkillUp");
        QCOMPARE(left->text(), QString("3"));  // no line selected
        // Lines are found by their data, the index into character.Skills, so the test does not
        // depend on the row a skill is shown in.
        list->setCurrentItem(ItemWithData(list, climbing));
        QCOMPARE(Child<QLabel>(&window, "lblSkillAdj")->text(), QString("Climbing"));
        // Climbing already has one rank from the load, but minus gives back ranks bought in this
        // step and leaves that one alone.
        ClickButton(&window, "cmdSkillDown");
        QCOMPARE(left->text(), QString("3"));  // nothing spent yet
        // The third click is refused. The cost 2/5 has two parts and so allows two new ranks:
        // Climbing goes from 1 to 3, and the hobby ranks left go from 3 to 1.
        for (int i = 0; i < 3; ++i) ClickButton(&window, "cmdSkillUp");
        QCOMPARE(left->text(), QString("1"));  // 2/5 takes two hobby ranks
        // The reference is read again after a later click, so Skills must not grow in between.
        // Plus on Climbing adds no entry; plus on a template such as Crafting would.
        const model::Skill& skill = character.Skills[static_cast<size_t>(climbing)];
        QCOMPARE(skill.RanksCurrent, int16_t{3});
        // The line must still be selected after its text has been updated, so that the player can
        // go on clicking without choosing it again.
        QCOMPARE(list->currentItem(), ItemWithData(list, climbing));
        QCOMPARE(list->currentItem()->text(), QString::fromStdString(model::SkillLine(
                                                  skill, model::CategoryTotalBonus(character.Categories[0]), 2)));
        // Checks the fixed layout of the line by itself: the rank count stands in the eight
        // characters from position 37. The comparison above could not notice a shifted column,
        // because both sides come from SkillLine.
        QCOMPARE(list->currentItem()->text().mid(37, 8).trimmed(), QString("3"));

        // Minus undoes one of the two bought ranks, moving Climbing from 3 to 2 and the ranks left
        // from 1 to 2.
        ClickButton(&window, "cmdSkillDown");
        QCOMPARE(left->text(), QString("2"));
        QCOMPARE(skill.RanksCurrent, int16_t{2});

        // Swimming is no hobby skill; History costs 40.
        list->setCurrentItem(ItemWithData(list, SkillIndex(character, 3, model::kNotMultiple)));
        ClickButton(&window, "cmdSkillUp");
        QCOMPARE(left->text(), QString("2"));
        auto* combo = Child<QComboBox>(&window, "cmbSkillCategories");
        // Choosing the category refills the skill list. History is the one skill in category 20,
        // so row 0 is its line. It does have a Skill_Hobby_Race row, so here the refusal comes
        // from the cost and not from the hobby rule.
        combo->setCurrentIndex(combo->findData(model::FindCategoryIndex(character, 20)));
        list->setCurrentRow(0);
        ClickButton(&window, "cmdSkillUp");
        QCOMPARE(left->text(), QString("2"));
    }

    void categoryNavigation() {
        model::Character character = NewCharacter();
        wizard::frmAdolescence window(testing::TestCampaign(), character);
        ExpectLoadDialogs();
        QVERIFY(window.load(kGenerated));
        window.show();
        auto* list = Child<QListWidget>(&window, "lstSkills");
        auto* combo = Child<QComboBox>(&window, "cmbSkillCategories");
        // A selected skill fills lblSkillAdj first; otherwise the later check that changing
        // category empties it would prove nothing.
        list->setCurrentRow(0);
        QVERIFY(!Child<QLabel>(&window, "lblSkillAdj")->text().isEmpty());

        ClickButton(&window, "cmdSkillForward");
        QCOMPARE(combo->currentIndex(), 1);
        QCOMPARE(Child<QLabel>(&window, "lblSkillCatAdj")->text(), QString("Communication"));
        QVERIFY(Child<QLabel>(&window, "lblSkillAdj")->text().isEmpty());
        // Category 30 has the progression 0:0:0:0:0 in the fixture, unlike its neighbours, so this
        // text shows that the label follows the category.
        QCOMPARE(Child<QLabel>(&window, "lblProgressionCat")->text(),
                 QString::fromUtf8("Category Progression:  0 \u00b7 0 \u00b7 0 \u00b7 0 \u00b7 0"));
        QCOMPARE(ListTexts(list).size(), 3);  // the template and the two languages
        // The Common line comes ahead of the plain template line.
        QVERIFY(ListTexts(list).at(0).startsWith("Language (Common)"));
        QVERIFY(Child<QPushButton>(&window, "cmdSkillBack")->isEnabled());

        while (Child<QPushButton>(&window, "cmdSkillForward")->isEnabled()) ClickButton(&window, "cmdSkillForward");
        // Forward switches itself off on the last category, which is also what ends the loop
        // above. The last of the ten is Weapon · Thrown.
        QCOMPARE(combo->currentIndex(), combo->count() - 1);
        QCOMPARE(Child<QGroupBox>(&window, "fraSkillCategory")->title(), QString::fromUtf8("Weapon \u00b7 Thrown"));
        ClickButton(&window, "cmdSkillBack");
        QCOMPARE(combo->currentIndex(), combo->count() - 2);
        // Choosing in the combo directly must update the back and forward buttons just as clicking
        // them does.
        combo->setCurrentIndex(0);
        QVERIFY(!Child<QPushButton>(&window, "cmdSkillBack")->isEnabled());
    }

    void templateAsksForTheVariant() {
        model::Character character = NewCharacter();
        wizard::frmAdolescence window(testing::TestCampaign(), character);
        ExpectLoadDialogs();
        QVERIFY(window.load(kGenerated));
        window.show();
        // Empties the record of messages left from loading, so that the exact comparison below
        // sees just the one from the variant prompt.
        ui::test_hooks::TakeShownMessages();
        auto* list = Child<QListWidget>(&window, "lstSkills");
        auto* left = Child<QLabel>(&window, "lblNumRanksLeft");
        const int crafting = SkillIndex(character, 2, "");
        const size_t skillsBefore = character.Skills.size();

        list->setCurrentItem(ItemWithData(list, crafting));
        QCOMPARE(Child<QLabel>(&window, "lblSkillAdj")->text(), QString("Crafting*"));
        // An empty answer to the prompt counts as no choice: a message appears, no skill is added
        // and no hobby rank is spent.
        ui::test_hooks::SetNextText("");
        ClickButton(&window, "cmdSkillUp");
        QCOMPARE(ui::test_hooks::TakeShownMessages(), QStringList({"You must select a specific skill for Crafting."}));
        QCOMPARE(character.Skills.size(), skillsBefore);
        QCOMPARE(list->count(), 3);
        QCOMPARE(left->text(), QString("3"));

        ui::test_hooks::SetNextText("Weaving");
        ClickButton(&window, "cmdSkillUp");
        const int weaving = SkillIndex(character, 2, "Weaving");
        // Has to hold before weaving is cast to size_t further down.
        QVERIFY(weaving >= 0);
        QCOMPARE(list->count(), 4);
        // The selection moves from the template to the new variant, so further plus clicks raise
        // Crafting (Weaving) without asking again. Its first rank takes the count from 3 to 2.
        QCOMPARE(list->currentItem(), ItemWithData(list, weaving));
        QVERIFY(list->currentItem()->text().startsWith("Crafting (Weaving) "));
        QCOMPARE(Child<QLabel>(&window, "lblSkillAdj")->text(), QString("Crafting (Weaving)"));
        QCOMPARE(left->text(), QString("2"));
        QVERIFY(model::IsHobbySkill(character, weaving));

        // Naming it again from the template gives it the rank on its own line.
        list->setCurrentItem(ItemWithData(list, crafting));
        ui::test_hooks::SetNextText("Weaving");
        ClickButton(&window, "cmdSkillUp");
        QCOMPARE(list->count(), 4);
        // The existing entry is raised from 1 to 2 new ranks and no second one is made, which is
        // why the list still has 4 lines.
        QCOMPARE(character.Skills[static_cast<size_t>(weaving)].RanksNew, int16_t{2});
        QCOMPARE(list->currentItem(), ItemWithData(list, weaving));
        QCOMPARE(left->text(), QString("1"));
    }

    void comingBackStartsTheStepAgain() {
        model::Character character = NewCharacter();
        {
            wizard::frmAdolescence window(testing::TestCampaign(), character);
            ExpectLoadDialogs();
            QVERIFY(window.load(kGenerated));
            auto* list = Child<QListWidget>(&window, "lstSkills");
            list->setCurrentItem(ItemWithData(list, SkillIndex(character, 1, model::kNotMultiple)));
            // Leaves Climbing at 2 ranks when the first window is destroyed at the end of this
            // block. The character keeps that state, and the second load has to clear it.
            ClickButton(&window, "cmdSkillUp");
        }
        character.TempStats[0] = 99;  // a stat gain from the background options
        wizard::frmAdolescence again(testing::TestCampaign(), character);
        // Set anew because the second load goes through the same two dialogs.
        ExpectLoadDialogs();
        QVERIFY(again.load(kGenerated));
        QCOMPARE(character.TempStats[0], int16_t{50});
        // Back to the 1 rank from the fixture, not the 2 left behind by the first window.
        QCOMPARE(character.Skills[static_cast<size_t>(SkillIndex(character, 1, model::kNotMultiple))].RanksCurrent,
                 int16_t{1});
        // The ranks are rebuilt before the dialog adds its two; carried over, they would come to
        // 4.
        QCOMPARE(character.Skills[static_cast<size_t>(SkillIndex(character, 68, "Elvish"))].RanksCurrent, int16_t{2});
        QCOMPARE(Child<QLabel>(&again, "lblNumRanksLeft")->text(), QString("3"));
    }

    // Supplies one row for each direction: the button to click and the object name of the window
    // it must lead to.
    void nextAndPreviousLeadOn_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("neighbour");
        QTest::newRow("next") << "cmdNext"
                              << "frmBGOptions";
        QTest::newRow("previous") << "cmdPrevious"
                                  << "frmGenStats";
    }
    // RunGeneration() blocks until the wizard ends, so everything that happens inside it is
    // scripted beforehand in nested handlers. Each handler sets up the next window's handler
    // before it clicks the button that opens that window.
    void nextAndPreviousLeadOn() {
        QFETCH(QString, button);
        QFETCH(QString, neighbour);
        model::Character character = NewCharacter();
        bool neighbourShown = false;
        bool adolescenceHidden = false;
        ExpectLoadDialogs();
        WhenModalAppears("frmAdolescence", [&, button, neighbour](QWidget* window) {
            // A QPointer is used because the adolescence window may already be deleted when its
            // neighbour appears. It then turns null, and gone counts as hidden.
            WhenModalAppears(neighbour, [&, adolescence = QPointer<QWidget>(window)](QWidget* next) {
                neighbourShown = true;
                adolescenceHidden = !adolescence || !adolescence->isVisible();
                // Closing the neighbour as rejected ends the wizard, so that RunGeneration()
                // returns.
                static_cast<QDialog*>(next)->done(QDialog::Rejected);
            });
            if (button == "cmdNext") {
                // Hobby ranks are left: No stays, Yes leads on.
                ui::test_hooks::SetNextAnswer(false);
                ClickButton(window, button);
                // Recorded now but checked after the second click. A failing QVERIFY returns from
                // the handler, and doing so before that click would leave the window open and the
                // run stuck.
                const bool stayed = window->isVisible();
                const QStringList asked = ui::test_hooks::TakeShownMessages();
                ui::test_hooks::SetNextAnswer(true);
                ClickButton(window, button);
                QVERIFY(stayed);
                // Loading may have left messages of its own, so the last one is compared. For an
                // empty list value() gives an empty string, and the comparison fails without
                // reading out of range.
                QCOMPARE(asked.value(asked.size() - 1), QString("You still have hobby ranks left. Continue?"));
                return;
            }
            ClickButton(window, button);
        });
        wizard::RunGeneration(testing::TestCampaign(), character, nullptr, wizard::GenerationStep::Adolescence);
        // Tells a neighbour that never opened from one that opened too early. Both flags are set
        // inside the innermost handler.
        QVERIFY(neighbourShown);
        QVERIFY(adolescenceHidden);
    }

    void unusableRulesAreReportedAndTheWindowStaysShut() {
        // The rules tables exist here but have no rows. The object has a name so that it lives
        // until the test ends; a temporary would be gone before load() runs.
        const SwitchedDatabase empty(makeDatabase("empty.mdb", [](const std::string& path) {
            db::Database database(path, db::OpenMode::Create);
            CreateRulesTables(database);
        }));
        model::Character character = NewCharacter();
        wizard::frmAdolescence window(testing::TestCampaign(), character);
        // No dialog handlers are set, because loading must fail before it reaches the weapon or
        // language dialog.
        QVERIFY(!window.load(kGenerated));
        const QStringList messages = ui::test_hooks::TakeShownMessages();
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages[0].startsWith("The character's skills could not be built from the rules."));
        // The message must name the empty table, so that the user learns which part of the rules
        // is missing.
        QVERIFY(messages[0].contains("Skill_Categories"));
    }

    void cancelAsksBeforeEndingGeneration() {
        model::Character character = NewCharacter();
        wizard::frmAdolescence window(testing::TestCampaign(), character);
        ExpectLoadDialogs();
        QVERIFY(window.load(kGenerated));
        window.show();
        // Clears messages from loading before the shared check looks at what Cancel and Esc ask.
        ui::test_hooks::TakeShownMessages();
        CheckCancelAndEscAskBeforeExit(window);
    }

private:
};

// Supplies main() with the application object that widgets need. The .moc include after it is
// required because a class with Q_OBJECT is defined in this .cpp file.
QTEST_MAIN(AdolescenceTest)
#include "adolescence_test.moc"
