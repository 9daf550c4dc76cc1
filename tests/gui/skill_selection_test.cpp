// frmSkillSelection offscreen: the sorted list with item data, refusals of too few and too
// many selections, no way out but a valid OK, and the short list that must not lock the player in.

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "support/modal_driver.h"
#include "support/window_test.h"
#include "ui/message_box.h"
#include "wizard/catalogue_dialogs.h"
#include "wizard/frm_skill_selection.h"

using namespace varnholt;

namespace {

// Drives the dialog with real mouse clicks on its list lines and checks what it refuses, accepts
// and returns. Group makes a character with a fixed skill list and a pending choice,
// model::SkillChoice is built from that character, and the dialog from the choice. The digit in
// the modifier is the number of skills asked for, so "C2F" asks for two. The character and the
// choice are declared before the dialog and so outlive it. Prompts are recorded by the test hooks
// and taken after each OK, which keeps one click's messages apart from the next.
model::Character Group(const std::string& modifier, std::vector<int32_t> ids, int16_t type = 0) {
    model::Character character;
    // Crafting is entered twice under ID 2, so a group containing 2 offers two lines with the same
    // text and data.
    const std::pair<int32_t, const char*> entries[] = {
        {1, "riding"}, {2, "Crafting"}, {3, "Climbing"}, {2, "Crafting"}, {4, "Acrobatics"}};
    for (const auto& [id, name] : entries) character.Skills.push_back({.IDSkill = id, .Name = name});
    character.ChoiceSkills = std::move(ids);
    character.ChoiceModifier = modifier;
    character.ChoiceType = type;
    character.ChoiceByRace = false;
    return character;
}

// Toggles the first line not yet selected that carries this item data.
void ClickLine(QListWidget* list, int32_t id) {
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem* line = list->item(row);
        // Skipping selected lines keeps a call from deselecting one, and lets a second call with
        // the same ID reach the next duplicate.
        if (line->data(Qt::UserRole).toInt() == id && !line->isSelected()) {
            // Item views take mouse input on their viewport, and visualItemRect uses the
            // viewport's coordinates, so the click lands on the line as a player's would.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(line).center());
            return;
        }
    }
    QFAIL("no unselected line with that item data");
}

}  // namespace

class SkillSelectionTest : public varnholt::testing::WindowTest {
    Q_OBJECT

private slots:
    void showsTheGroupSortedWithItsInstruction() {
        // Type 1 gives the Everyman wording; the default 0 gives Occupational, as the short list
        // test shows.
        const model::Character character = Group("C2F", {1, 2, 3}, 1);
        const model::SkillChoice choice(character);
        wizard::frmSkillSelection dialog(choice);
        dialog.show();
        QCOMPARE(testing::Child<QLabel>(&dialog, "lblSelection")->text(),
                 QString("Select 2 skill(s) to be Everyman based on your profession."));
        auto* list = testing::Child<QListWidget>(&dialog, "lstSkills");
        QStringList names;
        QList<int> ids;
        for (int row = 0; row < list->count(); ++row) {
            names << list->item(row)->text();
            ids << list->item(row)->data(Qt::UserRole).toInt();
        }
        // Three IDs give four lines because of the doubled Crafting. The IDs below must follow the
        // same order, which shows that text and item data stay together through the sort.
        QCOMPARE(names, (QStringList{"Climbing", "Crafting", "Crafting", "riding"}));
        QCOMPARE(ids, (QList<int>{3, 2, 2, 1}));
    }

    void refusesUntilTheRightNumberIsSelected() {
        const model::Character character = Group("C2F", {1, 2, 3});
        const model::SkillChoice choice(character);
        wizard::frmSkillSelection dialog(choice);
        dialog.show();
        auto* list = testing::Child<QListWidget>(&dialog, "lstSkills");

        // The rows are Climbing, Crafting, Crafting, riding. This selects riding, one line where
        // two are needed.
        ClickLine(list, 1);
        testing::ClickButton(&dialog, "cmdOK");
        QCOMPARE(ui::test_hooks::TakeShownMessages(), QStringList{"You must select 2 skill(s)."});
        QVERIFY(dialog.isVisible());

        ClickLine(list, 3);
        // Takes the first Crafting line, making three selected with riding and Climbing.
        ClickLine(list, 2);
        testing::ClickButton(&dialog, "cmdOK");
        QCOMPARE(ui::test_hooks::TakeShownMessages(), QStringList{"You may only select 2 skill(s)."});
        QVERIFY(dialog.isVisible());
        // Esc does not leave either.
        QTest::keyClick(list, Qt::Key_Escape);
        QVERIFY(dialog.isVisible());

        // Clicking a selected line again deselects it; then OK is accepted.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        testing::ClickButton(&dialog, "cmdOK");
        // The earlier messages have been taken already, so an empty list means this last OK raised
        // none.
        QVERIFY(ui::test_hooks::TakeShownMessages().isEmpty());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // Row 0, Climbing, was deselected, leaving Crafting and riding. The result follows the
        // list order, 2 then 1, although riding was clicked first.
        QCOMPARE(dialog.selectedIds(), (std::vector<int32_t>{2, 1}));
    }

    void doubleClickActsAsOK() {
        const model::Character character = Group("C1F", {4, 3});
        const model::SkillChoice choice(character);
        wizard::frmSkillSelection dialog(choice);
        dialog.show();
        auto* list = testing::Child<QListWidget>(&dialog, "lstSkills");
        // A double-click is a press (toggling the line) followed by the double-click itself.
        const auto doubleClick = [list](int row) {
            const QPoint centre = list->visualItemRect(list->item(row)).center();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
        };
        // Selects Acrobatics, which sorts to row 0; Climbing is row 1.
        ClickLine(list, 4);
        doubleClick(1);  // two selected: refused like OK
        QCOMPARE(ui::test_hooks::TakeShownMessages(), QStringList{"You may only select 1 skill(s)."});
        QVERIFY(dialog.isVisible());
        // Both lines are cleared first because a double-click also toggles its line: on a selected
        // row 0 it would deselect Acrobatics and leave nothing to accept.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
        doubleClick(0);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.selectedIds(), (std::vector<int32_t>{4}));
    }

    void shortListIsAcceptedWhenEveryLineIsSelected() {
        // Three asked for, two lines offered: both lines are the whole choice.
        const model::Character character = Group("C3F", {3, 4});
        const model::SkillChoice choice(character);
        wizard::frmSkillSelection dialog(choice);
        dialog.show();
        QCOMPARE(testing::Child<QLabel>(&dialog, "lblSelection")->text(),
                 QString("Select 2 skill(s) to be Occupational based on your profession."));
        auto* list = testing::Child<QListWidget>(&dialog, "lstSkills");
        ClickLine(list, 3);
        testing::ClickButton(&dialog, "cmdOK");
        // The number asked for is lowered from 3 to the 2 lines on offer, and one line is still
        // too few.
        QCOMPARE(ui::test_hooks::TakeShownMessages(), QStringList{"You must select 2 skill(s)."});
        ClickLine(list, 4);
        testing::ClickButton(&dialog, "cmdOK");
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void shownModallyThroughTheCataloguePrompts() {
        const model::Character character = Group("C1F", {2});
        const model::SkillChoice choice(character);
        wizard::CatalogueDialogs dialogs;
        // Must be set before selectSkills, which blocks until the dialog closes.
        testing::WhenModalAppears("frmSkillSelection", [](QWidget* window) {
            auto* list = testing::Child<QListWidget>(window, "lstSkills");
            ClickLine(list, 2);
            testing::ClickButton(window, "cmdOK");
        });
        // Two Crafting lines are offered and one is clicked, so the ID comes back once.
        QCOMPARE(dialogs.prompts().skillSelection.selectSkills(choice), (std::vector<int32_t>{2}));
    }
};

QTEST_MAIN(SkillSelectionTest)
#include "skill_selection_test.moc"
