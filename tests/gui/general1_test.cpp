// The race, profession and realm window, offscreen, over a small fixture database.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <cstdlib>

#include "db/database.h"
#include "support/list_items.h"
#include "support/modal_driver.h"
#include "support/schema_fixture.h"
#include "support/test_database.h"
#include "support/window_test.h"
#include "support/wizard_driver.h"
#include "ui/message_box.h"
#include "wizard/frm_general1.h"
#include "wizard/wizard_flow.h"

using namespace varnholt;
using varnholt::testing::CheckCancelAndEscAskBeforeExit;
using varnholt::testing::Child;
using varnholt::testing::ClickButton;
using varnholt::testing::CreateCharacterTables;
using varnholt::testing::CreateRulesTables;
using varnholt::testing::ListTexts;
using varnholt::testing::WhenModalAppears;

namespace {

// Professions of the fixture, one per kind of choice the window offers.
constexpr int kSellsword = 10;    // Spell_User_Type 0: the player picks the realm
// The realm numbers of professions are bits: 1 Mentalism, 2 Essence, 4 Channelling. Spiritblade
// therefore carries 2 | 4 = 6, and the realm stored for any other choice is one of the bits alone.
constexpr int kHedgeMage = 11;    // 3, Essence: four additional base lists
constexpr int kSpiritblade = 12;  // 2, Channelling/Essence
constexpr int kRuneSinger = 13;   // 3, Mentalism

// Builds the database that the tests of this class read. The expected names, orders and numbers in
// the tests come from these rows, so a change here has to be carried through to them.
void CreateFixture(const std::string& path) {
    db::Database database(path, db::OpenMode::Create);
    CreateRulesTables(database);
    CreateCharacterTables(database);
    // The six parameters are the ID, the name, the first and the last of the ten stat modifiers,
    // BG_Options and Hobby_Ranks. The eight zeros between parameters 3 and 4 are the stat
    // modifiers in the middle, and the run 1 to 5 after them ends in RR_Mod_Disease.
    db::Statement race(database,
                       "INSERT INTO Races VALUES (?, ?, ?, 0, 0, 0, 0, 0, 0, 0, 0, ?, 1, 2, 3, 4, 5, ?, "
                       "'0:6:4:2:1', '0:1:1:1:1', '0:2:2:2:2', '0:3:3:3:3', '0:4:4:4:4', ?, 12, 'x2')",
                       "Races");
    // The race that sorts last by name is inserted first, so a combo filled in insertion order
    // would fail the order check.
    race.bind(1, int32_t{2}).bind(2, "marsh Folk").bind(3, int16_t{-1}).bind(4, int16_t{3});
    race.bind(5, int16_t{4}).bind(6, int16_t{9}).run();
    // One prepared statement serves both races, so it is reset before new values are bound. Each
    // parameter is bound again, which leaves nothing of the first race in the second row.
    race.reset();
    race.bind(1, int32_t{1}).bind(2, "Highlander").bind(3, int16_t{5}).bind(4, int16_t{-2});
    race.bind(5, int16_t{6}).bind(6, int16_t{12}).run();

    db::Statement profession(database, "INSERT INTO Professions VALUES (?, ?, ?, ?, ?)", "Professions");
    // The fourth number is the realm mask and the fifth the Spell_User_Type. Sellsword has realm 4
    // in its row although the player picks: the tests choose 2 or 8 for it and expect exactly that
    // number, which shows that the row's 4 is neither kept nor mixed in.
    const struct {
        int32_t id;
        const char* name;
        int16_t prime, realm, type;
    } professions[] = {{kSellsword, "Sellsword", 1 | 512, 4, 0},
                       {kHedgeMage, "Hedge Mage", 8 | 4, 2, 3},
                       {kSpiritblade, "Spiritblade", 1 | 64, 6, 2},
                       {kRuneSinger, "rune Singer", 8 | 128, 1, 3}};
    for (const auto& p : professions) {
        profession.reset();
        profession.bind(1, p.id).bind(2, p.name).bind(3, p.prime).bind(4, p.realm).bind(5, p.type).run();
    }

    db::Statement list(database, "INSERT INTO Spell_Lists VALUES (?, ?, ?, ?)", "Spell_Lists");
    // The realm numbers here differ from those of professions: Essence lists have realm 1 and
    // Mentalism lists 2, while the professions use 2 and 1. Only types -1 and -2 count as general
    // lists. For Essence that leaves 101, 102, 103, 105 and 108; 106 with type -3 and 107 with
    // type 11 must stay out of the window.
    const struct {
        int32_t id;
        const char* name;
        int16_t realm, type;
    } lists[] = {{101, "Stone Ways", 1, -1}, {102, "air Paths", 1, -2},  {103, "Light Ways", 1, -1},
                 {104, "Mind Ward", 2, -1},  {105, "Fire Lore", 1, -2},  {106, "Dark Rites", 1, -3},
                 {107, "Mage Base", 1, 11},  {108, "Water Ways", 1, -1}, {109, "Thought Paths", 2, -2}};
    for (const auto& l : lists) {
        list.reset();
        list.bind(1, l.id).bind(2, l.name).bind(3, l.realm).bind(4, l.type).run();
    }
}

// Picks the entry by its stored number, so a test does not depend on the sort order. findData
// gives -1 for an unknown number, which clears the choice instead of failing. Setting the index in
// code still emits currentIndexChanged, but not activated, so the window has to react to the
// former.
void Choose(QComboBox* combo, int value) { combo->setCurrentIndex(combo->findData(value)); }

QStringList Texts(QComboBox* combo) {
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
    return texts;
}

// Adds to the selection by list ID. The outer loop runs over the rows, so the order of the IDs
// passed in has no effect, and an ID that is not listed is skipped silently.
void SelectLists(QListWidget* list, std::initializer_list<int> ids) {
    for (int i = 0; i < list->count(); ++i)
        for (int id : ids)
            if (list->item(i)->data(Qt::UserRole).toInt() == id) list->item(i)->setSelected(true);
}

}  // namespace

// Each test makes its own Character and window. The window keeps working on the Character it was
// given, so the tests operate widgets found by object name and then read the result from that
// Character.
class General1Test : public varnholt::testing::WindowTest {
    Q_OBJECT

private slots:
    // The fixture is set up once and shared by the tests of the class, so no test may rely on
    // changing its rows. The one test that needs other contents makes a second database.
    void initTestCase() { useDatabase(CreateFixture); }

    // The level is preset to 7 so that the 0 read afterwards can only come from opening the
    // window.
    void loadsSortedListsAndStartsEmpty() {
        model::Character character;
        character.Level = 7;
        wizard::frmGeneral1 window(testing::TestCampaign(), character);
        window.show();
        QCOMPARE(character.Level, int16_t{0});
        QCOMPARE(Texts(Child<QComboBox>(&window, "cmbRace")), QStringList({"Highlander", "marsh Folk"}));
        // The lower-case "rune Singer" tells the sort rules apart: a plain byte comparison would
        // put it after "Spiritblade", and sorting by ID would put "Sellsword" first.
        QCOMPARE(Texts(Child<QComboBox>(&window, "cmbProfession")),
                 QStringList({"Hedge Mage", "rune Singer", "Sellsword", "Spiritblade"}));
        QCOMPARE(Texts(Child<QComboBox>(&window, "cmbRealm")),
                 QStringList({"Arcane", "Channelling", "Essence", "Mentalism"}));
        // Index -1 means that nothing is preselected. Next depends on this to notice a choice the
        // player has not made.
        for (const char* name : {"cmbRace", "cmbProfession", "cmbRealm"})
            QCOMPARE(Child<QComboBox>(&window, name)->currentIndex(), -1);
        QVERIFY(!Child<QListWidget>(&window, "lstAddBase")->isEnabled());
        QVERIFY(!Child<QCheckBox>(&window, "chkEvil")->isChecked());
    }

    // The window is not shown and Next is not clicked, so the rows must be copied into the
    // character as soon as the combo changes.
    void choosingRaceAndProfessionCopiesTheirRows() {
        model::Character character;
        character.Race.Soul_Departure = 33;
        wizard::frmGeneral1 window(testing::TestCampaign(), character);
        Choose(Child<QComboBox>(&window, "cmbRace"), 2);
        QCOMPARE(character.Race.Name, std::string("marsh Folk"));
        QCOMPARE(character.Race.IDRace, 2);
        // Elements 0 and 9 are the two bound stat modifiers, -1 and 3. Checking both ends shows
        // that the ten columns are read without a shift.
        QCOMPARE(character.Race.StatMods[0], int16_t{-1});
        QCOMPARE(character.Race.StatMods[9], int16_t{3});
        QCOMPARE(character.Race.RR_Mod_Disease, int16_t{5});
        QCOMPARE(character.Race.BG_Options, int16_t{4});
        // SkillPP begins after the string '0:6:4:2:1', so index 2 is '0:3:3:3:3' and not the third
        // string of the row.
        QCOMPARE(character.Race.SkillPP[2], std::string("0:3:3:3:3"));
        QCOMPARE(character.Race.Hobby_Ranks, int16_t{9});
        QCOMPARE(character.Race.Soul_Departure, int16_t{33});  // read only when a saved character loads
        Choose(Child<QComboBox>(&window, "cmbProfession"), kSpiritblade);
        QCOMPARE(character.Profession.Name, std::string("Spiritblade"));
        QCOMPARE(character.Profession.Prime_Stats, int16_t{1 | 64});
        QCOMPARE(character.Profession.Realm, int16_t{6});
        QCOMPARE(character.Profession.Spell_User_Type, int16_t{2});
    }

    // A 0 in race or profession leaves that combo untouched. A negative profession means that Rune
    // Singer is chosen first and the profession with the positive number after it.
    void nextRefusesIncompleteChoices_data() {
        QTest::addColumn<int>("race");
        QTest::addColumn<int>("profession");
        QTest::addColumn<int>("listsSelected");
        QTest::addColumn<QString>("message");
        // Each row fills in what the earlier checks ask for and stops at the next gap, which also
        // fixes the order of the checks: race, profession, realm, lists. With everything missing,
        // only the race is reported.
        QTest::newRow("no race") << 0 << 0 << 0 << "You must select a race for your character.";
        QTest::newRow("no profession") << 1 << 0 << 0 << "You must select a profession for your character.";
        QTest::newRow("no realm") << 1 << kSellsword << 0 << "You must select a Realm of Power for your character.";
        // The realm a profession fixed is shown in the box; choosing one that picks leaves none chosen.
        QTest::newRow("no realm after a fixed one")
            << 1 << -kSellsword << 0 << "You must select a Realm of Power for your character.";
        // Three and five lie on either side of the required four and have different messages. Five
        // is also the number of Essence general lists in the fixture, so the test cannot select
        // more rows than that.
        QTest::newRow("three lists") << 1 << kHedgeMage << 3
                                     << "You must select four additional base spell lists for your character.";
        QTest::newRow("five lists") << 1 << kHedgeMage << 5
                                    << "You may only select four additional base spell lists for your character.";
    }

    void nextRefusesIncompleteChoices() {
        QFETCH(int, race);
        QFETCH(int, profession);
        QFETCH(int, listsSelected);
        QFETCH(QString, message);
        model::Character character;
        wizard::frmGeneral1 window(testing::TestCampaign(), character);
        window.show();
        if (race) Choose(Child<QComboBox>(&window, "cmbRace"), race);
        if (profession < 0) {  // a profession whose realm is fixed first
            Choose(Child<QComboBox>(&window, "cmbProfession"), kRuneSinger);
            // A fixed realm appears as placeholder text, not as the current entry. Choosing
            // Sellsword afterwards must therefore count as no realm chosen, although the box
            // showed one a moment before.
            QCOMPARE(Child<QComboBox>(&window, "cmbRealm")->placeholderText(), QString("Mentalism"));
        }
        if (profession) Choose(Child<QComboBox>(&window, "cmbProfession"), std::abs(profession));
        auto* list = Child<QListWidget>(&window, "lstAddBase");
        // The rows exist only after the profession has filled the list, so this has to follow the
        // choice above.
        for (int i = 0; i < listsSelected; ++i) list->item(i)->setSelected(true);
        ClickButton(&window, "cmdNext");
        QCOMPARE(ui::test_hooks::TakeShownMessages(), QStringList{message});
        QVERIFY(window.isVisible());
    }

    // RunGeneration opens the window modally and does not return until it is done, so the steps
    // are registered beforehand. They only record what they see: a failing QVERIFY inside a lambda
    // would leave the lambda, not the test.
    void nextStoresFourListsInDisplayOrder() {
        model::Character character;
        // Evil starts as true so that the final check shows it being cleared when the box is left
        // unticked.
        character.Evil = true;
        bool listEnabled = false;
        bool realmEnabled = true;
        QStringList listed;
        bool statsShown = false;
        bool hiddenAfterNext = false;
        int result = -1;
        WhenModalAppears("frmGeneral1", [&](QWidget* window) {
            Choose(Child<QComboBox>(window, "cmbRace"), 1);
            Choose(Child<QComboBox>(window, "cmbProfession"), kHedgeMage);
            auto* list = Child<QListWidget>(window, "lstAddBase");
            listEnabled = list->isEnabled();
            realmEnabled = Child<QComboBox>(window, "cmbRealm")->isEnabled();
            listed = ListTexts(list);
            SelectLists(list, {108, 101, 102, 105});
            // The handler for the stats window is registered before Next is clicked, because that
            // window follows from the click. It is rejected at once, as the test only needs to
            // know that it appeared.
            WhenModalAppears("frmGenStats", [&](QWidget* stats) {
                statsShown = true;
                static_cast<QDialog*>(stats)->reject();
            });
            ClickButton(window, "cmdNext");
            hiddenAfterNext = !window->isVisible();
            result = static_cast<QDialog*>(window)->result();
        });
        wizard::RunGeneration(testing::TestCampaign(), character);
        QVERIFY(listEnabled);
        QVERIFY(!realmEnabled);
        // Only the Essence general lists, sorted by name whatever the letter case.
        QCOMPARE(listed, QStringList({"air Paths", "Fire Lore", "Light Ways", "Stone Ways", "Water Ways"}));
        QVERIFY(statsShown);
        QVERIFY(hiddenAfterNext);
        QCOMPARE(result, int(QDialog::Accepted));
        // The IDs were selected as 108, 101, 102, 105, but the character gets them in the order of
        // the sorted names: air Paths 102, Fire Lore 105, Stone Ways 101, Water Ways 108. Light
        // Ways, 103, was not selected and leaves no gap.
        const std::array<int16_t, 4> expected{102, 105, 101, 108};
        QCOMPARE(character.ExtraBaseLists, expected);
        QCOMPARE(character.Profession.Realm, int16_t{2});
        QCOMPARE(character.Race.IDRace, 1);
        QVERIFY(!character.Evil);
    }

    void realmAndEvilChoices_data() {
        QTest::addColumn<int>("profession");
        QTest::addColumn<int>("realm");  // chosen in the combo, 0 for none
        QTest::addColumn<bool>("evil");
        QTest::addColumn<int>("storedRealm");
        QTest::newRow("chosen realm is a single bit") << kSellsword << 2 << false << 2;
        QTest::newRow("hybrid profession keeps its realm") << kSpiritblade << 0 << false << 6;
        // Without the tick this profession would be refused for having no lists selected. With it,
        // Next goes on.
        QTest::newRow("evil takes no additional lists") << kHedgeMage << 0 << true << 2;
        QTest::newRow("type 0 with evil ticked and cleared") << kSellsword << 8 << false << 8;
    }

    void realmAndEvilChoices() {
        QFETCH(int, profession);
        QFETCH(int, realm);
        QFETCH(bool, evil);
        QFETCH(int, storedRealm);
        model::Character character;
        // Invented list IDs are preset so that the four -1 at the end prove that Next clears old
        // choices, and not merely that none were made.
        character.ExtraBaseLists = {1, 2, 3, 4};
        wizard::frmGeneral1 window(testing::TestCampaign(), character);
        window.show();
        Choose(Child<QComboBox>(&window, "cmbRace"), 2);
        Choose(Child<QComboBox>(&window, "cmbProfession"), profession);
        auto* realmCombo = Child<QComboBox>(&window, "cmbRealm");
        // The realm column doubles as the expectation: the combo may be enabled only for the
        // profession whose rows choose a realm, and stays disabled where the profession fixes it.
        QCOMPARE(realmCombo->isEnabled(), realm != 0);
        if (realm) Choose(realmCombo, realm);
        auto* chkEvil = Child<QCheckBox>(&window, "chkEvil");
        chkEvil->click();
        if (!evil) chkEvil->click();  // ticked and cleared again
        // The list is disabled in each row, but for different reasons: Hedge Mage is ticked as
        // evil here, and Sellsword and Spiritblade take no additional lists in any case.
        QVERIFY(!Child<QListWidget>(&window, "lstAddBase")->isEnabled());
        ClickButton(&window, "cmdNext");
        QVERIFY(!window.isVisible());
        QCOMPARE(ui::test_hooks::TakeShownMessages(), QStringList());
        QCOMPARE(character.Profession.Realm, int16_t(storedRealm));
        QCOMPARE(character.Evil, evil);
        const std::array<int16_t, 4> none{-1, -1, -1, -1};
        QCOMPARE(character.ExtraBaseLists, none);
    }

    void clearingEvilRefillsTheListAndAnotherProfessionClearsTheChoices() {
        model::Character character;
        wizard::frmGeneral1 window(testing::TestCampaign(), character);
        window.show();
        auto* list = Child<QListWidget>(&window, "lstAddBase");
        auto* realm = Child<QComboBox>(&window, "cmbRealm");
        Choose(Child<QComboBox>(&window, "cmbProfession"), kHedgeMage);
        // Two lists are selected before the box is ticked, so the count of 0 after clearing it
        // shows that the refilled list does not bring the old selection back.
        SelectLists(list, {101, 102});
        auto* chkEvil = Child<QCheckBox>(&window, "chkEvil");
        chkEvil->click();
        QVERIFY(!list->isEnabled());
        chkEvil->click();
        QVERIFY(list->isEnabled());
        QCOMPARE(list->count(), 5);
        QCOMPARE(list->selectedItems().size(), 0);

        Choose(Child<QComboBox>(&window, "cmbProfession"), kSellsword);
        // A realm is chosen by hand here so that the next profession has something to clear. Rune
        // Singer fixes its realm, which must leave the combo at -1 and disabled.
        Choose(realm, 4);
        QVERIFY(!list->isEnabled());
        QCOMPARE(list->count(), 0);
        Choose(Child<QComboBox>(&window, "cmbProfession"), kRuneSinger);
        QCOMPARE(realm->currentIndex(), -1);
        QVERIFY(!realm->isEnabled());
        QCOMPARE(ListTexts(list), QStringList({"Mind Ward", "Thought Paths"}));  // Mentalism lists
    }

    // If Return reached Next through a default button, the missing profession would produce a
    // message. The empty message list at the end is thus the real proof; the window staying
    // visible alone would not show it.
    void enterDoesNotMoveOn() {
        model::Character character;
        wizard::frmGeneral1 window(testing::TestCampaign(), character);
        window.show();
        Choose(Child<QComboBox>(&window, "cmbRace"), 2);  // Next would refuse: no profession yet
        for (const char* name : {"cmbRace", "cmbProfession", "chkEvil"}) {
            Child<QWidget>(&window, name)->setFocus();
            QTest::keyClick(Child<QWidget>(&window, name), Qt::Key_Return);
            QVERIFY2(window.isVisible(), name);
        }
        QCOMPARE(ui::test_hooks::TakeShownMessages(), QStringList());
    }

    void cancelAsksBeforeEndingGeneration() {
        model::Character character;
        wizard::frmGeneral1 window(testing::TestCampaign(), character);
        window.show();
        CheckCancelAndEscAskBeforeExit(window);
    }

    // The database has the character tables but none of the rules tables. Opening the window must
    // not throw: it gives one message with the path of the database and leaves the race combo
    // empty.
    void unreadableRulesAreReportedNamingTheFile() {
        const std::string path = makeDatabase("no_rules.mdb", [](const std::string& made) {
            db::Database database(made, db::OpenMode::Create);
            CreateCharacterTables(database);
        });
        // The switch comes before the window is made, because the constructor already reads the
        // rules. The message is there although the window is never shown.
        const SwitchedDatabase noRules(path);
        model::Character character;
        wizard::frmGeneral1 window(testing::TestCampaign(), character);
        const QStringList messages = ui::test_hooks::TakeShownMessages();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.front().startsWith("The races and professions could not be read.") &&
                     messages.front().contains(QString::fromStdString(path)),
                 qPrintable(messages.front()));
        QCOMPARE(Child<QComboBox>(&window, "cmbRace")->count(), 0);
    }

private:
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// here after the class. QTEST_MAIN supplies main and runs the private slots as tests.
QTEST_MAIN(General1Test)
#include "general1_test.moc"
