// The words a first-time player meets in the windows, where a window's own texts left them
// guessing: headings over every column, the price on a button, an instruction where a list alone
// says nothing, the realm a profession fixes, and controls and figures named by the line or stat
// they belong to. One table over the windows as they open.
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>

#include "model/view_figures.h"
#include "support/every_window.h"
#include "support/window_test.h"
#include "ui/column_heading.h"
#include "view/frm_tp_bonus_skills.h"

using namespace varnholt;
using varnholt::testing::EveryWindow;
using varnholt::testing::Opened;

namespace {

// Asks the widget's accessible interface, which is what a screen reader reads, so the checks below
// cover what is announced and not only what is drawn.
QString AccessibleText(QWidget* widget, QAccessible::Text text) {
    return QAccessible::queryAccessibleInterface(widget)->text(text);
}

// Selects the first line of a list; returns its text up to its first run of blanks.
QString SelectFirst(QListWidget* list) {
    // ClearAndSelect drops an earlier selection, so the first row ends up both current and
    // selected. This must happen before a button's name is read, because the names checked below
    // contain the chosen line.
    list->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
    // The cut is at two blanks, not one, so a name of several words stays whole: "Region Lore   3"
    // gives "Region Lore".
    return list->item(0)->text().section(QStringLiteral("  "), 0, 0).trimmed();
}

// One table row. The window name finds the row to open, and together with the second text it forms
// the name under which a failure is reported.
struct Check {
    const char* window;  // a row of EveryWindow()
    const char* what;
    // QVERIFY and QCOMPARE return from the function they stand in, so a failing check leaves only
    // this function and the test slot still goes on to close the window.
    std::function<void(QWidget&, const model::Character&)> check;
};

// Built once, on the first call. The data slot and the test slot share this one vector, which is
// why a plain index is enough to pass a check from one to the other.
const std::vector<Check>& Checks() {
    static const std::vector<Check> checks = {
        {"frmTrainingPackage", "the package list has headings",
         [](QWidget& w, const model::Character&) {
             // findChild gives null when no child has both this type and this object name, so the
             // pointer is tested before its text is read.
             auto* heading = w.findChild<ui::ColumnHeading*>("lblPackageHeadings");
             QVERIFY(heading);
             QCOMPARE(heading->text(), QString("Package Cost"));
         }},
        {"frmTPSpecial", "the items come with an instruction",
         [](QWidget& w, const model::Character&) {
             auto* label = w.findChild<QLabel*>("lblInstruction");
             QVERIFY(label);
             QVERIFY(label->text().contains("Re-roll") && label->text().contains("OK"));
         }},
        {"frmTPBonusSkills", "the last column says what its Y means, + and - name their skill",
         [](QWidget& w, const model::Character&) {
             QVERIFY(w.findChild<QLabel*>("Label2")->text().endsWith("At Max"));
             // The static_cast is not checked at run time: this row's window name must keep
             // opening a frmTPBonusSkills. Without start() there is no first line to select.
             QVERIFY(static_cast<view::frmTPBonusSkills&>(w).start());  // lists the first choice's skills
             const QString skill = SelectFirst(w.findChild<QListWidget*>("lstSkills"));
             QCOMPARE(AccessibleText(w.findChild<QPushButton*>("cmdSkillUp"), QAccessible::Name),
                      "Give a rank to " + skill);
             QCOMPARE(AccessibleText(w.findChild<QPushButton*>("cmdSkillDown"), QAccessible::Name),
                      "Take a rank back from " + skill);
         }},
        {"frmLanguages", "+ and - name their language",
         [](QWidget& w, const model::Character&) {
             const QString language = SelectFirst(w.findChild<QListWidget*>("lstLanguages"));
             QCOMPARE(AccessibleText(w.findChild<QPushButton*>("cmdLangUp"), QAccessible::Name),
                      "Add a rank of " + language);
             QCOMPARE(AccessibleText(w.findChild<QPushButton*>("cmdLangDown"), QAccessible::Name),
                      "Take back a rank of " + language);
         }},
        {"frmBuyStatGain", "the figures are named by their stat",
         [](QWidget& w, const model::Character&) {
             // click() emits clicked as a user's press does, which setChecked() would not.
             w.findChild<QRadioButton*>("optStat(2)")->click();
             QCOMPARE(AccessibleText(w.findChild<QLabel*>("lblTemp"), QAccessible::Description),
                      QString("Memory, current"));
             QCOMPARE(AccessibleText(w.findChild<QLabel*>("lblPot"), QAccessible::Description),
                      QString("Memory, potential"));
         }},
        {"frmTPStatGains", "the figures are named by their stat",
         [](QWidget& w, const model::Character&) {
             // Which stats can be chosen depends on the character, so the loop takes the first
             // enabled one, checks its description and stops there.
             for (int stat = 0; stat < model::kStatCount; ++stat) {
                 auto* option = w.findChild<QRadioButton*>(QString("optStat(%1)").arg(stat));
                 if (!option->isEnabled()) continue;
                 option->click();
                 QCOMPARE(AccessibleText(w.findChild<QLabel*>("lblOrig"), QAccessible::Description),
                          QString::fromLatin1(model::kStatNames[static_cast<size_t>(stat)]) + ", original");
                 return;
             }
             // Reached only when every option is disabled; without it the row would pass with
             // nothing compared.
             QFAIL("no stat offered");
         }},
        {"frmView at a level-up", "Buy Stat Gain Roll names its price",
         [](QWidget& w, const model::Character&) {
             // The ampersand marks the keyboard shortcut and is part of what text() returns.
             QCOMPARE(w.findChild<QPushButton*>("cmdBuyStatGain")->text(), QString("Buy Stat &Gain Roll (8 DPs)"));
         }},
        {"frmGeneral1, base lists to choose", "the realm the profession fixes is shown",
         [](QWidget& w, const model::Character& character) {
             auto* realm = w.findChild<QComboBox*>("cmbRealm");
             QVERIFY(!realm->isEnabled());
             // A realm without a text becomes an empty string, which the next check rejects, so
             // two empty texts can't pass as equal.
             const QString fixed = QString::fromStdString(model::RealmText(character.Profession.Realm).value_or(""));
             QVERIFY(!fixed.isEmpty());
             QCOMPARE(realm->placeholderText(), fixed);
             QCOMPARE(AccessibleText(realm, QAccessible::Value), fixed);
         }},
    };
    return checks;
}

}  // namespace

// All rows share one character_, built once, while each row opens its own window.
class WordingTest : public varnholt::testing::WindowTest {
    Q_OBJECT

    std::unique_ptr<varnholt::testing::EveryWindowCharacter> character_;

private slots:
    void initTestCase() {
        useShippedRules();
        character_ = std::make_unique<varnholt::testing::EveryWindowCharacter>();
    }

    // Qt Test pairs this slot with the test by the _data suffix and runs the test once for each
    // row added here.
    void windowsSayWhatTheyMean_data() {
        QTest::addColumn<int>("index");
        for (size_t i = 0; i < Checks().size(); ++i)
            QTest::newRow(qPrintable(QString("%1: %2").arg(Checks()[i].window, Checks()[i].what))) << int(i);
    }
    void windowsSayWhatTheyMean() {
        QFETCH(int, index);
        const Check& check = Checks()[static_cast<size_t>(index)];
        // Names are compared as text; comparing the two const char pointers would only compare
        // addresses.
        const auto row = std::find_if(EveryWindow().begin(), EveryWindow().end(), [&](const auto& c) {
            return QLatin1String(c.name) == QLatin1String(check.window);
        });
        QVERIFY(row != EveryWindow().end());
        Opened opened;
        QVERIFY(character_->openActive(*row, opened));
        check.check(*opened.window, opened.character);
        // Ends a dialog as cancelled. The cast gives null for a window that is not a QDialog, and
        // that one is left as it is.
        if (auto* dialog = qobject_cast<QDialog*>(opened.window.get())) dialog->done(QDialog::Rejected);
    }
};

QTEST_MAIN(WordingTest)
#include "wording_test.moc"
