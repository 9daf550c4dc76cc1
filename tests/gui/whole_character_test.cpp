// The whole character through the program's windows, offscreen: generated with every kind of
// background option, levelled with a training package after a restart, exported and imported
// under another name after another; what it gained is on its window, sheet, file and stat block.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <functional>

#include "app/frm_main.h"
#include "model/character_gains.h"
#include "model/stat_block.h"
#include "support/modal_driver.h"
#include "support/saved_character.h"
#include "support/scripted_dice.h"
#include "support/sheet_text.h"
#include "support/store_fixture.h"
#include "support/test_database.h"
#include "support/window_test.h"
#include "support/wizard_driver.h"
#include "ui/file_dialog.h"
#include "ui/message_box.h"

using namespace varnholt;
using varnholt::testing::Child;
using varnholt::testing::ClickButton;
using varnholt::testing::ModalScript;

namespace {

constexpr int kHearthfolk = 1;  // 6 background options: one for each kind
constexpr int kSellsword = 1;
constexpr int kEssence = 2;
constexpr int kCaravanGuard = 1;  // money, one stat gain roll and items
const QString kNotes = QStringLiteral("Owes the ferryman 3 gp.");

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Removes all whitespace, so that a line wrapped on the sheet or in the stat block still matches.
// Both sides of a comparison must go through it: "3 gp" becomes "3gp".
QString Squeezed(QString text) { return text.remove(QRegularExpression("\\s")); }

// Each gain as the character window, the sheet and the stat block word it.
QStringList GainTexts(const model::Character& character) {
    // Uses kNotes and not the character's own notes, so notes lost on the way make the search fail
    // instead of shrinking to an empty text that is found everywhere.
    QStringList texts{Q(model::MoneyTotalText(character)), kNotes};
    for (const model::TraitRecord& trait : character.Traits) texts << Q(model::TraitHeading(trait)) << Q(trait.Effect);
    for (const model::MoneyRecord& money : character.Money)
        texts << Q(model::MoneyAmountText(money) + " (" + model::GainSourceText(money.Source) + ")");
    for (const model::ItemRecord& item : character.Items)
        texts << Q(item.Description + " (" + model::GainSourceText(item.Source) + ")");
    return texts;
}

// Each gain as the character file holds it.
QStringList FileTexts(const QJsonObject& file) {
    // Builds one text per gain, its parts joined by "|", in the same order as the overload for a
    // character; the two lists are compared entry by entry, so a change to one needs the same
    // change in the other. A missing key reads as empty text or 0 and shows up only as a
    // difference there.
    const QJsonObject character = file["character"].toObject();
    QStringList texts{character["notes"].toString()};
    for (const QJsonValue trait : character["traits"].toArray())
        texts << trait["name"].toString() + "|" + trait["degree"].toString() + "|" + trait["effect"].toString();
    // Amount and unit are joined by hand and must match what MoneyAmountText gives: 120 coins from
    // a Caravan Guard at level 2 becomes "120 coins|Caravan Guard|2".
    for (const QJsonValue money : character["money"].toArray())
        texts << QString::number(money["amount"].toInt()) + " " + money["unit"].toString() + "|" +
                     money["package"].toString() + "|" + QString::number(money["level"].toInt());
    for (const QJsonValue item : character["items"].toArray())
        texts << item["description"].toString() + "|" + item["package"].toString() + "|" +
                     QString::number(item["level"].toInt());
    return texts;
}

// The expected side of the export check, worded from the character in memory and in the order
// notes, traits, money, items.
QStringList FileTexts(const model::Character& character) {
    QStringList texts{Q(character.Notes)};
    for (const model::TraitRecord& trait : character.Traits)
        texts << Q(trait.Name + "|" + trait.Degree + "|" + trait.Effect);
    for (const model::MoneyRecord& money : character.Money)
        texts << Q(model::MoneyAmountText(money) + "|" + money.Source.Package + "|" +
                   std::to_string(money.Source.Level));
    for (const model::ItemRecord& item : character.Items)
        texts << Q(item.Description + "|" + item.Source.Package + "|" + std::to_string(item.Source.Level));
    return texts;
}

// Every line of the character window's lists of gains, and its money total.
QStringList ShownGains(QWidget* window) {
    // Each list row is one entry even when its text has several lines, as a trait's has; callers
    // therefore search for a gain within an entry and don't compare whole entries.
    QStringList shown{Child<QLabel>(window, "lblMoneyTotal")->text()};
    for (const char* name : {"lstTraits", "lstMoney", "lstItems"}) {
        auto* list = Child<QListWidget>(window, name);
        for (int row = 0; row < list->count(); ++row) shown << list->item(row)->text();
    }
    shown << Child<QPlainTextEdit>(window, "txtNotes")->toPlainText();
    return shown;
}

// Makes the saved character of this name the roster's current one.
void MakeCurrent(app::frmMain& roster, const QString& name) {
    // Compares the displayed name exactly. If no row has it, the current row stays as it was, and
    // the mistake shows only in what the caller does next.
    auto* list = Child<QListView>(&roster, "lstCharacters");
    for (int row = 0; row < list->model()->rowCount(); ++row)
        if (list->model()->index(row, 0).data().toString() == name) list->setCurrentIndex(list->model()->index(row, 0));
}

// The background options window spends one option on each kind.
void TakeEveryBackgroundOption(ModalScript& script) {
    // Each of these dialogs opens from a button in the background options window, and that click
    // returns only when the dialog has closed. The extra language button has no entry here.
    script.then("frmSpecialItems", [](QWidget* window) { ClickButton(window, "cmdOK"); });
    script.then("frmExtraMoney", [](QWidget* window) { ClickButton(window, "cmdOK"); });
    script.then("frmStatGain", [](QWidget* window) { ClickButton(window, "cmdOK"); });
    script.then("frmSpecBonus", [](QWidget* window) {
        Child<QListWidget>(window, "lstSkills")->setCurrentRow(0);
        ClickButton(window, "cmdOK");
    });
    script.then("frmTalents", [](QWidget* window) {
        // The degree and the way of selection are set before cmdGenerate, which must come before
        // OK: the test later expects both a talent and a flaw from this one option.
        Child<QRadioButton>(window, "optDegree(1)")->click();
        Child<QRadioButton>(window, "optSelection(0)")->click();  // Minor, rolled, with a flaw
        ClickButton(window, "cmdGenerate");
        ClickButton(window, "cmdOK");
    });
}

// The dialogs of a package bought with the least a player can choose.
void BuyWithLeastChoice(ModalScript& script, int idPackage) {
    // Picks the package by the id in its item data, so its position in the list doesn't matter.
    // The id is captured by value because the lambda runs after this function has returned.
    script.then("frmTrainingPackage", [idPackage](QWidget* window) {
        auto* list = Child<QListWidget>(window, "lstPackages");
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->data(Qt::UserRole).toInt() == idPackage) list->setCurrentRow(row);
        ClickButton(window, "cmdOK");
    });
    // These dialogs need nothing but OK, and how many of them appear depends on the package, so
    // they are registered with always and not then.
    for (const char* name : {"frmTPExtraMoney", "frmTPStatGains", "frmTPSpecial"})
        script.always(name, [](QWidget* window) { ClickButton(window, "cmdOK"); });
    script.always("frmTPSelectCategory", [](QWidget* window) {
        Child<QListWidget>(window, "lstCats")->setCurrentRow(0);
        ClickButton(window, "cmdOK");
    });
    script.always("frmTPBonusSkills", [](QWidget* window) {
        // With ranks left over, OK asks for confirmation, so the yes is set before the click that
        // raises the question. With 0 left no question is expected and no answer is set.
        if (Child<QLabel>(window, "lblNumRanksLeft")->text() != "0") ui::test_hooks::SetNextAnswer(true);
        ClickButton(window, "cmdOK");
    });
}

}  // namespace

class WholeCharacterTest : public varnholt::testing::WindowTest {
    Q_OBJECT

private slots:
    // Runs before each test. It takes the place of the base class's init, so that one is called
    // explicitly, and before the rules are loaded.
    void init() {
        WindowTest::init();
        useShippedRules();
    }

    // Four runs of the program build on each other: generate, level and buy, export and import,
    // then view. Between them the character is loaded from the database again, so each check sees
    // what was saved and not what a window still held.
    void everythingGainedOutlivesRestartsAndAnImport() {
        testing::ScriptedDice dice(testing::ScriptedDice::Surprise::Record);
        // Declared after the dice it refers to, so it is destroyed first and the scripted dice
        // outlive their use as the source.
        model::ScopedDiceSource scopedDice(dice);
        // One run of the program: its roster over the database opened afresh, closed at the end.
        const auto run = [](const std::function<void(app::frmMain&)>& act) {
            // Declared before the roster that receives it, so it is still there when the roster is
            // destroyed at the end of the run.
            model::Character character;
            app::frmMain roster(testing::OpenCampaign(), character);
            roster.show();
            act(roster);
        };

        // Generated with one background option of each kind, then the program ends.
        {
            ModalScript script;
            testing::QueueShortestChain(script, kHearthfolk, kSellsword, kEssence, "Wholly Kept", [](QWidget* window) {
                // Six buttons for the six options of kHearthfolk, one click each, which is why the
                // counter must then read 0. A failing QCOMPARE inside a lambda marks the test as
                // failed but leaves only the lambda.
                for (const char* option : {"cmdSpecialItems(0)", "cmdExtraMoney(0)", "cmdExtraLang",
                                           "cmdExtraStatGains", "cmdSpecialBonus", "cmdTalents"})
                    ClickButton(window, option);
                QCOMPARE(Child<QLabel>(window, "lblBGOptions")->text(), QString("0"));
            });
            TakeEveryBackgroundOption(script);
            // The whole wizard runs inside this one click, as its windows are modal, so the script
            // has to be complete before it.
            run([](app::frmMain& roster) { ClickButton(&roster, "cmdGenerate"); });
            QVERIFY2(script.faults().isEmpty(), qPrintable(script.faults()));
        }
        const int32_t id = testing::StoredCharacterId("Wholly Kept");
        QVERIFY(id > 0);
        const model::Character generated = testing::LoadSaved(id);
        // One talents option yields two records, the talent first and its flaw second.
        QCOMPARE(generated.Traits.size(), size_t{2});
        QVERIFY(!generated.Traits[0].Flaw && generated.Traits[1].Flaw);
        QCOMPARE(generated.Money.size(), size_t{1});
        QCOMPARE(generated.Items.size(), size_t{1});

        // After a restart: a level, the package and a note, saved.
        {
            ModalScript script;
            script.always("frmStatGain", [](QWidget* window) { ClickButton(window, "cmdOK"); });
            // Registered before frmView although its dialogs open from within that window's step:
            // the entries must exist by the time cmdBuyTP is clicked.
            BuyWithLeastChoice(script, kCaravanGuard);
            script.then("frmView", [](QWidget* window) {
                // The level comes before the package, so the package's gains carry the new level
                // as their source, as checked below. The note is set before cmdSave so that it is
                // saved too.
                ClickButton(window, "cmdUpdate");
                ClickButton(window, "cmdBuyTP");
                Child<QPlainTextEdit>(window, "txtNotes")->setPlainText(kNotes);
                ClickButton(window, "cmdSave");
            });
            run([](app::frmMain& roster) {
                MakeCurrent(roster, "Wholly Kept");
                ClickButton(&roster, "cmdView");
            });
            QVERIFY2(script.faults().isEmpty(), qPrintable(script.faults()));
        }
        const model::Character levelled = testing::LoadSaved(id);
        // The sum is an int, and QCOMPARE wants both sides of one type, hence the cast back to the
        // type of Level.
        QCOMPARE(levelled.Level, int16_t(generated.Level + 1));
        const std::string source = "Caravan Guard, level " + std::to_string(levelled.Level);
        // The money of the background option stays at index 0 and the package's is added after it,
        // at index 1.
        QCOMPARE(levelled.Money.size(), size_t{2});
        QCOMPARE(model::GainSourceText(levelled.Money[1].Source), source);
        // The number of items the package brings isn't fixed here, only that there are more than
        // before and that the last one names the package.
        QVERIFY(levelled.Items.size() > generated.Items.size());
        QCOMPARE(model::GainSourceText(levelled.Items.back().Source), source);
        QCOMPARE(Q(levelled.Notes), kNotes);

        // After another restart: exported, and imported under another name.
        const QString file = dir_.filePath("wholly.varnholt.json");
        {
            ModalScript script;
            run([&](app::frmMain& roster) {
                MakeCurrent(roster, "Wholly Kept");
                // File names and the new name are set before the clicks that use them, because
                // each click goes through its dialogs before it returns. The original is still in
                // the database, so the import has to ask for another name.
                ui::test_hooks::SetNextSaveFileName(file);
                ClickButton(&roster, "cmdExport");
                ui::test_hooks::SetNextOpenFileNames({file});
                ui::test_hooks::SetNextText("Kept Again");  // the name is taken
                ClickButton(&roster, "cmdImport");
            });
            QVERIFY2(script.faults().isEmpty(), qPrintable(script.faults()));
        }
        QFile exported(file);
        QVERIFY(exported.open(QIODevice::ReadOnly));
        // Compares the file with the character loaded before this run, so a loss in opening,
        // exporting or writing shows here, apart from a loss in the import.
        QCOMPARE(FileTexts(QJsonDocument::fromJson(exported.readAll()).object()), FileTexts(levelled));
        const int32_t imported = testing::StoredCharacterId("Kept Again");
        QVERIFY(imported > 0);
        const model::Character again = testing::LoadSaved(imported);
        // Export and import together must leave the gains unchanged; the name differs on purpose
        // and is not compared here.
        QCOMPARE(testing::DescribeGains(again), testing::DescribeGains(levelled));

        // The imported one shows it all on its window, its sheet and its stat block.
        QStringList shown;
        {
            ModalScript script;
            // The texts are copied out while the window exists, into a list declared outside the
            // block, since window and roster are gone when they are checked.
            script.then("frmView", [&shown](QWidget* window) {
                shown = ShownGains(window);
                ClickButton(window, "cmdCancel");
            });
            run([](app::frmMain& roster) {
                MakeCurrent(roster, "Kept Again");
                ClickButton(&roster, "cmdView");
            });
            QVERIFY2(script.faults().isEmpty(), qPrintable(script.faults()));
        }
        const QString sheet = Squeezed(testing::SheetText(again, dir_.filePath("kept.pdf")));
        const QString block = Squeezed(Q(model::StatBlockText(again)));
        // On the window a gain must lie within a single entry with its spacing intact; on the
        // sheet and in the stat block only the characters other than whitespace have to match, in
        // order.
        for (const QString& gain : GainTexts(again)) {
            QVERIFY2(shown.filter(gain).size() > 0, qPrintable(gain + "\nnot on the window:\n" + shown.join('\n')));
            QVERIFY2(sheet.contains(Squeezed(gain)), qPrintable(gain + " not on the sheet"));
            QVERIFY2(block.contains(Squeezed(gain)), qPrintable(gain + " not in the stat block"));
        }
        // Some messages are expected along the way, so only those that contain one of these words,
        // in any case, count as failures. All of them are listed in the report.
        const QStringList failures = takeMessages().filter(
            QRegularExpression("could not|cannot|error", QRegularExpression::CaseInsensitiveOption));
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
    }
};

QTEST_MAIN(WholeCharacterTest)
#include "whole_character_test.moc"
