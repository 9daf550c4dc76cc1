// The ten-stat gain dialog, offscreen, with scripted dice.
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "model/dice.h"
#include "shared_windows/frm_stat_gain.h"
#include "support/modal_driver.h"
#include "support/scripted_dice.h"
#include "support/window_test.h"

using namespace varnholt;
using varnholt::testing::Child;
using varnholt::testing::ClickButton;
using varnholt::testing::WhenModalAppears;

namespace {

// Potentials are all 90, so the cap is easy to follow. The stats starting at 80, 85 and 89 are
// close enough for a +14 gain to reach it.
model::Character StatCharacter() {
    model::Character character;
    character.TempStats = {50, 60, 70, 80, 85, 40, 45, 55, 65, 89};
    character.PotStats = {90, 90, 90, 90, 90, 90, 90, 90, 90, 90};
    return character;
}

// Ten pairs of equal dice: every stat gets the same double.
void PushDoubles(varnholt::testing::ScriptedDice& dice, int16_t face) {
    // Twenty dice make one full roll, two for each of the ten stats.
    for (int i = 0; i < 20; ++i) dice.push(face);
}

// The labels are named by column and stat number, so "lblTemp" and 9 give "lblTemp(9)", the
// current value of the last stat.
QString Shown(QWidget* dialog, const char* column, int stat) {
    return Child<QLabel>(dialog, QString("%1(%2)").arg(column).arg(stat))->text();
}

}  // namespace

class StatGainTest : public varnholt::testing::WindowTest {
    Q_OBJECT

public:
    StatGainTest() : WindowTest(Messages::Shown) {}

private slots:
    void showsStartCurrentAndPotentialAndReRollsFromTheStart() {
        model::Character character = StatCharacter();
        varnholt::testing::ScriptedDice dice;
        PushDoubles(dice, 3);  // the roll on load: -3 each
        PushDoubles(dice, 7);  // Re-roll: +14 each, capped at 90
        // The dice must be queued and in place before the dialog is built, because its constructor
        // already rolls. dice is declared first so that it outlives the scope using it.
        model::ScopedDiceSource scope(dice);

        shared_windows::frmStatGain dialog(character);
        QCOMPARE(Shown(&dialog, "lblOrig", 0), QString("50"));
        QCOMPARE(Shown(&dialog, "lblTemp", 0), QString("47"));
        QCOMPARE(Shown(&dialog, "lblPot", 0), QString("90"));
        QCOMPARE(Shown(&dialog, "lblTemp", 9), QString("86"));
        ClickButton(&dialog, "cmdRedo");
        QCOMPARE(Shown(&dialog, "lblOrig", 0), QString("50"));
        // Re-roll starts again from 50, giving 50 + 14 = 64. Adding to the first result would give
        // 47 + 14 = 61. The last stat would reach 89 + 14 = 103 and stops at its potential, 90.
        QCOMPARE(Shown(&dialog, "lblTemp", 0), QString("64"));
        QCOMPARE(Shown(&dialog, "lblTemp", 9), QString("90"));
        // Both sets of twenty are used up: one roll on load and one for the button, with no extra
        // dice drawn.
        QCOMPARE(dice.remaining(), size_t{0});
        QCOMPARE(character.TempStats[0], int16_t{50});  // nothing written before OK

        ClickButton(&dialog, "cmdOK");
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // OK writes the last roll for all ten stats: 50 becomes 64, while 80 and 85 would reach 94
        // and 99 and are held at 90.
        QCOMPARE(character.TempStats, (model::StatArray{64, 74, 84, 90, 90, 54, 59, 69, 79, 90}));
    }

    void cancelChangesNothing() {
        model::Character character = StatCharacter();
        const model::StatArray before = character.TempStats;
        varnholt::testing::ScriptedDice dice;
        // Needed even though the test cancels, since the dialog rolls before Cancel can be
        // clicked.
        PushDoubles(dice, 9);
        model::ScopedDiceSource scope(dice);
        WhenModalAppears("frmStatGain", [](QWidget* dialog) { ClickButton(dialog, "cmdCancel"); });
        QVERIFY(!shared_windows::ShowStatGain(character));
        QCOMPARE(character.TempStats, before);
    }

    void levelAdvancementHasNoCancelAndAlwaysTakesTheRolls() {
        model::Character character = StatCharacter();
        varnholt::testing::ScriptedDice dice;
        PushDoubles(dice, 1);  // -1 each
        model::ScopedDiceSource scope(dice);
        QString title;
        bool cancelShown = true;
        bool openAfterEsc = false;
        WhenModalAppears("frmStatGain", [&](QWidget* dialog) {
            title = dialog->windowTitle();
            cancelShown = Child<QPushButton>(dialog, "cmdCancel")->isVisible();
            // Escape normally rejects a QDialog. Here it must leave the dialog open, or the player
            // could get out of the rolls without the Cancel button.
            QTest::keyClick(dialog, Qt::Key_Escape);
            openAfterEsc = dialog->isVisible();
            ClickButton(dialog, "cmdOK");
        });
        shared_windows::ShowLevelStatGains(character);
        QCOMPARE(title, QString("Stat Gain Rolls"));
        QVERIFY(!cancelShown);
        QVERIFY(openAfterEsc);
        // Losses are taken as well as gains: each stat is one lower, from 50 to 49 through 89 to
        // 88.
        QCOMPARE(character.TempStats, (model::StatArray{49, 59, 69, 79, 84, 39, 44, 54, 64, 88}));
    }
};

QTEST_MAIN(StatGainTest)
#include "stat_gain_test.moc"
