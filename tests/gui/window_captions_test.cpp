// The caption of every window, from one table: how to build the window, and the caption it shows.
#include <QTest>
#include <functional>
#include <memory>
#include <optional>

#include "app/frm_main.h"
#include "app/house_rules_dialog.h"
#include "model/dice.h"
#include "model/skill_type_rules.h"
#include "shared_windows/frm_stat_gain.h"
#include "support/scripted_dice.h"
#include "support/talent_tables.h"
#include "support/test_database.h"
#include "support/window_maker.h"
#include "support/window_test.h"
#include "view/frm_buy_stat_gain.h"
#include "view/frm_change_name.h"
#include "view/frm_tp_bonus_skills.h"
#include "view/frm_tp_extra_money.h"
#include "view/frm_tp_select_category.h"
#include "view/frm_tp_special.h"
#include "view/frm_tp_stat_gains.h"
#include "view/frm_training_package.h"
#include "view/frm_view.h"
#include "wizard/frm_adolescence.h"
#include "wizard/frm_bg_options.h"
#include "wizard/frm_extra_money.h"
#include "wizard/frm_gen_stats.h"
#include "wizard/frm_general1.h"
#include "wizard/frm_languages.h"
#include "wizard/frm_name.h"
#include "wizard/frm_rank_weapon_cats.h"
#include "wizard/frm_skill_selection.h"
#include "wizard/frm_spec_bonus.h"
#include "wizard/frm_special_items.h"
#include "wizard/frm_talents.h"

using namespace varnholt;

namespace {

// Halvard, with the seven weapon categories the weapon-cost dialog asks for.
model::Character Halvard() {
    // Designated initialisers set the name alone; the other fields keep the defaults of
    // model::Character. The name matters to the table below, because the frmView row expects it as
    // its caption.
    model::Character character{.Name = "Halvard"};
    for (int32_t id = 51; id <= 57; ++id) character.Categories.push_back({.IDSkillCat = id, .RankCost = {2, 5, 0}});
    return character;
}

// What the windows are built over; it outlives each window. Rolls on load take the middle of
// their range.
struct Givens {
    // Order matters in this struct. Members are destroyed in reverse, so choice goes before the
    // character it was made from, and rolls, which is built on dice, goes before dice. Moving
    // either one up would break that.
    model::Character character = Halvard();
    int16_t points = 50;
    // Empty until the frmSkillSelection row fills it, since the other rows build their windows
    // without a choice.
    std::optional<model::SkillChoice> choice;
    testing::ScriptedDice dice{testing::ScriptedDice::Surprise::Record};
    model::ScopedDiceSource rolls{dice};
};

// One row of the table. The window text doubles as the name of the test row, so it is what a
// failure prints. The factory runs when the row is tested, not when the table is built.
struct CaptionCase {
    const char* window;
    std::function<std::unique_ptr<QWidget>(Givens&)> make;
    QString caption;
};

// Gives a factory for the windows that need nothing but a character. The lambda captures nothing
// and receives the Givens at the call, so the static table can hold it before any Givens exists.
template <typename Window>
std::function<std::unique_ptr<QWidget>(Givens&)> OverTheCharacter() {
    return [](Givens& g) { return testing::MakeOverCharacter<Window>(g.character); };
}

// Built once, at the first call, and shared by the data function and the test. Both index the same
// vector, so a row number handed from one to the other stays valid.
const std::vector<CaptionCase>& Cases() {
    static const std::vector<CaptionCase> cases = {
        {"frmMain (the open campaign file)", OverTheCharacter<app::frmMain>(), "Varnholt - tarvos.mdb"},
        {"HouseRulesDialog", [](Givens&) { return std::make_unique<app::HouseRulesDialog>(testing::TestCampaign()); },
         "House Rules"},
        {"frmGeneral1", OverTheCharacter<wizard::frmGeneral1>(), "Character Generation - Race/Culture and Profession"},
        {"frmGenStats", OverTheCharacter<wizard::frmGenStats>(), "Character Generation - Generate Stats"},
        {"frmAdolescence", OverTheCharacter<wizard::frmAdolescence>(), "Adolescence Skill Development"},
        {"frmRankWeaponCats", OverTheCharacter<wizard::frmRankWeaponCats>(), "Assign Costs to Weapon Skills"},
        {"frmSkillSelection",
         [](Givens& g) {
             // The choice is placed in the Givens and not in a local, because the window is built
             // over *g.choice and a local would be gone as soon as this lambda returned.
             g.choice.emplace(g.character);
             return std::make_unique<wizard::frmSkillSelection>(*g.choice);
         },
         "Skill Selection"},
        {"frmLanguages", OverTheCharacter<wizard::frmLanguages>(), "Allocate Adolescence Language Ranks"},
        {"frmBGOptions", OverTheCharacter<wizard::frmBGOptions>(), "Select Background Options"},
        {"frmSpecialItems",
         [](Givens& g) { return std::make_unique<wizard::frmSpecialItems>(g.character, model::TableMode::Choose); },
         "Special Items"},
        {"frmExtraMoney",
         [](Givens& g) { return std::make_unique<wizard::frmExtraMoney>(g.character, model::TableMode::Choose); },
         "Extra Money"},
        {"frmSpecBonus", OverTheCharacter<wizard::frmSpecBonus>(), "Special Bonus"},
        {"frmStatGain", OverTheCharacter<shared_windows::frmStatGain>(), "Extra Stat Gain Rolls"},
        {"frmTalents",
         [](Givens& g) { return std::make_unique<wizard::frmTalents>(g.character, testing::SmallTalentTables()); },
         "Talents & Flaws"},
        {"frmName", OverTheCharacter<wizard::frmName>(), "The Final Step..."},
        {"frmView (the character's name)", OverTheCharacter<view::frmView>(), "Halvard"},
        {"frmChangeName", OverTheCharacter<view::frmChangeName>(), "Change Character's Name"},
        {"frmBuyStatGain", [](Givens& g) { return std::make_unique<view::frmBuyStatGain>(g.character, g.points); },
         "Buy Stat Gain Roll"},
        {"frmTrainingPackage",
         [](Givens& g) {
             return std::make_unique<view::frmTrainingPackage>(testing::TestCampaign(), g.character, g.points);
         },
         "Select Training Package"},
        {"frmTPBonusSkills",
         [](Givens& g) {
             // An empty list of choices will do here, as in the rows for frmTPSelectCategory and
             // frmTPSpecial: the test reads the title and nothing from the lists.
             return std::make_unique<view::frmTPBonusSkills>(g.character, std::vector<model::BonusChoice>{});
         },
         "Allocate Bonus Skill Ranks"},
        {"frmTPSelectCategory",
         [](Givens& g) { return std::make_unique<view::frmTPSelectCategory>(g.character, std::vector<int>{}, 1); },
         "Select Category for Rank Increase"},
        {"frmTPExtraMoney",
         [](Givens&) {
             return std::make_unique<view::frmTPExtraMoney>(model::MoneyRule{model::MoneyRule::Kind::Uniform, 10});
         },
         "Extra Money from Package"},
        {"frmTPStatGains",
         [](Givens& g) {
             return std::make_unique<view::frmTPStatGains>(g.character, model::StatGainSets{false, 2, 2});
         },
         "Stat Gain Rolls from Package"},
        {"frmTPSpecial",
         [](Givens&) { return std::make_unique<view::frmTPSpecial>(std::vector<model::SpecialItemRow>{}); },
         "Special Items from Package"},
    };
    return cases;
}

}  // namespace

class WindowCaptionsTest : public varnholt::testing::WindowTest {
    Q_OBJECT

private slots:
    // Qt Test runs this once, ahead of the first row, so the tables are in place before any window
    // is built.
    void initTestCase() { useEmptyTables(); }

    void eachWindowShowsItsCaption_data() {
        QTest::addColumn<int>("row");
        // The column carries the row number instead of the case itself: an int needs no metatype
        // registration, while CaptionCase with its std::function would.
        for (size_t row = 0; row < Cases().size(); ++row) QTest::newRow(Cases()[row].window) << int(row);
    }
    void eachWindowShowsItsCaption() {
        QFETCH(int, row);
        const CaptionCase& c = Cases()[size_t(row)];
        // A fresh set for each row, so nothing one window does to the character reaches the next.
        // It is declared before the window and therefore destroyed after it.
        Givens givens;
        const std::unique_ptr<QWidget> window = c.make(givens);
        // The whole title must match, including case and punctuation, such as the three dots of
        // "The Final Step...".
        QCOMPARE(window->windowTitle(), c.caption);
    }
};

QTEST_MAIN(WindowCaptionsTest)
#include "window_captions_test.moc"
