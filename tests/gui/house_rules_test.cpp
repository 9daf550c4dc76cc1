// The house rules from the roster, offscreen: a broken set refused with its place named, the
// example set applied, a character of its new profession and culture generated and levelled
// with its new package, the removal refused while that character is saved, and the shipped
// rules back once it is deleted.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "app/frm_main.h"
#include "support/modal_driver.h"
#include "support/saved_character.h"
#include "support/test_database.h"
#include "support/window_test.h"
#include "support/wizard_driver.h"
#include "ui/file_dialog.h"
#include "ui/message_box.h"
#include "view/frm_view.h"

using namespace varnholt;
using varnholt::testing::Child;
using varnholt::testing::ClickButton;
using varnholt::testing::ModalScript;

namespace {

// VARNHOLT_DATA_DIR must be defined by the build as a string literal, since it is joined to the
// rest of the path at compile time.
const QString kExample = QStringLiteral(VARNHOLT_DATA_DIR "/house_rules/marchlands");

// A copy of the example set whose first new skill names a category that does not exist.
QString BrokenCopy(const QString& folder) {
    // The folder has to exist before the copying, as QFile::copy creates none. It does not
    // overwrite either, so the folder passed in should be a new one.
    QDir().mkpath(folder);
    for (const QString& name : QDir(kExample).entryList(QDir::Files))
        QFile::copy(kExample + "/" + name, folder + "/" + name);
    QFile skills(folder + "/Skills.txt");
    skills.open(QIODevice::ReadOnly);
    QString text = QString::fromUtf8(skills.readAll());
    skills.close();
    text.replace("203     | 26 ", "203     | 99 ");
    // QFile::copy takes over the permissions of the source, so a copy of a read-only file might
    // refuse to be written. Removing it and creating it anew does not carry them over.
    skills.remove();
    skills.open(QIODevice::WriteOnly);
    skills.write(text.toUtf8());
    return folder;
}

}  // namespace

class HouseRulesTest : public varnholt::testing::WindowTest {
    Q_OBJECT

private slots:
    // Qt Test calls init before each test function. This one hides the init of the base class,
    // which therefore has to be called explicitly, and first.
    void init() {
        WindowTest::init();
        useShippedRules();
    }

    // The roster reads its list again after the window closes: the character marked before
    // stays marked and selected, so Delete does not reach another.
    void theRosterKeepsItsMarkedCharacter() {
        const model::StatArray temp = {90, 75, 53, 62, 48, 55, 60, 45, 70, 65};
        const model::StatArray pot = {95, 90, 80, 85, 90, 70, 75, 80, 88, 85};
        // Two characters are needed: with Berit marked in the second row, a roster that fell back
        // to its first row would show Aldric.
        for (const char* name : {"Aldric", "Berit"})
            testing::SaveNew(testing::GenerateCharacter(name, 1, 11, 0, temp, pot));
        model::Character character;
        app::frmMain roster(testing::OpenCampaign(), character);
        auto* list = Child<QListView>(&roster, "lstCharacters");
        list->setCurrentIndex(list->model()->index(1, 0));
        QCOMPARE(list->currentIndex().data().toString(), QString("Berit"));
        {
            ModalScript script;
            // The step is queued before the click, because the click does not return until the
            // dialog has been closed.
            script.then("HouseRulesDialog", [](QWidget* window) { ClickButton(window, "cmdClose"); });
            ClickButton(&roster, "cmdHouseRules");
            QVERIFY2(script.faults().isEmpty(), qPrintable(script.faults()));
        }
        QCOMPARE(list->currentIndex().data().toString(), QString("Berit"));
        // Qt keeps the current index and the selection separately, so both are compared. Exactly
        // one row may be selected, and it must be the current one.
        QCOMPARE(list->selectionModel()->selectedIndexes(), QModelIndexList{list->currentIndex()});
    }

    // The parts build on one another: the set must be applied before the character can be
    // generated, and the character must be saved before a removal can be refused. They cannot be
    // reordered or run alone.
    void fromTheRosterToACharacterOfTheHouseRulesAndBack() {
        const QString broken = BrokenCopy(filePath("broken"));
        model::Character character;
        app::frmMain roster(testing::OpenCampaign(), character);
        roster.show();
        auto* lblRules = Child<QLabel>(&roster, "lblRules");
        QVERIFY2(lblRules->text().startsWith("Rules in force: Shipped rules of Varnholt "),
                 qPrintable(lblRules->text()));
        QVERIFY(!lblRules->text().contains("house"));

        QString problems, inForce;
        // Each flag starts with the opposite of what is expected, so a script that never reached
        // the dialog would fail the checks below instead of passing by default.
        bool removeWithoutHouseRules = true, removeWithHouseRules = false, problemsInFocus = false;
        {
            ModalScript script;
            script.then("HouseRulesDialog", [&](QWidget* window) {
                removeWithoutHouseRules = Child<QPushButton>(window, "cmdRemove")->isEnabled();
                // The folder for the next Apply is set before each click. The problems and the
                // focus are read between the two clicks, while the dialog still shows the refusal.
                ui::test_hooks::SetNextFolder(broken);
                ClickButton(window, "cmdApply");
                problems = Child<QPlainTextEdit>(window, "txtProblems")->toPlainText();
                problemsInFocus = window->focusWidget() == Child<QPlainTextEdit>(window, "txtProblems");
                ui::test_hooks::SetNextFolder(kExample);
                ClickButton(window, "cmdApply");
                inForce = Child<QLabel>(window, "lblRulesInForce")->text();
                removeWithHouseRules = Child<QPushButton>(window, "cmdRemove")->isEnabled();
                ClickButton(window, "cmdClose");
            });
            ClickButton(&roster, "cmdHouseRules");
            QVERIFY2(script.faults().isEmpty(), qPrintable(script.faults()));
        }
        QVERIFY2(problems.contains("Skills.txt, line 3, column Skill_Category: 99 names no row of Skill_Categories"),
                 qPrintable(problems));
        QVERIFY2(inForce.endsWith("with the house rules Marchlands 1.0"), qPrintable(inForce));
        // The roster must have refreshed its own label after the dialog closed, to the same text
        // the dialog showed.
        QCOMPARE(lblRules->text(), inForce);
        QVERIFY(problemsInFocus);  // a refusal has no message box: the screen reader reads the problems
        QVERIFY(!removeWithoutHouseRules);
        QVERIFY(removeWithHouseRules);
        ui::test_hooks::TakeShownMessages();

        // A Marchwarden of the Saltmarsh Fenfolk, through the whole chain.
        {
            ModalScript script;
            // 9 is the race and 15 the profession, the IDs the stored character is checked for
            // below.
            testing::QueueShortestChain(script, 9, 15, 2, "Fen Warden");
            ClickButton(&roster, "cmdGenerate");
            QVERIFY2(script.faults().isEmpty(), qPrintable(script.faults()));
        }
        const int32_t warden = testing::StoredCharacterId("Fen Warden");
        QVERIFY(warden > 0);
        const model::Character stored = testing::LoadSaved(warden);
        QCOMPARE(stored.Profession.IDProfession, 15);
        QCOMPARE(stored.Race.IDRace, 9);

        // A level with the new Causeway Watch, whose ranks go to the new skills.
        {
            model::Character loaded = testing::LoadSaved(warden);
            // Adds up the ranks over each record with this skill ID, so it does not matter whether
            // the skill is held in one record or several. A skill the character lacks counts as 0.
            const auto ranks = [](const model::Character& c, int32_t idSkill) {
                int total = 0;
                for (const model::Skill& skill : c.Skills)
                    if (skill.IDSkill == idSkill) total += skill.RanksCurrent;
                return total;
            };
            // Taken before the window opens, because the window works on the same character and
            // the purchase changes it.
            const int marshLore = ranks(loaded, 203);
            view::frmView window(testing::TestCampaign(), loaded);
            window.show();
            ClickButton(&window, "cmdUpdate");
            ModalScript script;
            script.then("frmTrainingPackage", [](QWidget* dialog) {
                auto* list = Child<QListWidget>(dialog, "lstPackages");
                // The package is looked up by its ID, 18, as its row depends on what else is
                // offered. Return then confirms the current row.
                for (int row = 0; row < list->count(); ++row)
                    if (list->item(row)->data(Qt::UserRole).toInt() == 18) list->setCurrentRow(row);
                QTest::keyClick(dialog, Qt::Key_Return);
            });
            // The windows for the benefits are queued in the order in which they are expected
            // after the purchase.
            for (const char* benefit : {"frmTPExtraMoney", "frmTPStatGains", "frmTPSpecial"})
                script.then(benefit, [](QWidget* dialog) { ClickButton(dialog, "cmdOK"); });
            ClickButton(&window, "cmdBuyTP");
            QVERIFY2(script.faults().isEmpty(), qPrintable(script.faults()));
            ClickButton(&window, "cmdSave");
            // The character is read from the database again, so the level and the two added ranks
            // of skill 203 are checked as saved, not as held by the window.
            const model::Character levelled = testing::LoadSaved(warden);
            QCOMPARE(int(levelled.Level), 1);
            QCOMPARE(ranks(levelled, 203), marshLore + 2);
            ui::test_hooks::TakeShownMessages();
        }

        // Removal is refused while the Fen Warden is saved, and done once it is deleted.
        QStringList refusals;
        QString afterRemoval;
        // The same steps serve both passes. The refusals collect one entry per pass, while
        // afterRemoval is overwritten, which is why the first pass checks it inside the loop and
        // the second after it.
        const auto remove = [&](QWidget* window) {
            // The answer has to be in place before the click, since a question would come up while
            // the click is still running.
            ui::test_hooks::SetNextAnswer(true);
            ClickButton(window, "cmdRemove");
            refusals << Child<QPlainTextEdit>(window, "txtProblems")->toPlainText();
            afterRemoval = Child<QLabel>(window, "lblRulesInForce")->text();
            ClickButton(window, "cmdClose");
        };
        for (int pass = 0; pass < 2; ++pass) {
            // The character is deleted between the two attempts and nothing else changes, so the
            // different outcome can only be due to it.
            if (pass == 1) testing::DeleteSaved(warden);
            ModalScript script;
            script.then("HouseRulesDialog", remove);
            ClickButton(&roster, "cmdHouseRules");
            QVERIFY2(script.faults().isEmpty(), qPrintable(script.faults()));
            if (pass == 0) QVERIFY(afterRemoval.contains("Marchlands"));
        }
        QVERIFY2(refusals.value(0).contains("the saved character \"Fen Warden\" uses Professions row IDProfession=15"),
                 qPrintable(refusals.value(0)));
        // An empty problem text alone would not prove the removal, as value also gives an empty
        // string for a missing entry. The labels of the dialog and of the roster confirm it.
        QVERIFY(refusals.value(1).isEmpty());
        QVERIFY(!afterRemoval.contains("house"));
        QVERIFY(!lblRules->text().contains("house"));
    }
};

QTEST_MAIN(HouseRulesTest)
#include "house_rules_test.moc"
