// Esc and the window manager's close request (QWidget::close(), as Alt+F4 or a title bar's close
// sends it) on every window of generation and of a training package purchase: a window with
// Cancel answers them as its Cancel does, a window without Cancel ignores both, so no choice is
// lost to a key press or a close. And the generation windows' navigation buttons come last in the
// keyboard's order, so the first focus (and the first letters typed) go to the window's controls.

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

#include "model/package_benefits.h"
#include "model/package_stat_gains.h"
#include "model/skill_type_rules.h"
#include "shared_windows/frm_stat_gain.h"
#include "support/test_database.h"
#include "support/window_test.h"
#include "ui/message_box.h"
#include "view/frm_buy_stat_gain.h"
#include "view/frm_change_name.h"
#include "view/frm_tp_bonus_skills.h"
#include "view/frm_tp_extra_money.h"
#include "view/frm_tp_select_category.h"
#include "view/frm_tp_special.h"
#include "view/frm_tp_stat_gains.h"
#include "view/frm_training_package.h"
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

// What Esc and the close request do in a window.
enum class Answer {
    ExitQuestion,  // the wizard's "Exit character generation?"; Yes ends generation
    Ignored,       // nothing: the window is left through its own buttons only
    Cancel,        // what the window's Cancel does: it closes and nothing is taken
};

// A character every window below can open over: seven weapon categories, a language, a skill
// choice of two lines, one option left.
model::Character Fixture() {
    model::Character character;
    // Gives ids 51 to 57 and names "Group 0" to "Group 6", all in the group "Weapon" and all at
    // the same cost.
    for (int g = 0; g < 7; ++g) {
        model::SkillCategory weapon;
        weapon.IDSkillCat = 51 + g;
        weapon.Group = "Weapon";
        weapon.Category = "Group " + std::to_string(g);
        weapon.RankCost = {2, 5, 0};
        character.Categories.push_back(weapon);
    }
    // The two lines share one skill id and differ in the qualifier alone, so ChoiceSkills below
    // can list 68 twice, once for each line.
    for (const char* qualifier : {"", "Elvish"}) {
        model::Skill skill;
        skill.IDSkill = 68;
        skill.IDSkillCat = 51;
        skill.Name = "Language";
        skill.Qualifier = qualifier;
        character.Skills.push_back(skill);
    }
    character.LanguageChoices = {{1, 4}};
    character.LanguageRanksLeft = 3;
    character.ChoiceSkills = {68, 68};
    character.ChoiceModifier = "C1F";
    character.ChoiceType = 1;
    character.ChoiceByRace = true;
    // A single option is left. The Cancel case expects this 1 again after the window closes, so an
    // option spent by mistake would show as a different number.
    character.Race.BG_Options = 1;
    character.BackgroundOptionsLeft = 1;
    // Every stat starts 20 below its potential, so the windows that raise stats open over a
    // character with room to grow.
    character.TempStats.fill(50);
    character.PotStats.fill(70);
    // Compared again after a Cancel, which is what shows that the window for changing the name
    // took nothing over.
    character.Name = "Ilse";
    return character;
}

// One window opened over the fixture, with what it needs beside the character.
struct Opened {
    // The order of the members matters: they are destroyed from the last to the first, so the
    // window goes before the character, the choice and the points it was opened on. An Opened must
    // also stay where it is once a window is open, because the window was given its members by
    // reference.
    model::Character character = Fixture();
    // Filled by the opener of frmSkillSelection alone and left null by the others.
    std::unique_ptr<model::SkillChoice> choice;
    // Handed to the two windows that spend points; a Cancel has to leave it at 40.
    int16_t pointsLeft = 40;
    std::unique_ptr<QDialog> window;
};

using Opener = std::function<void(Opened&)>;

// One row for each window: the name labels the test rows, open builds the window into an Opened,
// and answer picks the branch of checks it has to pass.
struct Case {
    const char* name;
    Opener open;
    Answer answer;
};

// The table is built at the first call and then kept, so an index stored by a data function still
// means the same row when the test runs. The lambdas put off creating each window until a test
// asks for it. A window added here is picked up by the test of Esc and close requests without
// further work.
const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"frmGeneral1",
         [](Opened& o) { o.window = std::make_unique<wizard::frmGeneral1>(testing::TestCampaign(), o.character); },
         Answer::ExitQuestion},
        {"frmGenStats", [](Opened& o) { o.window = std::make_unique<wizard::frmGenStats>(o.character); },
         Answer::ExitQuestion},
        {"frmAdolescence",
         [](Opened& o) { o.window = std::make_unique<wizard::frmAdolescence>(testing::TestCampaign(), o.character); },
         Answer::ExitQuestion},
        {"frmBGOptions",
         [](Opened& o) { o.window = std::make_unique<wizard::frmBGOptions>(testing::TestCampaign(), o.character); },
         Answer::ExitQuestion},
        {"frmName",
         [](Opened& o) { o.window = std::make_unique<wizard::frmName>(testing::TestCampaign(), o.character); },
         Answer::Ignored},
        {"frmLanguages", [](Opened& o) { o.window = std::make_unique<wizard::frmLanguages>(o.character); },
         Answer::Ignored},
        {"frmRankWeaponCats", [](Opened& o) { o.window = std::make_unique<wizard::frmRankWeaponCats>(o.character); },
         Answer::Ignored},
        {"frmSkillSelection",
         [](Opened& o) {
             // The choice is stored in the Opened first, because the window is built on it and it
             // has to live as long as the window does.
             o.choice = std::make_unique<model::SkillChoice>(o.character);
             o.window = std::make_unique<wizard::frmSkillSelection>(*o.choice);
         },
         Answer::Ignored},
        {"frmStatGain at a level",
         [](Opened& o) {
             // Held by its own type until the mode is set, since QDialog has no such method. The
             // same class appears again further down without this mode and then answers as Cancel
             // does; the mode alone makes the difference.
             auto window = std::make_unique<shared_windows::frmStatGain>(o.character);
             window->setLevelAdvancementMode();
             o.window = std::move(window);
         },
         Answer::Ignored},
        {"frmTPExtraMoney",
         [](Opened& o) {
             o.window = std::make_unique<view::frmTPExtraMoney>(model::MoneyRule{model::MoneyRule::Kind::Uniform, 6});
         },
         Answer::Ignored},
        {"frmTPStatGains",
         [](Opened& o) {
             o.window = std::make_unique<view::frmTPStatGains>(o.character, model::StatGainSets{false, 3, 0});
         },
         Answer::Ignored},
        {"frmTPBonusSkills",
         [](Opened& o) {
             // Opened with no choices at all: even with nothing to choose, this window has to be
             // left through its own button.
             o.window = std::make_unique<view::frmTPBonusSkills>(o.character, std::vector<model::BonusChoice>{});
         },
         Answer::Ignored},
        {"frmTPSelectCategory",
         [](Opened& o) {
             o.window = std::make_unique<view::frmTPSelectCategory>(o.character, std::vector<int>{0, 1}, int16_t{2});
         },
         Answer::Ignored},
        {"frmTPSpecial",
         [](Opened& o) {
             o.window = std::make_unique<view::frmTPSpecial>(std::vector<model::SpecialItemRow>{{"A lantern", 0}});
         },
         Answer::Ignored},
        {"frmStatGain", [](Opened& o) { o.window = std::make_unique<shared_windows::frmStatGain>(o.character); },
         Answer::Cancel},
        {"frmSpecialItems",
         [](Opened& o) { o.window = std::make_unique<wizard::frmSpecialItems>(o.character, model::TableMode::Choose); },
         Answer::Cancel},
        {"frmExtraMoney",
         [](Opened& o) { o.window = std::make_unique<wizard::frmExtraMoney>(o.character, model::TableMode::Roll); },
         Answer::Cancel},
        {"frmSpecBonus", [](Opened& o) { o.window = std::make_unique<wizard::frmSpecBonus>(o.character); },
         Answer::Cancel},
        {"frmTalents",
         [](Opened& o) { o.window = std::make_unique<wizard::frmTalents>(o.character, model::TalentTables{}); },
         Answer::Cancel},
        {"frmBuyStatGain",
         [](Opened& o) { o.window = std::make_unique<view::frmBuyStatGain>(o.character, o.pointsLeft); },
         Answer::Cancel},
        {"frmTrainingPackage",
         [](Opened& o) {
             o.window = std::make_unique<view::frmTrainingPackage>(testing::TestCampaign(), o.character, o.pointsLeft);
         },
         Answer::Cancel},
        {"frmChangeName",
         [](Opened& o) { o.window = std::make_unique<view::frmChangeName>(testing::TestCampaign(), o.character); },
         Answer::Cancel},
    };
    return cases;
}

// Sends the close request the window manager sends for Alt+F4 or the title bar's close.
void CloseRequest(QDialog& window) { window.close(); }
// Esc reaches a dialog as a key press and not as a close event, so a window that guards one way in
// does not thereby guard the other. That is why both are sent to every window.
void Escape(QDialog& window) { QTest::keyClick(&window, Qt::Key_Escape); }

}  // namespace

// Both tests take their rows from Cases(). The windows are shown but not run with exec(), so
// sending a key or a close returns at once and the result can be checked in the next line.
class CloseRequestsTest : public varnholt::testing::WindowTest {
    Q_OBJECT

private slots:
    void escapeAndCloseRequest_data() {
        // Stores the position in Cases() instead of the row itself, as an int needs no
        // registration with Qt's type system to serve as test data.
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("closeRequest");
        for (size_t i = 0; i < Cases().size(); ++i) {
            // Gives two rows for each window, such as "frmName, close request" and "frmName, Esc".
            // Qt Test copies the row's name, so the temporary string may go at the end of the
            // statement.
            QTest::newRow(qPrintable(QString("%1, close request").arg(Cases()[i].name))) << int(i) << true;
            QTest::newRow(qPrintable(QString("%1, Esc").arg(Cases()[i].name))) << int(i) << false;
        }
    }
    void escapeAndCloseRequest() {
        QFETCH(int, index);
        QFETCH(bool, closeRequest);
        const Case& row = Cases()[static_cast<size_t>(index)];
        // Both helpers have the same signature, so the switch below can be written once for either
        // way of closing.
        const auto send = closeRequest ? CloseRequest : Escape;
        Opened opened;
        row.open(opened);
        QDialog& window = *opened.window;
        window.show();
        // Drops what the window may have shown while opening, so the checks below see just what
        // the close or the key press caused.
        ui::test_hooks::TakeShownMessages();

        switch (row.answer) {
            case Answer::ExitQuestion:
                // No is tried first because the Yes closes the window. An answer is set before
                // each send, as the question is asked while send() runs.
                ui::test_hooks::SetNextAnswer(false);
                send(window);
                QVERIFY2(window.isVisible(), "No keeps the window");
                QCOMPARE(ui::test_hooks::TakeShownMessages(), QStringList{"Exit character generation?"});
                ui::test_hooks::SetNextAnswer(true);
                send(window);
                QVERIFY2(!window.isVisible(), "Yes ends generation");
                // Rejected is what the code that opened the window gets to see, so an exit must
                // not look like a window finished with its own button.
                QCOMPARE(window.result(), int(QDialog::Rejected));
                QCOMPARE(ui::test_hooks::TakeShownMessages(), QStringList{"Exit character generation?"});
                break;
            case Answer::Ignored:
                // Sent twice, to show that the first attempt leaves nothing behind that would let
                // the second one through.
                send(window);
                send(window);
                QVERIFY2(window.isVisible(), "a window without Cancel stays open");
                QCOMPARE(ui::test_hooks::TakeShownMessages(), QStringList());
                // Closes the window directly, since a close request is exactly what it ignores.
                window.done(QDialog::Rejected);
                break;
            case Answer::Cancel:
                send(window);
                QVERIFY(!window.isVisible());
                QCOMPARE(window.result(), int(QDialog::Rejected));
                // An empty list means that Cancel closed the window without asking anything.
                QCOMPARE(ui::test_hooks::TakeShownMessages(), QStringList());
                // These are the starting values from Fixture() and Opened: 1 option, 40 points and
                // the name "Ilse". A window that had already taken something before the Cancel
                // would leave one of them changed.
                QCOMPARE(opened.character.BackgroundOptionsLeft, int16_t{1});
                QCOMPARE(opened.pointsLeft, int16_t{40});
                QCOMPARE(opened.character.Name, std::string("Ilse"));
                break;
        }
    }

    // The name window once opened with Done holding the focus, so the name typed went nowhere.
    void navigationButtonsComeLastInTheKeyboardOrder_data() {
        QTest::addColumn<int>("index");
        // Keeps the four windows that ask before ending generation, and frmName, which makes five
        // rows. The index stays the position in the whole table, not in this smaller choice.
        for (size_t i = 0; i < Cases().size(); ++i)
            if (Cases()[i].answer == Answer::ExitQuestion || QString(Cases()[i].name) == "frmName")
                QTest::newRow(Cases()[i].name) << int(i);
    }
    void navigationButtonsComeLastInTheKeyboardOrder() {
        QFETCH(int, index);
        Opened opened;
        Cases()[static_cast<size_t>(index)].open(opened);
        QDialog& window = *opened.window;
        window.show();
        // focusWidget() below gives null while no window of the program is active, so the window
        // is activated and waited for first.
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Not every window has all four; the names a window lacks are skipped below.
        const QStringList navigation{"cmdCancel", "cmdPrevious", "cmdNext", "cmdOK"};
        QStringList order;
        // The focus chain is a ring, so the walk ends when it comes back to the window. Widgets
        // that Tab does not stop at, or that are hidden, are left out because the keyboard passes
        // them by.
        for (QWidget* w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain())
            if (w->focusPolicy() & Qt::TabFocus && w->isVisibleTo(&window)) order << w->objectName();
        // Finds the earliest navigation button; from there on nothing else may follow. For the
        // order "list, cmdPrevious, cmdNext" it is 1 and the rest passes; for "cmdNext, list" it
        // is 0 and "list" fails. With no such button it stays at the size and the loop has nothing
        // to check.
        qsizetype firstNavigation = order.size();
        for (const QString& name : navigation)
            if (order.contains(name)) firstNavigation = std::min(firstNavigation, order.indexOf(name));
        for (qsizetype i = firstNavigation; i < order.size(); ++i)
            QVERIFY2(navigation.contains(order[i]), qPrintable(order.join(", ")));
        // The order alone does not settle where the focus starts, as a window can set it
        // elsewhere, so the widget that really holds it is checked too.
        QWidget* focus = QApplication::focusWidget();
        QVERIFY2(focus && !navigation.contains(focus->objectName()),
                 qPrintable(focus ? focus->objectName() : QString("no focus")));
        // Ends the window without the exit question, for which no answer has been set here.
        window.done(QDialog::Rejected);
    }
};

QTEST_MAIN(CloseRequestsTest)
#include "close_requests_test.moc"
