// The background options window, offscreen: every button's price check, what each dialog spends,
// the count kept or reset when the window loads, and Cancel.
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <memory>

#include "db/database.h"
#include "model/dice.h"
#include "support/modal_driver.h"
#include "support/schema_fixture.h"
#include "support/scripted_dice.h"
#include "support/skill_records.h"
#include "support/test_database.h"
#include "support/window_test.h"
#include "support/wizard_driver.h"
#include "ui/message_box.h"
#include "wizard/frm_bg_options.h"
#include "wizard/frm_extra_money.h"
#include "wizard/frm_special_items.h"
#include "wizard/wizard_flow.h"

using namespace varnholt;
using varnholt::testing::CheckCancelAndEscAskBeforeExit;
using varnholt::testing::Child;
using varnholt::testing::ClickButton;
using varnholt::testing::CreateRulesTables;
using varnholt::testing::WhenModalAppears;

namespace {

// Sets the race's allowance and not BackgroundOptionsLeft, since the options window copies the one
// into the other when it opens. The single category gives the special bonus dialog one line to
// choose, with index 0.
model::Character OptionsCharacter(int16_t bgOptions) {
    model::Character character;
    character.Race.BG_Options = bgOptions;
    character.TempStats.fill(50);
    character.PotStats.fill(90);
    character.Categories = {
        {.Group = "Awareness", .Category = "-", .ProgCategory = varnholt::testing::kCategoryProgression}};
    return character;
}

// Selects by the number stored in the row, not by its position. If no row carries that number the
// selection stays as it was, so a wrong number shows up later as a dialog with nothing chosen.
void SelectData(QListWidget* list, int data) {
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->data(Qt::UserRole).toInt() == data) list->setCurrentItem(list->item(i));
    }
}

// Makes the choice in a dialog that OK then takes.
void Pick(QWidget* dialog) {
    // One function serves all dialogs by looking at the object name. A dialog not listed here,
    // such as frmStatGain, is left untouched.
    const QString name = dialog->objectName();
    if (name == "frmSpecialItems") SelectData(Child<QListWidget>(dialog, "lstItems"), 3);
    if (name == "frmExtraMoney") SelectData(Child<QListWidget>(dialog, "lstAmounts"), 3);
    // 0 is the index of the character's one category, the same value that later appears in
    // SpecialBonusCategories.
    if (name == "frmSpecBonus") SelectData(Child<QListWidget>(dialog, "lstSkills"), 0);
    if (name == "frmTalents") {
        Child<QRadioButton>(dialog, "optDegree(0)")->click();
        Child<QRadioButton>(dialog, "optSelection(1)")->click();  // Lesser, no flaw: 1 option
    }
}

// What a scripted user does in the dialog. The values go through the test table as int, which is
// why its rows cast them.
enum Action { kOk, kCancel, kPickThenOk };

}  // namespace

class BGOptionsTest : public varnholt::testing::WindowTest {
    Q_OBJECT

private slots:
    void initTestCase() {
        useDatabase([](const std::string& path) {
            db::Database database(path, db::OpenMode::Create);
            CreateRulesTables(database);
            // A single talent spanning 1 to 100 leaves no gap between its bounds for a roll to
            // fall into.
            database.execScript(
                "INSERT INTO Talents (Type, LowerBound, UpperBound, Name) VALUES (1, 1, 100, 'Keen Nose')");
        });
    }

    // Each row gives the button, the options at the start, the dialog expected, the action taken
    // in it and the options left. An empty dialog name means that the button must be disabled and
    // open nothing. Rolling costs 1 option and choosing costs 2.
    void eachButtonChecksItsPrice_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("options");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("left");
        QTest::newRow("items roll, none left") << "cmdSpecialItems(0)" << 0 << "" << int(kOk) << 0;
        QTest::newRow("items roll, OK") << "cmdSpecialItems(0)" << 1 << "frmSpecialItems" << int(kOk) << 0;
        QTest::newRow("items roll, Cancel") << "cmdSpecialItems(0)" << 1 << "frmSpecialItems" << int(kCancel) << 1;
        // One option pays for a roll but not for a choice, so this button is off although an
        // option is left.
        QTest::newRow("items choose, 1 left") << "cmdSpecialItems(1)" << 1 << "" << int(kOk) << 1;
        QTest::newRow("items choose, picked")
            << "cmdSpecialItems(1)" << 2 << "frmSpecialItems" << int(kPickThenOk) << 0;
        // OK without a chosen row costs nothing, so both options remain.
        QTest::newRow("items choose, none picked") << "cmdSpecialItems(1)" << 2 << "frmSpecialItems" << int(kOk) << 2;
        QTest::newRow("money roll, none left") << "cmdExtraMoney(0)" << 0 << "" << int(kOk) << 0;
        QTest::newRow("money roll, OK") << "cmdExtraMoney(0)" << 1 << "frmExtraMoney" << int(kOk) << 0;
        QTest::newRow("money choose, 1 left") << "cmdExtraMoney(1)" << 1 << "" << int(kOk) << 1;
        // Starting with 3 shows the price itself: 3 - 2 = 1, which a start at 2 could not tell
        // from spending everything.
        QTest::newRow("money choose, picked") << "cmdExtraMoney(1)" << 3 << "frmExtraMoney" << int(kPickThenOk) << 1;
        QTest::newRow("money choose, Cancel") << "cmdExtraMoney(1)" << 2 << "frmExtraMoney" << int(kCancel) << 2;
        QTest::newRow("languages, none left") << "cmdExtraLang" << 0 << "" << int(kOk) << 0;
        // There is no Cancel row for languages, because the option is gone as soon as the button
        // is pressed, before the dialog is answered.
        QTest::newRow("languages, spent at once") << "cmdExtraLang" << 1 << "frmLanguages" << int(kOk) << 0;
        QTest::newRow("stat gains, none left") << "cmdExtraStatGains" << 0 << "" << int(kOk) << 0;
        QTest::newRow("stat gains, OK") << "cmdExtraStatGains" << 1 << "frmStatGain" << int(kOk) << 0;
        QTest::newRow("stat gains, Cancel") << "cmdExtraStatGains" << 1 << "frmStatGain" << int(kCancel) << 1;
        QTest::newRow("bonus, none left") << "cmdSpecialBonus" << 0 << "" << int(kOk) << 0;
        QTest::newRow("bonus, OK") << "cmdSpecialBonus" << 1 << "frmSpecBonus" << int(kPickThenOk) << 0;
        QTest::newRow("bonus, Cancel") << "cmdSpecialBonus" << 1 << "frmSpecBonus" << int(kCancel) << 1;
        QTest::newRow("talents, none left") << "cmdTalents" << 0 << "" << int(kOk) << 0;
        QTest::newRow("talents, OK") << "cmdTalents" << 1 << "frmTalents" << int(kPickThenOk) << 0;
        QTest::newRow("talents, Cancel") << "cmdTalents" << 1 << "frmTalents" << int(kCancel) << 1;
    }

    void eachButtonChecksItsPrice() {
        QFETCH(QString, button);
        QFETCH(int, options);
        QFETCH(QString, dialog);
        QFETCH(int, action);
        QFETCH(int, left);
        model::Character character = OptionsCharacter(static_cast<int16_t>(options));
        // A starting value that differs from 20, so that the checks below can tell whether
        // language ranks were bought.
        character.LanguageRanksLeft = 3;
        wizard::frmBGOptions window(testing::TestCampaign(), character);
        window.show();
        QCOMPARE(Child<QLabel>(&window, "lblBGOptions")->text(), QString::number(options));
        // A button the options left do not pay for is disabled.
        QCOMPARE(Child<QPushButton>(&window, button)->isEnabled(), !dialog.isEmpty());

        bool appeared = false;
        if (dialog.isEmpty()) {
            // Declared before the click, so that a window opening against expectation is closed
            // and reported and does not block the test.
            varnholt::testing::ModalScript guard;  // ends any window that opens, as unexpected
            ClickButton(&window, button);
            QVERIFY2(guard.unexpected().isEmpty(), qPrintable(guard.unexpected().join(", ")));
            QCOMPARE(character.LanguageRanksLeft, int16_t{3});
        } else {
            if (dialog == "frmLanguages") ui::test_hooks::SetNextAnswer(true);  // it asks about unspent ranks
            // Must be set before the click, because the click does not return until the dialog is
            // closed.
            WhenModalAppears(dialog, [&](QWidget* shown) {
                appeared = true;
                if (action == kPickThenOk) Pick(shown);
                ClickButton(shown, action == kCancel ? "cmdCancel" : "cmdOK");
            });
            ClickButton(&window, button);
            // Without this, a button that opened nothing could still pass in the rows where the
            // count does not change.
            QVERIFY(appeared);
        }
        // The model and the label are checked separately, since either could be updated without
        // the other.
        QCOMPARE(character.BackgroundOptionsLeft, int16_t(left));
        QCOMPARE(Child<QLabel>(&window, "lblBGOptions")->text(), QString::number(left));
        // Buying takes the ranks from the 3 set above to 20, and closing the dialog with them
        // unspent leaves them there.
        if (button == "cmdExtraLang" && appeared) QCOMPARE(character.LanguageRanksLeft, int16_t{20});
        // With nothing left, every button that sells something must be off, not just the one
        // clicked. The pattern picks them by the start of their names and leaves out Next,
        // Previous and Cancel.
        if (left == 0)
            for (QPushButton* option :
                 window.findChildren<QPushButton*>(QRegularExpression("^cmd(Special|Extra|Talents)")))
                QVERIFY2(!option->isEnabled(), qPrintable(option->objectName() + " enabled with no options left"));
    }

    // Roll mode shows each roll's row, selected in the list and written into the text box;
    // Re-roll replaces it as often as pressed, and OK spends exactly one option.
    void rollModeShowsTheRolledRowAndSpendsOne_data() {
        QTest::addColumn<bool>("items");
        QTest::addColumn<QList<int>>("rolls");
        QTest::addColumn<QList<int>>("rows");
        // The rows are positions in the table counted from 0. The rolls 65 and 66 lie on either
        // side of a boundary, giving rows 4 and 5, so a bound that is off by one would show.
        QTest::newRow("items 66, 65, 100") << true << QList<int>{66, 65, 100} << QList<int>{5, 4, 14};
        // 97 and 98 are again neighbours in different rows, 14 and 15, and 100 lands in row 16.
        QTest::newRow("money 100, 97, 98") << false << QList<int>{100, 97, 98} << QList<int>{16, 14, 15};
    }
    void rollModeShowsTheRolledRowAndSpendsOne() {
        QFETCH(bool, items);
        QFETCH(QList<int>, rolls);
        QFETCH(QList<int>, rows);
        varnholt::testing::ScriptedDice dice;
        for (int roll : rolls) dice.push(static_cast<int16_t>(roll));
        // Must be in place before the dialog is created, because the constructor already makes the
        // first roll. The dice are declared earlier and so outlive this object, which refers to
        // them.
        model::ScopedDiceSource useDice(dice);
        model::Character character = OptionsCharacter(3);
        // Set by hand because no options window is opened here to copy the race's count.
        character.BackgroundOptionsLeft = 3;
        const auto table = items ? model::SpecialItemTable() : model::ExtraMoneyTable();
        std::unique_ptr<QDialog> dialog;
        if (items)
            dialog = std::make_unique<wizard::frmSpecialItems>(character, model::TableMode::Roll, nullptr);
        else
            dialog = std::make_unique<wizard::frmExtraMoney>(character, model::TableMode::Roll, nullptr);
        auto* list = Child<QListWidget>(dialog.get(), items ? "lstItems" : "lstAmounts");
        auto* box = Child<QPlainTextEdit>(dialog.get(), items ? "txtItem" : "txtAmount");
        for (qsizetype i = 0; i < rows.size(); ++i) {
            // The first pass checks the roll made on opening; each later pass presses Re-roll
            // first. Three scripted rolls thus need two clicks.
            if (i > 0) ClickButton(dialog.get(), "cmdRedo");
            const QList<QListWidgetItem*> selected = list->selectedItems();
            QCOMPARE(selected.size(), qsizetype{1});
            QCOMPARE(selected.front()->data(Qt::UserRole).toInt(), rows[i]);
            QCOMPARE(box->toPlainText(), QString::fromUtf8(table[static_cast<size_t>(rows[i])].Text));
            // Rolling again is free: the count stays at 3 until OK is pressed.
            QCOMPARE(character.BackgroundOptionsLeft, int16_t{3});
        }
        // Every scripted roll was used, so opening and each Re-roll took exactly one.
        QCOMPARE(dice.remaining(), size_t{0});
        ClickButton(dialog.get(), "cmdOK");
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        // One option is spent however many rolls were shown: 3 becomes 2.
        QCOMPARE(character.BackgroundOptionsLeft, int16_t{2});
    }

    // In roll mode the list cannot be changed, yet it is drawn in the normal colours.
    void rollModeListIsDisabledButReadable() {
        // No dice are scripted, since the check concerns the list's state and colours and holds
        // for whichever row is rolled.
        model::Character character = OptionsCharacter(1);
        wizard::frmSpecialItems items(character, model::TableMode::Roll);
        wizard::frmExtraMoney money(character, model::TableMode::Roll);
        for (QListWidget* list : {Child<QListWidget>(&items, "lstItems"), Child<QListWidget>(&money, "lstAmounts")}) {
            QVERIFY(!list->isEnabled());
            // Qt draws a disabled widget with the Disabled colour group. These three roles cover
            // plain text and the highlighted row, so they must equal the Active group for the
            // rolled row to stay readable.
            for (const QPalette::ColorRole role : {QPalette::Text, QPalette::Highlight, QPalette::HighlightedText})
                QCOMPARE(list->palette().color(QPalette::Disabled, role),
                         list->palette().color(QPalette::Active, role));
        }
    }

    void chooseModeOkWithoutARowSaysSo() {
        model::Character character = OptionsCharacter(2);
        wizard::frmBGOptions window(testing::TestCampaign(), character);
        window.show();
        WhenModalAppears("frmExtraMoney", [](QWidget* shown) { ClickButton(shown, "cmdOK"); });
        ClickButton(&window, "cmdExtraMoney(1)");
        // Comparing the whole list also shows that no second message appeared.
        QCOMPARE(ui::test_hooks::TakeShownMessages(),
                 QStringList{"You have not selected any amount. No background options will be deducted."});
        QCOMPARE(character.BackgroundOptionsLeft, int16_t{2});
    }

    // Previous from the name window and Next again: the options already spent stay spent, and
    // the special bonuses taken stay barred.
    void returningFromNameKeepsTheCount() {
        model::Character character = OptionsCharacter(3);
        {
            // The block destroys this window before the next one opens, so whatever the second one
            // shows must have come from the character.
            wizard::frmBGOptions window(testing::TestCampaign(), character);
            window.show();
            WhenModalAppears("frmSpecBonus", [](QWidget* shown) {
                Pick(shown);
                ClickButton(shown, "cmdOK");
            });
            ClickButton(&window, "cmdSpecialBonus");
            QCOMPARE(character.BackgroundOptionsLeft, int16_t{2});
        }
        {
            // As the flow opens it after the name window's Previous.
            wizard::frmBGOptions window(testing::TestCampaign(), character, nullptr,
                                        model::BackgroundEntry::BackFromName);
            // 2 and not the race's 3, because BackFromName tells the window to keep the count it
            // finds.
            QCOMPARE(Child<QLabel>(&window, "lblBGOptions")->text(), QString("2"));
            QCOMPARE(character.SpecialBonusCategories, std::vector<int16_t>{0});
        }
        // The bonus of 5 is still there and was not added a second time when the window opened
        // again.
        QCOMPARE(character.Categories[0].BonusSpec, int16_t{5});
    }

    // The whole round trip through the real name window: Next, then Previous there.
    void nameWindowRoundTripKeepsWhatWasSpent() {
        model::Character character = OptionsCharacter(3);
        // Stays empty if the returning window never appears, so the comparison with "2" also
        // proves that it did.
        QString countOnReturn;
        bool hiddenAfterNext = false;
        // The handlers are nested because frmBGOptions appears twice. The one for its return is
        // set inside the name window's handler, after the first visit has been dealt with.
        WhenModalAppears("frmBGOptions", [&](QWidget* window) {
            WhenModalAppears("frmSpecBonus", [](QWidget* shown) {
                Pick(shown);
                ClickButton(shown, "cmdOK");
            });
            ClickButton(window, "cmdSpecialBonus");
            WhenModalAppears("frmName", [&](QWidget* name) {
                WhenModalAppears("frmBGOptions", [&](QWidget* again) {
                    countOnReturn = Child<QLabel>(again, "lblBGOptions")->text();
                    // Answers yes to the question Cancel asks. That ends the wizard and lets
                    // RunGeneration() return.
                    ui::test_hooks::SetNextAnswer(true);
                    ClickButton(again, "cmdCancel");
                });
                ClickButton(name, "cmdPrevious");
            });
            ClickButton(window, "cmdNext");
            // Read once the click on Next has returned, to show that the options window was hidden
            // when the flow moved on.
            hiddenAfterNext = !window->isVisible();
        });
        wizard::RunGeneration(testing::TestCampaign(), character, nullptr, wizard::GenerationStep::BGOptions);
        QCOMPARE(countOnReturn, QString("2"));
        QCOMPARE(character.SpecialBonusCategories, std::vector<int16_t>{0});
        QCOMPARE(character.Categories[0].BonusSpec, int16_t{5});
        QVERIFY(hiddenAfterNext);
    }

    // Any other load (from the adolescence window, which rebuilds the tables) starts afresh.
    void otherLoadsStartFromTheRacesCount() {
        model::Character character = OptionsCharacter(3);
        // Leftovers from an earlier visit, a partly spent count and a barred category. Opening
        // without BackFromName must replace the first with the race's 3 and clear the second. The
        // constructor does this, so the window need not be shown.
        character.BackgroundOptionsLeft = 1;
        character.SpecialBonusCategories = {0};
        wizard::frmBGOptions window(testing::TestCampaign(), character);
        QCOMPARE(Child<QLabel>(&window, "lblBGOptions")->text(), QString("3"));
        QVERIFY(character.SpecialBonusCategories.empty());
    }

    void cancelAsksBeforeLeaving() {
        model::Character character = OptionsCharacter(3);
        wizard::frmBGOptions window(testing::TestCampaign(), character);
        window.show();
        CheckCancelAndEscAskBeforeExit(window);
        // A failed check inside the helper returns from the helper alone. Without this line the
        // test would go on and add a misleading second failure.
        if (QTest::currentTestFailed()) return;
        QCOMPARE(window.result(), int(QDialog::Rejected));
    }

private:
};

// As the test class is defined in this .cpp file, its .moc must be included below, or the
// meta-object code that Q_OBJECT declares would be missing at link time.
QTEST_MAIN(BGOptionsTest)
#include "bg_options_test.moc"
