// The stat generation window, offscreen. Dice are scripted; a window the chain leads to is
// ended as soon as it appears.
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include "db/database.h"
#include "model/dice.h"
#include "support/modal_driver.h"
#include "support/schema_fixture.h"
#include "support/scripted_dice.h"
#include "support/test_database.h"
#include "support/window_test.h"
#include "support/wizard_driver.h"
#include "ui/message_box.h"
#include "wizard/frm_gen_stats.h"
#include "wizard/wizard_flow.h"

using namespace varnholt;
using varnholt::testing::Child;
using varnholt::testing::ClickButton;
using varnholt::testing::CreateCharacterTables;
using varnholt::testing::CreateRulesTables;
using varnholt::testing::WhenModalAppears;

namespace {

// Ag and Co are prime; the race gives Ag +5 and St -2.
model::Character MakeCharacter() {
    model::Character character;
    // A bit mask with one bit for each stat: bits 0 and 1 make the stats with index 0 and 1 prime,
    // which the tests see as a start and lower limit of 90.
    character.Profession.Prime_Stats = 1 | 2;
    character.Race.StatMods[0] = 5;
    character.Race.StatMods[9] = -2;
    return character;
}

// These helpers find widgets by object name. For the arrays the index is part of the name, so
// Bar(window, 2) looks for "vscrTemp(2)".
QString Text(QWidget* window, const QString& name) { return Child<QLabel>(window, name)->text(); }
QScrollBar* Bar(QWidget* window, int i) { return Child<QScrollBar>(window, QString("vscrTemp(%1)").arg(i)); }
QString Temp(QWidget* window, int i) { return Text(window, QString("lblTemp(%1)").arg(i)); }
QString Pot(QWidget* window, int i) { return Text(window, QString("lblPot(%1)").arg(i)); }

}  // namespace

// Each test builds its own character and window, works the real widgets and reads the labels back.
// Points, stat values and potentials depend on each other, so the expected numbers follow from the
// order of the steps within a test.
class GenStatsTest : public varnholt::testing::WindowTest {
    Q_OBJECT

private slots:
    void initTestCase() { useEmptyTables(); }

    void loadsStartingValuesAndBonuses() {
        model::Character character = MakeCharacter();
        wizard::frmGenStats window(character);
        window.show();
        QCOMPARE(Text(&window, "lblTempPoints"), QString("232"));
        QVERIFY(Child<QRadioButton>(&window, "optTempPointAssign(1)")->isChecked());
        QVERIFY(Child<QRadioButton>(&window, "optPotPointAssign(0)")->isChecked());
        // The two prime stats start at their lower limit of 90, while the other eight start at 31
        // and can go down to 20. A potential of 0 means that none has been generated.
        for (int i = 0; i < model::kStatCount; ++i) {
            QCOMPARE(Temp(&window, i), QString(i < 2 ? "90" : "31"));
            QCOMPARE(Bar(&window, i)->value(), i < 2 ? 90 : 31);
            QCOMPARE(Bar(&window, i)->minimum(), i < 2 ? 90 : 20);
            QCOMPARE(Bar(&window, i)->maximum(), 100);
            QCOMPARE(Pot(&window, i), QString("0"));
        }
        // The stat bonus is the sum of its parts: 5 for a value of 90 and 5 from the race give 10.
        // For stat 9 the value 31 adds nothing, so the race's -2 is left.
        QCOMPARE(Text(&window, "lblBonusBasic(0)"), QString("5"));
        QCOMPARE(Text(&window, "lblBonusRacial(0)"), QString("5"));
        QCOMPARE(Text(&window, "lblBonusStat(0)"), QString("10"));
        QCOMPARE(Text(&window, "lblBonusStat(9)"), QString("-2"));
        QCOMPARE(Text(&window, "lblBonusSpecial(4)"), QString("0"));
    }

    // The figures here fit a cost of one point per step up to 90, and of 90 plus the square of the
    // excess above that. A value of 100 thus costs 90 + 10 * 10 = 190, which is 100 more than 90
    // does.
    void scrollBarsSpendPointsAndCutBack() {
        model::Character character = MakeCharacter();
        wizard::frmGenStats window(character);
        window.show();
        // Lowering a stat gives points back: 31 to 20 returns 11, and 232 becomes 243.
        Bar(&window, 2)->setValue(20);
        QCOMPARE(Temp(&window, 2), QString("20"));
        QCOMPARE(Text(&window, "lblTempPoints"), QString("243"));
        QCOMPARE(Text(&window, "lblBonusBasic(2)"), QString("-3"));
        // A step up (what the Up key gives) raises a stat.
        Bar(&window, 2)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QTest::keyClick(Bar(&window, 2), Qt::Key_Up);
        QCOMPARE(Temp(&window, 2), QString("22"));
        QCOMPARE(Text(&window, "lblTempPoints"), QString("241"));
        // 232 - 9 (Me 31 to 22 gave 9 back, so 241): Ag to 100 costs 100, Co to 100 cannot be paid.
        Bar(&window, 0)->setValue(100);
        QCOMPARE(Text(&window, "lblTempPoints"), QString("141"));
        Bar(&window, 1)->setValue(100);
        QCOMPARE(Bar(&window, 1)->value(), 100);
        QCOMPARE(Text(&window, "lblTempPoints"), QString("41"));
        // Only 41 points are left, so the bar itself is set back to 31 + 41 = 72, and the label
        // and the bonus follow the value that was paid for, not the 100 asked for.
        Bar(&window, 3)->setValue(100);
        QCOMPARE(Bar(&window, 3)->value(), 72);
        QCOMPARE(Temp(&window, 3), QString("72"));
        QCOMPARE(Text(&window, "lblTempPoints"), QString("0"));
        QCOMPARE(Text(&window, "lblBonusBasic(3)"), QString("1"));
    }

    // Mouse clicks on the drawn arrows: the upper one raises the stat, the lower one lowers it.
    void scrollBarArrowsUnderTheMouse_data() {
        QTest::addColumn<bool>("upper");
        QTest::addColumn<QString>("expected");
        QTest::newRow("upper arrow") << true << "32";
        QTest::newRow("lower arrow") << false << "30";
    }
    void scrollBarArrowsUnderTheMouse() {
        QFETCH(bool, upper);
        QFETCH(QString, expected);
        model::Character character = MakeCharacter();
        wizard::frmGenStats window(character);
        window.show();
        // The click goes to a position on the drawn bar, so the window must be laid out and on
        // screen first.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QScrollBar* bar = Bar(&window, 2);
        // Two pixels below the top edge and two above the bottom edge lie on the arrows. One step
        // from 31 costs or returns one point, hence 231 or 233.
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, upper ? 2 : bar->height() - 3));
        QCOMPARE(Temp(&window, 2), expected);
        QCOMPARE(Text(&window, "lblTempPoints"), upper ? QString("231") : QString("233"));
    }

    // Home and End reach the top and the bottom of the bar as drawn: 100 and the lower limit.
    void homeAndEndKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("stat");
        QTest::addColumn<QString>("expected");
        // Going from 31 to 100 costs 159 of the 232 points, so Home is not cut back here.
        QTest::newRow("Home") << int(Qt::Key_Home) << 2 << "100";
        QTest::newRow("End") << int(Qt::Key_End) << 2 << "20";
        // A prime stat already stands at its lower limit, so End must leave it at 90 and not take
        // it to 20.
        QTest::newRow("End of a prime stat") << int(Qt::Key_End) << 0 << "90";
        QTest::newRow("PageUp: ten points up") << int(Qt::Key_PageUp) << 2 << "41";
        QTest::newRow("PageDown: ten points down") << int(Qt::Key_PageDown) << 2 << "21";
    }
    void homeAndEndKeys() {
        QFETCH(int, key);
        QFETCH(int, stat);
        QFETCH(QString, expected);
        model::Character character = MakeCharacter();
        wizard::frmGenStats window(character);
        window.show();
        Bar(&window, stat)->setFocus();
        QTest::keyClick(Bar(&window, stat), Qt::Key(key));
        QCOMPARE(Temp(&window, stat), expected);
    }

    // The bar with the keyboard focus is shown by its stat's underlined name.
    void focusedScrollBarMarksItsStat() {
        model::Character character = MakeCharacter();
        wizard::frmGenStats window(character);
        window.show();
        // Qt gives a widget the keyboard focus only in an active window, so the test waits for
        // activation before it sets the focus.
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const auto underlined = [&](int stat) {
            return Child<QLabel>(&window, QString("lblStat(%1)").arg(stat))->font().underline();
        };
        Bar(&window, 2)->setFocus();
        QVERIFY(underlined(2));
        QVERIFY(!underlined(3));
        // Tab has to lead to the next stat's bar, and the underline must leave the old name as
        // well as reach the new one.
        QTest::keyClick(Bar(&window, 2), Qt::Key_Tab);
        QVERIFY(!underlined(2));
        QVERIFY(underlined(3));
    }

    void temporaryOptionsRestartTheDistribution() {
        model::Character character = MakeCharacter();
        wizard::frmGenStats window(character);
        window.show();
        // This spends 29 points, which the restart must give back; otherwise 203 and not 232 would
        // be the base for what follows.
        Bar(&window, 5)->setValue(60);
        // The dice are put in place only after the window exists, so these ten rolls are there for
        // the click on the option.
        varnholt::testing::ScriptedDice dice{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        model::ScopedDiceSource scoped(dice);
        Child<QRadioButton>(&window, "optTempPointAssign(0)")->click();
        // The ten dice add up to 55 and the expected total is 655. The starting values use 2 * 90
        // + 8 * 31 = 428 of it, which leaves 227.
        QCOMPARE(Text(&window, "lblTempPoints"), QString::number(655 - 428));
        QCOMPARE(Temp(&window, 5), QString("31"));
        QCOMPARE(Bar(&window, 5)->value(), 31);
        Child<QRadioButton>(&window, "optTempPointAssign(1)")->click();
        QCOMPARE(Text(&window, "lblTempPoints"), QString("232"));
    }

    void generateByTheChosenModeAndClearOnChange() {
        model::Character character = MakeCharacter();
        wizard::frmGenStats window(character);
        window.show();
        {
            // Random: one die for each 90, seven for each 31; all ones.
            varnholt::testing::ScriptedDice dice;
            // Two stats at 90 and eight at 31 need 2 + 56 = 58 rolls. The check that none remain
            // shows that no fewer were drawn.
            for (int roll = 0; roll < 2 * 1 + 8 * 7; ++roll) dice.push(1);
            model::ScopedDiceSource scoped(dice);
            ClickButton(&window, "cmdCalculate");
            QCOMPARE(dice.remaining(), size_t{0});
        }
        QCOMPARE(Pot(&window, 0), QString("91"));
        QCOMPARE(Pot(&window, 2), QString("37"));
        Child<QRadioButton>(&window, "optPotPointAssign(1)")->click();
        QCOMPARE(Pot(&window, 0), QString("91"));  // choosing a mode changes nothing shown
        // The new mode takes effect only with this click: 91 becomes 96 and 37 becomes 70.
        ClickButton(&window, "cmdCalculate");
        QCOMPARE(Pot(&window, 0), QString("96"));
        QCOMPARE(Pot(&window, 2), QString("70"));
        // One changed stat clears the potentials of all ten, not just its own, because they were
        // generated from the old values.
        Bar(&window, 4)->setValue(40);
        for (int i = 0; i < model::kStatCount; ++i) QCOMPARE(Pot(&window, i), QString("0"));
    }

    void nextAsksAndChecksBeforeMovingOn() {
        model::Character character = MakeCharacter();
        wizard::frmGenStats window(character);
        window.show();
        // The answer must be set before the click, since the question is asked while the click is
        // being handled.
        ui::test_hooks::SetNextAnswer(false);
        ClickButton(&window, "cmdNext");
        QCOMPARE(ui::test_hooks::TakeShownMessages(), QStringList{"You still have points left. Continue?"});
        QVERIFY(window.isVisible());
        ui::test_hooks::SetNextAnswer(true);
        ClickButton(&window, "cmdNext");
        // Taking the messages also empties the list, so the question from the first click is not
        // in this one. Its order shows that the points are asked about first and the potentials
        // checked only after a Yes.
        QCOMPARE(ui::test_hooks::TakeShownMessages(),
                 QStringList({"You still have points left. Continue?", "You haven't generated your Potential stats."}));
        QVERIFY(window.isVisible());
    }

    // Enter on "You still have points left. Continue?" answers No: the window stays.
    void enterOnThePointsLeftQuestionStays() {
        model::Character character = MakeCharacter();
        wizard::frmGenStats window(character);
        window.show();
        bool asked = false;
        // No answer is set in advance, so the real box opens and blocks inside the click. The
        // handler therefore has to be registered before it.
        testing::WhenModalAppears("questionBox", [&asked](QWidget* box) {
            asked = true;
            QTest::keyClick(box, Qt::Key_Return);
        });
        ClickButton(&window, "cmdNext");
        // Without this check the test would also pass if the box never appeared.
        QVERIFY(asked);
        QVERIFY(window.isVisible());
        // A Yes would have led on to the message about missing potentials, so its absence shows
        // that Enter chose No.
        QVERIFY(ui::test_hooks::TakeShownMessages().filter("Potential").isEmpty());
    }

    void enterDoesNotMoveOn() {
        model::Character character = MakeCharacter();
        wizard::frmGenStats window(character);
        window.show();
        // Every point spent, no potentials: Next would refuse with a message.
        Bar(&window, 7)->setValue(100);
        Bar(&window, 8)->setValue(100);
        Bar(&window, 6)->setValue(36);
        QCOMPARE(Text(&window, "lblTempPoints"), QString("0"));
        Bar(&window, 3)->setFocus();
        // One key goes to the focused bar and the other to the window itself, as either could set
        // off a default button.
        QTest::keyClick(Bar(&window, 3), Qt::Key_Return);
        QTest::keyClick(&window, Qt::Key_Enter);
        QVERIFY(window.isVisible());
        QCOMPARE(ui::test_hooks::TakeShownMessages(), QStringList());
    }

    void nextWritesTheStatsAndAppearance() {
        model::Character character = MakeCharacter();
        wizard::frmGenStats window(character);
        window.show();
        Bar(&window, 7)->setValue(100);  // Presence: 31 to 100 costs 159 of 232
        Bar(&window, 8)->setValue(100);  // Quickness: cut back to 93, what 73 points pay for
        // A value of 93 costs 90 + 3 * 3 = 99, which is 68 more than 31. A value of 94 would need
        // 75, more than the 73 available.
        QCOMPARE(Text(&window, "lblTempPoints"), QString("5"));
        Child<QRadioButton>(&window, "optPotPointAssign(1)")->click();
        ClickButton(&window, "cmdCalculate");
        // Scripted only after the potentials are calculated, so the five tens are kept for the
        // appearance roll.
        varnholt::testing::ScriptedDice dice{10, 10, 10, 10, 10};
        model::ScopedDiceSource scoped(dice);
        // Five points are still unspent, so Next asks its question and needs a Yes to go on.
        ui::test_hooks::SetNextAnswer(true);
        ClickButton(&window, "cmdNext");
        QVERIFY(!window.isVisible());
        QCOMPARE(character.TempStats[7], int16_t{100});
        QCOMPARE(character.TempStats[8], int16_t{93});
        // The stored value is the stat as bought: the race's +5 shows in the bonus and is not
        // added to the 90.
        QCOMPARE(character.TempStats[0], int16_t{90});
        QCOMPARE(character.PotStats[7], int16_t{101});
        QCOMPARE(character.PotStats[2], int16_t{70});
        QCOMPARE(character.Appearance, uint8_t{100});  // 101 - 25 + 50, limited to 100
    }

    void previousCancelAndCloseBox() {
        model::Character character = MakeCharacter();
        {
            bool firstShown = false;
            bool hiddenAfterPrevious = false;
            // RunGeneration blocks while its windows are open, so the clicks are made from
            // handlers set up beforehand. The inner handler is registered before cmdPrevious is
            // clicked, so that it is ready when the earlier window opens.
            WhenModalAppears("frmGenStats", [&](QWidget* window) {
                WhenModalAppears("frmGeneral1", [&](QWidget* first) {
                    firstShown = true;
                    // Rejecting the first window ends the chain, which lets RunGeneration return.
                    static_cast<QDialog*>(first)->reject();
                });
                ClickButton(window, "cmdPrevious");
                hiddenAfterPrevious = !window->isVisible();
            });
            wizard::RunGeneration(testing::TestCampaign(), character, nullptr, wizard::GenerationStep::GenStats);
            // The flags start as false, so a handler that never ran fails the test here.
            QVERIFY(firstShown);
            QVERIFY(hiddenAfterPrevious);
        }
        {
            wizard::frmGenStats window(character);
            window.show();
            ui::test_hooks::SetNextAnswer(false);
            // Escape and the Cancel button must each ask: a No keeps the window open, a Yes closes
            // it, and two messages are left in the list.
            QTest::keyClick(&window, Qt::Key_Escape);
            QVERIFY(window.isVisible());
            ui::test_hooks::SetNextAnswer(true);
            ClickButton(&window, "cmdCancel");
            QVERIFY(!window.isVisible());
            QCOMPARE(ui::test_hooks::TakeShownMessages().size(), 2);
        }
        {
            // The close box asks as Cancel does; it no longer ends generation without a question.
            wizard::frmGenStats window(character);
            window.show();
            ui::test_hooks::SetNextAnswer(false);
            // A close that is answered with No has to be refused, which leaves the window visible
            // for the second try.
            window.close();
            QVERIFY(window.isVisible());
            ui::test_hooks::SetNextAnswer(true);
            window.close();
            QVERIFY(!window.isVisible());
            QCOMPARE(ui::test_hooks::TakeShownMessages(),
                     QStringList({"Exit character generation?", "Exit character generation?"}));
        }
    }

private:
};

QTEST_MAIN(GenStatsTest)
#include "gen_stats_test.moc"
