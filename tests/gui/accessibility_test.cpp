// Every window as a screen reader and the keyboard meet it, offscreen: the accessibility tree of
// each window of the generation chain and of a level-up, and what stops the keyboard in it, checked
// as each window appears (the walker itself is checked first, on a window built to break its rules).
#include <QAccessibleWidget>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFrame>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

#include "app/frm_main.h"
#include "app/frm_splash.h"
#include "model/dice.h"
#include "support/accessibility_walk.h"
#include "support/list_items.h"
#include "support/modal_driver.h"
#include "support/saved_character.h"
#include "support/scripted_dice.h"
#include "support/test_database.h"
#include "support/window_test.h"
#include "support/wizard_driver.h"
#include "ui/drop_down.h"
#include "ui/file_dialog.h"
#include "ui/message_box.h"
#include "ui/rule.h"
#include "view/frm_view.h"
#include "wizard/frm_progress.h"
#include "wizard/wizard_flow.h"

using namespace varnholt;
using varnholt::testing::AccessibilityFaults;
using varnholt::testing::Child;
using varnholt::testing::ClickButton;
using varnholt::testing::DumpAccessibleTree;
using varnholt::testing::ItemWithData;
using varnholt::testing::ModalScript;
using varnholt::testing::ScriptedDice;

namespace {

// A widget of its own that a reader would only know as "unknown".
class Gauge : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

// Qt offers an object's class name to the installed factories, then the names of its base classes,
// until one of them returns an interface. Returning null for other classes leaves them to Qt's own
// factories. The Q_OBJECT in Gauge is what gives it a class name of its own to match here.
QAccessibleInterface* GaugeAsIndicator(const QString& className, QObject* object) {
    if (className == QLatin1String("Gauge") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Indicator);
    return nullptr;
}

// Sellsword of the Essence realm (picks its realm; pays 18 for Arena Fighter) with stats for
// plenty of development points.
constexpr int32_t kHearthfolk = 1;
constexpr int32_t kSellsword = 1;
constexpr int32_t kSigilmage = 12;  // takes four additional base lists
constexpr int16_t kEssence = 2;
// Arena Fighter: money, two stat phases, two category picks that share skill ranks, special items.
constexpr int32_t kArenaFighter = 11;
// The ten temporary values and the ten potentials are matched by position, and each potential is
// at least as high as its temporary, for example 90 with 95 and 58 with 80.
const model::StatArray kTemp = {90, 85, 80, 80, 80, 60, 62, 58, 70, 90};
const model::StatArray kPot = {95, 92, 90, 90, 90, 80, 80, 80, 85, 95};

// Picks by the data stored with an entry, so the tests don't depend on the order of the lines. A
// value that isn't listed gives index -1, which leaves the combo box with nothing chosen.
void Choose(QComboBox* combo, int value) { combo->setCurrentIndex(combo->findData(value)); }

}  // namespace

class AccessibilityTest : public varnholt::testing::WindowTest {
    Q_OBJECT

    QStringList faults_;
    QStringList walked_;

    // Walks the window as it is now; what is wrong is kept, prefixed by the window and the moment.
    void walk(QWidget* window, const QString& moment = QString()) {
        // A failed QVERIFY returns from this helper alone: the failure is recorded and the calling
        // handler goes on with its next line.
        QVERIFY(window);
        const QString where = window->objectName() + (moment.isEmpty() ? QString() : " (" + moment + ")");
        // As a reader finds it once the window has drawn itself: lists lay out their lines late.
        QApplication::processEvents();
        walked_ << where;
        // Set this variable to any value to print each tree as it is walked, which helps to place
        // a fault by its path.
        if (qEnvironmentVariableIsSet("VARNHOLT_DUMP_ACCESSIBILITY"))
            qInfo("%s\n%s\n", qPrintable(where), qPrintable(DumpAccessibleTree(*window)));
        // Faults are gathered instead of failing at once, because a failure in the middle of a
        // modal chain would hide what is wrong in the windows after it. One run can so list the
        // faults of several windows.
        for (const QString& fault : AccessibilityFaults(*window)) faults_ << where + ": " + fault;
        for (const QString& fault : varnholt::testing::KeyboardFaults(*window)) faults_ << where + ": " + fault;
    }

    void verifyNoFaults() {
        // The list is copied and emptied before the check, since QVERIFY2 leaves the function when
        // it fails. A test that calls this twice reports in the second call just what was found
        // since the first.
        const QStringList faults = faults_;
        faults_.clear();
        for (const QString& fault : faults) qWarning("%s", qPrintable(fault));
        QVERIFY2(faults.isEmpty(), qPrintable(QString("%1 faults, listed above").arg(faults.size())));
    }

private slots:
    void initTestCase() { useShippedRules(); }

    // Qt Test calls this slot before each test function. It hides the base class's init, so that
    // one has to be called by name for its own preparation to happen.
    void init() {
        WindowTest::init();
        faults_.clear();
        walked_.clear();
    }

    // The walker finds each kind of fault in a window built with one of each, and nothing in the
    // same kinds of control built right.
    void walkerReportsEachKindOfFault() {
        // Installed before the window is built, because Qt keeps the interface it first makes for
        // an object. A factory added after the gauge had been asked for its interface would come
        // too late to change its role.
        QAccessible::installFactory(GaugeAsIndicator);
        QDialog window;
        window.setObjectName("frmFaulty");
        window.setWindowTitle("Faulty");
        auto* layout = new QVBoxLayout(&window);
        // The object name becomes the last part of the path in a fault, such as
        // "frmFaulty/cmdBare: ...", which the checks below search for. The layout also makes the
        // dialog the parent of each widget, so the dialog deletes them.
        const auto add = [&](QWidget* widget, const char* name) {
            widget->setObjectName(name);
            layout->addWidget(widget);
        };
        add(new QPushButton, "cmdBare");
        // An accessible name takes the place of a label's text, so a reader would hear "Agility
        // temporary" and not the 42.
        auto* hidden = new QLabel("42");
        hidden->setAccessibleName("Agility temporary");
        add(hidden, "lblHidden");
        add(new QLabel("-15"), "lblBare");
        // With no caption tied to it, this box has just its current value, "Arcane", to be known
        // by. Two faults are expected of it: that name, and the lack of a text interface.
        auto* named = new QComboBox;
        named->addItems({"Arcane", "Essence"});
        add(named, "cmbNamedByValue");
        add(new Gauge, "shpGauge");
        add(new QListWidget, "lstBare");
        auto* line = new QFrame;
        line->setFrameShape(QFrame::HLine);
        add(line, "linBare");

        // From here on come the controls built right, several of them counterparts of the faulty
        // ones above.
        auto* caption = new QLabel("Stat Bonus:");
        add(caption, "lblCaption");
        auto* value = new QLabel("12");
        // The buddy link ties the caption to the figure, which is what lets a bare "12" pass where
        // the "-15" above does not.
        caption->setBuddy(value);
        add(value, "lblLabelled");
        auto* described = new QLabel("3/5");
        // A description is enough for a figure as well: the text "3/5" stays readable and the
        // description says what it counts.
        described->setAccessibleDescription("Rank cost");
        add(described, "lblDescribed");
        auto* ok = new QPushButton("&OK");
        add(ok, "cmdOK");
        add(new ui::Rule("linRule"), "linRule");
        auto* realm = new QLabel("&Realm:");
        add(realm, "lblRealmCaption");
        // Holds the same two entries as cmbNamedByValue. What differs is the class and the caption
        // tied to it, and together they must clear both faults of that box.
        auto* dropDown = new ui::DropDown;
        dropDown->addItems({"Arcane", "Essence"});
        realm->setBuddy(dropDown);
        add(dropDown, "cmbRealm");
        auto* list = new QListWidget;
        list->setAccessibleName("Skills");
        list->addItem("Climbing");
        add(list, "lstNamed");
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const QStringList faults = AccessibilityFaults(window);
        // The path is escaped and anchored at both ends, so a fault of some other widget can't
        // satisfy the check. The second argument is not escaped and is read as a pattern, so
        // brackets, dots or plus signs in it would need escaping by the caller.
        const auto reported = [&faults](const QString& path, const QString& what) {
            return !faults.filter(QRegularExpression("^frmFaulty/" + QRegularExpression::escape(path) + ": .*" + what))
                        .isEmpty();
        };
        QVERIFY2(reported("cmdBare", "without a name"), qPrintable(faults.join("\n")));
        QVERIFY2(reported("lblHidden", "hides the text \"42\""), qPrintable(faults.join("\n")));
        QVERIFY2(reported("lblBare", "figure \"-15\" has no caption"), qPrintable(faults.join("\n")));
        QVERIFY2(reported("cmbNamedByValue", "named by its own value \"Arcane\""), qPrintable(faults.join("\n")));
        QVERIFY2(reported("cmbNamedByValue", "no text interface"), qPrintable(faults.join("\n")));
        QVERIFY2(reported("shpGauge", "role Indicator is unknown"), qPrintable(faults.join("\n")));
        QVERIFY2(reported("lstBare", "List without a name"), qPrintable(faults.join("\n")));
        QVERIFY2(reported("linBare", "not as a separator"), qPrintable(faults.join("\n")));
        // The slash and the colon around the name make this match the whole last part of a path,
        // not a name that merely contains it.
        for (const char* good :
             {"lblCaption", "lblLabelled", "lblDescribed", "cmdOK", "cmbRealm", "lstNamed", "linRule"})
            QVERIFY2(faults.filter(QString("/%1:").arg(good)).isEmpty(), qPrintable(faults.join("\n")));
        // The sum is cmdBare 1, lblHidden 2, lblBare 1, cmbNamedByValue 2, shpGauge 1, lstBare 1
        // and linBare 1. The exact total also catches a fault that none of the checks above looks
        // for, so a new widget or rule here means counting again.
        QCOMPARE(faults.size(), 9);  // the hidden figure is a bare figure too
    }

    // Every window of the generation chain, walked when it appears and again once its choices
    // have filled it, with the least a player can choose to get on.
    void generationWindowsAreReadable() {
        model::Character character;
        ScriptedDice dice(ScriptedDice::Surprise::Record);
        model::ScopedDiceSource scopedDice(dice);
        // The handlers are registered before the chain starts, because the chain blocks in its
        // modal windows until they are answered. A handler given with "then" serves one
        // appearance, so a window met twice is listed twice; one given with "always" serves
        // repeated appearances.
        ModalScript script;
        script.ignore("frmProgress");

        script.then("frmGeneral1", [&](QWidget* window) {
            walk(window, "empty");
            Choose(Child<QComboBox>(window, "cmbRace"), kHearthfolk);
            // A passing choice: this profession makes the window offer additional base lists, a
            // state that the final choice would not show. Sellsword replaces it once that state
            // has been walked.
            Choose(Child<QComboBox>(window, "cmbProfession"), kSigilmage);
            auto* lists = Child<QListWidget>(window, "lstAddBase");
            // Takes the four lists the profession asks for, or fewer if fewer are listed, so that
            // a short list can't yield a null item.
            for (int row = 0; row < 4 && row < lists->count(); ++row) lists->item(row)->setSelected(true);
            walk(window, "base lists offered");
            Choose(Child<QComboBox>(window, "cmbProfession"), kSellsword);
            // The realm comes after the profession because this profession leaves the realm to the
            // player.
            Choose(Child<QComboBox>(window, "cmbRealm"), kEssence);
            walk(window, "chosen");
            ClickButton(window, "cmdNext");
        });
        script.then("frmGenStats", [&](QWidget* window) {
            walk(window, "loaded");
            ClickButton(window, "cmdCalculate");
            walk(window, "generated");
            // The answer has to be waiting before the click: the question is asked inside the
            // click, which does not return until it has been answered.
            ui::test_hooks::SetNextAnswer(true);  // points left
            ClickButton(window, "cmdNext");
        });
        script.always("frmRankWeaponCats", [&](QWidget* window) {
            walk(window, "first cost");
            // Each key assigns one of seven places. Stopping after three lets the half-filled
            // state be walked, and the keys 4 to 7 complete the order before OK.
            for (char key : {'1', '2', '3'}) QTest::keyClick(window, key);
            walk(window, "three assigned");
            for (char key : {'4', '5', '6', '7'}) QTest::keyClick(window, key);
            ClickButton(window, "cmdOK");
        });
        script.always("frmSkillSelection", [&](QWidget* window) {
            walk(window);
            testing::SelectFirstAskedSkills(window);
        });
        // Text prompts are answered with a fixed word and are not walked.
        script.always("inputBox", testing::AnswerInputBox("Chosen"));
        // This handler serves the first appearance of the window. The second, opened from the
        // background options for extra languages, has its own handler further down.
        script.then("frmLanguages", [&](QWidget* window) {
            auto* list = Child<QListWidget>(window, "lstLanguages");
            if (list->count() > 0) list->setCurrentRow(0);
            walk(window);
            ui::test_hooks::SetNextAnswer(true);
            ClickButton(window, "cmdOK");
        });
        script.then("frmAdolescence", [&](QWidget* window) {
            walk(window, "first category");
            auto* list = Child<QListWidget>(window, "lstSkills");
            // The list may be empty for the category shown first, in which case the window is
            // walked a second time without a selection.
            if (list->count() > 0) list->setCurrentRow(0);
            walk(window, "a skill selected");
            ui::test_hooks::SetNextAnswer(true);  // hobby ranks left
            ClickButton(window, "cmdNext");
        });
        // Each button opens a modal window, so a click returns when the handler for that window
        // has closed it. The clicks follow the order in which the handlers below are registered;
        // change one and the other has to change with it.
        script.then("frmBGOptions", [&](QWidget* window) {
            walk(window);
            ClickButton(window, "cmdSpecialItems(0)");
            ClickButton(window, "cmdSpecialItems(1)");
            ClickButton(window, "cmdExtraMoney(0)");
            ClickButton(window, "cmdExtraMoney(1)");
            ClickButton(window, "cmdExtraLang");
            ClickButton(window, "cmdExtraStatGains");
            ClickButton(window, "cmdSpecialBonus");
            ClickButton(window, "cmdTalents");
            ClickButton(window, "cmdNext");
        });
        // Builds the handler shared by the two table windows, which differ in the name of their
        // list. That name is captured by value, because the parameter is gone by the time the
        // handler runs.
        const auto table = [&](const char* list) {
            return [this, list](QWidget* window) {
                walk(window, "opened");
                auto* lines = Child<QListWidget>(window, list);
                // A disabled list takes no choice from a player, so the test makes none either and
                // walks the window as it stands. Row 2 is the third line.
                if (lines->isEnabled()) lines->setCurrentRow(2);
                walk(window, "a line taken");
                ClickButton(window, "cmdCancel");
            };
        };
        script.then("frmSpecialItems", table("lstItems"));
        script.then("frmSpecialItems", table("lstItems"));
        script.then("frmExtraMoney", table("lstAmounts"));
        script.then("frmExtraMoney", table("lstAmounts"));
        script.then("frmLanguages", [&](QWidget* window) {
            walk(window, "extra languages");
            ui::test_hooks::SetNextAnswer(true);
            ClickButton(window, "cmdOK");
        });
        script.then("frmStatGain", [&](QWidget* window) {
            walk(window);
            ClickButton(window, "cmdCancel");
        });
        script.then("frmSpecBonus", [&](QWidget* window) {
            walk(window, "categories");
            Child<QRadioButton>(window, "optBonus(1)")->click();
            // The find field lists the lines that hold its text, and no others.
            auto* skills = Child<QListWidget>(window, "lstSkills");
            // Counted after the switch to the second option and before typing, so it is the length
            // of the unfiltered list that the check below compares with.
            const int all = skills->count();
            QTest::keyClicks(Child<QLineEdit>(window, "txtFind"), "lore");
            for (int row = 0; row < skills->count(); ++row)
                QVERIFY2(skills->item(row)->text().contains("lore", Qt::CaseInsensitive),
                         qPrintable(skills->item(row)->text()));
            // The loop above would pass on an empty list and also on one that was short of nothing
            // but matches from the start. So some lines must be left, and fewer than before.
            QVERIFY(skills->count() > 0 && skills->count() < all);
            walk(window, "skills found");
            ClickButton(window, "cmdCancel");
        });
        script.then("frmTalents", [&](QWidget* window) {
            walk(window, "opened");
            // Through the Selection frame once, then Lesser, which disables its first option.
            Child<QRadioButton>(window, "optSelection(0)")->setFocus();
            auto* lesser = Child<QRadioButton>(window, "optDegree(0)");
            lesser->setFocus();
            // Space on the focused button takes the path of a keyboard user. A call to click()
            // would choose the option without moving the focus, and where the focus goes when an
            // option is disabled is part of what is walked next.
            QTest::keyClick(lesser, Qt::Key_Space);
            walk(window, "Lesser before a mode");
            Child<QRadioButton>(window, "optDegree(1)")->click();
            Child<QRadioButton>(window, "optSelection(3)")->click();
            Child<QListWidget>(window, "lstTalentsFlaws")->setCurrentRow(0);
            ClickButton(window, "cmdGenerate");
            walk(window, "a talent picked");
            ClickButton(window, "cmdCancel");
        });
        script.then("frmName", [&](QWidget* window) {
            walk(window);
            Child<QLineEdit>(window, "txtName")->setText("Reader Test");
            ClickButton(window, "cmdOK");
        });

        // Returns when the whole chain has ended. The handlers hold references to the locals of
        // this test, which are all still alive while it runs.
        wizard::RunGeneration(testing::TestCampaign(), character);

        QVERIFY2(script.faults().isEmpty(), qPrintable(script.faults()));
        // A window that did not appear leaves no fault behind, so each name is looked for among
        // those seen. Order and number of appearances are not compared here, unlike in the
        // level-up test.
        for (const char* name : {"frmGeneral1", "frmGenStats", "frmRankWeaponCats", "frmSkillSelection", "frmLanguages",
                                 "frmAdolescence", "frmBGOptions", "frmSpecialItems", "frmExtraMoney", "frmStatGain",
                                 "frmSpecBonus", "frmTalents", "frmName"})
            QVERIFY2(script.seen().contains(name), name);
        verifyNoFaults();

        // The progress window the adolescence load shows.
        wizard::frmProgress progress;
        // Four steps of ten, so the window is walked with its progress under way and not at either
        // end.
        progress.beginPhase("Reading Skill Categories", 10);
        progress.setProgress(4);
        walk(&progress);
        verifyNoFaults();
    }

    // The character window's two tabs before and after Update, and every dialog of a level-up:
    // the bought stat gain, the ten rolls, a training package with all its benefit dialogs,
    // renaming and the print choice.
    void characterWindowAndLevelUpAreReadable() {
        model::Character generated =
            varnholt::testing::GenerateCharacter("Reader", kHearthfolk, kSellsword, kEssence, kTemp, kPot);
        // The character goes through the database and back, so the window is given one as it is
        // loaded, not the one generated in memory.
        const int32_t id = varnholt::testing::SaveNew(generated);
        QVERIFY(id > 0);
        model::Character character = varnholt::testing::LoadSaved(id);
        view::frmView window(testing::TestCampaign(), character);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* tabs = Child<QTabWidget>(&window, "SSTab1");
        walk(&window, "general information");
        tabs->setCurrentIndex(1);
        walk(&window, "skills");

        ModalScript script;
        // No handler is registered yet because this step is expected to open no dialog; one that
        // did would break the list of seen windows compared at the end.
        ClickButton(&window, "cmdUpdate");  // level 1: no rolls, a stat gain roll for sale
        Child<QListWidget>(&window, "lstSkills")->setCurrentRow(0);
        walk(&window, "level 1");
        // Walked for two stats, since the choice changes what the dialog shows. Cancel then leaves
        // the roll unbought.
        script.then("frmBuyStatGain", [&](QWidget* dialog) {
            walk(dialog, "agility");
            Child<QRadioButton>(dialog, "optStat(7)")->click();
            walk(dialog, "presence");
            ClickButton(dialog, "cmdCancel");
        });
        // The handler must be in place first: the click stays inside the dialog until that is
        // closed.
        ClickButton(&window, "cmdBuyStatGain");

        script.then("frmStatGain", [&](QWidget* dialog) {
            walk(dialog, "level 2");
            ClickButton(dialog, "cmdOK");
        });
        ClickButton(&window, "cmdUpdate");

        script.then("frmTrainingPackage", [&](QWidget* dialog) {
            auto* list = Child<QListWidget>(dialog, "lstPackages");
            // Found by its id and not by its row, so the order of the packages doesn't matter. The
            // check stops the handler before a missing package is selected as null.
            QListWidgetItem* arena = ItemWithData(list, kArenaFighter);
            QVERIFY(arena);
            list->setCurrentItem(arena);
            walk(dialog);
            ClickButton(dialog, "cmdOK");
        });
        script.then("frmTPExtraMoney", [&](QWidget* dialog) {
            walk(dialog);
            ClickButton(dialog, "cmdOK");
        });
        // One handler deals with both rolls, because the first OK keeps the same dialog open for
        // the second. The list at the end therefore names this window once.
        script.then("frmTPStatGains", [&](QWidget* dialog) {
            walk(dialog, "first roll");
            ClickButton(dialog, "cmdOK");
            walk(dialog, "second roll");
            ClickButton(dialog, "cmdOK");
        });
        // The dialog comes up twice in this package, once before the bonus skills and once after
        // them, and both times the first category is taken.
        script.always("frmTPSelectCategory", [&](QWidget* dialog) {
            Child<QListWidget>(dialog, "lstCats")->setCurrentRow(0);
            walk(dialog);
            ClickButton(dialog, "cmdOK");
        });
        script.then("frmTPBonusSkills", [&](QWidget* dialog) {
            // The dialog stays open from one choice to the next and closes itself after the last,
            // which ends the loop. The limit of four keeps a dialog that fails to close from
            // holding the test here for good.
            for (int choice = 0; choice < 4 && dialog->isVisible(); ++choice) {
                Child<QListWidget>(dialog, "lstSkills")->setCurrentRow(0);
                QVERIFY(Child<QLabel>(dialog, "lblCategory")->text().startsWith("Category: "));
                walk(dialog, QString("choice %1").arg(choice + 1));
                ui::test_hooks::SetNextAnswer(true);
                ClickButton(dialog, "cmdOK");
            }
        });
        script.then("frmTPSpecial", [&](QWidget* dialog) {
            walk(dialog);
            ClickButton(dialog, "cmdOK");
        });
        // This single click runs the purchase from the choice of package to the special benefits,
        // seven dialogs in a row, which is why all their handlers are registered above it.
        ClickButton(&window, "cmdBuyTP");

        script.then("frmChangeName", [&](QWidget* dialog) {
            walk(dialog);
            ClickButton(dialog, "cmdCancel");
        });
        ClickButton(&window, "cmdName");
        script.then("PrintChoiceDialog", [&](QWidget* dialog) {
            walk(dialog);
            ClickButton(dialog, "cmdCancel");
        });
        ClickButton(&window, "cmdPrint");

        tabs->setCurrentIndex(0);
        walk(&window, "general information at level 2");
        QVERIFY2(script.faults().isEmpty(), qPrintable(script.faults()));
        // Compared as an exact list, so a dialog that is missing, extra, repeated or out of turn
        // fails the test. The category dialog stands in it twice, on either side of the bonus
        // skills.
        QCOMPARE(script.seen(),
                 (QStringList{"frmBuyStatGain", "frmStatGain", "frmTrainingPackage", "frmTPExtraMoney",
                              "frmTPStatGains", "frmTPSelectCategory", "frmTPBonusSkills", "frmTPSelectCategory",
                              "frmTPSpecial", "frmChangeName", "PrintChoiceDialog"}));
        verifyNoFaults();
    }

    // The splash window and the roster, with a character listed and selected.
    void splashAndRosterAreReadable() {
        app::frmSplash splash;
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        walk(&splash);

        // Saved before the roster is built, so that there is a character for it to list.
        varnholt::testing::SaveNew(
            varnholt::testing::GenerateCharacter("Listed", kHearthfolk, kSellsword, kEssence, kTemp, kPot));
        model::Character character;
        app::frmMain roster(testing::OpenCampaign(), character);
        roster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&roster));
        walk(&roster, "empty selection");
        auto* list = Child<QListView>(&roster, "lstCharacters");
        // With no rows, index(0, 0) would be invalid and the walk below would pass without any
        // character being selected.
        QVERIFY(list->model()->rowCount() > 0);
        list->setCurrentIndex(list->model()->index(0, 0));
        walk(&roster, "a character selected");

        // The House Rules window as it opens, and with the problems of a set it refused.
        {
            ModalScript script;
            script.then("HouseRulesDialog", [&](QWidget* dialog) {
                walk(dialog);
                // Sets the answer to the folder question before Apply asks it. The folder is meant
                // not to exist, so that the set is refused and the problems field gets its text.
                ui::test_hooks::SetNextFolder(QDir::temp().filePath("no-such-house-rules"));
                ClickButton(dialog, "cmdApply");
                // Shows that the refusal took place; otherwise the second walk would just repeat
                // the first on an unchanged window.
                QVERIFY(!Child<QPlainTextEdit>(dialog, "txtProblems")->toPlainText().isEmpty());
                walk(dialog, "a set refused");
                ClickButton(dialog, "cmdClose");
            });
            ClickButton(&roster, "cmdHouseRules");
            QVERIFY2(script.faults().isEmpty(), qPrintable(script.faults()));
        }
        verifyNoFaults();
    }
};

// Supplies main with a QApplication, which the widgets need. The moc file is included after it
// because the classes with Q_OBJECT are declared in this source file and not in a header.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
