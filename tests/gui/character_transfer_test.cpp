// Characters that leave and enter the program through the windows, offscreen: Export... and
// Import... of the roster, Export... and Copy as Text of the character window, with the file
// dialogs and questions answered by the test hooks.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QTest>

#include "app/frm_main.h"
#include "db/character_exchange.h"
#include "db/character_store.h"
#include "db/database.h"
#include "model/stat_block.h"
#include "support/modal_driver.h"
#include "support/saved_character.h"
#include "support/sheet_text.h"
#include "support/shipped_rules.h"
#include "support/store_fixture.h"
#include "support/test_database.h"
#include "support/window_test.h"
#include "ui/file_dialog.h"
#include "ui/message_box.h"
#include "view/frm_view.h"

using namespace varnholt;
using varnholt::testing::Child;
using varnholt::testing::ClickButton;
using varnholt::testing::SheetText;

namespace {

// Fills the stats in rising steps of 4: a base of 40 gives 40, 44, 48 and so on. Since no two
// neighbours are equal, stats that changed places on the way out and back in would show up in a
// comparison.
model::StatArray Stats(int16_t base) {
    model::StatArray stats{};
    for (size_t i = 0; i < stats.size(); ++i) stats[i] = static_cast<int16_t>(base + 4 * static_cast<int>(i));
    return stats;
}

// Fetches the list by its object name at each use, so no test has to keep a pointer beside the
// roster.
QListView* List(app::frmMain& roster) { return Child<QListView>(&roster, "lstCharacters"); }

// Scans the rows for the shown name and returns the first match, or an invalid index when there is
// none. A QModelIndex holds good only until the model changes, so the tests look the row up anew
// after a delete or import.
QModelIndex RowOf(app::frmMain& roster, const QString& name) {
    QAbstractItemModel* model = List(roster)->model();
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->index(row, 0).data().toString() == name) return model->index(row, 0);
    return {};
}

// Keeps the model's own order, so comparing with a fixed list checks the sorting of the roster as
// well as its contents.
QStringList Names(app::frmMain& roster) {
    QStringList names;
    QAbstractItemModel* model = List(roster)->model();
    for (int row = 0; row < model->rowCount(); ++row) names << model->index(row, 0).data().toString();
    return names;
}

// Replaces the selection but leaves the current index where it was: neither clearSelection() nor
// select() moves it. Tests that depend on the current row set it themselves afterwards.
void Select(app::frmMain& roster, const QStringList& names) {
    QItemSelectionModel* selection = List(roster)->selectionModel();
    selection->clearSelection();
    for (const QString& name : names) selection->select(RowOf(roster, name), QItemSelectionModel::Select);
}

// What the character window shows: every named label of its general tab and the caption.
QString ShownFigures(model::Character& character) {
    // The window lives just for this call and is not shown; the labels are read as soon as it is
    // built.
    view::frmView window(testing::TestCampaign(), character);
    QStringList texts{window.windowTitle()};
    for (QLabel* label : window.findChildren<QLabel*>())
        if (label->objectName().startsWith("lbl")) texts << label->objectName() + "=" + label->text();
    // Sorting makes the text independent of the order in which the labels were created, so two
    // calls differ only if a caption or a label's text differs.
    texts.sort();
    return texts.join('\n');
}

// A file that cannot be opened reads as empty, so comparing with text that is not empty also fails
// when the file is missing.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// WriteOnly truncates, so nothing of a longer earlier content is left behind the new bytes. The
// file is closed when the function returns, before the program reads it.
void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

}  // namespace

// Drives the real windows over a database filled anew by init(). Answers to dialogs and questions
// are set before the click that needs them, because the question is asked and answered while the
// click is still running. Afterwards the Take... hooks tell what was asked.
class CharacterTransferTest : public varnholt::testing::WindowTest {
    Q_OBJECT

private slots:
    // Qt Test calls this slot before each test function. It hides the slot of the same name in the
    // base class, so that one has to be called explicitly, and before the database is changed
    // here.
    void init() {
        WindowTest::init();
        emptyFolder();
        useShippedRules();
        const auto professions = testing::ReadAllProfessions(testing::DatabasePath());
        const auto races = testing::ReadAllRaces(testing::DatabasePath());
        const char* names[] = {"Aldo", "Brena", "Corvin"};
        // The three differ in race, profession, stats and level. Aldo takes race 0, profession 1
        // and level 2, Brena race 2, profession 4 and level 3, Corvin race 4, profession 7 and
        // level 4. The test with the damaged file relies on Aldo's level being 2.
        for (size_t i = 0; i < 3; ++i) {
            model::Character character =
                testing::GenerateCharacter(names[i], races[2 * i].IDRace, professions[3 * i + 1].IDProfession, 2,
                                           Stats(static_cast<int16_t>(40 + i)), Stats(85));
            character.Level = static_cast<int16_t>(i + 2);
            testing::SaveNew(character);
        }
        // Drops whatever dialogs are still recorded, so the tests count their own alone.
        ui::test_hooks::TakeAskedFileDialogs();
    }

    // As a new player would: export, delete, import; the window shows the same figures and the
    // sheet is the same.
    void exportDeleteAndImportBringBackTheSameCharacter() {
        model::Character character;
        app::frmMain roster(testing::OpenCampaign(), character);
        model::Character before = testing::LoadSaved(testing::StoredCharacterId("Brena"));
        // Both texts are taken before the character is deleted, since afterwards there is nothing
        // left to compare the imported one with.
        const QString shown = ShownFigures(before);
        const QString sheet = SheetText(before, dir_.filePath("before.pdf"));
        // Makes sure that the sheet's text was really read; two empty texts would pass the
        // comparison at the end.
        QVERIFY(sheet.contains("Brena"));

        Select(roster, {"Brena"});
        // The name is given without an extension: the export adds its own, so "brena" becomes
        // "brena.varnholt.json".
        const QString file = dir_.filePath("brena");
        ui::test_hooks::SetNextSaveFileName(file);
        ClickButton(&roster, "cmdExport");
        QCOMPARE(ui::test_hooks::TakeAskedFileDialogs(), QStringList{"Export Character"});
        QVERIFY(QFile::exists(file + ".varnholt.json"));

        ui::test_hooks::SetNextAnswer(true);
        ClickButton(&roster, "cmdDelete");
        QCOMPARE(Names(roster), (QStringList{"Aldo", "Corvin"}));

        ui::test_hooks::SetNextOpenFileNames({file + ".varnholt.json"});
        ClickButton(&roster, "cmdImport");
        // The messages have not been taken since the test began, so this single entry also shows
        // that neither the export nor the import put up a message.
        QCOMPARE(ui::test_hooks::TakeShownMessages(), QStringList{"Are you sure you want to delete Brena?"});
        QCOMPARE(Names(roster), (QStringList{"Aldo", "Brena", "Corvin"}));
        QCOMPARE(List(roster)->currentIndex(), RowOf(roster, "Brena"));  // the imported one is chosen
        QVERIFY(List(roster)->selectionModel()->isSelected(RowOf(roster, "Brena")));

        // The id is looked up again by name, because the imported character need not be stored
        // under its earlier one.
        model::Character after = testing::LoadSaved(testing::StoredCharacterId("Brena"));
        QCOMPARE(ShownFigures(after), shown);
        QCOMPARE(SheetText(after, dir_.filePath("after.pdf")), sheet);
    }

    // Several selected go to a folder; files already there are replaced only after a Yes.
    void severalGoToAFolderAndReplaceFilesOnlyAfterAsking() {
        model::Character character;
        app::frmMain roster(testing::OpenCampaign(), character);
        // With more than one character selected the export asks for a folder instead of a file
        // name, which the recorded dialog title below confirms.
        List(roster)->selectAll();
        const QString folder = dir_.filePath("group");
        QDir().mkpath(folder);
        ui::test_hooks::SetNextFolder(folder);
        ClickButton(&roster, "cmdExport");
        QCOMPARE(ui::test_hooks::TakeAskedFileDialogs(), QStringList{"Export Characters to Folder"});
        QCOMPARE(QDir(folder).entryList(QDir::Files),
                 (QStringList{"Aldo.varnholt.json", "Brena.varnholt.json", "Corvin.varnholt.json"}));
        // The folder was empty, so there was nothing to replace and no question to ask.
        QVERIFY(ui::test_hooks::TakeShownMessages().isEmpty());

        const QString aldo = QDir(folder).filePath("Aldo.varnholt.json");
        const QByteArray written = Contents(aldo);
        // Marks the file, so that its content tells afterwards whether the export wrote over it.
        Write(aldo, "edited by hand");
        Select(roster, {"Aldo", "Corvin"});
        // No has to come before Yes: the Yes replaces the hand-edited text that the No is expected
        // to leave alone. After the Yes the file equals the first export byte for byte.
        for (const bool replace : {false, true}) {
            ui::test_hooks::SetNextFolder(folder);
            ui::test_hooks::SetNextAnswer(replace);
            ClickButton(&roster, "cmdExport");
            const QStringList asked = ui::test_hooks::TakeShownMessages();
            QCOMPARE(asked.size(), 1);
            // The question lists the files that would be replaced, one on a line, for the two
            // characters selected now.
            QVERIFY2(asked.front().contains("Aldo.varnholt.json\nCorvin.varnholt.json"), qPrintable(asked.front()));
            QCOMPARE(Contents(aldo), replace ? written : QByteArray("edited by hand"));
        }
    }

    // With several selected, View/Update and Delete take the current one.
    void viewAndDeleteTakeTheCurrentOfSeveral() {
        // The roster fills this object with the character it opens, which is how the test learns
        // whom View/Update took.
        model::Character character;
        app::frmMain roster(testing::OpenCampaign(), character);
        roster.show();
        Select(roster, {"Aldo", "Corvin"});
        // NoUpdate moves the current index without touching the selection, so both stay selected.
        // Corvin is the second of the two, so taking the first selected row instead would give
        // Aldo and fail.
        List(roster)->selectionModel()->setCurrentIndex(RowOf(roster, "Corvin"), QItemSelectionModel::NoUpdate);
        // Has to be arranged before the click, which does not return while the modal window is
        // open.
        testing::CloseModalIfAppears("frmView");
        ClickButton(&roster, "cmdView");
        QCOMPARE(character.Name, std::string("Corvin"));
        Select(roster, {"Aldo", "Brena"});
        List(roster)->selectionModel()->setCurrentIndex(RowOf(roster, "Brena"), QItemSelectionModel::NoUpdate);
        // The answer is No because the wording of the question already tells which character would
        // go.
        ui::test_hooks::SetNextAnswer(false);
        ClickButton(&roster, "cmdDelete");
        QCOMPARE(ui::test_hooks::TakeShownMessages(), QStringList{"Are you sure you want to delete Brena?"});
    }

    // A damaged file is refused with the field named, and the roster stays as it was.
    void damagedFileIsRefusedNamingWhatIsWrong() {
        const QString file = dir_.filePath("aldo.varnholt.json");
        Write(file, QByteArray::fromStdString(db::CharacterFileText(
                        *testing::Connect(), testing::LoadSaved(testing::StoredCharacterId("Aldo")))));
        // With Aldo gone his name is free, so the damaged level is all that can stand in the way
        // of the import.
        testing::DeleteSaved(testing::StoredCharacterId("Aldo"));
        QByteArray text = Contents(file);
        // Works on the exact text the writer produces for level 2. If that text were not found,
        // the file would stay whole and be imported, and the check for one message would fail.
        text.replace("\"level\": 2", "\"level\": -4");
        Write(file, text);
        model::Character character;
        app::frmMain roster(testing::OpenCampaign(), character);
        // Names and table contents are recorded after the deletion and compared once at the end,
        // so they cover both refused imports.
        const QStringList names = Names(roster);
        const std::string stored = testing::DumpCharacterTables(testing::DatabasePath());

        ui::test_hooks::SetNextOpenFileNames({file});
        ClickButton(&roster, "cmdImport");
        const QStringList messages = ui::test_hooks::TakeShownMessages();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.front().startsWith("The file " + QDir::toNativeSeparators(file) +
                                             " cannot be imported; nothing was imported from it."),
                 qPrintable(messages.front()));
        // The message gives the path of the field, the value found and the range allowed: -4 lies
        // below the lower end, 0.
        QVERIFY2(messages.front().contains("character.level: -4 is outside its range 0 to 32767"),
                 qPrintable(messages.front()));

        // Another kind of file is named as such before the reader's words.
        const QString notes = dir_.filePath("notes.txt");
        Write(notes, "hello there\n");
        ui::test_hooks::SetNextOpenFileNames({notes});
        ClickButton(&roster, "cmdImport");
        const QStringList other = ui::test_hooks::TakeShownMessages();
        QCOMPARE(other.size(), 1);
        QVERIFY2(other.front().startsWith("The file " + QDir::toNativeSeparators(notes) +
                                          " is not a Varnholt character file; nothing was imported from it.\n\n"
                                          "the file is not valid JSON"),
                 qPrintable(other.front()));
        QCOMPARE(Names(roster), names);
        QCOMPARE(testing::DumpCharacterTables(testing::DatabasePath()), stored);
    }

    // A name another character bears asks for a new one until the name will do, or Cancel.
    void takenNameAsksForANewName() {
        // Aldo stays in the database here, so his own file meets a name already in use.
        const QString file = dir_.filePath("aldo.varnholt.json");
        Write(file, QByteArray::fromStdString(db::CharacterFileText(
                        *testing::Connect(), testing::LoadSaved(testing::StoredCharacterId("Aldo")))));
        model::Character character;
        app::frmMain roster(testing::OpenCampaign(), character);

        ui::test_hooks::SetNextOpenFileNames({file});
        ui::test_hooks::SetNextText(QString());  // Cancel
        ClickButton(&roster, "cmdImport");
        QCOMPARE(Names(roster), (QStringList{"Aldo", "Brena", "Corvin"}));

        ui::test_hooks::SetNextOpenFileNames({file});
        // The texts queue up and are handed out one for each question. "Al/do" holds a character
        // that is not allowed, "brena" is Brena's name in other letter case, and "Aldo Two" is
        // free.
        for (const char* typed : {"Al/do", "brena", "Aldo Two"}) ui::test_hooks::SetNextText(typed);
        ClickButton(&roster, "cmdImport");
        const QStringList messages = ui::test_hooks::TakeShownMessages();
        const QString question =
            "Another saved character is already named Aldo. Enter a new name for the imported "
            "character:";
        // One question from the cancelled import, then three questions and two refusals from the
        // second: 1 + 3 + 2 = 6. Nothing was taken in between, so index 0 still belongs to the
        // first import.
        QCOMPARE(messages.size(), 6);
        QCOMPARE(messages[0], question);  // the Cancel
        QCOMPARE(messages[1], question);
        QVERIFY2(messages[2].contains("Character name can only contain"), qPrintable(messages[2]));
        QVERIFY(messages[4].startsWith("Another saved character already has this name"));
        QCOMPARE(messages[5], question);
        QCOMPARE(Names(roster), (QStringList{"Aldo", "Aldo Two", "Brena", "Corvin"}));
    }

    // A file of other rules whose entries match nothing here is imported only after a Yes.
    void otherRulesAreImportedOnlyWhenThePlayerAgrees() {
        const QString file = dir_.filePath("corvin.varnholt.json");
        const model::Character corvin = testing::LoadSaved(testing::StoredCharacterId("Corvin"));
        Write(file, QByteArray::fromStdString(db::CharacterFileText(*testing::Connect(), corvin)));
        testing::DeleteSaved(testing::StoredCharacterId("Corvin"));
        // Remembers which skill is renamed below; the message is expected to name it by this id
        // and by its place in the file.
        const int32_t renamed = corvin.Skills[3].IDSkill;
        {
            // The file was written before this change, so from here on it and the database
            // disagree. The braces close the connection before the roster opens its own.
            db::Database database(testing::DatabasePath());
            database.execScript("PRAGMA user_version = 7");
            db::Statement rename(database, "UPDATE Skills SET Skill_Name = 'Newly Named' WHERE IDSkill = ?", "Skills");
            rename.bind(1, renamed).run();
        }
        model::Character character;
        app::frmMain roster(testing::OpenCampaign(), character);
        // No comes first, since after a Yes Corvin would be back and a second import would run
        // into his name instead of the rules.
        for (const bool agree : {false, true}) {
            ui::test_hooks::SetNextOpenFileNames({file});
            ui::test_hooks::SetNextAnswer(agree);
            ClickButton(&roster, "cmdImport");
            const QStringList messages = ui::test_hooks::TakeShownMessages();
            QCOMPARE(messages.size(), 1);
            // The index in the path counts from 0, as corvin.Skills[3] does.
            QVERIFY2(messages.front().contains("comes from other rules") &&
                         messages.front().contains("character.skills[3].id: skill " + QString::number(renamed)),
                     qPrintable(messages.front()));
            QCOMPARE(Names(roster).contains("Corvin"), agree);
        }
    }

    // Export... writes the character file or, for a .txt name, the stat block; Copy as Text
    // puts the stat block on the clipboard.
    void characterWindowExportsAndCopiesTheStatBlock() {
        model::Character character = testing::LoadSaved(testing::StoredCharacterId("Aldo"));
        view::frmView window(testing::TestCampaign(), character);
        window.show();
        const std::string block = model::StatBlockText(character);

        // Three ways to settle the kind of file: "aldo.txt" brings its extension along, "aldo"
        // gets the character file's, and "block" gets ".txt" because the text type is chosen in
        // the dialog.
        ui::test_hooks::SetNextSaveFileName(dir_.filePath("aldo.txt"));
        ClickButton(&window, "cmdExport");
        QCOMPARE(Contents(dir_.filePath("aldo.txt")).toStdString(), block);
        ui::test_hooks::SetNextSaveFileName(dir_.filePath("aldo"));
        ClickButton(&window, "cmdExport");
        QCOMPARE(Contents(dir_.filePath("aldo.varnholt.json")).toStdString(),
                 db::CharacterFileText(*testing::Connect(), character));
        ui::test_hooks::SetNextSaveFileName(dir_.filePath("block"), 1);  // the text type chosen
        ClickButton(&window, "cmdExport");
        QCOMPARE(Contents(dir_.filePath("block.txt")).toStdString(), block);
        ui::test_hooks::SetNextSaveFileName(QString());  // Cancel writes nothing
        ClickButton(&window, "cmdExport");
        // Counts the three exports that wrote a file and the cancelled one, whose dialog was asked
        // too.
        QCOMPARE(ui::test_hooks::TakeAskedFileDialogs().size(), 4);

        ui::test_hooks::SetNextSaveFileName(dir_.filePath("no/such/folder/aldo.txt"));
        ClickButton(&window, "cmdExport");
        const QStringList messages = ui::test_hooks::TakeShownMessages();
        // This is the first look at the messages, so it also shows that the four earlier clicks
        // reported nothing.
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.front().startsWith("The character could not be exported to"), qPrintable(messages.front()));

        // Emptied first, so that text left on the clipboard from before cannot pass for the copy.
        QApplication::clipboard()->clear();
        ClickButton(&window, "cmdCopyText");
        QCOMPARE(QApplication::clipboard()->text().toStdString(), block);
        // and says so: copying shows nothing by itself.
        QCOMPARE(ui::test_hooks::TakeShownMessages(),
                 QStringList{"The stat block of " + QString::fromStdString(character.Name) +
                             " is on the clipboard: paste it wherever you want it."});
        window.reject();
    }

private:
};

QTEST_MAIN(CharacterTransferTest)
#include "character_transfer_test.moc"
