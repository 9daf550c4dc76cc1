// The bought stat gain roll, offscreen: the dialog on its own with scripted dice, and the
// character window's button with its 8-point price.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "model/category_rules.h"
#include "model/dice.h"
#include "support/modal_driver.h"
#include "support/scripted_dice.h"
#include "support/test_database.h"
#include "support/window_test.h"
#include "support/wizard_driver.h"
#include "ui/message_box.h"
#include "view/frm_buy_stat_gain.h"
#include "view/frm_view.h"

using namespace varnholt;
using varnholt::testing::Child;
using varnholt::testing::ClickButton;
using varnholt::testing::WhenModalAppears;

namespace {

model::Character Character() {
    model::Character character;
    character.Name = "Ingrid";
    character.TempStats = {50, 60, 70, 40, 45, 55, 65, 75, 35, 80};
    character.PotStats = {80, 90, 75, 41, 70, 90, 66, 95, 99, 80};
    character.Categories = {
        {.IDSkillCat = 1, .Group = "Athletic", .Category = "-", .AppStat1 = 1 /* Agility */, .RankCost = {2, 5, 0}}};
    return character;
}

QString Text(QWidget* window, const char* label) { return Child<QLabel>(window, label)->text(); }

// Whether clicking the button opened a modal window (closed again at once).
bool ClickOpensAModal(QWidget* window, const char* button) {
    varnholt::testing::ModalScript script;  // ends any window that opens
    ClickButton(window, button);
    QCoreApplication::processEvents();
    return !script.seen().isEmpty();
}

}  // namespace

class BuyStatGainTest : public varnholt::testing::WindowTest {
    Q_OBJECT

private slots:

    // The dialog shows Agility's second roll on load; another stat rolls when chosen; Re-roll
    // rolls again from the same start; OK raises the stat and takes exactly 8 points.
    void rollsShownBeforeTheyAreTaken() {
        model::Character character = Character();
        int16_t points = 12;
        // Agility 3+4 then 2+9 (gap 30: low + high); Presence 5+6 (gap 20: high); doubles of 7.
        varnholt::testing::ScriptedDice dice{3, 4, 2, 9, 5, 6, 7, 7};
        model::ScopedDiceSource source(dice);
        view::frmBuyStatGain dialog(character, points);
        dialog.show();
        QVERIFY(Child<QRadioButton>(&dialog, "optStat(0)")->isChecked());
        QCOMPARE(Text(&dialog, "lblOrig"), QString("50"));
        QCOMPARE(Text(&dialog, "lblTemp"), QString("61"));
        QCOMPARE(Text(&dialog, "lblPot"), QString("80"));

        Child<QRadioButton>(&dialog, "optStat(7)")->click();
        QCOMPARE(Text(&dialog, "lblOrig"), QString("75"));
        QCOMPARE(Text(&dialog, "lblTemp"), QString("81"));
        QCOMPARE(Text(&dialog, "lblPot"), QString("95"));
        ClickButton(&dialog, "cmdRedo");
        QCOMPARE(Text(&dialog, "lblOrig"), QString("75"));
        QCOMPARE(Text(&dialog, "lblTemp"), QString("89"));
        QCOMPARE(dice.remaining(), size_t(0));

        ClickButton(&dialog, "cmdOK");
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(character.TempStats[7], int16_t(89));
        QCOMPARE(character.TempStats[0], int16_t(50));
        QCOMPARE(character.PotStats[7], int16_t(95));
        QCOMPARE(points, int16_t(4));
    }

    // Cancel, and Esc, spend nothing and change nothing.
    void cancelSpendsNothing_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Cancel") << false;
        QTest::newRow("Esc") << true;
    }
    void cancelSpendsNothing() {
        QFETCH(bool, escape);
        model::Character character = Character();
        int16_t points = 8;
        varnholt::testing::ScriptedDice dice{9, 10, 9, 10};
        model::ScopedDiceSource source(dice);
        view::frmBuyStatGain dialog(character, points);
        dialog.show();
        if (escape)
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            ClickButton(&dialog, "cmdCancel");
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(points, int16_t(8));
        QVERIFY(character.TempStats == Character().TempStats);
    }

    // In the character window: shown after reaching level 1, refused below 8 points; with 8
    // the dialog's OK leaves 0, and the stat, its figures and the category stat bonus follow.
    void characterWindowButton() {
        model::Character character = Character();
        view::frmView window(testing::TestCampaign(), character);
        window.show();
        ClickButton(&window, "cmdUpdate");
        QVERIFY(!Child<QPushButton>(&window, "cmdBuyStatGain")->isHidden());
        int16_t& left = window.advancement().host().pointsLeft();

        left = 7;
        QVERIFY(!ClickOpensAModal(&window, "cmdBuyStatGain"));
        QCOMPARE(left, int16_t(7));

        // Cancel leaves the points as they were.
        left = 8;
        varnholt::testing::ScriptedDice dice{3, 4, 2, 9, 3, 4, 2, 9};
        model::ScopedDiceSource source(dice);
        WhenModalAppears("frmBuyStatGain", [](QWidget* dialog) { ClickButton(dialog, "cmdCancel"); });
        ClickButton(&window, "cmdBuyStatGain");
        QCOMPARE(left, int16_t(8));
        QCOMPARE(Text(&window, "lblNumDPsLeft"), QString("8"));

        character.Categories[0].BonusStat = 99;  // stale until the refresh after the dialog
        WhenModalAppears("frmBuyStatGain", [](QWidget* dialog) { ClickButton(dialog, "cmdOK"); });
        ClickButton(&window, "cmdBuyStatGain");
        QCOMPARE(left, int16_t(0));
        QCOMPARE(Text(&window, "lblNumDPsLeft"), QString("0"));
        QCOMPARE(character.TempStats[0], int16_t(61));
        QCOMPARE(Text(&window, "lblTemp(0)"), QString("61"));
        QCOMPARE(character.Categories[0].BonusStat, model::CategoryStatBonus(character, character.Categories[0]));
        QVERIFY(!ClickOpensAModal(&window, "cmdBuyStatGain"));
    }
};

QTEST_MAIN(BuyStatGainTest)
#include "buy_stat_gain_test.moc"
