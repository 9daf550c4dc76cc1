// The special bonus dialog, offscreen, over a small character.
#include <QAccessible>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "support/list_items.h"
#include "support/modal_driver.h"
#include "support/window_test.h"
#include "ui/message_box.h"
#include "wizard/frm_spec_bonus.h"

using namespace varnholt;
using varnholt::testing::Child;
using varnholt::testing::ClickButton;
using varnholt::testing::ItemWithData;
using varnholt::testing::ListTexts;
using varnholt::testing::WhenModalAppears;

namespace {

// Positions in these two vectors matter: the dialog's lines carry them as data, and the special
// bonus lists record them. Reordering an entry breaks the numbers passed to ItemWithData and the
// expected lists.
model::Character BonusCharacter() {
    model::Character character;
    character.Categories = {
        {.Group = "Weapon", .Category = "1-H Edged", .ProgCategory = {-15, 2, 1, 0.5f, 0}},  // 0
        {.Group = "Body Development", .Category = "-", .ProgCategory = {0, 0, 0, 0, 0}},     // 1: not listed
        {.Group = "Awareness", .Category = "-", .ProgCategory = {-15, 2, 1, 0.5f, 0}},       // 2
    };
    // A real qualifier is shown in brackets, as in "Language (Westron)", but "Not Multiple" is not
    // shown, so entry 2 reads just "Climbing".
    character.Skills = {
        {.Name = "Language", .Qualifier = "", .ProgSkill = {-15, 3, 2, 1, 0.5f}},         // 0: template, not listed
        {.Name = "Language", .Qualifier = "Westron", .ProgSkill = {-15, 3, 2, 1, 0.5f}},  // 1
        {.Name = "Climbing", .Qualifier = "Not Multiple", .ProgSkill = {-30, 5, 3, 1.5f, 0.5f}},  // 2
    };
    return character;
}

}  // namespace

// The dialog works on the character it is given: OK writes the bonus to the chosen entry and adds
// its index to the list of those taken this visit. The tests therefore check the character after
// the dialog has finished.
class SpecBonusTest : public varnholt::testing::WindowTest {
    Q_OBJECT

private slots:
    // Finding lists only the lines that contain the text (a screen reader counts those alone);
    // the focus line is on one of them (so its focus mark stays visible) without taking it, and
    // Down then takes it, also where it is the only line.
    void findListsOnlyWhatItFinds() {
        model::Character character = BonusCharacter();
        wizard::frmSpecBonus dialog(character);
        dialog.show();
        auto* list = Child<QListWidget>(&dialog, "lstSkills");
        QVERIFY(list->count() > 1);
        // NoUpdate moves the focus line without selecting it. Row 0 is Awareness, which the find
        // text then drops, so the focus has to move to a line that is still listed.
        list->setCurrentRow(0, QItemSelectionModel::NoUpdate);
        // Typed in lower case, yet it has to match "1-H Edged": finding ignores case.
        QTest::keyClicks(Child<QLineEdit>(&dialog, "txtFind"), "edged");
        QCOMPARE(ListTexts(list), QStringList{QString::fromUtf8("Weapon \u00B7 1-H Edged")});
        QCOMPARE(QAccessible::queryAccessibleInterface(list)->childCount(), 1);
        QCOMPARE(list->currentRow(), 0);
        QVERIFY(list->selectedItems().isEmpty());
        // OK follows the selection, not the focus line, so a line that merely has the focus cannot
        // be accepted.
        QVERIFY(!Child<QPushButton>(&dialog, "cmdOK")->isEnabled());
        // The focus is already on the only line, so there is no row below to move to. The key must
        // select the line it stands on, or the keyboard could not take a single match.
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->selectedItems().size(), 1);
        QVERIFY(Child<QPushButton>(&dialog, "cmdOK")->isEnabled());
        // Clearing the find lists every line again, the one taken still selected.
        Child<QLineEdit>(&dialog, "txtFind")->clear();
        QVERIFY(list->count() > 1);
        QCOMPARE(list->selectedItems().size(), 1);
        QCOMPARE(list->selectedItems().front()->text(), QString::fromUtf8("Weapon \u00B7 1-H Edged"));
        dialog.reject();
    }

    void aCategoryTakenThisVisitIsRefusedAndAnotherTakesFive() {
        model::Character character = BonusCharacter();
        // Index 0 is the 1-H Edged category, marked as already taken before the dialog opens.
        character.SpecialBonusCategories = {0};
        wizard::frmSpecBonus dialog(character);
        dialog.show();
        auto* list = Child<QListWidget>(&dialog, "lstSkills");
        auto* ok = Child<QPushButton>(&dialog, "cmdOK");
        QCOMPARE(ListTexts(list), (QStringList{"Awareness", QString::fromUtf8("Weapon \u00B7 1-H Edged")}));
        QVERIFY(!ok->isEnabled());

        // Lines are sorted by text, so index 0 stands in row 1 and is looked up by its data.
        // Making it current also selects it, and the refusal comes at that moment, before OK is
        // pressed.
        list->setCurrentItem(ItemWithData(list, 0));
        QCOMPARE(ui::test_hooks::TakeShownMessages(), QStringList{"You've already taken a bonus for that category."});
        QVERIFY(!ok->isEnabled());
        list->setCurrentItem(ItemWithData(list, 2));
        QVERIFY(ok->isEnabled());
        ClickButton(&dialog, "cmdOK");
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(character.Categories[2].BonusSpec, int16_t{5});
        // The new index is added after the one already there, which stays.
        QCOMPARE(character.SpecialBonusCategories, (std::vector<int16_t>{0, 2}));
    }

    void skillsListNamedEntriesAndTakeTen() {
        model::Character character = BonusCharacter();
        character.SpecialBonusSkills = {2};
        // Index 1 is also the Westron entry among the skills. If the dialog looked in the wrong
        // list, that skill would be refused below.
        character.SpecialBonusCategories = {1};  // the category list does not bar skills
        wizard::frmSpecBonus dialog(character);
        dialog.show();
        auto* list = Child<QListWidget>(&dialog, "lstSkills");
        // Switches the list from categories to skills, so the same data numbers now mean positions
        // in Skills.
        Child<QRadioButton>(&dialog, "optBonus(1)")->click();
        QCOMPARE(ListTexts(list), (QStringList{"Climbing", "Language (Westron)"}));
        list->setCurrentItem(ItemWithData(list, 2));
        QCOMPARE(ui::test_hooks::TakeShownMessages(), QStringList{"You've already taken a bonus for that skill."});
        list->setCurrentItem(ItemWithData(list, 1));
        ClickButton(&dialog, "cmdOK");
        QCOMPARE(character.Skills[1].BonusSpec, int16_t{10});
        // Indexes stay in the order they were taken, 2 before 1, and are not sorted.
        QCOMPARE(character.SpecialBonusSkills, (std::vector<int16_t>{2, 1}));
    }

    void okWithNoLineDoesNothingAndCancelChangesNothing() {
        model::Character character = BonusCharacter();
        bool stayedOpen = false;
        WhenModalAppears("frmSpecBonus", [&](QWidget* dialog) {
            auto* list = Child<QListWidget>(dialog, "lstSkills");
            // Selecting a category first enables OK. Switching to skills then refills the list and
            // leaves nothing selected, which is how OK can be pressed with no line.
            list->setCurrentItem(ItemWithData(list, 0));
            Child<QRadioButton>(dialog, "optBonus(1)")->click();  // refilled: no line, OK still enabled
            ClickButton(dialog, "cmdOK");
            stayedOpen = dialog->isVisible();
            ClickButton(dialog, "cmdCancel");
        });
        // Returns once the handler has cancelled the dialog, so what happened inside is kept in
        // stayedOpen and checked here. A cancelled dialog gives false.
        QVERIFY(!wizard::ShowSpecBonus(character));
        QVERIFY(stayedOpen);
        QVERIFY(character.SpecialBonusCategories.empty());
        QVERIFY(character.SpecialBonusSkills.empty());
        for (const auto& category : character.Categories) QCOMPARE(category.BonusSpec, int16_t{0});
        for (const auto& skill : character.Skills) QCOMPARE(skill.BonusSpec, int16_t{0});
    }
};

QTEST_MAIN(SpecBonusTest)
#include "spec_bonus_test.moc"
