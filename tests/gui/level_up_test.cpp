// Level advancement in the character window, offscreen, over characters generated with the real
// catalogue from the shipped rules and saved with the character store.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <memory>

#include "db/faulty_vfs.h"
#include "model/bought_stat_gain.h"
#include "model/category_rules.h"
#include "model/dice.h"
#include "model/level_advancement.h"
#include "model/progression.h"
#include "model/skill_rules.h"
#include "support/modal_driver.h"
#include "support/saved_character.h"
#include "support/scripted_dice.h"
#include "support/test_database.h"
#include "support/window_test.h"
#include "ui/message_box.h"
#include "view/frm_view.h"
#include "view/view_flow.h"

using namespace varnholt;
using varnholt::testing::Child;
using varnholt::testing::ClickButton;
using varnholt::testing::WhenModalAppears;

namespace {

// Agility 90, Constitution 75, Memory 53, Reasoning 62, Self-Discipline 48: 66 DPs.
const model::StatArray kTemp = {90, 75, 53, 62, 48, 55, 60, 45, 70, 65};
const model::StatArray kPot = {95, 90, 80, 85, 90, 70, 75, 80, 88, 85};

// The Thoughtbinder of the shipped rules: a restricted skill at 6/6/6, an everyman and an
// occupational skill at 1/3, and a category at 3/3/3.
constexpr int32_t kRace = 1;
constexpr int32_t kThoughtbinder = 11;

// A skill of the given type (not a template) whose category sells at least minRanks ranks a
// level, the first for at most 6 points.
int FindSkill(const model::Character& character, uint8_t type, int minRanks) {
    for (size_t i = 0; i < character.Skills.size(); ++i) {
        const model::Skill& skill = character.Skills[i];
        if (skill.SkillType != type || skill.Qualifier.empty() || model::IsSpellListSkill(skill.IDSkill)) continue;
        const model::SkillCategory* category = model::CategoryOfSkill(character, skill);
        if (!category || model::MaxRanksPerStep(category->RankCost) < minRanks || category->RankCost[0] > 6) continue;
        return static_cast<int>(i);
    }
    return -1;
}

// A category that takes ranks, with a rank cost of the given number of parts.
int FindCategory(const model::Character& character, int parts) {
    for (size_t c = 0; c < character.Categories.size(); ++c) {
        const model::SkillCategory& category = character.Categories[c];
        if (model::CategoryTakesNoRanks(category) || !model::RankIsForSale(category.RankCost, 0)) continue;
        if (model::MaxRanksPerStep(category.RankCost) == parts && category.RankCost[0] <= 12)
            return static_cast<int>(c);
    }
    return -1;
}

// The character window over a character, shown (not modal) so the test drives it directly.
struct ViewWindow {
    model::Character character;
    std::unique_ptr<view::frmView> window;

    explicit ViewWindow(int32_t id) : character(varnholt::testing::LoadSaved(id)) {
        window = std::make_unique<view::frmView>(testing::TestCampaign(), character);
        window->show();
    }
    template <typename T>
    T* child(const char* name) {
        return Child<T>(window.get(), name);
    }
    int pointsLeft() { return child<QLabel>("lblNumDPsLeft")->text().toInt(); }

    // Update; from level 2 on the stat gain dialog takes its rolls.
    void update() {
        if (character.Level >= 1)
            WhenModalAppears("frmStatGain", [](QWidget* dialog) { ClickButton(dialog, "cmdOK"); });
        ClickButton(window.get(), "cmdUpdate");
    }
    void showCategory(int c) {
        auto* combo = child<QComboBox>("cmbSkillCategories");
        combo->setCurrentIndex(combo->findData(c));
    }
    void selectSkill(int s) {
        showCategory(model::FindCategoryIndex(character, character.Skills[static_cast<size_t>(s)].IDSkillCat));
        auto* list = child<QListWidget>("lstSkills");
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->data(Qt::UserRole).toInt() == s) list->setCurrentRow(row);
    }
    void plusSkill(int s, int times = 1) {
        selectSkill(s);
        for (int n = 0; n < times; ++n) ClickButton(window.get(), "cmdSkillUp");
    }
    void minusSkill(int s) {
        selectSkill(s);
        ClickButton(window.get(), "cmdSkillDown");
    }
    void plusCategory(int c, int times = 1) {
        showCategory(c);
        for (int n = 0; n < times; ++n) ClickButton(window.get(), "cmdSkillCatUp");
    }
    const model::Skill& skill(int s) const { return character.Skills[static_cast<size_t>(s)]; }
};

// The purchases of one level: three half ranks of a restricted skill, two ranks each of an
// everyman and an occupational skill, and every rank of a three-part category.
struct Purchases {
    int restricted = -1, everyman = -1, occupational = -1, category = -1;
};

Purchases PlanPurchases(const model::Character& character) {
    return {FindSkill(character, model::kRestricted, 3), FindSkill(character, model::kEveryman, 2),
            FindSkill(character, model::kOccupational, 2), FindCategory(character, 3)};
}

void Buy(ViewWindow& view, const Purchases& p) {
    view.plusSkill(p.restricted, 3);
    view.plusSkill(p.everyman, 2);
    view.plusSkill(p.occupational, 2);
    view.plusCategory(p.category, 3);
}

// The stored part of two characters is equal (names aside).
void CompareStored(const model::Character& a, const model::Character& b) {
    QCOMPARE(a.Level, b.Level);
    QVERIFY(a.TempStats == b.TempStats);
    QVERIFY(a.PotStats == b.PotStats);
    QCOMPARE(a.Skills.size(), b.Skills.size());
    for (size_t i = 0; i < a.Skills.size(); ++i) {
        const model::Skill& x = a.Skills[i];
        const model::Skill& y = b.Skills[i];
        QVERIFY2(x.IDSkill == y.IDSkill && x.Qualifier == y.Qualifier, x.Name.c_str());
        QVERIFY2(x.RanksCurrent == y.RanksCurrent, (x.Name + " ranks").c_str());
        QVERIFY2(x.HalfRank == y.HalfRank, (x.Name + " half rank").c_str());
        QVERIFY2(x.BonusRank == y.BonusRank, (x.Name + " rank bonus").c_str());
    }
    QCOMPARE(a.Categories.size(), b.Categories.size());
    for (size_t c = 0; c < a.Categories.size(); ++c) {
        QCOMPARE(a.Categories[c].IDSkillCat, b.Categories[c].IDSkillCat);
        QCOMPARE(a.Categories[c].RanksCurrent, b.Categories[c].RanksCurrent);
        QCOMPARE(a.Categories[c].BonusStat, b.Categories[c].BonusStat);
    }
}

// Twenty dice for one showing of the ten-stat dialog.
void PushStatGainDice(varnholt::testing::ScriptedDice& dice) {
    for (int16_t d : {3, 8, 2, 2, 9, 4, 7, 1, 5, 6, 10, 10, 4, 9, 6, 3, 8, 8, 1, 7}) dice.push(d);
}

// The ways a player leaves the character window without Save (Enter is none of them).
constexpr const char* kWaysOut[] = {"Esc", "Cancel", "close request"};

void LeaveBy(ViewWindow& view, const QString& how) {
    if (how == "Esc") {
        QTest::keyClick(view.window.get(), Qt::Key_Escape);
    } else if (how == "Cancel") {
        ClickButton(view.window.get(), "cmdCancel");
    } else {
        view.window->close();  // the window manager's close request (Alt+F4)
    }
}

}  // namespace

class LevelUpTest : public varnholt::testing::WindowTest {
    Q_OBJECT

private slots:
    void initTestCase() {
        useShippedRules();
        generated_ = varnholt::testing::GenerateCharacter("Template", kRace, kThoughtbinder, 0, kTemp, kPot);
        const Purchases p = PlanPurchases(generated_);
        QVERIFY(p.restricted >= 0 && p.everyman >= 0 && p.occupational >= 0 && p.category >= 0);
    }

    // Update, ranks bought with the plus buttons, Save; the reloaded character is the one the
    // window held, with the restricted skill's odd half ranks carried in HalfRank.
    void updateBuySaveReload() {
        const int32_t id = saveNew("Aldric");
        ViewWindow view(id);
        QVERIFY(view.child<QLabel>("lblNumDPsLeft")->isHidden());
        QVERIFY(view.child<QPushButton>("cmdSkillUp")->isHidden());
        QVERIFY(view.child<QPushButton>("cmdBuyTP")->isHidden());
        QVERIFY(view.child<QPushButton>("cmdBuyStatGain")->isHidden());

        view.update();
        QCOMPARE(view.child<QLabel>("lblLevel")->text(), QString("Level 1"));
        QCOMPARE(view.pointsLeft(), 66);
        for (const char* name : {"lblNumDPsLeft", "lblDPsRemaining", "lblSkillCatAdj", "lblSkillAdj"})
            QVERIFY2(!view.child<QLabel>(name)->isHidden(), name);
        for (const char* name :
             {"cmdSkillUp", "cmdSkillDown", "cmdSkillCatUp", "cmdSkillCatDown", "cmdBuyTP", "cmdBuyStatGain"})
            QVERIFY2(!view.child<QPushButton>(name)->isHidden(), name);

        const Purchases p = PlanPurchases(view.character);
        const model::Character before = view.character;
        Buy(view, p);
        const auto cost = [&](int s) { return model::CategoryOfSkill(view.character, view.skill(s))->RankCost; };
        const auto& categoryCost = view.character.Categories[static_cast<size_t>(p.category)].RankCost;
        const int spent = cost(p.restricted)[0] + cost(p.restricted)[1] + cost(p.restricted)[2] + cost(p.everyman)[0] +
                          cost(p.everyman)[1] + cost(p.occupational)[0] + cost(p.occupational)[1] + categoryCost[0] +
                          categoryCost[1] + categoryCost[2];
        QCOMPARE(view.pointsLeft(), 66 - spent);
        QCOMPARE(view.skill(p.restricted).RanksCurrent,
                 before.Skills[static_cast<size_t>(p.restricted)].RanksCurrent + 1);
        QCOMPARE(view.skill(p.everyman).RanksCurrent, before.Skills[static_cast<size_t>(p.everyman)].RanksCurrent + 4);
        QCOMPARE(view.skill(p.occupational).RanksCurrent,
                 before.Skills[static_cast<size_t>(p.occupational)].RanksCurrent + 6);
        QCOMPARE(view.character.Categories[static_cast<size_t>(p.category)].RanksCurrent,
                 before.Categories[static_cast<size_t>(p.category)].RanksCurrent + 3);
        // The line of the restricted skill shows its three purchases.
        view.selectSkill(p.restricted);
        QCOMPARE(view.child<QListWidget>("lstSkills")->currentItem()->text().mid(model::skill_line::kDevelopment, 1),
                 QString("3"));

        const model::Character held = view.character;
        ClickButton(view.window.get(), "cmdSave");
        QVERIFY(!view.window->isVisible());
        QCOMPARE(view.window->result(), int(QDialog::Accepted));
        QVERIFY(ui::test_hooks::TakeShownMessages().isEmpty());

        const model::Character reloaded = varnholt::testing::LoadSaved(id);
        model::Character expected = held;
        for (model::Skill& skill : expected.Skills) skill.HalfRank = model::HalfRankToStore(skill);
        CompareStored(reloaded, expected);
        QVERIFY(reloaded.Skills[static_cast<size_t>(p.restricted)].HalfRank);
    }

    // The fault mended: a second Update in one window is a new development step, exactly as
    // Update, Save, reopen and Update would be.
    void secondUpdateEqualsSaveAndReopen() {
        const int32_t inOneWindow = saveNew("Brannoc");
        const int32_t reopened = saveNew("Corwen");
        const Purchases p = PlanPurchases(generated_);

        varnholt::testing::ScriptedDice dice;
        model::ScopedDiceSource source(dice);
        int leftA = 0;
        {
            ViewWindow view(inOneWindow);
            view.update();
            Buy(view, p);
            PushStatGainDice(dice);
            view.update();
            QCOMPARE(view.child<QLabel>("lblLevel")->text(), QString("Level 2"));
            QVERIFY(view.child<QPushButton>("cmdBuyStatGain")->isHidden());
            // The new level's grant replaces what was left.
            QCOMPARE(view.pointsLeft(), model::DevelopmentPointsForLevel(view.character));
            Buy(view, p);
            // Minus reaches only this level's purchases.
            for (int n = 0; n < 4; ++n) view.minusSkill(p.everyman);
            leftA = view.pointsLeft();
            ClickButton(view.window.get(), "cmdSave");
        }
        int leftB = 0;
        {
            ViewWindow view(reopened);
            view.update();
            Buy(view, p);
            ClickButton(view.window.get(), "cmdSave");
        }
        {
            ViewWindow view(reopened);
            PushStatGainDice(dice);
            view.update();
            Buy(view, p);
            for (int n = 0; n < 4; ++n) view.minusSkill(p.everyman);
            leftB = view.pointsLeft();
            ClickButton(view.window.get(), "cmdSave");
        }
        QCOMPARE(dice.remaining(), size_t(0));
        QCOMPARE(leftA, leftB);
        const model::Character a = varnholt::testing::LoadSaved(inOneWindow);
        const model::Character b = varnholt::testing::LoadSaved(reopened);
        CompareStored(a, b);
        QCOMPARE(a.Level, int16_t(2));
        // Two levels of three half ranks: the carried half rank is used up again.
        QVERIFY(!a.Skills[static_cast<size_t>(p.restricted)].HalfRank);
        QCOMPARE(a.Skills[static_cast<size_t>(p.restricted)].RanksCurrent,
                 int16_t(generated_.Skills[static_cast<size_t>(p.restricted)].RanksCurrent + 3));
        QCOMPARE(a.Skills[static_cast<size_t>(p.everyman)].RanksCurrent,
                 int16_t(generated_.Skills[static_cast<size_t>(p.everyman)].RanksCurrent + 4));
    }

    // From level 2 on, Update shows the ten-stat dialog as "Stat Gain Rolls" without Cancel,
    // then grants the DPs of the new stats.
    void updateOfALevelThreeCharacter() {
        model::Character character = generated_;
        character.Name = "Dagny";
        character.Level = 3;
        const int32_t id = varnholt::testing::SaveNew(character);
        ViewWindow view(id);
        QString title;
        bool cancelShown = true;
        WhenModalAppears("frmStatGain", [&](QWidget* dialog) {
            title = dialog->windowTitle();
            cancelShown = !Child<QPushButton>(dialog, "cmdCancel")->isHidden();
            ClickButton(dialog, "cmdOK");
        });
        ClickButton(view.window.get(), "cmdUpdate");
        QCOMPARE(title, QString("Stat Gain Rolls"));
        QVERIFY(!cancelShown);
        QCOMPARE(view.child<QLabel>("lblLevel")->text(), QString("Level 4"));
        QCOMPARE(view.pointsLeft(), model::DevelopmentPointsForLevel(view.character));
        QCOMPARE(view.child<QLabel>("lblTemp(0)")->text().toInt(), view.character.TempStats[0]);
        QVERIFY(view.child<QPushButton>("cmdBuyStatGain")->isHidden());
        for (size_t c = 0; c < view.character.Categories.size(); ++c)
            QCOMPARE(view.character.Categories[c].BonusStat,
                     model::CategoryStatBonus(view.character, view.character.Categories[c]));
    }

    // Cancel after Update and purchases: the saved character is as it was.
    void cancelAfterUpdateKeepsTheSavedCharacter() {
        const int32_t id = saveNew("Eirik");
        const model::Character saved = varnholt::testing::LoadSaved(id);
        const Purchases p = PlanPurchases(generated_);
        bool ran = false;
        WhenModalAppears("frmView", [&](QWidget* window) {
            ClickButton(window, "cmdUpdate");
            auto* combo = Child<QComboBox>(window, "cmbSkillCategories");
            combo->setCurrentIndex(combo->findData(p.category));
            ClickButton(window, "cmdSkillCatUp");
            ran = true;
            ui::test_hooks::SetNextAnswer(true);  // "Discard the changes to Eirik?"
            QTest::keyClick(window, Qt::Key_Escape);
        });
        model::Character character = saved;
        view::ShowView(testing::TestCampaign(), character, nullptr);
        QVERIFY(ran);
        QCOMPARE(character.Level, int16_t(1));
        CompareStored(varnholt::testing::LoadSaved(id), saved);
    }

    // The fault mended: Cancel is the window's Enter and Esc button, so during a level-up a
    // player's Enter in the skill list closed the window and lost the level. Each way out now
    // asks first; No keeps the window as it was, Yes closes it without saving.
    void leavingALevelUpAsksFirst_data() {
        QTest::addColumn<QString>("how");
        for (const char* how : kWaysOut) QTest::newRow(how) << QString(how);
    }
    void leavingALevelUpAsksFirst() {
        QFETCH(QString, how);
        const std::string name = "Fenna " + std::to_string(++named_);
        const int32_t id = saveNew(name);
        ViewWindow view(id);
        view.update();
        const Purchases p = PlanPurchases(view.character);
        view.plusSkill(p.everyman);
        const int left = view.pointsLeft();
        const QStringList question{QString::fromStdString("Discard the changes to " + name + "?")};

        ui::test_hooks::SetNextAnswer(false);
        LeaveBy(view, how);
        QVERIFY2(view.window->isVisible(), "No keeps the window");
        QCOMPARE(ui::test_hooks::TakeShownMessages(), question);
        QCOMPARE(view.child<QLabel>("lblLevel")->text(), QString("Level 1"));
        QCOMPARE(view.pointsLeft(), left);
        QVERIFY(!view.child<QPushButton>("cmdSkillUp")->isHidden());

        ui::test_hooks::SetNextAnswer(true);
        LeaveBy(view, how);
        QVERIFY(!view.window->isVisible());
        QCOMPARE(view.window->result(), int(QDialog::Rejected));
        QCOMPARE(ui::test_hooks::TakeShownMessages(), question);
        QCOMPARE(varnholt::testing::LoadSaved(id).Level, int16_t(0));
    }

    // The question's own Enter is No: an Esc and then an Enter do not discard the level.
    void enterOnTheQuestionKeepsTheLevel() {
        const int32_t id = saveNew("Gerda");
        ViewWindow view(id);
        view.update();
        bool asked = false;
        WhenModalAppears("questionBox", [&asked](QWidget* box) {
            asked = true;
            QTest::keyClick(box, Qt::Key_Return);
        });
        QTest::keyClick(view.window.get(), Qt::Key_Escape);
        QVERIFY(asked);
        QVERIFY(view.window->isVisible());
        QCOMPARE(view.child<QLabel>("lblLevel")->text(), QString("Level 1"));
    }

    // Enter never leaves the window: on a focused "+" it buys the rank; in the skill list, the
    // category box or on the tabs it presses nothing (the window has no default button).
    void enterNeverLeavesTheLevelUp_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("bought");
        QTest::newRow("skill +") << "cmdSkillUp" << true;
        QTest::newRow("skill list") << "lstSkills" << false;
        QTest::newRow("category box") << "cmbSkillCategories" << false;
        QTest::newRow("tabs") << "SSTab1" << false;
    }
    void enterNeverLeavesTheLevelUp() {
        QFETCH(QString, focus);
        QFETCH(bool, bought);
        const int32_t id = saveNew("Ilse " + std::to_string(++named_));
        ViewWindow view(id);
        QApplication::setActiveWindow(view.window.get());
        QVERIFY(QTest::qWaitForWindowActive(view.window.get()));
        view.update();
        view.child<QTabWidget>("SSTab1")->setCurrentIndex(1);
        const Purchases p = PlanPurchases(view.character);
        view.selectSkill(p.everyman);
        const int16_t ranks = view.skill(p.everyman).RanksCurrent;
        const int left = view.pointsLeft();
        ui::test_hooks::TakeShownMessages();
        QWidget* target = view.window->findChild<QWidget*>(focus);
        QVERIFY(target);
        if (auto* tabs = qobject_cast<QTabWidget*>(target)) target = tabs->tabBar();
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Return);
        QVERIFY(view.window->isVisible());
        QCOMPARE(ui::test_hooks::TakeShownMessages(), QStringList());
        QCOMPARE(view.skill(p.everyman).RanksCurrent > ranks, bought);
        QCOMPARE(view.pointsLeft() < left, bought);
    }

    // Without changes every way out closes at once, as before; a rename is saved at once and is
    // no pending change.
    void withoutChangesEveryWayOutClosesAtOnce_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("renamed");
        for (const char* how : kWaysOut) {
            QTest::newRow(how) << QString(how) << false;
            QTest::newRow(qPrintable(QString("%1 after Change Name").arg(how))) << QString(how) << true;
        }
    }
    void withoutChangesEveryWayOutClosesAtOnce() {
        QFETCH(QString, how);
        QFETCH(bool, renamed);
        const int32_t id = saveNew("Halla " + std::to_string(++named_));
        ViewWindow view(id);
        if (renamed) {
            const std::string newName = "Renamed " + std::to_string(named_);
            WhenModalAppears("frmChangeName", [&newName](QWidget* dialog) {
                Child<QLineEdit>(dialog, "txtName")->setText(QString::fromStdString(newName));
                ClickButton(dialog, "cmdOK");
            });
            ClickButton(view.window.get(), "cmdName");
            QCOMPARE(view.window->windowTitle(), QString::fromStdString(newName));
        }
        ui::test_hooks::TakeShownMessages();
        LeaveBy(view, how);
        QVERIFY(!view.window->isVisible());
        QCOMPARE(view.window->result(), int(QDialog::Rejected));
        QCOMPARE(ui::test_hooks::TakeShownMessages(), QStringList());
    }

    // A save that fails shows the error and keeps the window open with the level-up intact;
    // saving again once the database is reachable writes it.
    void failedSaveKeepsTheWindowOpen() {
        const int32_t id = saveNew("Gisla");
        const SwitchedDatabase faulty(varnholt::testing::FaultyVfsUri(varnholt::testing::DatabasePath()));
        ViewWindow view(id);
        view.update();
        const Purchases p = PlanPurchases(view.character);
        view.plusSkill(p.everyman);
        const int left = view.pointsLeft();

        {
            varnholt::testing::SetFaultPlan({varnholt::testing::FaultKind::Write, 1, true, false});  // the disk fails
            ClickButton(view.window.get(), "cmdSave");
            varnholt::testing::SetFaultPlan({});
        }
        const QStringList messages = ui::test_hooks::TakeShownMessages();
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages.front().startsWith("The character could not be saved."));
        QVERIFY(view.window->isVisible());
        QVERIFY(!view.child<QLabel>("lblNumDPsLeft")->isHidden());
        QCOMPARE(view.pointsLeft(), left);
        QCOMPARE(varnholt::testing::LoadSaved(id).Level, int16_t(0));

        ClickButton(view.window.get(), "cmdSave");
        QVERIFY(!view.window->isVisible());
        QCOMPARE(varnholt::testing::LoadSaved(id).Level, int16_t(1));
    }

    // A level with ranks, a bought stat gain roll and a training package: the window's points
    // follow every purchase and Save writes all of it.
    void packageAndStatGainInOneLevel() {
        const int32_t id = saveNew("Hakon");
        ViewWindow view(id);
        view.update();
        const Purchases p = PlanPurchases(view.character);
        view.plusSkill(p.occupational);

        // Cancel in the package list buys nothing.
        int left = view.pointsLeft();
        WhenModalAppears("frmTrainingPackage", [](QWidget* dialog) { ClickButton(dialog, "cmdCancel"); });
        ClickButton(view.window.get(), "cmdBuyTP");
        QCOMPARE(view.pointsLeft(), left);

        WhenModalAppears("frmBuyStatGain", [](QWidget* dialog) {
            Child<QAbstractButton>(dialog, "optStat(3)")->click();
            ClickButton(dialog, "cmdOK");
        });
        ClickButton(view.window.get(), "cmdBuyStatGain");
        QCOMPARE(view.pointsLeft(), left - model::kStatGainRollCost);
        QCOMPARE(view.child<QLabel>("lblTemp(3)")->text().toInt(), view.character.TempStats[3]);
        left = view.pointsLeft();

        // The first package on offer, then every benefit dialog answered with its first choice.
        int cost = -1;
        // Each window, and each phase of one, is answered as it comes (Leave: still open, again).
        varnholt::testing::ModalScript answers(varnholt::testing::ModalScript::Others::Leave);
        answers.otherwise([&cost](QWidget* modal) {
            if (modal->objectName() == "frmTrainingPackage") {
                auto* list = Child<QListWidget>(modal, "lstPackages");
                if (list->count() == 0) return ClickButton(modal, "cmdCancel");
                list->setCurrentRow(0);
                cost = list->item(0)->text().mid(25).toInt();
            } else if (auto* categories = modal->findChild<QListWidget*>("lstCats")) {
                categories->setCurrentRow(0);
            }
            ui::test_hooks::SetNextAnswer(true);
            ClickButton(modal, "cmdOK");
        });
        ClickButton(view.window.get(), "cmdBuyTP");
        QVERIFY(cost > 0);
        QCOMPARE(view.pointsLeft(), left - cost);
        QVERIFY(view.character.ChosenPackage >= 0);

        const model::Character held = view.character;
        ClickButton(view.window.get(), "cmdSave");
        QVERIFY(!view.window->isVisible());
        model::Character expected = held;
        for (model::Skill& skill : expected.Skills) skill.HalfRank = model::HalfRankToStore(skill);
        const model::Character reloaded = varnholt::testing::LoadSaved(id);
        // Variants a package named are stored in key order: compare them by key and name.
        QCOMPARE(reloaded.Skills.size(), expected.Skills.size());
        for (const model::Skill& skill : expected.Skills) {
            const auto found = std::find_if(reloaded.Skills.begin(), reloaded.Skills.end(), [&](const model::Skill& r) {
                return r.IDSkill == skill.IDSkill && r.Qualifier == skill.Qualifier;
            });
            QVERIFY2(found != reloaded.Skills.end(), skill.Name.c_str());
            QVERIFY2(found->RanksCurrent == skill.RanksCurrent, skill.Name.c_str());
        }
        for (size_t c = 0; c < expected.Categories.size(); ++c)
            QCOMPARE(reloaded.Categories[c].RanksCurrent, expected.Categories[c].RanksCurrent);
        QVERIFY(reloaded.TempStats == expected.TempStats);
    }

private:
    int32_t saveNew(const std::string& name) {
        model::Character character = generated_;
        character.Name = name;
        return varnholt::testing::SaveNew(character);
    }

    model::Character generated_;
    int named_ = 0;
};

QTEST_MAIN(LevelUpTest)
#include "level_up_test.moc"
