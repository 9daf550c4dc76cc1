// The whole generation chain offscreen, from the roster's Generate to the saved rows read back:
// one character with a choice in every window, then every shipped profession with minimal choices.

#include <QCheckBox>
#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <sstream>

#include "app/frm_main.h"
#include "db/character_store.h"
#include "db/database.h"
#include "model/category_rules.h"
#include "model/character_gains.h"
#include "model/progression.h"
#include "support/list_items.h"
#include "support/modal_driver.h"
#include "support/saved_character.h"
#include "support/scripted_dice.h"
#include "support/store_fixture.h"
#include "support/test_database.h"
#include "support/window_test.h"
#include "support/wizard_driver.h"
#include "ui/message_box.h"
#include "wizard/wizard_flow.h"

using namespace varnholt;
using varnholt::testing::Child;
using varnholt::testing::ClickButton;
using varnholt::testing::ItemWithData;
using varnholt::testing::ModalScript;
using varnholt::testing::ScriptedDice;

namespace {

// Shipped rules the first test relies on.
constexpr int kHearthfolk = 1;    // 14 hobby ranks, 6 background options, 6 language ranks
constexpr int kSellsword = 1;     // picks its realm; Everyman choice of two among 29, 26, 25, 5
constexpr int kRiding = 5;        // a hobby skill with variants
constexpr int kRunning = 25;      // Distance Running, in the Everyman choice
constexpr int kRegionLore = 101;  // named by the profession's types and by the adolescence ranks
constexpr int kFarming = 158;     // a hobby skill with adolescence ranks
// All languages share this one skill ID and are told apart by their Qualifier, for example
// "Fjellic" or "Auric".
constexpr int kLanguage = 68;
// An int16_t because QCOMPARE wants both sides of one type, and it is compared with
// Profession.Realm. The same number is the item data of the realm combo.
constexpr int16_t kEssence = 2;
constexpr int kVaskari = 4;        // 2 background options; Spell Theory is one of its hobby skills
constexpr int kSpellTheory = 113;  // restricted for a Sellsword

// Renders a value for a difference message. Strings are quoted so that an empty one or a trailing
// space can be seen; other types that are not integers are taken as ranges and printed part by
// part.
template <typename T>
std::string Text(const T& value) {
    std::ostringstream out;
    if constexpr (std::is_same_v<T, std::string>) {
        out << '"' << value << '"';
    } else if constexpr (std::is_integral_v<T>) {
        // Widened first, since a uint8_t such as SkillType would otherwise be streamed as a
        // character and not as a number. A bool comes out as 0 or 1.
        out << static_cast<long long>(value);
    } else {
        for (const auto& part : value) out << part << ' ';
    }
    return out.str();
}

// Records "what: built ... stored ..." when the two differ.
template <typename T>
void Same(QStringList& differences, const std::string& what, const T& built, const T& stored) {
    // Both values share the type T, so a caller passing a literal has to spell its type, as in
    // int16_t{0}. Equal values add nothing, and an empty list at the end therefore means a full
    // match.
    if (built == stored) return;
    differences << QString::fromStdString(what + ": built " + Text(built) + ", stored " + Text(stored));
}

// Every stored field of the character the wizard built against the one read back. Loading orders
// the tables by key, so both sides are compared in that order; BonusStat and BonusRank, which
// loading recomputes, must equal what the rules give for the built character.
QStringList StoredDifferences(const model::Character& built, const model::Character& stored) {
    // Differences are gathered instead of stopping at the first, so one failing run shows all the
    // fields that went wrong. Money, items, traits and notes are not compared here; the tests
    // check those separately where they matter.
    QStringList d;
    Same(d, "Name", built.Name, stored.Name);
    Same(d, "Race.Name", built.Race.Name, stored.Race.Name);
    Same(d, "Race.IDRace", built.Race.IDRace, stored.Race.IDRace);
    Same(d, "Race.StatMods", built.Race.StatMods, stored.Race.StatMods);
    Same(d, "Race.RR",
         std::array{built.Race.RR_Mod_Essence, built.Race.RR_Mod_Channelling, built.Race.RR_Mod_Mentalism,
                    built.Race.RR_Mod_Poison, built.Race.RR_Mod_Disease},
         std::array{stored.Race.RR_Mod_Essence, stored.Race.RR_Mod_Channelling, stored.Race.RR_Mod_Mentalism,
                    stored.Race.RR_Mod_Poison, stored.Race.RR_Mod_Disease});
    Same(d, "Race.BG_Options", built.Race.BG_Options, stored.Race.BG_Options);
    Same(d, "Race.Skill_Body_Dev", built.Race.Skill_Body_Dev, stored.Race.Skill_Body_Dev);
    for (size_t r = 0; r < built.Race.SkillPP.size(); ++r)
        Same(d, "Race.SkillPP" + std::to_string(r), built.Race.SkillPP[r], stored.Race.SkillPP[r]);
    Same(d, "Race.Hobby_Ranks", built.Race.Hobby_Ranks, stored.Race.Hobby_Ranks);
    Same(d, "Profession.Name", built.Profession.Name, stored.Profession.Name);
    Same(d, "Profession.IDProfession", built.Profession.IDProfession, stored.Profession.IDProfession);
    Same(d, "Profession.Prime_Stats", built.Profession.Prime_Stats, stored.Profession.Prime_Stats);
    Same(d, "Profession.Realm", built.Profession.Realm, stored.Profession.Realm);
    Same(d, "Profession.Spell_User_Type", built.Profession.Spell_User_Type, stored.Profession.Spell_User_Type);
    Same(d, "Level", built.Level, stored.Level);
    Same(d, "Evil", built.Evil, stored.Evil);
    Same(d, "ExtraBaseLists", built.ExtraBaseLists, stored.ExtraBaseLists);
    Same(d, "TempStats", built.TempStats, stored.TempStats);
    Same(d, "PotStats", built.PotStats, stored.PotStats);
    Same(d, "Appearance", built.Appearance, stored.Appearance);
    Same(d, "WeaponOrder", built.WeaponOrder, stored.WeaponOrder);

    // A copy, because built is const and its order is the wizard's own. The stored side is not
    // sorted here: it relies on loading by key.
    std::vector<model::SkillCategory> categories = built.Categories;
    std::stable_sort(categories.begin(), categories.end(),
                     [](const auto& a, const auto& b) { return a.IDSkillCat < b.IDSkillCat; });
    // The count comes first because one missing row shifts all the pairs after it, and the flood
    // of differences that follows is then explained by the first message. The loop stops at the
    // shorter table, so it reads past neither end.
    Same(d, "category count", categories.size(), stored.Categories.size());
    for (size_t i = 0; i < std::min(categories.size(), stored.Categories.size()); ++i) {
        const model::SkillCategory& b = categories[i];
        const model::SkillCategory& s = stored.Categories[i];
        const std::string at = "category " + std::to_string(b.IDSkillCat) + " ";
        Same(d, at + "IDSkillCat", b.IDSkillCat, s.IDSkillCat);
        Same(d, at + "Group", b.Group, s.Group);
        Same(d, at + "Category", b.Category, s.Category);
        std::array builtStats{b.AppStat1, b.AppStat2, b.AppStat3};
        std::array storedStats{s.AppStat1, s.AppStat2, s.AppStat3};
        // An Arcane character's realm-stat categories are built In, Pr, Em and load In, Em, Pr:
        // the same three stats, hence the same bonus.
        const bool realmStats = b.IDSkillCat == 28 || (b.IDSkillCat >= 34 && b.IDSkillCat <= 42);
        // Sorting both sides hides a pure change of order but still catches a different stat. It
        // is confined to this realm and these categories; everywhere else the order of the three
        // stats has to match exactly.
        if (realmStats && built.Profession.Realm == 8) {
            std::sort(builtStats.begin(), builtStats.end());
            std::sort(storedStats.begin(), storedStats.end());
        }
        Same(d, at + "AppStats", builtStats, storedStats);
        Same(d, at + "ProgCategory", b.ProgCategory, s.ProgCategory);
        Same(d, at + "ProgSkill", b.ProgSkill, s.ProgSkill);
        Same(d, at + "SkillClass", b.SkillClass, s.SkillClass);
        Same(d, at + "BonusProf", b.BonusProf, s.BonusProf);
        Same(d, at + "BonusSpec", b.BonusSpec, s.BonusSpec);
        Same(d, at + "BonusRace", b.BonusRace, s.BonusRace);
        Same(d, at + "RankCost", b.RankCost, s.RankCost);
        Same(d, at + "RanksCurrent", b.RanksCurrent, s.RanksCurrent);
        // Compared with 0 and not with the built value: ranks bought in the wizard sit in
        // RanksNew, and after saving and loading they belong to RanksCurrent.
        Same(d, at + "RanksNew", int16_t{0}, s.RanksNew);
        Same(d, at + "BonusRank", b.BonusRank, s.BonusRank);
        // The expected bonus is worked out from the built character and not read from b.BonusStat,
        // so the field loading recomputes is held against the rules themselves.
        Same(d, at + "BonusStat", model::CategoryStatBonus(built, b), s.BonusStat);
    }

    std::vector<model::Skill> skills = built.Skills;
    // The ID alone is no key: a character has one row for each language, all with ID 68, so the
    // Qualifier decides between them.
    const auto byKey = [](const model::Skill& a, const model::Skill& b) {
        return std::tie(a.IDSkill, a.Qualifier) < std::tie(b.IDSkill, b.Qualifier);
    };
    std::stable_sort(skills.begin(), skills.end(), byKey);
    // Unlike the categories, the stored skills are sorted here as well. Both sides then follow
    // std::string order for the Qualifier, whatever order the rows were read in.
    std::vector<model::Skill> read = stored.Skills;
    std::stable_sort(read.begin(), read.end(), byKey);
    Same(d, "skill count", skills.size(), read.size());
    for (size_t i = 0; i < std::min(skills.size(), read.size()); ++i) {
        const model::Skill& b = skills[i];
        const model::Skill& s = read[i];
        // Starts each message with the row's key, for example "skill 68 (Fjellic) RanksCurrent:
        // built 4, stored 3".
        const std::string at = "skill " + std::to_string(b.IDSkill) + " (" + b.Qualifier + ") ";
        Same(d, at + "IDSkill", b.IDSkill, s.IDSkill);
        Same(d, at + "IDSkillCat", b.IDSkillCat, s.IDSkillCat);
        Same(d, at + "Name", b.Name, s.Name);
        Same(d, at + "Qualifier", b.Qualifier, s.Qualifier);
        Same(d, at + "ProgSkill", b.ProgSkill, s.ProgSkill);
        Same(d, at + "SkillType", b.SkillType, s.SkillType);
        Same(d, at + "BonusProf", b.BonusProf, s.BonusProf);
        Same(d, at + "BonusSpec", b.BonusSpec, s.BonusSpec);
        Same(d, at + "BonusRace", b.BonusRace, s.BonusRace);
        Same(d, at + "BonusItem", b.BonusItem, s.BonusItem);
        Same(d, at + "RankCost", b.RankCost, s.RankCost);
        Same(d, at + "RanksCurrent", b.RanksCurrent, s.RanksCurrent);
        Same(d, at + "RanksNew", int16_t{0}, s.RanksNew);
        Same(d, at + "BonusRank", b.BonusRank, s.BonusRank);
        // Hobby ranks are whole ranks: a new character is saved with no half rank pending.
        Same(d, at + "HalfRank", b.HalfRank, s.HalfRank);
    }
    return d;
}

// A rank cost as the weapon-cost dialog shows it: parts after the first only when not 0.
QString CostText(const model::RankCostParts& cost) {
    // The first part is written even when it is 0. Costs of 2, 5, 0 give "2/5", and 3, 0, 0 give
    // "3".
    QString text = QString::number(cost[0]);
    for (size_t part = 1; part < cost.size(); ++part)
        if (cost[part] != 0) text += "/" + QString::number(cost[part]);
    return text;
}

// Picks by item data, not by row or text. A value the combo does not hold makes findData return
// -1, which leaves the combo with no selection.
void Choose(QComboBox* combo, int value) { combo->setCurrentIndex(combo->findData(value)); }

// A label that is not found gives an empty string, so the caller's comparison fails with a
// readable message instead of a null pointer being followed.
QString LabelText(QWidget* window, const QString& name) {
    auto* label = Child<QLabel>(window, name);
    return label ? label->text() : QString();
}

// Both ID and Qualifier must match; the first such row wins and -1 means none. The result is a
// position in character.Skills, which is also the item data of the adolescence browser's lines. It
// holds only as long as the table is not rebuilt or reordered.
int SkillIndex(const model::Character& character, int32_t id, const std::string& qualifier) {
    for (size_t i = 0; i < character.Skills.size(); ++i)
        if (character.Skills[i].IDSkill == id && character.Skills[i].Qualifier == qualifier) return static_cast<int>(i);
    return -1;
}

// For reading in comparisons. A skill that is absent yields a default Skill instead of an invalid
// index. Otherwise the reference points into character.Skills and must not be kept across a change
// to that table.
const model::Skill& SkillOf(const model::Character& character, int32_t id, const std::string& qualifier) {
    // Static because it is returned by reference and has to outlive the call.
    static const model::Skill none;
    const int index = SkillIndex(character, id, qualifier);
    return index < 0 ? none : character.Skills[static_cast<size_t>(index)];
}

// Adds a rank in the language window to the language of this name (lines are found by item data).
void LanguageUp(QWidget* window, const model::Character& character, const std::string& language, int times) {
    auto* list = Child<QListWidget>(window, "lstLanguages");
    for (size_t j = 0; j < character.LanguageChoices.size(); ++j) {
        // A line's item data is j, its place in LanguageChoices; the name is one step further, in
        // the skill that the choice points to. Matching by Qualifier keeps the script independent
        // of the order of the lines.
        const auto index = static_cast<size_t>(character.LanguageChoices[j].SkillIndex);
        if (character.Skills[index].Qualifier != language) continue;
        list->setCurrentItem(ItemWithData(list, static_cast<int>(j)));
        // One press for each rank. Whether the pool allowed them all is not checked here; the
        // callers compare lblNumRanksLeft or the final ranks.
        for (int i = 0; i < times; ++i) ClickButton(window, "cmdLangUp");
        return;
    }
    // Reached when no choice bears the name. QFAIL records the failure and returns from this
    // helper alone, so the calling handler still carries on and can close its window.
    QFAIL(qPrintable(QString("no language line for %1").arg(QString::fromStdString(language))));
}

// In the adolescence browser: shows the skill's category, selects its line and presses plus.
void HobbyRankUp(QWidget* window, const model::Character& character, int skillIndex) {
    // Must come first: SkillIndex gives -1 for an unknown skill, and cast to size_t that would
    // index far outside the table.
    QVERIFY(skillIndex >= 0);
    // Use this reference before the button press only. Pressing plus on a template such as Riding
    // adds a variant to character.Skills, and a growing vector may move its elements.
    const model::Skill& skill = character.Skills[static_cast<size_t>(skillIndex)];
    auto* combo = Child<QComboBox>(window, "cmbSkillCategories");
    // The combo's item data is the position in character.Categories, not the category ID, hence
    // the detour through FindCategoryIndex. The category has to be switched before the line is
    // looked up, because the list shows the skills of the chosen category.
    combo->setCurrentIndex(combo->findData(model::FindCategoryIndex(character, skill.IDSkillCat)));
    auto* list = Child<QListWidget>(window, "lstSkills");
    QListWidgetItem* line = ItemWithData(list, skillIndex);
    QVERIFY2(line, qPrintable(QString::fromStdString("no browser line for " + skill.Name)));
    list->setCurrentItem(line);
    ClickButton(window, "cmdSkillUp");
}

// The saved row of this name in the roster's list, by its item data; 0 when it is not listed.
int32_t ListedId(app::frmMain& roster, const QString& name) {
    // Goes through the view's model because a QListView has no items of its own. The name must
    // match in full, and with two rows of one name the first is taken.
    auto* list = Child<QListView>(&roster, "lstCharacters");
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        const QModelIndex index = list->model()->index(row, 0);
        if (index.data().toString() == name) return index.data(Qt::UserRole).toInt();
    }
    return 0;
}

}  // namespace

class WizardEndToEndTest : public varnholt::testing::WindowTest {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row. It hides the
    // base class's init, so that one has to be called by hand, and first.
    void init() {
        WindowTest::init();
        useShippedRules();
    }

    // One character with a scripted choice in every window; the stored rows read back into a
    // fresh Character equal what the wizard built.
    void generatedCharacterIsSavedAsBuilt() {
        // Declared ahead of the roster, which is built over it and generates into it. The test
        // keeps reading this object after the windows are gone, and the script handlers refer to
        // it while they run.
        model::Character character;
        app::frmMain roster(testing::OpenCampaign(), character);
        roster.show();
        ScriptedDice dice(ScriptedDice::Surprise::Record);
        model::ScopedDiceSource scopedDice(dice);
        // Handlers are registered now and run later, each when its window appears. Those added
        // with then are used up in order for one window name, which is how frmLanguages can be
        // answered in two different ways below.
        ModalScript script;
        // The progress window needs no choice, and it does not appear in the list of seen windows
        // compared below.
        script.ignore("frmProgress");

        script.then("frmGeneral1", [](QWidget* window) {
            Choose(Child<QComboBox>(window, "cmbRace"), kHearthfolk);
            Choose(Child<QComboBox>(window, "cmbProfession"), kSellsword);
            // Sellsword is a profession that picks its realm, so the realm combo must have opened,
            // while the list of additional base lists stays shut.
            QVERIFY(Child<QComboBox>(window, "cmbRealm")->isEnabled());
            QVERIFY(!Child<QListWidget>(window, "lstAddBase")->isEnabled());
            Choose(Child<QComboBox>(window, "cmbRealm"), kEssence);
            ClickButton(window, "cmdNext");
        });

        QStringList potentials;
        script.then("frmGenStats", [&](QWidget* window) {
            // Co and St are prime (90 to 100); the pool of 660 is spent to the last point.
            const std::pair<int, int> values[] = {{0, 75}, {1, 95}, {2, 60}, {3, 60}, {4, 70}, {7, 48}, {8, 80}};
            // Stats 5, 6 and 9 are not set and keep the value the window opened with. The label
            // checked next must then read 0; no question about leftover points is expected in the
            // messages compared at the end.
            for (const auto& [stat, value] : values)
                Child<QScrollBar>(window, QString("vscrTemp(%1)").arg(stat))->setValue(value);
            QCOMPARE(LabelText(window, "lblTempPoints"), QString("0"));
            ClickButton(window, "cmdCalculate");
            // Kept as the text the player saw, to be held against PotStats once the chain is over.
            for (int i = 0; i < model::kStatCount; ++i) potentials << LabelText(window, QString("lblPot(%1)").arg(i));
            dice.takeRolls();
            // The five dice add up to 30. They are queued before Next because the appearance roll
            // happens inside that click.
            dice.push({2, 4, 6, 8, 10});  // appearance: potential Presence - 25 + 30
            // The profession's own variant of Region Lore, then the adolescence ranks' one.
            ui::test_hooks::SetNextText("Hearthvale");
            // Two prompts come up during the click on Next, so two answers must be waiting. Both
            // name the same place, which puts the Everyman type and the 2 adolescence ranks on one
            // and the same variant.
            ui::test_hooks::SetNextText("Hearthvale");
            ClickButton(window, "cmdNext");
        });

        QStringList slotCosts;
        script.then("frmRankWeaponCats", [&](QWidget* window) {
            // The costs are read before any key is pressed, slot by slot, to compare them later
            // with the categories they went to.
            for (int slot = 0; slot < 7; ++slot) slotCosts << LabelText(window, QString("lblCost(%1)").arg(slot));
            // Each digit gives the next slot's cost to the category of that number. Pressing 3
            // first puts category 53 in slot 0, then 1 puts 51 in slot 1 and 2 puts 52 in slot 2;
            // the order is stored as "3124567".
            for (char key : {'3', '1', '2', '4', '5', '6', '7'}) QTest::keyClick(window, key);
            QCOMPARE(LabelText(window, "lblInstruction"), QString("Select OK to keep or Re-do to reassign costs."));
            ClickButton(window, "cmdOK");
        });

        script.then("frmSkillSelection", [](QWidget* window) {
            QCOMPARE(LabelText(window, "lblSelection"),
                     QString("Select 2 skill(s) to be Everyman based on your profession."));
            auto* list = Child<QListWidget>(window, "lstSkills");
            // In this list the item data is the skill ID itself, not a position in
            // character.Skills as in the adolescence browser.
            for (int id : {kRunning, kRiding}) {
                QListWidgetItem* line = ItemWithData(list, id);
                QVERIFY(line);
                line->setSelected(true);
            }
            ClickButton(window, "cmdOK");
        });

        script.then("frmLanguages", [&](QWidget* window) {
            // The 6 ranks are shared out as 3, 2 and 1, which must leave exactly 0, so OK has no
            // reason to ask about unspent ranks.
            QCOMPARE(LabelText(window, "lblNumRanksLeft"), QString("6"));
            LanguageUp(window, character, "Fjellic", 3);
            LanguageUp(window, character, "Tradecant", 2);
            LanguageUp(window, character, "Auric", 1);
            QCOMPARE(LabelText(window, "lblNumRanksLeft"), QString("0"));
            ClickButton(window, "cmdOK");
        });

        QStringList poolAfterEachRank;
        script.then("frmAdolescence", [&](QWidget* window) {
            QCOMPARE(LabelText(window, "lblNumRanksLeft"), QString("14"));
            HobbyRankUp(window, character, SkillIndex(character, kFarming, model::kNotMultiple));
            poolAfterEachRank << LabelText(window, "lblNumRanksLeft");
            // The answer has to be queued before the press, since the prompt opens and closes
            // within it. The rank goes to the new variant "Ponies" and not to the template, and
            // the press still costs one rank of the pool.
            ui::test_hooks::SetNextText("Ponies");  // the template asks which kind of riding
            HobbyRankUp(window, character, SkillIndex(character, kRiding, ""));
            poolAfterEachRank << LabelText(window, "lblNumRanksLeft");
            // The variant created by the press before is now a line of its own. Its index is
            // looked up afresh because it did not exist earlier. A second rank brings Ponies to 2.
            HobbyRankUp(window, character, SkillIndex(character, kRiding, "Ponies"));
            poolAfterEachRank << LabelText(window, "lblNumRanksLeft");
            HobbyRankUp(window, character, SkillIndex(character, kLanguage, "Fjellic"));
            poolAfterEachRank << LabelText(window, "lblNumRanksLeft");
            HobbyRankUp(window, character, SkillIndex(character, kRegionLore, "Hearthvale"));
            poolAfterEachRank << LabelText(window, "lblNumRanksLeft");
            ui::test_hooks::SetNextAnswer(true);  // 9 hobby ranks stay unspent
            ClickButton(window, "cmdNext");
        });

        QString item, firstAmount, amount, talent;
        QStringList gains;
        int bonusCategory = -1;
        // Each button here opens another window inside the click, answered by the handlers
        // registered further down. Dice and answers must therefore be queued before the click that
        // uses them. Six options are taken, one for each button, which brings the count from 6 to
        // 0.
        script.then("frmBGOptions", [&](QWidget* window) {
            QCOMPARE(LabelText(window, "lblBGOptions"), QString("6"));
            dice.push({66});
            ClickButton(window, "cmdSpecialItems(0)");
            // Two rolls for one window: 40 is used when it opens and 97 after Redo. They give 20
            // gp and then 125 gp, of which the character may keep only the second.
            dice.push({40, 97});
            ClickButton(window, "cmdExtraMoney(0)");
            ui::test_hooks::SetNextAnswer(true);  // 16 of the 20 ranks stay unspent
            ClickButton(window, "cmdExtraLang");
            // All twenty dice are queued at once, because the stat gain window makes its rolls
            // within this click.
            dice.push({3, 8, 5, 5, 2, 9, 1, 4, 7, 7, 6, 2, 10, 3, 4, 1, 9, 5, 2, 8});
            ClickButton(window, "cmdExtraStatGains");
            ClickButton(window, "cmdSpecialBonus");
            dice.push({50});
            ClickButton(window, "cmdTalents");
            QCOMPARE(LabelText(window, "lblBGOptions"), QString("0"));
            ClickButton(window, "cmdNext");
        });
        script.then("frmSpecialItems", [&](QWidget* window) {
            item = Child<QPlainTextEdit>(window, "txtItem")->toPlainText();
            ClickButton(window, "cmdOK");
        });
        script.then("frmExtraMoney", [&](QWidget* window) {
            firstAmount = Child<QPlainTextEdit>(window, "txtAmount")->toPlainText();
            // Redo replaces the first amount. Both texts are kept so that the test can tell the
            // amount taken from the amount rolled first.
            ClickButton(window, "cmdRedo");
            amount = Child<QPlainTextEdit>(window, "txtAmount")->toPlainText();
            ClickButton(window, "cmdOK");
        });
        script.then("frmLanguages", [&](QWidget* window) {
            // This is the second visit to the language window, now opened by the background option
            // with its 20 ranks. Four go to Saltcant, and the answer queued by the options window
            // accepts the 16 left over.
            QCOMPARE(LabelText(window, "lblNumRanksLeft"), QString("20"));
            LanguageUp(window, character, "Saltcant", 4);
            ClickButton(window, "cmdOK");
        });
        script.then("frmStatGain", [&](QWidget* window) {
            // The labels hold the temporary stats after the gains, so they are compared with the
            // character's TempStats and not with the values set in the stats window.
            for (int i = 0; i < model::kStatCount; ++i) gains << LabelText(window, QString("lblTemp(%1)").arg(i));
            ClickButton(window, "cmdOK");
        });
        script.then("frmSpecBonus", [&](QWidget* window) {
            QVERIFY(Child<QRadioButton>(window, "optBonus(0)")->isChecked());
            auto* list = Child<QListWidget>(window, "lstSkills");
            QVERIFY(list->count() > 0);
            list->setCurrentRow(0);
            // The item data is a position in character.Categories. It is read before OK, while the
            // list still exists, and used at the end to find the category that got the bonus.
            bonusCategory = list->item(0)->data(Qt::UserRole).toInt();
            ClickButton(window, "cmdOK");
        });
        script.then("frmTalents", [&](QWidget* window) {
            // click() and not setChecked(), because setChecked does not emit clicked, and a window
            // listening for that signal would not notice the choice.
            Child<QRadioButton>(window, "optDegree(0)")->click();
            Child<QRadioButton>(window, "optSelection(1)")->click();  // Lesser, rolled, no flaw
            QCOMPARE(Child<QLineEdit>(window, "txtCost")->text(), QString("1"));
            ClickButton(window, "cmdGenerate");
            talent = Child<QLineEdit>(window, "txtTalent")->text();
            ClickButton(window, "cmdOK");
        });

        script.then("frmName", [](QWidget* window) {
            auto* name = Child<QLineEdit>(window, "txtName");
            name->setText("Aldric Thorn-2");
            QTest::keyClick(name, Qt::Key_Return);  // Done is the default button
        });

        // Everything from the first window to the save happens inside this click, as the windows
        // are modal. Handlers for the chain must be registered above it; one added later would
        // come too late.
        ClickButton(&roster, "cmdGenerate");

        // Faults of the script and the dice are checked before the results, so a run that went
        // astray is reported by its cause and not by the wrong values it led to.
        QVERIFY2(script.faults().isEmpty(), qPrintable(script.faults()));
        // The description may be evaluated even when the check passes, and front() on an empty
        // container is undefined, hence the second test of empty().
        QVERIFY2(dice.faults().empty(), dice.faults().empty() ? "" : dice.faults().front().c_str());
        // The windows in the order they opened. The five from frmSpecialItems to frmTalents, with
        // the second frmLanguages among them, follow frmBGOptions because its buttons open them
        // before it closes.
        QCOMPARE(script.seen(),
                 (QStringList{"frmGeneral1", "frmGenStats", "frmRankWeaponCats", "frmSkillSelection", "frmLanguages",
                              "frmAdolescence", "frmBGOptions", "frmSpecialItems", "frmExtraMoney", "frmLanguages",
                              "frmStatGain", "frmSpecBonus", "frmTalents", "frmName"}));
        // The prompts and questions of the whole chain, in order. Taking them also empties the
        // record, which the check after the character window depends on.
        QCOMPARE(
            ui::test_hooks::TakeShownMessages(),
            (QStringList{"You may select a specific skill from Region Lore to be Everyman. Please enter below.",
                         "Select a specific skill for Region Lore to gain 2 rank(s) in (due to Adolescence Ranks).",
                         "You must select a specific skill for Riding.", "You still have hobby ranks left. Continue?",
                         "You still have ranks left. Continue?"}));

        // What the windows showed is what the character holds.
        QVERIFY(roster.isVisible());
        for (int i = 0; i < model::kStatCount; ++i) {
            QCOMPARE(QString::number(character.PotStats[static_cast<size_t>(i)]), potentials[i]);
            QCOMPARE(QString::number(character.TempStats[static_cast<size_t>(i)]), gains[i]);
        }
        // The scripted dice make 30, so a potential Presence of 60 gives 60 - 25 + 30 = 65. The
        // cap matters from 96 up, where the sum would be 101.
        QCOMPARE(int(character.Appearance), std::min(100, character.PotStats[7] - 25 + 30));
        QCOMPARE(character.Profession.Realm, kEssence);
        QCOMPARE(QString::fromStdString(character.WeaponOrder), QString("3124567"));
        // Pairs of category ID and slot, following the keys pressed: 53 was first and holds the
        // cost of slot 0, 57 was last and holds that of slot 6. The stored cost is rendered the
        // way the labels showed it.
        for (const auto& [idSkillCat, slot] : {std::pair{53, 0}, std::pair{51, 1}, std::pair{52, 2}, std::pair{57, 6}})
            QCOMPARE(CostText(character.Categories[static_cast<size_t>(model::FindCategoryIndex(character, idSkillCat))]
                                  .RankCost),
                     slotCosts[slot]);
        QCOMPARE(SkillOf(character, kRunning, model::kNotMultiple).SkillType, uint8_t{model::kEveryman});
        // Riding was chosen as a skill with variants, so the type is looked for on its template
        // row, the one with an empty Qualifier.
        QCOMPARE(SkillOf(character, kRiding, "").SkillType, uint8_t{model::kEveryman});
        QCOMPARE(SkillOf(character, kRegionLore, "Hearthvale").SkillType, uint8_t{model::kEveryman});
        QCOMPARE(poolAfterEachRank, (QStringList{"13", "12", "11", "10", "9"}));
        // Ranks from all sources together. Region Lore has 3, from 2 adolescence ranks and 1 hobby
        // rank; Fjellic has 4, from 3 language ranks and 1 hobby rank; Ponies has 2, one through
        // the template and one on its own line.
        const std::pair<std::pair<int, const char*>, int> ranks[] = {
            {{kFarming, model::kNotMultiple}, 3}, {{kRiding, "Ponies"}, 2},      {{kRegionLore, "Hearthvale"}, 3},
            {{kLanguage, "Fjellic"}, 4},          {{kLanguage, "Tradecant"}, 8}, {{kLanguage, "Auric"}, 1},
            {{kLanguage, "Saltcant"}, 4}};
        for (const auto& [skill, expected] : ranks)
            QCOMPARE(int(SkillOf(character, skill.first, skill.second).RanksCurrent), expected);
        QCOMPARE(item, QString("Choice of the following: a +3 spell adder OR a loyal domesticated animal (e.g., a dog) "
                               "OR one +20 non-magic item"));
        QCOMPARE(firstAmount, QString("20 gp"));
        QCOMPARE(amount, QString("125 gp"));
        QVERIFY(!talent.isEmpty());
        QVERIFY(bonusCategory >= 0);
        QCOMPARE(character.Categories[static_cast<size_t>(bonusCategory)].BonusSpec, int16_t{5});
        // The character keeps what the background options gave: the item, the money taken (not the
        // amount rolled first) and the talent, each from a background option.
        QCOMPARE(character.Items.size(), size_t{1});
        QCOMPARE(QString::fromStdString(character.Items[0].Description), item);
        QCOMPARE(character.Money.size(), size_t{1});
        QCOMPARE(QString::fromStdString(model::MoneyAmountText(character.Money[0])), amount);
        // An empty Package marks a gain that came from a background option and not from a training
        // package.
        QVERIFY(character.Money[0].Source.Package.empty() && character.Items[0].Source.Package.empty());
        QCOMPARE(character.Traits.size(), size_t{1});
        QCOMPARE(QString::fromStdString(character.Traits[0].Name), talent);
        QCOMPARE(character.Traits[0].Degree, std::string("Lesser"));
        QVERIFY(!character.Traits[0].Flaw && !character.Traits[0].Effect.empty());

        // The roster lists the new character; its rows read back into a fresh Character.
        const int32_t id = ListedId(roster, "Aldric Thorn-2");
        // The ID found through the list and the one found in the store by name must be the same
        // row.
        QVERIFY(id > 0);
        QCOMPARE(id, testing::StoredCharacterId("Aldric Thorn-2"));
        const model::Character stored = testing::LoadSaved(id);
        const QStringList differences = StoredDifferences(character, stored);
        QVERIFY2(differences.isEmpty(), qPrintable(differences.join("\n")));
        // StoredDifferences leaves out money, items and traits, so the gains are compared here
        // through their descriptions.
        QCOMPARE(testing::DescribeGains(stored), testing::DescribeGains(character));

        // The roster's focus is on the new character, selected, so the keyboard goes on from there.
        auto* list = Child<QListView>(&roster, "lstCharacters");
        // Current and selected are separate states in a Qt view: the first decides where the arrow
        // keys start, the second what is highlighted. Both are checked.
        QCOMPARE(list->currentIndex().data(Qt::UserRole).toInt(), id);
        QVERIFY(list->selectionModel()->isSelected(list->currentIndex()));

        // And the roster opens it in the character window.
        for (int row = 0; row < list->model()->rowCount(); ++row)
            if (list->model()->index(row, 0).data(Qt::UserRole).toInt() == id)
                list->setCurrentIndex(list->model()->index(row, 0));
        QString viewCaption;
        QString itemShown;
        // Added to the same script after the first chain has finished; the handler waits for the
        // cmdView click below.
        script.then("frmView", [&](QWidget* window) {
            viewCaption = window->windowTitle();
            itemShown = Child<QListWidget>(window, "lstItems")->item(0)->text();
            // Closes the modal window. Without it the click on cmdView would not return.
            static_cast<QDialog*>(window)->reject();
        });
        ClickButton(&roster, "cmdView");
        QVERIFY2(script.faults().isEmpty(), qPrintable(script.faults()));
        QCOMPARE(viewCaption, QString("Aldric Thorn-2"));
        QCOMPARE(itemShown, item + " (background option)");
        QVERIFY(ui::test_hooks::TakeShownMessages().isEmpty());
    }

    // Every shipped profession, each with another race, from frmGeneral1 to a saved character
    // with the least a player can choose: no profession may crash or hold the player in a dialog.
    void everyProfessionReachesASavedCharacter_data() {
        // The race runs along with the profession, as profession % 8 + 1, so the fourteen rows
        // cover races 1 to 8 at least once. A realm of 0 means that the profession fixes it and
        // the combo must stay disabled.
        QTest::addColumn<int>("profession");
        QTest::addColumn<int>("race");
        QTest::addColumn<int>("realm");  // the realm picked, for professions that let the player pick
        QTest::addColumn<bool>("evil");
        QTest::newRow("Sellsword") << 1 << 2 << 2 << false;
        QTest::newRow("Nightrunner") << 2 << 3 << 4 << false;
        QTest::newRow("Wayfinder") << 3 << 4 << 1 << false;
        QTest::newRow("Stillhand") << 4 << 5 << 8 << true;
        QTest::newRow("Runeblade") << 5 << 6 << 0 << false;
        QTest::newRow("Thornwarden") << 6 << 7 << 0 << false;
        QTest::newRow("Truthseeker") << 7 << 8 << 0 << false;
        QTest::newRow("Dreamweaver") << 8 << 1 << 0 << false;
        QTest::newRow("Soulmender") << 9 << 2 << 0 << false;
        QTest::newRow("Stormcaller") << 10 << 3 << 0 << false;
        QTest::newRow("Thoughtbinder") << 11 << 4 << 0 << false;
        QTest::newRow("Sigilmage") << 12 << 5 << 0 << false;
        QTest::newRow("Votary") << 13 << 6 << 0 << true;
        QTest::newRow("Riftcaller") << 14 << 7 << 0 << false;
    }

    void everyProfessionReachesASavedCharacter() {
        QFETCH(int, profession);
        QFETCH(int, race);
        QFETCH(int, realm);
        QFETCH(bool, evil);
        const std::string name = "Case " + std::to_string(profession);
        // The roster's character as a view left it: another character's row, gains and notes.
        model::Character character;
        // Leftovers that a new character must not inherit. The checks at the end expect a row with
        // another ID and no money, items or notes.
        character.IDCharacter = 999;
        character.Revision = 4;
        character.Level = 3;
        character.Money.push_back({12, "coins", {"Caravan Guard", 2}});
        character.Items.push_back({"A sturdy pack mule", {"Caravan Guard", 2}});
        character.Notes = "Notes of the character viewed before";
        ScriptedDice dice(ScriptedDice::Surprise::Record);
        model::ScopedDiceSource scopedDice(dice);
        ModalScript script;
        script.ignore("frmProgress");
        QString realmEnabled;
        QString addBaseEnabled;
        // Standing handlers, good for any number of visits, since these cases do not care how
        // often a window opens.
        script.always("frmGeneral1", [&](QWidget* window) {
            Choose(Child<QComboBox>(window, "cmbRace"), race);
            Choose(Child<QComboBox>(window, "cmbProfession"), profession);
            if (evil) Child<QCheckBox>(window, "chkEvil")->click();
            auto* realms = Child<QComboBox>(window, "cmbRealm");
            // Remembered as text for after the run: empty means that the combo was closed to the
            // player.
            realmEnabled = realms->isEnabled() ? "realm" : "";
            if (realms->isEnabled()) Choose(realms, realm);
            auto* lists = Child<QListWidget>(window, "lstAddBase");
            addBaseEnabled = lists->isEnabled() ? "lists" : "";
            // Takes up to four lists from the top, as many as ExtraBaseLists has places. The bound
            // on count() covers a shorter list.
            if (lists->isEnabled())
                for (int row = 0; row < 4 && row < lists->count(); ++row) lists->item(row)->setSelected(true);
            ClickButton(window, "cmdNext");
        });
        script.always("frmGenStats", [](QWidget* window) {
            ClickButton(window, "cmdCalculate");
            // Queued just before Next, which asks whether to go on with points left in the pool.
            ui::test_hooks::SetNextAnswer(true);  // the pool is left as it stands
            ClickButton(window, "cmdNext");
        });
        // Supplies the answers for windows that have no handler of their own in this test, such as
        // the weapon costs and the languages.
        testing::MinimalChoices(script);
        script.always("frmAdolescence", [](QWidget* window) {
            ui::test_hooks::SetNextAnswer(true);  // the hobby ranks are left unspent
            ClickButton(window, "cmdNext");
        });
        script.always("frmBGOptions", [](QWidget* window) { ClickButton(window, "cmdNext"); });
        script.always("frmName", [&](QWidget* window) {
            Child<QLineEdit>(window, "txtName")->setText(QString::fromStdString(name));
            ClickButton(window, "cmdOK");
        });

        // Starts the wizard directly, without a roster, and returns when the chain is over. The
        // stale character goes in as it is, so clearing it is up to the generation.
        wizard::RunGeneration(testing::TestCampaign(), character);

        QVERIFY2(script.faults().isEmpty(), qPrintable(script.faults()));
        QVERIFY2(dice.faults().empty(), dice.faults().empty() ? "" : dice.faults().front().c_str());
        // The name window must be the last one seen, which shows that the chain was not cut short
        // at an earlier window.
        QCOMPARE(script.seen().back(), QString("frmName"));
        // Works both ways: the combo has to be open for a row that names a realm and closed for a
        // row with 0.
        QCOMPARE(realmEnabled.isEmpty(), realm == 0);
        // Ordinary questions and prompts are let through; a message with one of these words counts
        // as a failure. "You must select a specific skill for Riding." would be caught by "must".
        const QStringList failures = ui::test_hooks::TakeShownMessages().filter(
            QRegularExpression("error|could not|must|only", QRegularExpression::CaseInsensitiveOption));
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join("\n")));
        const int32_t id = testing::StoredCharacterId(name);
        QVERIFY(id > 0);
        const model::Character stored = testing::LoadSaved(id);
        QCOMPARE(stored.Profession.IDProfession, profession);
        QCOMPARE(stored.Race.IDRace, race);
        if (realm != 0) QCOMPARE(int(stored.Profession.Realm), realm);
        QCOMPARE(stored.Evil, evil);
        // Four lists were selected, so the fourth place must be filled as well.
        if (!addBaseEnabled.isEmpty()) QVERIFY(stored.ExtraBaseLists[3] > 0);
        QVERIFY(id != 999);
        QVERIFY(stored.Money.empty());
        QVERIFY(stored.Items.empty());
        QVERIFY(stored.Notes.empty());
        // All four places read -1 for an evil character. That cannot hold together with the check
        // on the fourth list above, so the lists must have been closed to that profession.
        if (evil) QCOMPARE(stored.ExtraBaseLists, (std::array<int16_t, 4>{-1, -1, -1, -1}));
        QVERIFY(!stored.Categories.empty());
        const QStringList differences = StoredDifferences(character, stored);
        QVERIFY2(differences.isEmpty(), qPrintable(differences.join("\n")));
    }

    // Back and forth: Previous from the name window keeps what the options window spent; Previous
    // from there rebuilds the tables (new weapon order, the first special bonus gone, the stats
    // as generated); the character saved at last is the one built on the last pass.
    void roundTripsSaveTheLastPass() {
        model::Character character;
        ScriptedDice dice(ScriptedDice::Surprise::Record);
        model::ScopedDiceSource scopedDice(dice);
        ModalScript script;
        script.ignore("frmProgress");
        // Called before the handlers of this test are queued. The windows met again on the second
        // pass without a queued handler are answered by these minimal choices.
        testing::MinimalChoices(script);
        script.then("frmGeneral1", [](QWidget* window) {
            Choose(Child<QComboBox>(window, "cmbRace"), kVaskari);
            Choose(Child<QComboBox>(window, "cmbProfession"), kSellsword);
            Choose(Child<QComboBox>(window, "cmbRealm"), kEssence);
            ClickButton(window, "cmdNext");
        });
        script.then("frmGenStats", [](QWidget* window) {
            ClickButton(window, "cmdCalculate");
            ui::test_hooks::SetNextAnswer(true);
            ClickButton(window, "cmdNext");
        });
        script.then("frmRankWeaponCats", [](QWidget* window) {
            // The reverse order on the first pass, chosen to differ from the order the second pass
            // ends with, so that a leftover would be seen in the saved WeaponOrder.
            for (char key : {'7', '6', '5', '4', '3', '2', '1'}) QTest::keyClick(window, key);
            ClickButton(window, "cmdOK");
        });
        model::StatArray generated{};
        script.then("frmAdolescence", [&](QWidget* window) {
            // The stats before any background option has touched them. The second visit and the
            // saved row are both measured against this copy.
            generated = character.TempStats;
            ui::test_hooks::SetNextAnswer(true);
            ClickButton(window, "cmdNext");
        });
        int bonusCategory = -1;
        // Shared by both passes. Each call overwrites bonusCategory, so after the run it names the
        // category chosen last.
        const auto takeFirstBonus = [&](QWidget* window) {
            auto* list = Child<QListWidget>(window, "lstSkills");
            list->setCurrentRow(0);
            bonusCategory = list->item(0)->data(Qt::UserRole).toInt();
            ClickButton(window, "cmdOK");
        };
        // Spends both options of this race: one on stat gains, which alter the temporary stats,
        // and one on a special bonus. The second pass has to undo both.
        script.then("frmBGOptions", [](QWidget* window) {
            ClickButton(window, "cmdExtraStatGains");
            ClickButton(window, "cmdSpecialBonus");
            ClickButton(window, "cmdNext");
        });
        script.then("frmStatGain", [](QWidget* window) { ClickButton(window, "cmdOK"); });
        script.then("frmSpecBonus", takeFirstBonus);
        script.then("frmName", [](QWidget* window) {
            // Typed and then abandoned with Previous. This name must neither be saved nor be
            // offered again on return.
            Child<QLineEdit>(window, "txtName")->setText("Halfway");
            ClickButton(window, "cmdPrevious");
        });
        QString countAfterName;
        script.then("frmBGOptions", [&](QWidget* window) {
            // Read on coming back from the name window, where the two options must still count as
            // spent. Previous then leads on to the rebuild.
            countAfterName = LabelText(window, "lblBGOptions");
            ClickButton(window, "cmdPrevious");
        });
        script.then("frmAdolescence", [&](QWidget* window) {
            // The stat gains of the first pass must be gone again before the ranks are handed out.
            QCOMPARE(character.TempStats, generated);
            // A hobby rank on a skill the profession restricts.
            const int theory = SkillIndex(character, kSpellTheory, model::kNotMultiple);
            QCOMPARE(int(character.Skills[static_cast<size_t>(theory)].SkillType), int(model::kRestricted));
            // One press must give one whole rank even though the skill is restricted. It is
            // checked here as a new rank and after saving as a current one with no half rank.
            HobbyRankUp(window, character, theory);
            QCOMPARE(character.Skills[static_cast<size_t>(theory)].RanksNew, int16_t{1});
            ui::test_hooks::SetNextAnswer(true);
            ClickButton(window, "cmdNext");
        });
        QString countAfterAdolescence;
        script.then("frmBGOptions", [&](QWidget* window) {
            countAfterAdolescence = LabelText(window, "lblBGOptions");
            // This time only the special bonus is taken and the stat gains are not, so the saved
            // temporary stats must equal the generated ones.
            ClickButton(window, "cmdSpecialBonus");
            ClickButton(window, "cmdNext");
        });
        script.then("frmSpecBonus", takeFirstBonus);
        QString nameOnReturn;
        script.then("frmName", [&](QWidget* window) {
            auto* name = Child<QLineEdit>(window, "txtName");
            nameOnReturn = name->text();
            name->setText("Round Trip");
            ClickButton(window, "cmdOK");
        });

        wizard::RunGeneration(testing::TestCampaign(), character);

        QVERIFY2(script.faults().isEmpty(), qPrintable(script.faults()));
        QCOMPARE(countAfterName, QString("0"));         // both options spent and kept
        QCOMPARE(countAfterAdolescence, QString("2"));  // a fresh start after the rebuild
        QVERIFY(nameOnReturn.isEmpty());
        // 0 means that no row of that name exists, so leaving the name window backwards saved
        // nothing.
        QCOMPARE(testing::StoredCharacterId("Halfway"), 0);
        const int32_t id = testing::StoredCharacterId("Round Trip");
        QVERIFY(id > 0);
        const model::Character stored = testing::LoadSaved(id);
        // The first pass pressed 7 down to 1. The ascending order comes from the second pass,
        // where the minimal choices answered the weapon window.
        QCOMPARE(QString::fromStdString(stored.WeaponOrder), QString("1234567"));
        QCOMPARE(stored.TempStats, generated);
        const model::Skill& theory = SkillOf(stored, kSpellTheory, model::kNotMultiple);
        QCOMPARE(theory.RanksCurrent, int16_t{1});
        QVERIFY(!theory.HalfRank);
        QVERIFY(bonusCategory >= 0);
        // bonusCategory now holds the choice of the second pass, and its category must carry the
        // bonus of 5.
        QCOMPARE(character.Categories[static_cast<size_t>(bonusCategory)].BonusSpec, int16_t{5});
        const QStringList differences = StoredDifferences(character, stored);
        QVERIFY2(differences.isEmpty(), qPrintable(differences.join("\n")));
    }

private:
};

// Creates the QApplication and runs the private slots as tests. The class with Q_OBJECT is defined
// in this source file, so its generated moc code has to be included after it.
QTEST_MAIN(WizardEndToEndTest)
#include "wizard_end_to_end_test.moc"
