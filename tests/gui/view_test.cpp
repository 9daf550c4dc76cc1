// The character window's display, offscreen: the general information tab, the first tab change,
// the category combo looked up by item data, and Change Name.
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "db/character_store.h"
#include "model/browser_logic.h"
#include "model/progression.h"
#include "model/stat_rules.h"
#include "model/trait_bonuses.h"
#include "model/view_figures.h"
#include "support/modal_driver.h"
#include "support/skill_records.h"
#include "support/test_database.h"
#include "support/window_test.h"
#include "ui/message_box.h"
#include "view/frm_view.h"

using namespace varnholt;
using varnholt::testing::Child;
using varnholt::testing::ClickButton;
using varnholt::testing::kCategoryProgression;
using varnholt::testing::kSkillProgression;
using varnholt::testing::WhenModalAppears;

namespace {

// A character whose categories are not in the order of their names, so a combo entry's position
// differs from its category's index.
model::Character Shown() {
    model::Character character;
    character.Name = "Halvard";
    character.Level = 3;
    character.Race.Name = "Fjellmark Highlanders";
    // Indexes 1 and 4 carry +4 and +2, so the racial labels can be told from those of stats
    // without a modifier.
    character.Race.StatMods = {0, 4, 0, 0, 2, 0, 0, 0, 0, 0};
    character.Race.RR_Mod_Poison = 10;
    character.Race.RR_Mod_Disease = 5;
    // The five resistance modifiers all differ, which helps to reveal labels that have been
    // swapped.
    character.Race.RR_Mod_Channelling = -5;
    character.Race.RR_Mod_Essence = 3;
    character.Race.RR_Mod_Mentalism = 1;
    character.Race.Soul_Departure = 12;
    character.Race.Recovery_Multiplier = "1.5";
    // Stored with colons; the window shows the parts separated by " · ".
    character.Race.Skill_Body_Dev = "150:10:6:4:2";
    // The expected label takes the smaller value at each place of the first two lines: 6 of 6 and
    // 7, 4 of 5 and 4, 4 of 4 and 4, 2 of 3 and 2. The other two lines hold lower numbers, so
    // using one of them by mistake would change the result.
    character.Race.SkillPP = {"0:6:5:4:3", "0:7:4:4:2", "0:5:4:3:2", "0:4:3:2:1"};
    character.Profession.Name = "Stormcaller";
    character.Profession.Realm = 6;
    character.Profession.Spell_User_Type = 2;
    // Ranges from 15 to 101, so low and high values both pass through the bonus calculation.
    character.TempStats = {90, 75, 53, 62, 15, 101, 88, 47, 70, 33};
    character.PotStats = {95, 90, 80, 85, 90, 101, 92, 80, 88, 85};
    character.Appearance = 77;
    // The indexes are Weapon 0, Athletic 1, Body Development 2 and Lore 3. Sorted by name,
    // Athletic comes first, so combo entry 0 must lead to index 1. The costs have one, two or
    // three parts, with zeros for the missing ones.
    character.Categories = {{.IDSkillCat = 1,
                             .Group = "Weapon",
                             .Category = "1-H Edged",
                             .ProgCategory = kCategoryProgression,
                             .ProgSkill = kSkillProgression,
                             .BonusRank = -15,
                             .RankCost = {2, 5, 0}},
                            {.IDSkillCat = 2,
                             .Group = "Athletic",
                             .Category = "Brawn",
                             .ProgCategory = kCategoryProgression,
                             .ProgSkill = kSkillProgression,
                             .BonusRank = -15,
                             .RankCost = {12, 0, 0}},
                            {.IDSkillCat = 3,
                             .Group = "Body Development",
                             .Category = "-",
                             .ProgCategory = kCategoryProgression,
                             .ProgSkill = kSkillProgression,
                             .BonusRank = -15,
                             .RankCost = {3, 3, 3}},
                            {.IDSkillCat = 4,
                             .Group = "Lore",
                             .Category = "General",
                             .ProgCategory = kCategoryProgression,
                             .ProgSkill = kSkillProgression,
                             .BonusRank = -15,
                             .RankCost = {1, 3, 0}}};
    // IDSkillCat 3 is the id of Body Development, whose index in Categories is 2.
    character.Skills = {{.IDSkill = 10,
                         .IDSkillCat = 3,
                         .Name = "Body Development",
                         .Qualifier = model::kNotMultiple,
                         .BonusRank = 40,
                         .RanksCurrent = 4}};
    return character;
}

// fromStdString reads UTF-8, so the "·" in category names comes through intact.
QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

class ViewTest : public varnholt::testing::WindowTest {
    Q_OBJECT

private slots:
    // Every label of the general information tab shows its figure.
    void generalInformationShowsTheFigures() {
        model::Character character = Shown();
        view::frmView window(testing::TestCampaign(), character);
        const model::ViewFigures f = model::ComputeViewFigures(character);

        const std::pair<const char*, QString> labels[] = {
            {"lblRace", "Fjellmark Highlanders"},
            {"lblProf", "Stormcaller"},
            {"lblRealm", "Channelling/Essence"},
            {"lblLevel", "Level 3"},
            {"lblAppearance", "77"},
            {"lblTemp(4)", "15"},
            {"lblPot(4)", "90"},
            {"lblBonusRacial(1)", "4"},
            {"lblBonusSpecial(4)", "0"},
            {"lblRRChanneling", QString::number(f.rrChanneling)},
            {"lblRREssence", QString::number(f.rrEssence)},
            {"lblRRMentalism", QString::number(f.rrMentalism)},
            {"lblRRChanEss", QString::number(f.rrChanEss)},
            {"lblRRChanMent", QString::number(f.rrChanMent)},
            {"lblRREssMent", QString::number(f.rrEssMent)},
            {"lblRRArcane", QString::number(f.rrArcane)},
            {"lblRRPoison", Q(f.poisonDiseaseText)},
            {"lblRRFear", QString::number(3 * f.stats[4].total)},
            {"lblSoulDeparture", "12"},
            {"lblRecMulti", "1.5x"},
            {"lblBodyDevProg", "150 · 10 · 6 · 4 · 2"},
            {"lblPPDevProg", "0 · 6 · 4 · 4 · 2"},  // the smaller of Channelling and Essence
            {"lblPointsBody", QString::number(f.concussionHits)},
            {"lblPointsPower", QString::number(f.powerPoints)},
            {"lblPointsExhaustion", QString::number(40 + 3 * f.stats[1].total)},
        };
        for (const auto& [name, text] : labels) {
            QLabel* label = Child<QLabel>(&window, name);
            QVERIFY2(label, name);
            QVERIFY2(label->text() == text, qPrintable(QString("%1: %2, expected %3").arg(name, label->text(), text)));
        }
        for (int i = 0; i < model::kStatCount; ++i) {
            const model::StatFigures& stat = f.stats[static_cast<size_t>(i)];
            QCOMPARE(Child<QLabel>(&window, QString("lblBonusBasic(%1)").arg(i))->text().toInt(), int(stat.basic));
            QCOMPARE(Child<QLabel>(&window, QString("lblBonusStat(%1)").arg(i))->text().toInt(), int(stat.total));
        }
        // A stat of 15 still takes its basic bonus; the stat bonus adds the race's modifier.
        QCOMPARE(Child<QLabel>(&window, "lblBonusBasic(4)")->text().toInt(), int(model::BasicStatBonus(15)));
        QVERIFY(Child<QLabel>(&window, "lblEvil")->isHidden());

        // The sheet's header picture is held by a hidden image, at its natural size.
        window.show();
        QLabel* header = Child<QLabel>(&window, "imgSheetHeader");
        QVERIFY(header);
        QVERIFY(!header->isVisible());
        QCOMPARE(header->pixmap().size(), QSize(308, 46));
    }

    // A realm code without a name, and a realm without a power-point progression, leave their
    // labels as they were; Evil shows its mark.
    void refreshKeepsLabelsWithoutAValueAndShowsEvil() {
        model::Character character = Shown();
        character.Evil = true;
        view::frmView window(testing::TestCampaign(), character);
        QVERIFY(!Child<QLabel>(&window, "lblEvil")->isHidden());
        character.Profession.Realm = 0;
        character.TempStats[1] = 98;
        window.viewRefresh();
        QCOMPARE(Child<QLabel>(&window, "lblRealm")->text(), QString("Channelling/Essence"));
        QCOMPARE(Child<QLabel>(&window, "lblPPDevProg")->text(), QString("0 · 6 · 4 · 4 · 2"));
        QCOMPARE(Child<QLabel>(&window, "lblTemp(1)")->text(), QString("98"));
    }

    // The skills tab shows nothing until it is first opened; then the first entry of the
    // sorted combo. Every entry shows its own category, found by item data.
    void skillsTabShowsEachCategoryByItsData() {
        model::Character character = Shown();
        view::frmView window(testing::TestCampaign(), character);
        window.show();
        auto* combo = Child<QComboBox>(&window, "cmbSkillCategories");
        auto* frame = Child<QGroupBox>(&window, "fraSkillCategory");
        QCOMPARE(combo->count(), 4);
        QCOMPARE(combo->currentIndex(), -1);

        Child<QTabWidget>(&window, "SSTab1")->setCurrentIndex(1);
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(frame->title(), QString("Athletic · Brawn"));
        QCOMPARE(Child<QLabel>(&window, "lblRankCost")->text(), QString("Rank Cost: 12"));
        // Only the first square for a one-part cost.
        QVERIFY(!Child<QWidget>(&window, "shpRankDeveloped(0)")->isHidden());
        QVERIFY(Child<QWidget>(&window, "shpRankDeveloped(1)")->isHidden());
        QVERIFY(Child<QWidget>(&window, "shpRankDeveloped(2)")->isHidden());
        QVERIFY(!Child<QPushButton>(&window, "cmdSkillBack")->isEnabled());

        for (int entry = 0; entry < combo->count(); ++entry) {
            combo->setCurrentIndex(entry);
            const int c = combo->itemData(entry).toInt();
            const model::SkillCategory& category = character.Categories[static_cast<size_t>(c)];
            QCOMPARE(combo->itemText(entry), Q(model::CategoryDisplayName(category)));
            QCOMPARE(frame->title(), combo->itemText(entry));
            QCOMPARE(Child<QLabel>(&window, "lblRankCost")->text(),
                     Q("Rank Cost: " + model::ShortRankCost(category.RankCost)));
        }
        QVERIFY(!Child<QPushButton>(&window, "cmdSkillForward")->isEnabled());
        // The body development category holds its skill.
        combo->setCurrentIndex(combo->findData(2));
        auto* list = Child<QListWidget>(&window, "lstSkills");
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->data(Qt::UserRole).toInt(), 0);
        // Going back to the first tab and again keeps the shown category.
        Child<QTabWidget>(&window, "SSTab1")->setCurrentIndex(0);
        Child<QTabWidget>(&window, "SSTab1")->setCurrentIndex(1);
        QCOMPARE(frame->title(), QString("Body Development"));
    }

    // Ctrl+Tab and Ctrl+PageDown turn to the next tab, Ctrl+Shift+Tab and Ctrl+PageUp back,
    // also with the focus on the buttons under the tabs. The window opens with the focus on the
    // tabs, where Enter presses nothing (it never means Cancel).
    void controlTabTurnsTheTabsFromAnyFocus() {
        model::Character character = Shown();
        view::frmView window(testing::TestCampaign(), character);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto* tabs = Child<QTabWidget>(&window, "SSTab1");
        auto* cancel = Child<QPushButton>(&window, "cmdCancel");
        QCOMPARE(QApplication::focusWidget(), tabs->tabBar());
        QTest::keyClick(tabs->tabBar(), Qt::Key_Return);
        QVERIFY(window.isVisible());
        cancel->setFocus();
        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            int tab;
        } presses[] = {
            {Qt::Key_Tab, Qt::ControlModifier, 1},      {Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, 0},
            {Qt::Key_PageDown, Qt::ControlModifier, 1}, {Qt::Key_PageUp, Qt::ControlModifier, 0},
            {Qt::Key_PageUp, Qt::ControlModifier, 2},  // round to the last tab
            {Qt::Key_PageUp, Qt::ControlModifier, 1}};
        for (const auto& press : presses) {
            QTest::keyClick(cancel, press.key, press.modifiers);
            QCOMPARE(tabs->currentIndex(), press.tab);
            QCOMPARE(QApplication::focusWidget(), cancel);
        }
        QCOMPARE(Child<QComboBox>(&window, "cmbSkillCategories")->currentIndex(), 0);  // as a click shows it
    }

    // Change Name renames the saved character at once and the caption follows.
    void changeNameSetsTheCaption() {
        useEmptyTables();
        model::Character character = Shown();
        db::SaveNewCharacter(*testing::Connect(), character);

        view::frmView window(testing::TestCampaign(), character);
        window.show();
        WhenModalAppears("frmChangeName", [](QWidget* dialog) {
            Child<QLineEdit>(dialog, "txtName")->setText("Halvard Stonebrow");
            ClickButton(dialog, "cmdOK");
        });
        ClickButton(&window, "cmdName");
        QCOMPARE(window.windowTitle(), QString("Halvard Stonebrow"));
        QCOMPARE(character.Name, std::string("Halvard Stonebrow"));
        QVERIFY(db::NameTaken(*testing::Connect(), "Halvard Stonebrow"));

        // Cancel keeps the name.
        WhenModalAppears("frmChangeName", [](QWidget* dialog) {
            Child<QLineEdit>(dialog, "txtName")->setText("Someone Else");
            ClickButton(dialog, "cmdCancel");
        });
        ClickButton(&window, "cmdName");
        QCOMPARE(window.windowTitle(), QString("Halvard Stonebrow"));
        QVERIFY(ui::test_hooks::TakeShownMessages().isEmpty());
    }

    // The third tab shows the talents and flaws (what of them counts), the money with its total
    // and sources and the items; the notes are edited into the character, and Cancel then asks
    // before it drops them.
    void gainsTabShowsTheGainsAndEditsTheNotes() {
        model::Character character = Shown();
        character.Traits = {{false, "Iron Frame", "Major", "+10 to Body Development."},
                            {true, "Lucky Coin", "Minor", "Once a session, rolls again."}};
        character.Money = {{35, "gp", {}}, {120, "coins", {"Caravan Guard", 2}}};
        character.Items = {{"A sturdy pack mule", {"Caravan Guard", 2}}};
        model::ApplyTraitBonuses(character);
        view::frmView window(testing::TestCampaign(), character);
        window.show();
        auto* traits = Child<QListWidget>(&window, "lstTraits");
        QCOMPARE(traits->count(), 2);
        QCOMPARE(traits->item(0)->text(), QString("Talent (Major): Iron Frame\n+10 to Body Development.\n"
                                                  "Counted in the figures: +10 Body Development"));
        QVERIFY(traits->item(1)->text().endsWith("Not counted in the figures: play it at the table."));
        QCOMPARE(Child<QLabel>(&window, "lblMoneyTotal")->text(), QString("Total: 155 gp"));
        auto* money = Child<QListWidget>(&window, "lstMoney");
        QCOMPARE(money->item(0)->text(), QString("35 gp (background option)"));
        QCOMPARE(money->item(1)->text(), QString("120 coins (Caravan Guard, level 2)"));
        // Tab stops at the list, not at the total: a screen reader reads the total with the list.
        QCOMPARE(QAccessible::queryAccessibleInterface(money)->text(QAccessible::Description),
                 QString("Total: 155 gp"));
        QCOMPARE(Child<QListWidget>(&window, "lstItems")->item(0)->text(),
                 QString("A sturdy pack mule (Caravan Guard, level 2)"));

        Child<QPlainTextEdit>(&window, "txtNotes")->setPlainText("Tall and grey-eyed.\nOwes the ferryman.");
        QCOMPARE(character.Notes, std::string("Tall and grey-eyed.\nOwes the ferryman."));
        ui::test_hooks::SetNextAnswer(false);  // No: the window stays with the notes
        ClickButton(&window, "cmdCancel");
        QVERIFY(window.isVisible());
        ui::test_hooks::SetNextAnswer(true);
        ClickButton(&window, "cmdCancel");
        QVERIFY(!window.isVisible());
    }
};

// Supplies main with an application object; the moc file follows because the Q_OBJECT class is
// defined in this source file.
QTEST_MAIN(ViewTest)
#include "view_test.moc"
