// The naming and renaming dialogs, offscreen, over a temporary character store.
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "db/character_store.h"
#include "db/database.h"
#include "db/faulty_vfs.h"
#include "support/modal_driver.h"
#include "support/schema_fixture.h"
#include "support/test_database.h"
#include "support/window_test.h"
#include "ui/message_box.h"
#include "view/frm_change_name.h"
#include "wizard/frm_name.h"
#include "wizard/wizard_flow.h"

using namespace varnholt;
using varnholt::testing::Child;
using varnholt::testing::ClickButton;
using varnholt::testing::CreateCharacterTables;
using varnholt::testing::CreateRulesTables;
using varnholt::testing::WhenModalAppears;

namespace {

// Builds an unsaved character whose variable part is the name. Race and profession are both 1 and
// each stat array holds a single value, so two characters from here differ by name and nothing
// else sways a save or a refusal.
model::Character NamedCharacter(const std::string& name) {
    model::Character character;
    character.Name = name;
    character.Race.IDRace = 1;
    character.Profession.IDProfession = 1;
    character.TempStats.fill(50);
    character.PotStats.fill(60);
    character.Appearance = 40;
    return character;
}

// Reads the names back from the database file through a read-only connection of its own, so the
// checks rest on what was stored and not on the window's Character. Ordering by IDCharacter puts
// Brannoc, saved in init, ahead of whatever a test adds.
QStringList StoredNames() {
    db::Database database(testing::DatabasePath(), db::OpenMode::ReadOnly);
    db::Statement select(database, "SELECT Name FROM Characters ORDER BY IDCharacter", "Characters");
    QStringList names;
    while (select.next()) names << QString::fromStdString(select.getText("Name"));
    return names;
}

// The message texts are compared whole, so rewording one in a dialog means changing it here as
// well. The naming window and the rename dialog share kNoName and kTaken.
const QString kNoName = "You must enter a name for your character.";
// Only the second half of the refusal: the data rows put "The name ... cannot be used. " with the
// refused name in front of it.
const QString kInvalid =
    "Character name can only contain letters (Latin, Greek, Cyrillic or Hebrew, with or without accents), the "
    "digits 0-9, the hyphen (-), the grave accent (`) and the space.";
const QString kTaken =
    "Another saved character already has this name (capital and small letters count as the same). Please choose a "
    "different name.";

}  // namespace

class NameTest : public varnholt::testing::WindowTest {
    Q_OBJECT

private slots:
    // Qt Test runs init before every test and every data row, so each starts with Brannoc as the
    // only stored character. This slot hides the base class's init and therefore has to call it.
    void init() {
        WindowTest::init();
        // The tables have to exist before Brannoc can be saved into them.
        useEmptyTables();
        model::Character brannoc = NamedCharacter("Brannoc");
        db::SaveNewCharacter(*testing::Connect(), brannoc);
    }

    void doneRefusesABadOrTakenName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << "" << kNoName;
        QTest::newRow("blanks only") << "   " << kNoName;
        // The refusal names the name refused.
        for (const QString& name : {QStringLiteral("O'Brien"), QStringLiteral("<b>Bold</b>"), QString::fromUtf8("علي")})
            QTest::newRow(qPrintable("refused: " + name))
                << name << "The name " + name + " cannot be used. " + kInvalid;
        // Differs from the stored Brannoc in capitals only. With the next row, which differs only
        // by outer blanks, it shows that the name is trimmed and compared without regard to case.
        QTest::newRow("taken, other letter case") << "bRANNOC" << kTaken;
        QTest::newRow("taken, blanks around") << " Brannoc  " << kTaken;
    }

    void doneRefusesABadOrTakenName() {
        QFETCH(QString, name);
        QFETCH(QString, message);
        model::Character character = NamedCharacter("");
        wizard::frmName window(testing::TestCampaign(), character);
        window.show();
        Child<QLineEdit>(&window, "txtName")->setText(name);
        ClickButton(&window, "cmdOK");
        // Comparing the whole list also proves that one press of Done shows one message, not a
        // second one for another rule.
        QCOMPARE(ui::test_hooks::TakeShownMessages(), QStringList{message});
        QVERIFY(window.isVisible());
        QCOMPARE(StoredNames(), QStringList{"Brannoc"});
    }

    void doneSavesTheNewCharacterWithoutTheBlanksAroundItsName() {
        model::Character character = NamedCharacter("");
        wizard::frmName window(testing::TestCampaign(), character);
        window.show();
        auto* text = Child<QLineEdit>(&window, "txtName");
        QCOMPARE(text->text(), QString());
        QCOMPARE(text->maxLength(), 128);
        // One name with an inner blank, a digit, a hyphen and a grave accent, the permitted
        // characters that are not letters. The outer blanks must go and the inner one must stay.
        text->setText(" Aldric Vey-2`s ");
        QTest::keyClick(text, Qt::Key_Return);  // Done is the default button
        QCOMPARE(ui::test_hooks::TakeShownMessages(), QStringList());
        QCOMPARE(window.result(), int(QDialog::Accepted));
        // The trimmed name has to reach the caller's Character as well as the table.
        QCOMPARE(character.Name, std::string("Aldric Vey-2`s"));
        QCOMPARE(StoredNames(), QStringList({"Brannoc", "Aldric Vey-2`s"}));
        QVERIFY(character.IDCharacter != 0);  // the window's Character knows its row
        QCOMPARE(character.Revision, int64_t{1});
    }

    // Names in the player's language: letters of the scripts the sheet prints, accents included.
    void doneSavesANameInThePlayersLanguage_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("French") << QString::fromUtf8("Hélène d`Arcy");
        // Each accent is a combining mark of its own here: 8 code units that compose to the 6 of
        // "Hélène".
        QTest::newRow("decomposed accents") << QString::fromUtf8("He\u0301le\u0300ne");
        QTest::newRow("Greek") << QString::fromUtf8("Ελένη");
        QTest::newRow("Cyrillic") << QString::fromUtf8("Елена-2");
        QTest::newRow("Hebrew") << QString::fromUtf8("שרה");
    }
    void doneSavesANameInThePlayersLanguage() {
        QFETCH(QString, name);
        model::Character character = NamedCharacter("");
        wizard::frmName window(testing::TestCampaign(), character);
        window.show();
        Child<QLineEdit>(&window, "txtName")->setText(name);
        ClickButton(&window, "cmdOK");
        QCOMPARE(ui::test_hooks::TakeShownMessages(), QStringList());
        // Names are stored composed. A name that is already composed passes through normalized
        // unchanged, so one expectation serves every row.
        const QString kept = name.normalized(QString::NormalizationForm_C);
        QCOMPARE(StoredNames(), QStringList({"Brannoc", kept}));
    }

    // Hobby ranks on a restricted skill are whole ranks: the saved character has no half rank.
    void doneSavesHobbyRanksWithoutAHalfRank() {
        model::Character character = NamedCharacter("");
        // The loop value is the skill's id and also its rank count, so reading back by IDSkill
        // gives ranks 1 and then 2. An odd and an even count are both covered.
        for (const int16_t hobbyRanks : {1, 2})
            character.Skills.push_back({.IDSkill = hobbyRanks,
                                        .Name = "Restricted " + std::to_string(hobbyRanks),
                                        .Qualifier = model::kNotMultiple,
                                        .SkillType = model::kRestricted,
                                        .RanksCurrent = hobbyRanks,
                                        .RanksNew = hobbyRanks});
        wizard::frmName window(testing::TestCampaign(), character);
        window.show();
        Child<QLineEdit>(&window, "txtName")->setText("Aldric");
        ClickButton(&window, "cmdOK");
        QCOMPARE(window.result(), int(QDialog::Accepted));
        db::Database database(testing::DatabasePath(), db::OpenMode::ReadOnly);
        // The join finds Aldric's rows by name; Brannoc was saved without skills.
        db::Statement select(database,
                             "SELECT s.RanksCurrent, s.HalfRank FROM Characters_Skills s JOIN Characters c "
                             "ON c.IDCharacter = s.IDCharacter WHERE c.Name = 'Aldric' ORDER BY s.IDSkill",
                             "Characters_Skills");
        for (const int16_t ranks : {1, 2}) {
            QVERIFY(select.next());
            QCOMPARE(select.getInt16("RanksCurrent"), ranks);
            QVERIFY(!select.getYesNo("HalfRank"));
        }
        QCOMPARE(character.Skills[0].RanksNew, int16_t{1});  // the window's own Character is left as it was
    }

    void aFailedSaveKeepsTheWindowAndTheName() {
        model::Character character = NamedCharacter("");
        // A named local, so the switch lasts until the test ends and covers the second press of
        // Done too. It comes before the window, which then works on the faulty path from the
        // start.
        const SwitchedDatabase faulty(testing::FaultyVfsUri(testing::DatabasePath()));
        wizard::frmName window(testing::TestCampaign(), character);
        window.show();
        Child<QLineEdit>(&window, "txtName")->setText("Aldric");
        {
            testing::SetFaultPlan({testing::FaultKind::Write, 1, true, false});  // the disk fails every write
            ClickButton(&window, "cmdOK");
            // An empty plan ends the faults, so that the retry below can write.
            testing::SetFaultPlan({});
        }
        const QStringList messages = ui::test_hooks::TakeShownMessages();
        QCOMPARE(messages.size(), 1);
        // Only the start is compared; what follows it may vary with the error.
        QVERIFY(messages.front().startsWith("The character could not be saved."));
        QVERIFY(window.isVisible());
        QCOMPARE(Child<QLineEdit>(&window, "txtName")->text(), QString("Aldric"));
        // The same window must be able to save after a failure. Aldric then stands in the table
        // once, so the failed attempt left no row behind.
        ClickButton(&window, "cmdOK");
        QCOMPARE(StoredNames(), QStringList({"Brannoc", "Aldric"}));
    }

    void escapeKeepsTheWindowAndPreviousReturnsToTheOptions() {
        model::Character character = NamedCharacter("");
        // The options window, re-entered from here, keeps the options left instead of starting again.
        character.Race.BG_Options = 3;
        // Differs from BG_Options on purpose: the label shows 1 if the options left are kept and
        // would show 3 if the step started over.
        character.BackgroundOptionsLeft = 1;
        // The handlers only record what they see. A failing QVERIFY inside a lambda would leave
        // the lambda alone, so the checks wait until RunGeneration has returned.
        bool openAfterEscape = false;
        bool hiddenAfterPrevious = false;
        QString countShown;
        // Registered before RunGeneration, which does not return while its windows are open.
        WhenModalAppears("frmName", [&](QWidget* window) {
            QTest::keyClick(window, Qt::Key_Escape);
            openAfterEscape = window->isVisible();
            // Has to be registered before Previous is clicked, because that click leads to the
            // options window.
            WhenModalAppears("frmBGOptions", [&](QWidget* options) {
                countShown = Child<QLabel>(options, "lblBGOptions")->text();
                // Cancel in the options window asks a question; the queued Yes lets the run end.
                ui::test_hooks::SetNextAnswer(true);
                ClickButton(options, "cmdCancel");
            });
            ClickButton(window, "cmdPrevious");
            hiddenAfterPrevious = !window->isVisible();
        });
        wizard::RunGeneration(testing::TestCampaign(), character, nullptr, wizard::GenerationStep::Name);
        QVERIFY(openAfterEscape);
        QCOMPARE(countShown, QString("1"));
        QVERIFY(hiddenAfterPrevious);
        QCOMPARE(StoredNames(), QStringList{"Brannoc"});
    }

    void renameOpensSelectedAndRefusesATakenName() {
        model::Character character = NamedCharacter("Cedra");
        db::SaveNewCharacter(*testing::Connect(), character);
        QDialog host;
        host.setWindowTitle("Cedra");
        host.show();
        QString selected;
        int maxLength = 0;
        // Plays three attempts within one opening of the dialog. A refused name leaves it open, so
        // the next attempt simply overwrites the field.
        WhenModalAppears("frmChangeName", [&](QWidget* dialog) {
            auto* text = Child<QLineEdit>(dialog, "txtName");
            selected = text->selectedText();
            maxLength = text->maxLength();
            text->setText("Brannoc");
            ClickButton(dialog, "cmdOK");  // refused: stays open
            text->setText("    ");
            ClickButton(dialog, "cmdOK");  // refused: no name
            text->setText(" Cedra of Vell ");
            ClickButton(dialog, "cmdOK");
        });
        QVERIFY(view::ShowChangeName(testing::TestCampaign(), character, &host));
        // The old name opens fully selected, so that typing replaces it.
        QCOMPARE(selected, QString("Cedra"));
        QCOMPARE(maxLength, 128);
        // One message for each refused attempt, in the order they were made; the third attempt
        // adds none.
        QCOMPARE(ui::test_hooks::TakeShownMessages(), QStringList({kTaken, kNoName}));
        QCOMPARE(character.Name, std::string("Cedra of Vell"));
        QCOMPARE(host.windowTitle(), QString("Cedra of Vell"));
        QCOMPARE(StoredNames(), QStringList({"Brannoc", "Cedra of Vell"}));
    }

    void renameCancelAndCaseChangeOfTheOwnName() {
        model::Character character = NamedCharacter("Cedra");
        db::SaveNewCharacter(*testing::Connect(), character);
        WhenModalAppears("frmChangeName", [](QWidget* dialog) {
            Child<QLineEdit>(dialog, "txtName")->setText("Other");
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        // A cancelled rename returns false and leaves the Character alone, although "Other" was
        // already in the field.
        QVERIFY(!view::ShowChangeName(testing::TestCampaign(), character, nullptr));
        QCOMPARE(character.Name, std::string("Cedra"));
        WhenModalAppears("frmChangeName", [](QWidget* dialog) {
            // Equal to a stored name when case is ignored, but that row is the character's own, so
            // it does not count as taken.
            Child<QLineEdit>(dialog, "txtName")->setText("CEDRA");
            ClickButton(dialog, "cmdOK");
        });
        QVERIFY(view::ShowChangeName(testing::TestCampaign(), character, nullptr));
        QCOMPARE(ui::test_hooks::TakeShownMessages(), QStringList());
        QCOMPARE(StoredNames(), QStringList({"Brannoc", "CEDRA"}));
    }

private:
};

// Supplies main with an application object. The moc file is included below because a class with
// Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(NameTest)
#include "name_test.moc"
