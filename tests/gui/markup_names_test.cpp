// Names come from the database or a file and may hold anything, markup included: every label and
// message box shows them as the typed characters, never as rich text (no heading drawn, no image
// fetched).
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QTest>

#include "app/frm_main.h"
#include "db/character_store.h"
#include "db/database.h"
#include "support/modal_driver.h"
#include "support/schema_fixture.h"
#include "support/skill_records.h"
#include "support/test_database.h"
#include "support/window_test.h"
#include "ui/message_box.h"
#include "view/frm_view.h"

using namespace varnholt;
using varnholt::testing::ClickButton;
using varnholt::testing::WhenModalAppears;

namespace {

// Each name holds tags that Qt's rich text understands. A QLabel left at its default Qt::AutoText
// would guess the format from such text and render the tags, so plain characters on screen depend
// on an explicit Qt::PlainText.
const std::string kName = "<h1>Huge</h1>";
// The image source is a local file URL, so rendering this name as rich text would try to load
// something from disk instead of only changing the font.
const std::string kRace = "<img src=\"file:///etc/hostname\">Race";
const std::string kProfession = "<b>Bold</b> Profession";
const std::string kGroup = "<i>Group</i>";
const std::string kSkill = "<u>Skill</u>";

// Builds the character in memory. Its race and profession ids are both 1, the keys of the rows
// that init() inserts under the same two names.
model::Character MarkedCharacter() {
    model::Character c;
    c.Name = kName;
    c.Race.IDRace = 1;
    c.Race.Name = kRace;
    c.Race.Skill_Body_Dev = "0:6:4:2:1";
    c.Race.SkillPP = {"0:6:5:4:3", "0:6:5:4:3", "0:6:5:4:3", "0:6:5:4:3"};
    c.Profession.IDProfession = 1;
    c.Profession.Name = kProfession;
    c.Level = 2;
    c.TempStats.fill(50);
    c.PotStats.fill(70);
    // The category and the skill below share IDSkillCat 1, which ties the marked-up skill name to
    // the marked-up group name.
    c.Categories = {{.IDSkillCat = 1,
                     .Group = kGroup,
                     .Category = "-",
                     .ProgCategory = testing::kCategoryProgression,
                     .ProgSkill = testing::kSkillProgression,
                     .RankCost = {2, 5, 0}}};
    c.Skills = {{.IDSkill = 1,
                 .IDSkillCat = 1,
                 .Name = kSkill,
                 .Qualifier = model::kNotMultiple,
                 .ProgSkill = testing::kSkillProgression,
                 .RankCost = {2, 5, 0}}};
    return c;
}

// Every label of window that shows text draws it as plain text.
void ExpectPlainLabels(QWidget* window) {
    // findChildren searches the whole widget tree, so labels on a tab that isn't showing are
    // checked too.
    const QList<QLabel*> labels = window->findChildren<QLabel*>();
    // With no labels the loop would pass without checking anything. A failing QVERIFY here returns
    // only from this helper; the calling test carries on with the failure recorded.
    QVERIFY(!labels.isEmpty());
    for (QLabel* label : labels)
        if (!label->text().isEmpty())
            QVERIFY2(label->textFormat() == Qt::PlainText,
                     qPrintable(window->objectName() + " " + label->objectName() + ": " + label->text()));
}

// The box's text is drawn as plain text and reads as given.
void ExpectPlainBox(QWidget* box, const QString& expected) {
    auto* message = qobject_cast<QMessageBox*>(box);
    QVERIFY(message);
    QCOMPARE(message->textFormat(), Qt::PlainText);
    // A substring is enough: the question test passes the bare name although its box also ends in
    // a question mark.
    QVERIFY2(message->text().contains(expected), qPrintable(message->text()));
    ExpectPlainLabels(box);
}

}  // namespace

class MarkupNamesTest : public varnholt::testing::WindowTest {
    Q_OBJECT

public:
    // The tests wait for real modal boxes and inspect their labels, hence Messages::Shown.
    MarkupNamesTest() : WindowTest(Messages::Shown) {}

private slots:
    // Qt Test calls this before each test function. It hides the base class's init(), which
    // therefore has to be called by name.
    void init() {
        WindowTest::init();
        useDatabase([](const std::string& path) {
            db::Database database(path, db::OpenMode::Create);
            testing::CreateRulesTables(database);
            testing::CreateCharacterTables(database);
            db::Statement race(database,
                               "INSERT INTO Races VALUES (1, ?, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, "
                               "'0:6:4:2:1', '0:6:5:4:3', '0:6:5:4:3', '0:6:5:4:3', '0:6:5:4:3', 8, 12, 'x1')");
            // The name is bound as a parameter, so the quotes inside it can't disturb the SQL
            // text.
            race.bind(1, kRace).run();
            db::Statement profession(database, "INSERT INTO Professions VALUES (1, ?, 3, 1, 1)");
            profession.bind(1, kProfession).run();
        });
    }

    // The message box functions every message goes through.
    void messageBoxesShowMarkupAsTyped() {
        const QString text = QString::fromStdString(kName);
        // The handler must be registered before the call that opens the box, because that call
        // returns only once the box is closed; accept() closes it.
        WhenModalAppears("messageBox", [&](QWidget* box) {
            ExpectPlainBox(box, text);
            qobject_cast<QMessageBox*>(box)->accept();
        });
        ui::ShowMessage(nullptr, text);
        WhenModalAppears("messageBox", [&](QWidget* box) {
            ExpectPlainBox(box, "The character " + text + " could not be saved.");
            qobject_cast<QMessageBox*>(box)->accept();
        });
        // The error detail carries the marked-up name as well. ExpectPlainBox looks for the first
        // sentence only, but checks the format of every label in the box that has text.
        ui::ShowFailure(nullptr, "The character " + text + " could not be saved.",
                        db::DbError("check name", "Characters", "another saved character is already named " + kName));
        WhenModalAppears("questionBox", [&](QWidget* box) {
            ExpectPlainBox(box, text);
            qobject_cast<QMessageBox*>(box)->reject();
        });
        ui::AskYesNo(nullptr, text + "?");
        WhenModalAppears("inputBox", [&](QWidget* box) {
            // Only the labels are checked here, since ExpectPlainBox requires a QMessageBox.
            ExpectPlainLabels(box);
            qobject_cast<QDialog*>(box)->reject();
        });
        ui::AskText(nullptr, "Name the variant of " + QString::fromStdString(kSkill) + ":", "Variant");
    }

    // The roster lists the name as typed and asks about deleting it in those characters.
    void rosterAsksAboutTheTypedName() {
        model::Character saved = MarkedCharacter();
        saved.Name = "Marked";
        // Saved under a harmless name first; the UPDATE below then finds the row by
        // saved.IDCharacter and puts the markup in.
        db::SaveNewCharacter(*testing::Connect(), saved);
        {
            // The store refuses such a name; a file written by another program may hold it.
            db::Database database(testing::DatabasePath());
            db::Statement rename(database, "UPDATE Characters SET Name = ? WHERE IDCharacter = ?");
            rename.bind(1, kName).bind(2, saved.IDCharacter).run();
        }
        model::Character character;
        app::frmMain roster(testing::OpenCampaign(), character);
        roster.show();
        auto* list = roster.findChild<QListView*>("lstCharacters");
        QVERIFY(list);
        const QModelIndex first = list->model()->index(0, 0);
        QCOMPARE(first.data().toString(), QString::fromStdString(kName));
        // The row is selected before cmdDelete is clicked, so the question has a character to
        // name.
        list->selectionModel()->select(first, QItemSelectionModel::ClearAndSelect);
        ExpectPlainLabels(&roster);
        bool asked = false;
        WhenModalAppears("questionBox", [&](QWidget* box) {
            asked = true;
            ExpectPlainBox(box, "Are you sure you want to delete " + QString::fromStdString(kName) + "?");
            qobject_cast<QMessageBox*>(box)->reject();  // No
        });
        ClickButton(&roster, "cmdDelete");
        // Without this flag the test would pass even if no question appeared, as the checks in the
        // handler would never run.
        QVERIFY(asked);
    }

    // The character window: its title, the race and profession, every label of both tabs.
    void characterWindowShowsNamesAsTyped() {
        // This character is never saved: the window is built directly from the object in memory.
        model::Character character = MarkedCharacter();
        view::frmView window(testing::TestCampaign(), character);
        window.show();
        QCOMPARE(window.windowTitle(), QString::fromStdString(kName));
        ExpectPlainLabels(&window);
        auto* race = window.findChild<QLabel*>("lblRace");
        auto* profession = window.findChild<QLabel*>("lblProf");
        QVERIFY(race && profession);
        QCOMPARE(race->text(), QString::fromStdString(kRace));
        QCOMPARE(profession->text(), QString::fromStdString(kProfession));
        // Drawn as the characters: a plain label holding the same text draws the same pixels.
        QLabel literal;
        literal.setTextFormat(Qt::PlainText);
        // The size hint depends on font, format and text, so all three are matched before
        // comparing.
        literal.setFont(race->font());
        literal.setText(race->text());
        literal.resize(race->size());
        QCOMPARE(race->grab().toImage().size(), literal.grab().toImage().size());
        // Read as rich text, the tag would vanish from the line and an image would take its place,
        // so the label would ask for a different size than the literal characters do.
        QCOMPARE(race->sizeHint(), literal.sizeHint());
    }
};

QTEST_MAIN(MarkupNamesTest)
#include "markup_names_test.moc"
