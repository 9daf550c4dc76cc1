// frmRankWeaponCats offscreen: number keys, clicks and the groups as buttons, Re-do, the instruction texts, OK only
// after the seventh assignment, and the costs it writes.

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "support/modal_driver.h"
#include "support/window_test.h"
#include "wizard/catalogue_dialogs.h"
#include "wizard/frm_rank_weapon_cats.h"

using namespace varnholt;

namespace {

// Builds a character with seven weapon categories, so that category index, group index and label
// index all agree: group g sits in Categories[g]. The seven costs differ from each other, which
// lets a test tell from a category's RankCost alone which cost it was given.
model::Character WeaponTable() {
    const model::RankCostParts costs[7] = {{2, 5, 0}, {3, 7, 0}, {4, 0, 0}, {5, 9, 0}, {6, 0, 0}, {8, 0, 0}, {1, 1, 1}};
    model::Character character;
    for (int g = 0; g < 7; ++g) character.Categories.push_back({.IDSkillCat = 51 + g, .RankCost = costs[g]});
    return character;
}

// Finds an indexed label by its object name: "lblCost" with index 2 looks up "lblCost(2)". The
// index counts from 0, while the keys and the captions in Label1 count from 1.
QLabel* Label(QWidget* window, const char* name, int index) {
    return testing::Child<QLabel>(window, QString("%1(%2)").arg(name).arg(index));
}

// The weapon group g: a button a click, Space or a screen reader presses.
QPushButton* Group(QWidget* window, int g) {
    return testing::Child<QPushButton>(window, QString("lblWeaponGroup(%1)").arg(g));
}

}  // namespace

class WeaponCostsTest : public varnholt::testing::WindowTest {
    Q_OBJECT

public:
    WeaponCostsTest() : WindowTest(Messages::Shown) {}

private slots:
    void startsWithEveryGroupShownAndTheFirstCost() {
        model::Character character = WeaponTable();
        wizard::frmRankWeaponCats dialog(character);
        dialog.show();
        QCOMPARE(testing::Child<QLabel>(&dialog, "lblInstruction")->text(),
                 QString("Choose Weapon Group with Cost: 2/5"));
        // Before any assignment each group button is visible and each lblAssigned label is hidden;
        // the later tests rely on this pair swapping over as costs are given out.
        for (int g = 0; g < 7; ++g) {
            QVERIFY(Group(&dialog, g)->isVisible());
            QVERIFY(!Label(&dialog, "lblAssigned", g)->isVisible());
            QCOMPARE(Label(&dialog, "Label1", g)->text(), QString("(%1)").arg(g + 1));
        }
        QCOMPARE(Group(&dialog, 3)->text(), QString::fromUtf8("Weapon \u00B7 Missile"));
        // Zero parts of a cost are left out of its text: {4, 0, 0} reads "4" while {1, 1, 1} reads
        // "1/1/1".
        QCOMPARE(Label(&dialog, "lblCost", 2)->text(), QString("4"));
        QCOMPARE(Label(&dialog, "lblCost", 6)->text(), QString("1/1/1"));
        QVERIFY(!testing::Child<QPushButton>(&dialog, "cmdOK")->isEnabled());
    }

    // In "order", position j names the group, counted from 1, that receives cost j: "3124567"
    // gives the first cost to group 3, the second to group 1 and the third to group 2.
    void keysAndClicksAssign_data() {
        QTest::addColumn<QString>("input");  // digits are keys, letters a..g clicks on groups 0..6
        QTest::addColumn<QString>("order");
        QTest::newRow("keys in label order") << "1234567"
                                             << "1234567";
        QTest::newRow("keys 3 1 2 then in order") << "3124567"
                                                  << "3124567";
        QTest::newRow("clicks reversed") << "gfedcba"
                                         << "7654321";
        // Traced: 2 takes the first cost; b clicks group 2 again, and 8 and * match no group; 3
        // takes the second cost and a, group 1, the third; 1 is taken and 0 matches nothing; g,
        // group 7, takes the fourth; 4, 5 and 6 take the rest and the last 7 is ignored. That
        // leaves 2317456.
        QTest::newRow("mixed, with keys that do nothing") << "2b8*3a10g4567"
                                                          << "2317456";
    }
    void keysAndClicksAssign() {
        QFETCH(QString, input);
        QFETCH(QString, order);
        model::Character character = WeaponTable();
        // Copied before the dialog gets the character, because OK rewrites the costs in place and
        // the last loop needs them as they were.
        const model::Character original = character;
        wizard::frmRankWeaponCats dialog(character);
        dialog.show();
        // Keys reach the dialog even while a button has the focus.
        testing::Child<QPushButton>(&dialog, "cmdRedo")->setFocus();
        for (QChar c : input) {
            // The focus is looked up again for each key, since it can move as groups disappear;
            // with no focused widget the key goes to the dialog itself.
            if (c.isLetter())
                QTest::mouseClick(Group(&dialog, c.unicode() - 'a'), Qt::LeftButton);
            else
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &dialog, c.toLatin1());
        }
        QCOMPARE(testing::Child<QLabel>(&dialog, "lblInstruction")->text(),
                 QString("Select OK to keep or Re-do to reassign costs."));
        // Here j is used in two ways: as a group whose button must be gone, and as a cost whose
        // lblAssigned label must name the group that took it. Over all seven values both sets are
        // covered.
        for (int j = 0; j < 7; ++j) {
            const int group = order.at(j).unicode() - '1';
            QVERIFY(!Group(&dialog, j)->isVisible());
            QVERIFY(Label(&dialog, "lblAssigned", j)->isVisible());
            QCOMPARE(Label(&dialog, "lblAssigned", j)->text(),
                     QString::fromStdString(model::WeaponGroupCaption(group)));
        }
        auto* ok = testing::Child<QPushButton>(&dialog, "cmdOK");
        QVERIFY(ok->isEnabled());
        ok->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(QString::fromStdString(character.WeaponOrder), order);
        // The costs move between categories: for "3124567" and j = 0, Categories[2] must now hold
        // the 2/5 that Categories[0] started with.
        for (int j = 0; j < 7; ++j)
            QVERIFY(character.Categories[static_cast<size_t>(order.at(j).unicode() - '1')].RankCost ==
                    original.Categories[static_cast<size_t>(j)].RankCost);
    }

    // The second 5 must not use up a cost. After both presses the instruction stands at the second
    // cost, 3/7, and only the 1 moves it on to the third, 4.
    void keyOfAnAssignedGroupAndRedo() {
        model::Character character = WeaponTable();
        wizard::frmRankWeaponCats dialog(character);
        dialog.show();
        QTest::keyClick(&dialog, '5');
        QTest::keyClick(&dialog, '5');
        QCOMPARE(testing::Child<QLabel>(&dialog, "lblInstruction")->text(),
                 QString("Choose Weapon Group with Cost: 3/7"));
        QVERIFY(!Label(&dialog, "lblAssigned", 1)->isVisible());
        QTest::keyClick(&dialog, '1');
        QCOMPARE(testing::Child<QLabel>(&dialog, "lblInstruction")->text(),
                 QString("Choose Weapon Group with Cost: 4"));

        testing::ClickButton(&dialog, "cmdRedo");
        for (int g = 0; g < 7; ++g) {
            QVERIFY(Group(&dialog, g)->isVisible());
            QVERIFY(!Label(&dialog, "lblAssigned", g)->isVisible());
        }
        QCOMPARE(testing::Child<QLabel>(&dialog, "lblInstruction")->text(),
                 QString("Choose Weapon Group with Cost: 2/5"));
        // OK and Esc before the seventh assignment leave the dialog open and the table alone.
        testing::ClickButton(&dialog, "cmdOK");
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
        QVERIFY(character.WeaponOrder.empty());
        // Group 1 had taken 3/7 before the Re-do, so finding 2/5 here shows that nothing of that
        // assignment reached the character. The doubled brackets keep the macro from splitting its
        // argument at the commas in the braces.
        QVERIFY((character.Categories[0].RankCost == model::RankCostParts{2, 5, 0}));
    }

    // A group is a button to the keyboard and to screen readers: Space on the focused group and
    // the reader's press action assign it like a click.
    void groupsArePressedFromTheKeyboardAndByReaders() {
        model::Character character = WeaponTable();
        wizard::frmRankWeaponCats dialog(character);
        dialog.show();
        // Keyboard focus takes effect only in an active window, so the test waits before it sets
        // the focus.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        Group(&dialog, 2)->setFocus();
        QTest::keyClick(Group(&dialog, 2), Qt::Key_Space);
        QVERIFY(!Group(&dialog, 2)->isVisible());
        // lblAssigned is indexed by cost, not by group: group index 2 was pressed first, so its
        // caption stands at index 0.
        QCOMPARE(Label(&dialog, "lblAssigned", 0)->text(), QString::fromStdString(model::WeaponGroupCaption(2)));

        QAccessibleInterface* group = QAccessible::queryAccessibleInterface(Group(&dialog, 5));
        QCOMPARE(group->role(), QAccessible::PushButton);
        QCOMPARE(group->text(QAccessible::Name), QString::fromStdString(model::WeaponGroupCaption(5)));
        // Each group names the cost it would take: the instruction, where a reader hears it.
        QCOMPARE(group->text(QAccessible::Description), QString("Press 6 to give this group the cost 3/7"));
        group->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // The press action may finish only after control returns to the event loop, so this polls
        // for the caption instead of comparing once.
        QTRY_COMPARE(Label(&dialog, "lblAssigned", 1)->text(), QString::fromStdString(model::WeaponGroupCaption(5)));
    }

    // From the keyboard alone: Enter on each focused group assigns it, the focus then goes to
    // the next group, and after the seventh to OK, where Enter keeps the assignment.
    void enterOnEachGroupThenOnOK() {
        model::Character character = WeaponTable();
        wizard::frmRankWeaponCats dialog(character);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        Group(&dialog, 0)->setFocus();
        // The focus is checked before each Enter, so a wrong move shows at the group where it
        // happens and not only in the final order.
        for (int g = 0; g < 7; ++g) {
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Group(&dialog, g)));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(testing::Child<QPushButton>(&dialog, "cmdOK")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(QString::fromStdString(character.WeaponOrder), QString("1234567"));
    }

    void shownModallyThroughTheCataloguePrompts() {
        model::Character character = WeaponTable();
        wizard::CatalogueDialogs dialogs;
        // The driver is set up before the prompt is called, because assignWeaponCosts returns only
        // once the modal dialog has closed.
        testing::WhenModalAppears("frmRankWeaponCats", [](QWidget* window) {
            for (char key : {'2', '1', '3', '4', '5', '6', '7'}) QTest::keyClick(window, key);
            testing::ClickButton(window, "cmdOK");
        });
        dialogs.prompts().weaponCosts.assignWeaponCosts(character);
        QCOMPARE(QString::fromStdString(character.WeaponOrder), QString("2134567"));
        // Key 2 came first, so the second category takes the first cost, 2/5; the 1 after it gives
        // the first category 3/7.
        QVERIFY((character.Categories[1].RankCost == model::RankCostParts{2, 5, 0}));
    }
};

QTEST_MAIN(WeaponCostsTest)
#include "weapon_costs_test.moc"
