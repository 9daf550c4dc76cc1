/*
 * Plays the character generation windows by object name, with clicks, keys and values set in their
 * widgets. QueueShortestChain queues one step for each window of the chain and adds, through
 * MinimalChoices, standing steps for dialogs that may come up repeatedly; they run later, as the
 * ModalScript meets the windows. Answers to yes/no questions are set before the click or key that
 * raises the question.
 */
#include "support/wizard_driver.h"

#include <QComboBox>
#include <QDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTest>

#include "support/modal_driver.h"
#include "ui/message_box.h"

namespace varnholt::testing {

void CheckCancelAndEscAskBeforeExit(QDialog& window) {
    ui::test_hooks::SetNextAnswer(false);
    ClickButton(&window, "cmdCancel");
    QVERIFY(window.isVisible());
    ui::test_hooks::SetNextAnswer(true);
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(!window.isVisible());
    // Compares everything recorded since the last take, so earlier messages must be taken before
    // this helper is called.
    QCOMPARE(ui::test_hooks::TakeShownMessages(),
             QStringList({"Exit character generation?", "Exit character generation?"}));
}

void SelectFirstAskedSkills(QWidget* window) {
    auto* label = Child<QLabel>(window, "lblSelection");
    auto* list = Child<QListWidget>(window, "lstSkills");
    QVERIFY(label && list);
    const QRegularExpressionMatch count = QRegularExpression("Select (\\d+) skill").match(label->text());
    QVERIFY2(count.hasMatch(), qPrintable(label->text()));
    // "Select 3 skills" over five lines selects rows 0 to 2; over two lines it stops after row 1.
    for (int row = 0; row < count.captured(1).toInt() && row < list->count(); ++row) list->item(row)->setSelected(true);
    ClickButton(window, "cmdOK");
}

ModalScript::Step AnswerInputBox(const QString& text) {
    return [text](QWidget* window) {
        auto* box = qobject_cast<QInputDialog*>(window);
        QVERIFY(box);
        box->setTextValue(text);
        box->accept();
    };
}

void MinimalChoices(ModalScript& script) {
    script.always("frmRankWeaponCats", [](QWidget* window) {
        for (char key : {'1', '2', '3', '4', '5', '6', '7'}) QTest::keyClick(window, key);
        ClickButton(window, "cmdOK");
    });
    script.always("frmSkillSelection", SelectFirstAskedSkills);
    script.always("inputBox", AnswerInputBox("Chosen"));
    script.always("frmLanguages", [](QWidget* window) {
        // The answer is set only when ranks are left, so that none waits unused for a later
        // question.
        if (Child<QLabel>(window, "lblNumRanksLeft")->text() != "0") ui::test_hooks::SetNextAnswer(true);
        ClickButton(window, "cmdOK");
    });
}

void QueueShortestChain(ModalScript& script, int race, int profession, int realm, const QString& name,
                        const ModalScript::Step& backgroundOptions) {
    // Without this, a script made with Others::End would end the progress window as unexpected.
    script.ignore("frmProgress");
    MinimalChoices(script);
    script.then("frmGeneral1", [race, profession, realm](QWidget* window) {
        for (const auto& [combo, id] :
             {std::pair{"cmbRace", race}, {"cmbProfession", profession}, {"cmbRealm", realm}}) {
            auto* list = Child<QComboBox>(window, combo);
            // Enabled is checked at each combo's turn, after the ones before it were set, so a
            // realm box that is disabled by then keeps its value. An id not in the list gives
            // index -1, which clears the choice.
            if (list->isEnabled()) list->setCurrentIndex(list->findData(id));
        }
        ClickButton(window, "cmdNext");
    });
    script.then("frmGenStats", [](QWidget* window) {
        ClickButton(window, "cmdCalculate");
        // Set after Calculate, so that it is there for Next.
        ui::test_hooks::SetNextAnswer(true);  // the pool is left as it stands
        ClickButton(window, "cmdNext");
    });
    script.then("frmAdolescence", [](QWidget* window) {
        ui::test_hooks::SetNextAnswer(true);  // the hobby ranks are left unspent
        ClickButton(window, "cmdNext");
    });
    script.then("frmBGOptions", [backgroundOptions](QWidget* window) {
        // An empty function tests false here; calling it would throw.
        if (backgroundOptions) backgroundOptions(window);
        ClickButton(window, "cmdNext");
    });
    script.then("frmName", [name](QWidget* window) {
        Child<QLineEdit>(window, "txtName")->setText(name);
        ClickButton(window, "cmdOK");
    });
}

}  // namespace varnholt::testing
