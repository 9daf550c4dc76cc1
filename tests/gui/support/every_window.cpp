/*
 * Holds a table that can open each listed window over a prepared character, with the object names
 * Tab should visit in it. EveryWindowCharacter generates and saves that character once; its open()
 * loads a fresh copy into an Opened and then runs the row's opener, which builds the window and
 * leaves it in Opened::window. AddEveryWindowRows gives Qt Test one data row per entry, carrying
 * its index. Openers for common cases come from the helpers above the table, and windows that need
 * other setup have their own lambda. An opener runs when its row is opened, not while the table is
 * built.
 */
#include "support/every_window.h"

#include <QApplication>
#include <QComboBox>
#include <QTabWidget>
#include <QTest>

#include "app/frm_main.h"
#include "app/frm_splash.h"
#include "app/house_rules_dialog.h"
#include "model/package_benefits.h"
#include "model/package_stat_gains.h"
#include "model/talent_rules.h"
#include "shared_windows/frm_stat_gain.h"
#include "shared_windows/skill_browser.h"
#include "support/generated_character.h"
#include "support/modal_driver.h"
#include "support/saved_character.h"
#include "support/test_database.h"
#include "support/window_maker.h"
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

namespace varnholt::testing {

namespace {

// Equal numbers do not clash: kSellsword and kSigilmage are looked up in the profession box's item
// data, while kHearthfolk is a separate argument of GenerateCharacter.
constexpr int32_t kHearthfolk = 1;
constexpr int32_t kSellsword = 1;   // picks its realm
constexpr int32_t kSigilmage = 12;  // takes four additional base lists
constexpr int16_t kEssence = 2;
constexpr int32_t kScholarshipMedicine = 30;

template <typename Window, typename... Args>
Opener Open(Args... args) {
    // The arguments are captured by value, because the opener is stored in the static table and
    // runs long after Open has returned. Each run passes them on again after the character, so an
    // opener can be used more than once.
    return [=](Opened& o) { o.window = MakeOverCharacter<Window>(o.character, args...); };
}

// The character window after Update to level 1, on its skills tab.
void OpenLevelUp(Opened& o) {
    // The window is shown before the click, so the later show() in openActive() has nothing left
    // to do. The tab is switched after the update, so the window ends on index 1, the second tab,
    // whatever the click did to the tabs.
    auto window = std::make_unique<view::frmView>(TestCampaign(), o.character);
    window->show();
    ClickButton(window.get(), "cmdUpdate");
    window->findChild<QTabWidget*>("SSTab1")->setCurrentIndex(1);
    o.window = std::move(window);
}

// The skill browser at its first category ("<<" disabled), and the buttons under the character
// window's tabs.
const QStringList kBrowser = {"cmbSkillCategories", "cmdSkillForward", "lstSkills"};
// These lists are filled during static initialization and copied into the table by the first call
// of EveryWindow(), so that call must come from running test code and not from another file's
// static initializer.
const QStringList kViewButtons = {"cmdName", "cmdExport", "cmdCopyText", "cmdUpdate", "cmdPrint", "cmdSave"};

// The race and profession window with a profession chosen.
Opener General1With(int32_t profession) {
    return [profession](Opened& o) {
        o.window = std::make_unique<wizard::frmGeneral1>(TestCampaign(), o.character);
        auto* professions = o.window->findChild<QComboBox*>("cmbProfession");
        // The item is found by its data and not by its row, so the order of the box does not
        // matter; an ID that is not in it gives -1, which means no choice. The change sends the
        // box's currentIndexChanged. The rows using this opener expect cmbRealm for kSellsword and
        // lstAddBase for kSigilmage.
        professions->setCurrentIndex(professions->findData(profession));
    };
}

// A window with the skill browser, showing its first category as the window's load leaves it.
Opener AtFirstCategory(Opener open) {
    return [open](Opened& o) {
        // The wrapped opener runs first, as the browser is looked up in the window it makes. The
        // selection comes last, so that load() cannot change it afterwards.
        open(o);
        auto* browser = o.window->findChild<shared_windows::SkillBrowser*>();
        browser->load();
        browser->selectFirstCategory();
    };
}

}  // namespace

const std::vector<WindowCase>& EveryWindow() {
    // Built on the first call and kept until the program ends, so references and indexes into it
    // stay valid. A window takes several rows where its state changes what Tab reaches, as with a
    // chosen profession or a level-up, and the row's name must then tell them apart. A control
    // that Tab does not reach in the opened state, such as a disabled button, is left out of the
    // order.
    static const std::vector<WindowCase> cases = {
        {"frmSplash", [](Opened& o) { o.window = std::make_unique<app::frmSplash>(); }, {"cmdOK"}},
        {"frmMain",
         Open<app::frmMain>(),
         // The list's first line, marked as it takes the focus, is selected: View/Update, Delete and
         // Export act on it.
         {"lstCharacters", "cmdGenerate", "cmdView", "cmdDelete", "cmdBlankSheet", "cmdExit", "cmdExport", "cmdImport",
          "cmdHouseRules", "cmdOpen", "cmdNew", "cmdRecent"}},
        // The shipped rules in force: Remove has nothing to do.
        {"HouseRulesDialog",
         [](Opened& o) { o.window = std::make_unique<app::HouseRulesDialog>(TestCampaign()); },
         {"cmdApply", "cmdClose", "txtProblems"}},
        {"frmGeneral1", Open<wizard::frmGeneral1>(), {"cmbRace", "cmbProfession", "chkEvil", "cmdCancel", "cmdNext"}},
        {"frmGeneral1, a realm to pick",
         General1With(kSellsword),
         {"cmbRace", "cmbProfession", "cmbRealm", "chkEvil", "cmdCancel", "cmdNext"}},
        {"frmGeneral1, base lists to choose",
         General1With(kSigilmage),
         {"cmbRace", "cmbProfession", "chkEvil", "lstAddBase", "cmdCancel", "cmdNext"}},
        {"frmGenStats",
         Open<wizard::frmGenStats>(),
         {"optTempPointAssign(1)", "optPotPointAssign(0)", "cmdCalculate", "vscrTemp(0)", "vscrTemp(1)", "vscrTemp(2)",
          "vscrTemp(3)", "vscrTemp(4)", "vscrTemp(5)", "vscrTemp(6)", "vscrTemp(7)", "vscrTemp(8)", "vscrTemp(9)",
          "cmdCancel", "cmdPrevious", "cmdNext"}},
        {"frmRankWeaponCats",
         Open<wizard::frmRankWeaponCats>(),
         {"lblWeaponGroup(0)", "lblWeaponGroup(1)", "lblWeaponGroup(2)", "lblWeaponGroup(3)", "lblWeaponGroup(4)",
          "lblWeaponGroup(5)", "lblWeaponGroup(6)", "cmdRedo"}},
        {"frmSkillSelection",
         [](Opened& o) {
             // Offers the loaded character's first two skills, so it must have at least two. The
             // Choice fields are filled before SkillChoice is built from the character, and the
             // choice exists before the window that takes it. Opened declares window last, so the
             // window is destroyed first and the choice outlives it.
             o.character.ChoiceSkills = {o.character.Skills[0].IDSkill, o.character.Skills[1].IDSkill};
             o.character.ChoiceModifier = "C1F";
             o.character.ChoiceType = 1;
             o.character.ChoiceByRace = true;
             o.choice = std::make_unique<model::SkillChoice>(o.character);
             o.window = std::make_unique<wizard::frmSkillSelection>(*o.choice);
         },
         {"lstSkills", "cmdOK"}},
        {"frmLanguages", Open<wizard::frmLanguages>(), {"lstLanguages", "cmdLangDown", "cmdLangUp", "cmdOK"}},
        {"frmAdolescence", AtFirstCategory(Open<wizard::frmAdolescence>()),
         kBrowser + QStringList{"cmdSkillDown", "cmdSkillUp", "cmdCancel", "cmdPrevious", "cmdNext"}},
        {"frmBGOptions",
         Open<wizard::frmBGOptions>(),
         {"cmdSpecialItems(0)", "cmdSpecialItems(1)", "cmdExtraLang", "cmdExtraMoney(0)", "cmdExtraMoney(1)",
          "cmdExtraStatGains", "cmdSpecialBonus", "cmdTalents", "cmdCancel", "cmdPrevious", "cmdNext"}},
        {"frmSpecialItems",
         Open<wizard::frmSpecialItems>(model::TableMode::Choose),
         {"lstItems", "txtItem", "cmdOK", "cmdCancel"}},
        {"frmExtraMoney",
         Open<wizard::frmExtraMoney>(model::TableMode::Roll),
         {"txtAmount", "cmdOK", "cmdRedo", "cmdCancel"}},
        {"frmStatGain", Open<shared_windows::frmStatGain>(), {"cmdOK", "cmdRedo", "cmdCancel"}},
        {"frmSpecBonus", Open<wizard::frmSpecBonus>(), {"txtFind", "lstSkills", "optBonus(0)", "cmdCancel"}},
        {"frmTalents",
         Open<wizard::frmTalents>(model::TalentTables{}),
         {"txtTalent", "txtFlaw", "optDegree(0)", "optSelection(0)", "txtCost", "cmdCancel"}},  // OK: nothing to pay
        {"frmName", Open<wizard::frmName>(), {"txtName", "cmdPrevious", "cmdOK"}},
        {"frmView", Open<view::frmView>(),
         QStringList{"qt_tabwidget_tabbar"} + kViewButtons + QStringList{"cmdCancel"}},
        {"frmView at a level-up", OpenLevelUp,
         QStringList{"qt_tabwidget_tabbar"} + kBrowser +
             QStringList{"cmdSkillCatDown", "cmdSkillCatUp", "cmdSkillDown", "cmdSkillUp", "cmdBuyTP",
                         "cmdBuyStatGain"} +
             kViewButtons + QStringList{"cmdCancel"}},
        {"frmStatGain at a level",
         [](Opened& o) {
             // Kept under its own type until the mode is set, as Opened::window is a plain
             // QWidget. In this mode the expected order has no cmdCancel, unlike in the
             // frmStatGain row above.
             auto window = std::make_unique<shared_windows::frmStatGain>(o.character);
             window->setLevelAdvancementMode();
             o.window = std::move(window);
         },
         {"cmdOK", "cmdRedo"}},
        {"frmBuyStatGain",
         [](Opened& o) { o.window = std::make_unique<view::frmBuyStatGain>(o.character, o.pointsLeft); },
         {"optStat(0)", "cmdOK", "cmdRedo", "cmdCancel"}},
        {"frmTrainingPackage",
         [](Opened& o) {
             // The points are read from the Opened when the row is opened, 40 unless the caller
             // has set others. Open<> would not do here, since it fixes its arguments while the
             // table is built.
             o.window = std::make_unique<view::frmTrainingPackage>(TestCampaign(), o.character, o.pointsLeft);
         },
         {"lstPackages", "cmdOK", "cmdCancel"}},
        {"frmTPExtraMoney",
         [](Opened& o) {
             // This window takes its money rule and no character, so it is made directly instead
             // of through Open<>.
             o.window = std::make_unique<view::frmTPExtraMoney>(model::MoneyRule{model::MoneyRule::Kind::Uniform, 6});
         },
         {"cmdOK", "cmdRedo"}},
        {"frmTPStatGains",
         Open<view::frmTPStatGains>(model::StatGainSets{false, 3, 0}),
         {"optStat(0)", "cmdOK", "cmdRedo"}},
        {"frmTPSelectCategory",
         Open<view::frmTPSelectCategory>(std::vector<int>{0, 1}, int16_t{2}),
         {"lstCats", "cmdOK"}},
        {"frmTPBonusSkills",
         Open<view::frmTPBonusSkills>(std::vector<model::BonusChoice>{{kScholarshipMedicine, 2, 0, 0}}),
         {"lstSkills", "cmdSkillDown", "cmdSkillUp", "cmdOK"}},
        {"frmTPSpecial",
         [](Opened& o) {
             // Made without a character as well; the single entry gives lstSpecial one line.
             o.window = std::make_unique<view::frmTPSpecial>(std::vector<model::SpecialItemRow>{{"A lantern", 0}});
         },
         {"lstSpecial", "cmdOK", "cmdRedo"}},
        {"frmChangeName", Open<view::frmChangeName>(), {"txtName", "cmdOK", "cmdCancel"}},
    };
    return cases;
}

EveryWindowCharacter::EveryWindowCharacter() {
    // Each pot value lies above the temp value at the same place, as 80 lies above 60 in the
    // sixth.
    const model::StatArray temp = {90, 85, 80, 80, 80, 60, 62, 58, 70, 90};
    const model::StatArray pot = {95, 92, 90, 90, 90, 80, 80, 80, 85, 95};
    generated_ = GenerateCharacter("Tabber", kHearthfolk, kSellsword, kEssence, temp, pot);
    // Set by hand after the generation, so the language and background windows do not depend on
    // what it left over. open() puts the language fields and BackgroundOptionsLeft back onto each
    // loaded character, so a field added here may need a line there too.
    generated_.LanguageChoices = {{1, 4}};
    generated_.LanguageRanksLeft = 3;
    generated_.BackgroundOptionsLeft = 2;
    generated_.Race.BG_Options = 2;
    // Saving comes after the fields are set. open() loads by the ID returned here, so the place to
    // save to must be ready when the constructor runs.
    savedId_ = SaveNew(generated_);
}

void AddEveryWindowRows() {
    // Qt Test needs the column before the first row, and the streamed value must have exactly the
    // column's type, hence int(i) for the size_t index. The row names let a single window be run
    // by name.
    QTest::addColumn<int>("index");
    for (size_t i = 0; i < EveryWindow().size(); ++i) QTest::newRow(EveryWindow()[i].name) << int(i);
}

bool EveryWindowCharacter::openActive(const WindowCase& row, Opened& opened) const {
    open(row, opened);
    // The window has to be shown before it can become active, and it must be active for its
    // controls to hold the keyboard focus. The wait runs the event loop until that happens or Qt's
    // time limit passes.
    opened.window->show();
    QApplication::setActiveWindow(opened.window.get());
    return QTest::qWaitForWindowActive(opened.window.get());
}

void EveryWindowCharacter::open(const WindowCase& row, Opened& opened) const {
    // A newly loaded character for each call keeps what one window changes from reaching the next.
    // row.open comes last, since it builds the window from this character. pointsLeft is not
    // touched before that, so a new Opened goes in with its 40.
    opened.character = LoadSaved(savedId_);
    opened.character.LanguageChoices = generated_.LanguageChoices;
    opened.character.LanguageRanksLeft = generated_.LanguageRanksLeft;
    opened.character.BackgroundOptionsLeft = generated_.BackgroundOptionsLeft;
    row.open(opened);
}

}  // namespace varnholt::testing
