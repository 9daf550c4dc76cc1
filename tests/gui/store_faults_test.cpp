// What the player sees when the database file fails under the roster and the character window:
// a message naming the file and what happened, the program still running, the saved characters
// unchanged. Offscreen, over the shipped rules, with the file opened through a faulty VFS.
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QTest>

#include "app/frm_main.h"
#include "db/faulty_vfs.h"
#include "support/modal_driver.h"
#include "support/saved_character.h"
#include "support/store_fixture.h"
#include "support/test_database.h"
#include "support/window_test.h"
#include "ui/message_box.h"

using namespace varnholt;
using varnholt::testing::ClickButton;

namespace {

const model::StatArray kTemp = {90, 75, 53, 62, 48, 55, 60, 45, 70, 65};
const model::StatArray kPot = {95, 90, 80, 85, 90, 70, 75, 80, 88, 85};

QListView* List(app::frmMain& roster) { return varnholt::testing::Child<QListView>(&roster, "lstCharacters"); }

void SelectRow(app::frmMain& roster, int row) {
    QListView* list = List(roster);
    list->selectionModel()->select(list->model()->index(row, 0), QItemSelectionModel::ClearAndSelect);
}

}  // namespace

class StoreFaultsTest : public varnholt::testing::WindowTest {
    Q_OBJECT

private slots:
    void initTestCase() {
        path_ = useShippedRules();
        id_ = varnholt::testing::SaveNew(varnholt::testing::GenerateCharacter("Aldric", 1, 11, 0, kTemp, kPot));
        baseline_ = varnholt::testing::DumpCharacterTables(path_);
    }
    void cleanup() {
        varnholt::testing::SetFaultPlan({});
        QVERIFY2(varnholt::testing::DumpCharacterTables(path_) == baseline_, "the saved characters changed");
    }

    void faultsAreNamedAndChangeNothing_data() {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<int>("failingWrite");
        QTest::addColumn<QString>("words");
        QTest::newRow("read-only file") << true << 0 << "is read-only: your changes were not saved";
        QTest::newRow("disk error in the middle") << false << 3 << "the disk reported an error: nothing was changed";
    }

    // Delete from the roster, and Save in the character window, fail with a message naming the
    // file; the roster still lists the character and the character window stays open.
    void faultsAreNamedAndChangeNothing() {
        QFETCH(bool, readOnly);
        QFETCH(int, failingWrite);
        QFETCH(QString, words);
        const varnholt::testing::FaultPlan plan{
            failingWrite ? varnholt::testing::FaultKind::Write : varnholt::testing::FaultKind::None, failingWrite,
            false, readOnly};
        const SwitchedDatabase faulty(varnholt::testing::FaultyVfsUri(path_));
        // The file is read-only, or its disk fails, from the moment the campaign opens it.
        varnholt::testing::SetFaultPlan(plan);
        model::Character character;
        app::frmMain roster(testing::OpenCampaign(), character);
        roster.show();
        QVERIFY2(ui::test_hooks::TakeShownMessages().isEmpty(), "the roster could not be read");
        QCOMPARE(List(roster)->model()->rowCount(), 1);

        SelectRow(roster, 0);
        varnholt::testing::SetFaultPlan(plan);
        ui::test_hooks::SetNextAnswer(true);
        ClickButton(&roster, "cmdDelete");
        QStringList shown = ui::test_hooks::TakeShownMessages();
        QCOMPARE(shown.size(), 2);  // the question, then the failure
        QVERIFY2(shown[1].startsWith("The character Aldric could not be deleted.\n\n"), qPrintable(shown[1]));
        QVERIFY2(shown[1].contains(QString::fromStdString(path_)) && shown[1].contains(words), qPrintable(shown[1]));
        QCOMPARE(List(roster)->model()->rowCount(), 1);

        // Viewing still works; renaming and saving from the character window fail the same way
        // and their windows stay open until Cancel.
        bool sawView = false, renameStayedOpen = false, viewStayedOpen = false;
        varnholt::testing::WhenModalAppears("frmView", [&](QWidget* view) {
            sawView = true;
            varnholt::testing::WhenModalAppears("frmChangeName", [&](QWidget* rename) {
                varnholt::testing::Child<QLineEdit>(rename, "txtName")->setText("Aldwin");
                varnholt::testing::SetFaultPlan(plan);
                ClickButton(rename, "cmdOK");
                renameStayedOpen = rename->isVisible();
                ClickButton(rename, "cmdCancel");
            });
            ClickButton(view, "cmdName");
            varnholt::testing::SetFaultPlan(plan);
            ClickButton(view, "cmdSave");
            viewStayedOpen = view->isVisible();
            ClickButton(view, "cmdCancel");
        });
        SelectRow(roster, 0);
        ClickButton(&roster, "cmdView");
        QVERIFY(sawView);
        QVERIFY(renameStayedOpen);
        QVERIFY(viewStayedOpen);
        shown = ui::test_hooks::TakeShownMessages();
        QCOMPARE(shown.size(), 2);
        const QString leads[] = {"The character could not be renamed.", "The character could not be saved."};
        for (int i = 0; i < 2; ++i) {
            QVERIFY2(shown[i].startsWith(leads[i]), qPrintable(shown[i]));
            QVERIFY2(shown[i].contains(QString::fromStdString(path_)) && shown[i].contains(words),
                     qPrintable(shown[i]));
        }
        QCOMPARE(List(roster)->model()->rowCount(), 1);
    }

private:
    std::string path_;
    int32_t id_ = 0;
    std::string baseline_;
};

QTEST_MAIN(StoreFaultsTest)
#include "store_faults_test.moc"
