// The talents and flaws dialog, offscreen, with scripted dice and a small fixture database.
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "db/database.h"
#include "model/dice.h"
#include "support/list_items.h"
#include "support/modal_driver.h"
#include "support/schema_fixture.h"
#include "support/scripted_dice.h"
#include "support/talent_tables.h"
#include "support/test_database.h"
#include "support/window_test.h"
#include "ui/message_box.h"
#include "wizard/frm_talents.h"

using namespace varnholt;
using varnholt::testing::Child;
using varnholt::testing::ClickButton;
using varnholt::testing::CreateRulesTables;
using varnholt::testing::ListTexts;
using varnholt::testing::WhenModalAppears;

namespace {

// Drives the talents dialog through its named child widgets and compares the shown texts, the
// enabled controls and the background options left on the character with fixed values. The dialog
// is built directly over a small fixture of tables, or opened by ShowTalents over a database that
// the test fills. A degree and a mode are chosen first, since cost, list and rolls follow from the
// two; OK then takes the cost from the character, while Cancel takes nothing. Where dice are
// rolled they are scripted, so the rows they lead to are known beforehand.
void Choose(QWidget* dialog, const QString& name) { Child<QRadioButton>(dialog, name)->click(); }
QString Text(QWidget* dialog, const QString& name) { return Child<QLineEdit>(dialog, name)->text(); }
QString Effect(QWidget* dialog, const QString& name) { return Child<QLabel>(dialog, name)->text(); }
// Asks through QWidget, so one helper serves push buttons and radio buttons alike; isEnabled() is
// also false when a parent is disabled.
bool Enabled(QWidget* dialog, const QString& name) { return Child<QWidget>(dialog, name)->isEnabled(); }

}  // namespace

// Qt Test runs the private slots in the order they are declared, but nothing is carried from one
// to the next: each builds its own character.
class TalentsTest : public varnholt::testing::WindowTest {
    Q_OBJECT

private slots:
    void lesserDisablesTheFlawModesAndSelectedModesShowTheList() {
        model::Character character;
        character.BackgroundOptionsLeft = 3;
        wizard::frmTalents dialog(character, varnholt::testing::SmallTalentTables());
        // isVisible() is false for a child of a hidden window, so the dialog must be shown before
        // the list's visibility says anything.
        dialog.show();
        auto* list = Child<QListWidget>(&dialog, "lstTalentsFlaws");
        QVERIFY(!list->isVisible());
        QVERIFY(!Enabled(&dialog, "cmdGenerate"));
        QVERIFY(!Enabled(&dialog, "cmdOK"));  // nothing to pay yet

        Choose(&dialog, "optDegree(1)");
        QVERIFY(!Enabled(&dialog, "cmdOK"));
        Choose(&dialog, "optSelection(5)");
        QVERIFY(Enabled(&dialog, "cmdOK"));
        QVERIFY(list->isVisible());
        // The rows are not in alphabetical order, so row 1 below is Night Eyes. The outer
        // parentheses keep the macro from splitting its arguments at the comma inside the braces.
        QCOMPARE(ListTexts(list), (QStringList{"Quick Hands", "Night Eyes"}));
        QCOMPARE(Text(&dialog, "txtCost"), QString("1"));
        list->setCurrentItem(list->item(1));
        QCOMPARE(Text(&dialog, "txtTalent"), QString("Night Eyes"));
        QCOMPARE(Effect(&dialog, "lblTalentEffect"), QString("Sees by starlight."));
        list->setCurrentItem(list->item(0));  // the pick may change, and its effect with it
        QCOMPARE(Effect(&dialog, "lblTalentEffect"), QString("+10 to Sleight of Hand."));

        Choose(&dialog, "optDegree(0)");  // Lesser: the list follows the degree
        // The Minor talents leave the list with the change of degree, so the name and effect
        // picked before must be emptied, or they would describe a talent no longer listed.
        QCOMPARE(ListTexts(list), QStringList{"Keen Nose"});
        QCOMPARE(Text(&dialog, "txtTalent"), QString());
        QCOMPARE(Effect(&dialog, "lblTalentEffect"), QString());
        for (int mode : {0, 2, 3}) QVERIFY(!Enabled(&dialog, QString("optSelection(%1)").arg(mode)));
        for (int mode : {1, 4, 5}) QVERIFY(Enabled(&dialog, QString("optSelection(%1)").arg(mode)));
        QVERIFY(Child<QRadioButton>(&dialog, "optSelection(5)")->isChecked());
        QCOMPARE(Text(&dialog, "txtCost"), QString("1"));
        QVERIFY(Enabled(&dialog, "cmdGenerate"));

        Choose(&dialog, "optSelection(1)");  // a Random mode hides the list
        QVERIFY(!list->isVisible());
    }

    // Tab reaches both frames whatever is checked or disabled: Lesser before a mode disables the
    // Selection frame's first option, and Tab still goes to its first enabled one; the arrows
    // move and check within a frame, and Shift+Tab comes back to the checked option.
    void everyFrameIsReachedByTab() {
        model::Character character;
        character.BackgroundOptionsLeft = 3;
        wizard::frmTalents dialog(character, varnholt::testing::SmallTalentTables());
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        const auto option = [&dialog](const char* name) { return Child<QRadioButton>(&dialog, name); };
        // An empty name stands for no focus at all, so a lost focus ends in a failed comparison
        // and not in a null pointer.
        const auto focused = [] {
            return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "";
        };
        const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        };
        // The player has been through the Selection frame before (Qt then keeps only its first
        // option in the Tab chain), comes back and chooses Lesser, which disables that option.
        option("optDegree(0)")->setFocus();
        // This visit brings about the state described above. Nothing is checked in either frame
        // yet, so Tab lands on the first option without checking it, and Shift+Tab goes back.
        press(Qt::Key_Tab);
        QCOMPARE(focused(), QString("optSelection(0)"));
        press(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(focused(), QString("optDegree(0)"));
        press(Qt::Key_Space);  // Lesser
        QVERIFY(!option("optSelection(0)")->isEnabled());
        press(Qt::Key_Tab);
        QCOMPARE(focused(), QString("optSelection(1)"));
        // Starting at mode 1, the arrow skips the disabled 2 and 3 and lands on 4, and it checks
        // that option as well as focusing it.
        press(Qt::Key_Down);  // past the two disabled ones
        QCOMPARE(focused(), QString("optSelection(4)"));
        QVERIFY(option("optSelection(4)")->isChecked());
        // A frame is a single stop for Tab, so the focus leaves from the checked mode 4 and passes
        // mode 5 by, although that one is enabled.
        press(Qt::Key_Tab);
        QCOMPARE(focused(), QString("txtCost"));
        press(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(focused(), QString("optSelection(4)"));
        press(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(focused(), QString("optDegree(0)"));
        press(Qt::Key_Down);
        QCOMPARE(focused(), QString("optDegree(1)"));
        QVERIFY(option("optDegree(1)")->isChecked());
    }

    // The talent, flaw and cost boxes read as text named by their captions, not as fields to type
    // in; the effect labels take no focus and are not there before there is an effect.
    void boxesReadAsTextAndEmptyEffectsAreNotThere() {
        model::Character character;
        character.BackgroundOptionsLeft = 3;
        wizard::frmTalents dialog(character, varnholt::testing::SmallTalentTables());
        dialog.show();
        for (const char* effect : {"lblTalentEffect", "lblFlawEffect"}) {
            QVERIFY(!Child<QLabel>(&dialog, effect)->isVisible());
            QCOMPARE(Child<QLabel>(&dialog, effect)->focusPolicy(), Qt::NoFocus);
        }
        Choose(&dialog, "optDegree(1)");
        Choose(&dialog, "optSelection(5)");
        auto* list = Child<QListWidget>(&dialog, "lstTalentsFlaws");
        list->setCurrentItem(list->item(1));
        QVERIFY(Child<QLabel>(&dialog, "lblTalentEffect")->isVisible());
        const struct {
            const char* box;
            const char* name;
            const char* text;
        } boxes[] = {{"txtTalent", "Talent", "Night Eyes"}, {"txtFlaw", "Flaw", ""}, {"txtCost", "Cost", "1"}};
        for (const auto& box : boxes) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(Child<QLineEdit>(&dialog, box.box));
            // A plain QLineEdit has the role EditableText even when it is read-only, so making the
            // boxes read-only would not be enough to pass.
            QCOMPARE(iface->role(), QAccessible::StaticText);
            QVERIFY(iface->state().readOnly && !iface->state().editable);
            QCOMPARE(iface->text(QAccessible::Name), QString(box.name));
            QAccessibleTextInterface* text = iface->textInterface();
            // Checked because the next line uses the pointer. For the empty flaw box
            // characterCount() is 0, and the range from 0 to 0 gives an empty string.
            QVERIFY(text);
            QCOMPARE(text->text(0, text->characterCount()), QString(box.text));
        }
    }

    void generateRollsTalentAndFlawAndOkPays() {
        model::Character character;
        character.BackgroundOptionsLeft = 3;
        // Two clicks on Generate take two numbers each, the talent's before the flaw's: 70 gives
        // Night Eyes and 5 Stammer, then 10 gives Quick Hands and 5 Stammer again.
        varnholt::testing::ScriptedDice dice{70, 5, 10, 5};
        // Declared after the dice it is built from, so it ends before they do; it has to be in
        // place before the first click on Generate.
        model::ScopedDiceSource scope(dice);
        wizard::frmTalents dialog(character, varnholt::testing::SmallTalentTables());
        dialog.show();
        Choose(&dialog, "optDegree(1)");
        Choose(&dialog, "optSelection(0)");  // Minor with a Lesser flaw, for 1
        ClickButton(&dialog, "cmdGenerate");
        QCOMPARE(Text(&dialog, "txtTalent"), QString("Night Eyes"));
        QCOMPARE(Text(&dialog, "txtFlaw"), QString("Stammer"));
        QCOMPARE(Effect(&dialog, "lblTalentEffect"), QString("Sees by starlight."));
        QCOMPARE(Effect(&dialog, "lblFlawEffect"), QString("-5 to Public Speaking."));
        // Rolling again replaces the talent and its effect without a further charge: OK takes the
        // cost of 1 once, so 3 options become 2.
        ClickButton(&dialog, "cmdGenerate");
        QCOMPARE(Text(&dialog, "txtTalent"), QString("Quick Hands"));
        QCOMPARE(Effect(&dialog, "lblTalentEffect"), QString("+10 to Sleight of Hand."));
        QCOMPARE(dice.remaining(), size_t{0});
        ClickButton(&dialog, "cmdOK");
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(character.BackgroundOptionsLeft, int16_t{2});
    }

    void greaterSelectedWithNoFlawAtFourOptions() {
        model::Character character;
        character.BackgroundOptionsLeft = 4;
        wizard::frmTalents dialog(character, varnholt::testing::SmallTalentTables());
        dialog.show();
        // The order of the choices matters in this test. With the mode first and the degree last,
        // the cost of 5 is shown although the character has 4 options, and the refusal comes only
        // at OK.
        Choose(&dialog, "optSelection(4)");
        Choose(&dialog, "optDegree(3)");
        QVERIFY(!Enabled(&dialog, "cmdGenerate"));
        QCOMPARE(Text(&dialog, "txtCost"), QString("5"));
        ClickButton(&dialog, "cmdOK");
        QCOMPARE(ui::test_hooks::TakeShownMessages(), QStringList{"Not enough background options"});
        QVERIFY(dialog.isVisible());
        QCOMPARE(character.BackgroundOptionsLeft, int16_t{4});

        Choose(&dialog, "optSelection(1)");  // Greater for 4 is affordable
        Choose(&dialog, "optSelection(4)");  // and choosing the mode now empties the cost
        QVERIFY(!Enabled(&dialog, "cmdGenerate"));
        QCOMPARE(Text(&dialog, "txtCost"), QString());
        // With no cost shown, OK neither complains nor closes the dialog. The earlier message was
        // already taken, so an empty list here speaks for this click alone.
        ClickButton(&dialog, "cmdOK");
        QVERIFY(ui::test_hooks::TakeShownMessages().isEmpty());
        QVERIFY(dialog.isVisible());
    }

    void cancelPaysNothing() {
        model::Character character;
        character.BackgroundOptionsLeft = 5;
        wizard::frmTalents dialog(character, varnholt::testing::SmallTalentTables());
        dialog.show();
        // Greater in mode 1 costs 4, which 5 options can pay. It is therefore Cancel, not a lack
        // of options, that keeps the 5; a payment would have left 1.
        Choose(&dialog, "optDegree(3)");
        Choose(&dialog, "optSelection(1)");
        ClickButton(&dialog, "cmdCancel");
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(character.BackgroundOptionsLeft, int16_t{5});
    }

    // ShowTalents reads the lists from the rules database before it shows the dialog.
    void showTalentsReadsTheRulesTables() {
        useDatabase([](const std::string& path) {
            db::Database database(path, db::OpenMode::Create);
            CreateRulesTables(database);
            // Type 3 is what optDegree(2) reads, one more than the button's index. The bounds 1 to
            // 100 cover both scripted rolls, 40 and 80, so one row in each table is enough.
            database.execScript(
                "INSERT INTO Talents (Type, LowerBound, UpperBound, Name, Description) VALUES "
                "(3, 1, 100, 'Iron Will', '+10 to Discipline.');"
                "INSERT INTO Flaws (Type, LowerBound, UpperBound, Name, Description) VALUES "
                "(3, 1, 100, 'Dread of Water', '-10 to Swimming.');");
        });
        model::Character character;
        character.BackgroundOptionsLeft = 2;
        varnholt::testing::ScriptedDice dice{40, 80};
        model::ScopedDiceSource scope(dice);
        QString talent, flaw, effects;
        // ShowTalents does not return until its dialog is closed, so the driver is set up before
        // the call, and the texts are copied out while the dialog still exists.
        WhenModalAppears("frmTalents", [&](QWidget* dialog) {
            Choose(dialog, "optDegree(2)");
            Choose(dialog, "optSelection(2)");  // Major with a Major flaw, for 1
            ClickButton(dialog, "cmdGenerate");
            talent = Text(dialog, "txtTalent");
            flaw = Text(dialog, "txtFlaw");
            effects = Effect(dialog, "lblTalentEffect") + " " + Effect(dialog, "lblFlawEffect");
            ClickButton(dialog, "cmdOK");
        });
        QVERIFY(wizard::ShowTalents(testing::TestCampaign(), character));
        QCOMPARE(talent, QString("Iron Will"));
        QCOMPARE(flaw, QString("Dread of Water"));
        QCOMPARE(effects, QString("+10 to Discipline. -10 to Swimming."));
        QCOMPARE(character.BackgroundOptionsLeft, int16_t{1});
    }

    void unreadableTalentsAreReportedAndNothingIsPaid() {
        useDatabase([](const std::string& path) {
            db::Database database(path, db::OpenMode::Create);
            CreateRulesTables(database);
            database.execScript("INSERT INTO Talents (Type, LowerBound, UpperBound, Name) VALUES (1, 1, 70000, 'Odd')");
        });
        model::Character character;
        character.BackgroundOptionsLeft = 2;
        // No driver is set up for a dialog, because ShowTalents has to return false before one
        // opens.
        QVERIFY(!wizard::ShowTalents(testing::TestCampaign(), character));
        const QStringList messages = ui::test_hooks::TakeShownMessages();
        // The count comes first, since messages[0] needs an entry.
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].contains("Talents") && messages[0].contains("row 1"), qPrintable(messages[0]));
        QCOMPARE(character.BackgroundOptionsLeft, int16_t{2});
    }
};

// The generated moc source is included after the class, because moc's code needs the full
// definition of a Q_OBJECT class and this one stands in no header.
QTEST_MAIN(TalentsTest)
#include "talents_test.moc"
