// frmLanguages offscreen: the lines, plus and minus within the limits, the "Ranks Left to
// Allocate" question, and Esc and the close request that leave the allocation alone.

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "model/adolescence_rules.h"
#include "support/list_items.h"
#include "support/modal_driver.h"
#include "support/skill_records.h"
#include "support/window_test.h"
#include "ui/message_box.h"
#include "wizard/frm_languages.h"

using namespace varnholt;
using varnholt::testing::Child;
using varnholt::testing::ClickButton;
using varnholt::testing::ItemWithData;
using varnholt::testing::WhenModalAppears;

namespace {

// Three languages: the template, Elvish at 2 ranks (limit 4) and Dwarvish at 0 (limit 1).
model::Character LanguageCharacter(int16_t ranksLeft) {
    model::Character character;
    // Skills are linked to their category through InCategory, so the category has to be in place
    // before the loop.
    character.Categories = {{.IDSkillCat = 7, .ProgSkill = testing::kSkillProgression}};
    for (const char* qualifier : {"", "Elvish", "Dwarvish"})
        character.Skills.push_back(
            testing::InCategory({.IDSkill = 68, .Name = "Language", .Qualifier = qualifier}, character.Categories[0]));
    character.Skills[1].RanksCurrent = 2;
    character.Skills[1].BonusRank = 6;
    // Each pair is an index into Skills and the highest rank allowed: skill 1, Elvish, up to 4 and
    // skill 2, Dwarvish, up to 1. Skill 0, the template, has no pair and so gets no line in the
    // window.
    character.LanguageChoices = {{1, 4}, {2, 1}};
    character.LanguageRanksLeft = ranksLeft;
    return character;
}

}  // namespace

// The window keeps the allocation to itself until OK, so the tests compare its labels and lines
// with the character's own ranks to see when something is written.
class LanguagesTest : public varnholt::testing::WindowTest {
    Q_OBJECT

private slots:

    void showsTheLanguagesSortedWithTheirColumns() {
        model::Character character = LanguageCharacter(3);
        wizard::frmLanguages window(character);
        window.show();
        QCOMPARE(Child<QLabel>(&window, "Label2")->text(),
                 QString("Language") + QString(48, ' ') + "Ranks" + QString(4, ' ') + "Maximum");
        auto* list = Child<QListWidget>(&window, "lstLanguages");
        QCOMPARE(list->count(), 2);
        // Dwarvish comes first by name although it is second in the fixture. The number stored
        // with a line is the position in LanguageChoices, not in Skills: Dwarvish has 1 here,
        // while its skill is at index 2.
        QCOMPARE(list->item(0)->text(), QString::fromStdString(model::LanguageLine("Dwarvish", 0, 1)));
        QCOMPARE(list->item(0)->data(Qt::UserRole).toInt(), 1);
        // This line is spelled out rather than built with LanguageLine, so that a change in the
        // column widths is noticed: 6 letters and 22 blanks put the ranks at position 28, and 6
        // more blanks precede the maximum.
        QCOMPARE(list->item(1)->text(), QString("Elvish") + QString(22, ' ') + "2" + QString(6, ' ') + "4");
        QCOMPARE(Child<QLabel>(&window, "lblNumRanksLeft")->text(), QString("3"));
        QVERIFY(Child<QPushButton>(&window, "cmdOK")->isDefault());
    }

    void plusAndMinusStayWithinTheLimits() {
        model::Character character = LanguageCharacter(3);
        wizard::frmLanguages window(character);
        window.show();
        auto* list = Child<QListWidget>(&window, "lstLanguages");
        auto* left = Child<QLabel>(&window, "lblNumRanksLeft");

        ClickButton(&window, "cmdLangUp");
        QCOMPARE(left->text(), QString("3"));  // no line selected

        QListWidgetItem* elvish = ItemWithData(list, 0);
        list->setCurrentItem(elvish);
        // Elvish opens with 2 ranks, and these cannot be given back. Minus must leave the count at
        // 3 instead of raising it to 4.
        ClickButton(&window, "cmdLangDown");
        QCOMPARE(left->text(), QString("3"));  // not below the opening ranks
        // Of the three clicks two take effect: 2 ranks become 4, the limit, and the count falls
        // from 3 to 1. The third changes nothing. The minus further down gives one rank back, for
        // 3 ranks and a count of 2.
        for (int i = 0; i < 3; ++i) ClickButton(&window, "cmdLangUp");
        QCOMPARE(left->text(), QString("1"));  // stopped at the limit 4
        // The line is changed in place: the item pointer taken earlier must remain valid, current
        // and selected, so that the player can go on clicking without choosing the line again.
        QCOMPARE(list->currentItem(), elvish);
        QVERIFY(elvish->isSelected());
        QCOMPARE(elvish->text(), QString::fromStdString(model::LanguageLine("Elvish", 4, 4)));
        ClickButton(&window, "cmdLangDown");
        QCOMPARE(left->text(), QString("2"));
        QCOMPARE(character.Skills[1].RanksCurrent, 2);  // nothing written before OK

        ui::test_hooks::SetNextAnswer(true);
        ClickButton(&window, "cmdOK");
        QVERIFY(!window.isVisible());
        QCOMPARE(ui::test_hooks::TakeShownMessages(), QStringList({"You still have ranks left. Continue?"}));
        QCOMPARE(character.Skills[1].RanksCurrent, 3);
        // The bonus follows the ranks when OK writes them: 6 at 2 ranks becomes 9 at 3.
        QCOMPARE(character.Skills[1].BonusRank, 9);
        // The character's own count keeps its opening value of 3, although the window showed 2.
        QCOMPARE(character.LanguageRanksLeft, 3);
    }

    // One rank goes to Dwarvish and four stay unspent, so OK asks. After a no the line keeps the
    // new rank, but the character must still have 0.
    void answeringNoKeepsTheWindowOpen() {
        model::Character character = LanguageCharacter(5);
        wizard::frmLanguages window(character);
        window.show();
        auto* list = Child<QListWidget>(&window, "lstLanguages");
        list->setCurrentItem(ItemWithData(list, 1));
        ClickButton(&window, "cmdLangUp");
        const QString before = ItemWithData(list, 1)->text();
        ui::test_hooks::SetNextAnswer(false);
        ClickButton(&window, "cmdOK");
        QVERIFY(window.isVisible());
        QCOMPARE(ItemWithData(list, 1)->text(), before);
        QCOMPARE(character.Skills[2].RanksCurrent, 0);
    }

    void allRanksSpentClosesWithoutAsking() {
        // With a single rank to spend, one click brings the count to 0 and OK has nothing to ask.
        // No answer is set for that reason.
        model::Character character = LanguageCharacter(1);
        wizard::frmLanguages window(character);
        window.show();
        auto* list = Child<QListWidget>(&window, "lstLanguages");
        list->setCurrentItem(ItemWithData(list, 1));
        ClickButton(&window, "cmdLangUp");
        QTest::keyClick(&window, Qt::Key_Return);  // OK is the default button
        QVERIFY(!window.isVisible());
        QVERIFY(ui::test_hooks::TakeShownMessages().isEmpty());
        QCOMPARE(character.Skills[2].RanksCurrent, 1);
    }

    // The window has no Cancel: Esc and the close request (Alt+F4) leave it open with the
    // allocation as it stands, and OK still writes it. From Extra Languages the option is spent
    // before the window opens, so closing it would lose both the ranks and the option.
    void escapeAndCloseRequestKeepTheAllocation() {
        model::Character character = LanguageCharacter(3);
        bool stayedOpen = false;
        QString line;
        // Registered before ShowLanguages, which returns only after the window has closed. The
        // results are kept in locals and checked after it.
        WhenModalAppears("frmLanguages", [&](QWidget* window) {
            auto* list = Child<QListWidget>(window, "lstLanguages");
            list->setCurrentItem(ItemWithData(list, 0));
            ClickButton(window, "cmdLangUp");
            QTest::keyClick(window, Qt::Key_Escape);
            window->close();
            stayedOpen = window->isVisible();
            line = ItemWithData(list, 0)->text();
            ui::test_hooks::SetNextAnswer(true);  // two ranks left
            // OK is clicked only if the window is still there. If it had closed, the test should
            // fail at the check of stayedOpen below and not on a click into a closed window.
            if (stayedOpen) ClickButton(window, "cmdOK");
        });
        wizard::ShowLanguages(character);
        QVERIFY(stayedOpen);
        QCOMPARE(line, QString::fromStdString(model::LanguageLine("Elvish", 3, 4)));
        QCOMPARE(character.Skills[1].RanksCurrent, 3);
        QCOMPARE(ui::test_hooks::TakeShownMessages(), QStringList({"You still have ranks left. Continue?"}));
    }
};

QTEST_MAIN(LanguagesTest)
#include "languages_test.moc"
