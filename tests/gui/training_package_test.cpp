// Training package purchases, offscreen, over a character generated with the real catalogue
// from the shipped rules: every dialog of the sequence driven as a player would, then the
// character saved and read back with its bonus ranks.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <deque>
#include <map>
#include <memory>
#include <optional>

#include "db/character_store.h"
#include "db/package_reads.h"
#include "model/package_benefits.h"
#include "model/package_stat_gains.h"
#include "session/package_purchase.h"
#include "support/modal_driver.h"
#include "support/saved_character.h"
#include "support/test_database.h"
#include "support/window_test.h"
#include "ui/message_box.h"
#include "view/frm_tp_bonus_skills.h"
#include "view/frm_tp_extra_money.h"
#include "view/frm_tp_stat_gains.h"
#include "view/training_package_purchase.h"

using namespace varnholt;
using varnholt::testing::Child;
using varnholt::testing::ClickButton;
using varnholt::testing::WhenModalAppears;

namespace {

// Buys training packages for a generated character by driving the modal dialogs of the purchase,
// and compares what they showed with the character afterwards. One character is shared: it is
// generated, saved and loaded once, gains from purchase after purchase, and is then saved and read
// back, so those tests depend on the order in which they stand. For each purchase a queue of
// dialog steps is planned from the package's rows; the steps note what they see, and the notes are
// checked once the purchase returns. The later tests build small characters of their own for
// single dialogs and rolls.
const model::StatArray kTemp = {60, 62, 64, 66, 68, 50, 52, 54, 56, 58};
const model::StatArray kPot = {90, 90, 90, 90, 90, 90, 90, 90, 90, 90};

// Stormcaller: a two-realm profession of Essence and Channelling (realm code 6).
constexpr int32_t kRace = 1;
constexpr int32_t kStormcaller = 10;

using Step = varnholt::testing::ModalStep;

// The ranks stand in columns 33 to 35, counted from 0. "Surgery" and 26 spaces make 33 characters,
// so its line with 10 ranks gives "10 " and from that 10. A line that is too short or has no
// number there gives 0.
int RanksOnLine(const QString& line) { return line.mid(33, 3).trimmed().toInt(); }

// What the driven dialogs showed, to be checked against the character afterwards.
struct Seen {
    // Gets one entry for each phase in which a stat was checked, so a purchase with two phases
    // gives two.
    std::vector<std::pair<int, int>> statsTaken;  // stat, Current shown
    std::vector<int> enabledStats;                // of the first stat gain phase
    // The key is a position in the character's Skills, not an IDSkill. A skill met again in a
    // later choice overwrites its entry, so the number compared is the last one shown.
    std::map<int, int> ranksShown;                // skill index -> ranks on its line at OK
    std::vector<int32_t> picked;                  // categories picked
    QStringList money, specials;
    // Starts true and is only ever cleared, so a single dialog that closes too early is remembered
    // to the end of the purchase.
    bool escapeIgnored = true;
    QString variantLine;
};

void PressEscape(QWidget* window, Seen& seen) {
    QTest::keyClick(window, Qt::Key_Escape);
    if (!window->isVisible()) seen.escapeIgnored = false;
}

class TrainingPackageTest : public varnholt::testing::WindowTest {
    Q_OBJECT

public:
    TrainingPackageTest() : WindowTest(Messages::Shown) {}

private:
    // Changed by each purchase and not restored between tests, so a test sees whatever the earlier
    // ones bought.
    model::Character character_;
    int32_t id_ = 0;

    // The steps of buying idPackage, from the package's own rows.
    std::shared_ptr<std::deque<Step>> planPurchase(int32_t idPackage, Seen& seen) {
        // The queue lists the dialogs in the order the purchase opens them: package, money, stat
        // gains, choices, specials. It is shared because the steps run after this function has
        // returned. For the same reason they copy idPackage, while seen is held by reference and
        // must outlive the purchase.
        auto steps = std::make_shared<std::deque<Step>>();
        steps->push_back({"frmTrainingPackage", [idPackage](QWidget* window) {
                              auto* list = Child<QListWidget>(window, "lstPackages");
                              for (int row = 0; row < list->count(); ++row)
                                  if (list->item(row)->data(Qt::UserRole).toInt() == idPackage)
                                      list->setCurrentRow(row);
                              ClickButton(window, "cmdOK");
                          }});
        std::optional<model::PackageRecord> package;
        for (const model::PackageRecord& record : db::ReadPackageList(*testing::Connect(), kStormcaller))
            if (record.IDPackage == idPackage) package = record;
        if (!package) return steps;

        // A package that gives no money opens no money dialog, so no step may be queued for one.
        if (model::ParseMoney(package->Money)->kind != model::MoneyRule::Kind::None)
            steps->push_back({"frmTPExtraMoney", [&seen](QWidget* window) {
                                  PressEscape(window, seen);
                                  ClickButton(window, "cmdRedo");
                                  seen.money << Child<QLabel>(window, "lblExtraMoney")->text();
                                  ClickButton(window, "cmdOK");
                              }});
        const model::StatGainSets sets = *model::ParseStatGains(package->StatGains, character_.Profession.Realm);
        if (!sets.none) {
            const int phases = sets.second == 0 ? 1 : 2;
            for (int phase = 0; phase < phases; ++phase)
                steps->push_back(
                    {"frmTPStatGains", [&seen, phase](QWidget* window) {
                         // Noted in the first phase alone: the second no longer offers the stat
                         // just taken, and its buttons would overwrite the set that the tests
                         // check.
                         if (phase == 0) {
                             PressEscape(window, seen);
                             seen.enabledStats.clear();
                             for (int i = 0; i < 10; ++i)
                                 if (Child<QRadioButton>(window, QString("optStat(%1)").arg(i))->isEnabled())
                                     seen.enabledStats.push_back(i);
                         }
                         // Re-roll can move the choice to another stat, so the checked button and
                         // its Current value are read after it, just before OK accepts them.
                         ClickButton(window, "cmdRedo");
                         for (int i = 0; i < 10; ++i)
                             if (Child<QRadioButton>(window, QString("optStat(%1)").arg(i))->isChecked())
                                 seen.statsTaken.emplace_back(i, Child<QLabel>(window, "lblTemp")->text().toInt());
                         ClickButton(window, "cmdOK");
                     }});
        }
        // The direct ranks go to a copy. The purchase gives them itself, so giving them to
        // character_ here would count them twice. The choices are resolved against this copy,
        // which already has those ranks.
        model::Character copy = character_;
        for (const model::BonusChoice& choice :
             model::GiveDirectBonusRanks(copy, db::ReadBonusRankRows(*testing::Connect(), package->IDPackage))) {
            // When a choice leaves the category open, a pick dialog comes before the one that
            // shares out the ranks; otherwise the sharing dialog comes at once.
            const model::ChoiceCategory category = model::ResolveChoiceCategory(copy, choice.IDRelevant);
            if (category.pick)
                steps->push_back({"frmTPSelectCategory", [&seen](QWidget* window) {
                                      PressEscape(window, seen);
                                      auto* list = Child<QListWidget>(window, "lstCats");
                                      QVERIFY(list->currentRow() == 0 && list->item(0)->isSelected());
                                      // clearSelection() leaves the current row as it is, so OK
                                      // has to look at the selection to see that nothing is
                                      // picked. setCurrentRow(0) then selects that same row again.
                                      list->clearSelection();
                                      ClickButton(window, "cmdOK");  // nothing picked: stays
                                      if (!window->isVisible()) seen.escapeIgnored = false;
                                      list->setCurrentRow(0);
                                      seen.picked.push_back(list->item(0)->data(Qt::UserRole).toInt());
                                      ClickButton(window, "cmdOK");
                                  }});
            steps->push_back({"frmTPBonusSkills", [this, &seen](QWidget* window) { allocate(window, seen); }});
        }
        steps->push_back({"frmTPSpecial", [&seen](QWidget* window) {
                              PressEscape(window, seen);
                              ClickButton(window, "cmdRedo");
                              auto* list = Child<QListWidget>(window, "lstSpecial");
                              seen.specials.clear();
                              for (int row = 0; row < list->count(); ++row) seen.specials << list->item(row)->text();
                              ClickButton(window, "cmdOK");
                          }});
        return steps;
    }

    // Shares the ranks of one choice: a template line first takes a new variant "Tested", then
    // each line in list order takes ranks until it is refused; leftover ranks are confirmed.
    void allocate(QWidget* window, Seen& seen) {
        PressEscape(window, seen);
        auto* list = Child<QListWidget>(window, "lstSkills");
        auto* left = Child<QLabel>(window, "lblNumRanksLeft");
        // Lines can move when the list is rebuilt, so items are fetched afresh by row and only the
        // pointers to the list and the label are kept.
        for (int row = 0; row < list->count() && left->text().toInt() > 0; ++row) {
            list->setCurrentRow(row);
            const QString name = list->item(row)->text().left(30).trimmed();
            // A name ending in " *" marks a template. One variant is enough for a purchase, so
            // once variantLine is filled the other templates are passed over.
            if (name.endsWith(" *")) {
                if (!seen.variantLine.isEmpty()) continue;
                // Set before the click, because the question for the variant's name is asked and
                // answered while the click is being handled.
                ui::test_hooks::SetNextText("Tested");
                ClickButton(window, "cmdSkillUp");
                if (list->currentItem() && list->currentItem()->text().startsWith(name.chopped(2) + " (Tested)"))
                    seen.variantLine = list->currentItem()->text();
                continue;
            }
            // An unchanged number of ranks left is the sign of a refusal; without the break the
            // loop would click the same refused line for ever.
            for (int before = left->text().toInt(); before > 0; before = left->text().toInt()) {
                ClickButton(window, "cmdSkillUp");
                if (left->text().toInt() == before) break;
            }
            row = list->currentRow();  // the list is rebuilt: continue after the line just raised
        }
        for (int row = 0; row < list->count(); ++row)
            seen.ranksShown[list->item(row)->data(Qt::UserRole).toInt()] = RanksOnLine(list->item(row)->text());
        // OK asks its question when ranks are left, so a Yes is prepared in that case alone.
        if (left->text().toInt() > 0) ui::test_hooks::SetNextAnswer(true);
        ClickButton(window, "cmdOK");
    }

    void buy(int32_t idPackage, Seen& seen) {
        int16_t dps = 500;
        const std::vector<model::PackageRecord> list = db::ReadPackageList(*testing::Connect(), kStormcaller);
        // A result of -1 means that the profession's list has no such package; a cost of 0 would
        // still count as found.
        int cost = -1;
        for (const auto& package : list)
            if (package.IDPackage == idPackage) cost = package.Cost;
        // QVERIFY2 returns from the function it stands in, so a failure here ends buy and not the
        // test that called it.
        QVERIFY2(cost >= 0, "package has a cost for the profession");
        auto totalRanks = [this] {
            int total = 0;
            for (const model::Skill& skill : character_.Skills) total += skill.RanksCurrent;
            for (const model::SkillCategory& category : character_.Categories) total += category.RanksCurrent;
            return total;
        };
        const int ranksBefore = totalRanks();
        // The plan is made from the character as it is before the purchase, and the steps are
        // handed to the driver first, because BuyTrainingPackage does not return until its dialogs
        // are done.
        varnholt::testing::RunModalSteps(planPurchase(idPackage, seen));
        QVERIFY(view::BuyTrainingPackage(testing::TestCampaign(), character_, dps, nullptr));
        QVERIFY2(totalRanks() > ranksBefore, "the package gave ranks");
        QVERIFY(!seen.ranksShown.empty());
        QCOMPARE(int(dps), 500 - cost);
        QVERIFY(seen.escapeIgnored);
        // A stat taken in the first phase is not offered in the second, so the value shown in each
        // phase is still the final one.
        for (const auto& [stat, current] : seen.statsTaken) QCOMPARE(int(character_.TempStats[size_t(stat)]), current);
        for (const auto& [skill, ranks] : seen.ranksShown)
            QCOMPARE(int(character_.Skills[size_t(skill)].RanksCurrent), ranks);
        QVERIFY(!seen.specials.isEmpty());
        const std::vector<model::SpecialItemRow> items = db::ReadSpecialItems(*testing::Connect(), idPackage);
        QCOMPARE(seen.specials.last(), QString::fromStdString(items.back().Description));
        // Does nothing for a package without money. In the pattern, (?!1 ) refuses "1 coins" but
        // lets "12 coins" through, since there the 1 is not followed by a space.
        for (const QString& money : seen.money) {
            QVERIFY2(money.startsWith("Extra money from your training package: "), qPrintable(money));
            // The roll is not scripted: one coin is said in the singular.
            QVERIFY2(QRegularExpression(R"(: (1 coin|(?!1 )\d+ coins)$)").match(money).hasMatch(), qPrintable(money));
        }
    }

    // Opens the package dialog and leaves it by Cancel, to learn which ids are listed. A -1 among
    // them tells the caller that OK closed the dialog with nothing selected, or that Cancel bought
    // something.
    std::vector<int32_t> offered() {
        std::vector<int32_t> ids;
        int16_t dps = 500;
        WhenModalAppears("frmTrainingPackage", [&ids](QWidget* window) {
            auto* list = Child<QListWidget>(window, "lstPackages");
            for (int row = 0; row < list->count(); ++row) ids.push_back(list->item(row)->data(Qt::UserRole).toInt());
            list->clearSelection();
            ClickButton(window, "cmdOK");  // nothing selected: nothing happens
            if (!window->isVisible()) ids.push_back(-1);
            ClickButton(window, "cmdCancel");
        });
        const bool bought = view::BuyTrainingPackage(testing::TestCampaign(), character_, dps, nullptr);
        if (bought || dps != 500) ids.push_back(-1);  // Cancel bought something: fail below
        return ids;
    }

private slots:
    void initTestCase() {
        useShippedRules();
        model::Character generated =
            varnholt::testing::GenerateCharacter("Packer", kRace, kStormcaller, 6, kTemp, kPot);
        id_ = varnholt::testing::SaveNew(generated);
        QVERIFY(id_ > 0);
        character_ = varnholt::testing::LoadSaved(id_);
        character_.Level = 1;
        character_.NonVocationalBought = false;
    }

    void cancelBuysNothing() {
        const std::vector<int32_t> ids = offered();
        QVERIFY(!ids.empty());
        QVERIFY(std::find(ids.begin(), ids.end(), -1) == ids.end());
        // The value -1 stands for no package chosen. It holds here because this test runs before
        // the first purchase.
        QCOMPARE(int(character_.ChosenPackage), -1);
    }

    // The purchases build on one another. Street Urchin sets the flag that hides the
    // non-vocational packages, so the one bought after it, package 17, has to be vocational.
    void eachKindOfPackage() {
        // Caravan Guard: a weapon-order choice, "N-" money, one stat set, three special rows.
        Seen guard;
        buy(1, guard);
        QCOMPARE(guard.statsTaken.size(), size_t(1));
        // The sum 514 is 512 + 2, which sets bits 9 and 1, and the number of a bit is the index of
        // the stat's button.
        QVERIFY(guard.enabledStats == (std::vector<int>{1, 9}));  // 514: Constitution and Strength

        // Arena Fighter: two picks (any weapon category; Fistcraft or a weapon), two stat phases.
        Seen arena;
        buy(11, arena);
        QCOMPARE(arena.picked.size(), size_t(2));
        QCOMPARE(arena.statsTaken.size(), size_t(2));

        // Temple Acolyte: no money, the realm stats of Essence and Channelling, a Lore choice with
        // templates that takes a new variant.
        Seen acolyte;
        buy(2, acolyte);
        QVERIFY(acolyte.money.isEmpty());
        QVERIFY(acolyte.enabledStats == (std::vector<int>{5, 6}));
        QVERIFY2(!acolyte.variantLine.isEmpty(), "a template line took a new variant");

        // Street Urchin: non-vocational; afterwards only vocational packages are offered.
        Seen urchin;
        buy(4, urchin);
        QVERIFY(character_.NonVocationalBought);
        for (int32_t nonVocational : {4, 5, 9, 10, 12, 16}) {
            const std::vector<int32_t> ids = offered();
            QVERIFY2(std::find(ids.begin(), ids.end(), nonVocational) == ids.end(), "non-vocational offered twice");
        }

        // Herbalist: no stat gains at all.
        Seen herbalist;
        buy(17, herbalist);
        QVERIFY(herbalist.statsTaken.empty());
    }

    void bonusRanksSurviveSaveAndLoad() {
        // Needs the purchases of eachKindOfPackage: the variant "Tested" that is looked for below
        // was made there.
        db::SaveCharacter(*testing::Connect(), character_);
        const model::Character loaded = varnholt::testing::LoadSaved(id_);
        bool variantFound = false;
        for (const model::Skill& skill : character_.Skills) {
            // Skills are matched by id and qualifier together, not by position, as the qualifier
            // is what tells the variants of one skill apart.
            const model::Skill* match = nullptr;
            for (const model::Skill& other : loaded.Skills)
                if (other.IDSkill == skill.IDSkill && other.Qualifier == skill.Qualifier) match = &other;
            QVERIFY2(match, (skill.Name + " (" + skill.Qualifier + ") saved").c_str());
            QCOMPARE(match->RanksCurrent, skill.RanksCurrent);
            QCOMPARE(match->BonusRank, skill.BonusRank);
            if (skill.Qualifier == "Tested") variantFound = true;
        }
        QVERIFY(variantFound);
        QCOMPARE(loaded.Categories.size(), character_.Categories.size());
        for (size_t c = 0; c < loaded.Categories.size(); ++c)
            QCOMPARE(loaded.Categories[c].RanksCurrent, character_.Categories[c].RanksCurrent);
        QCOMPARE(loaded.TempStats, character_.TempStats);
    }

    // A choice code whose categories the character lacks is skipped with a message naming the
    // table, instead of a pick dialog without any line and without a Cancel.
    void choiceWithoutCandidatesIsSkipped() {
        model::Character bare;
        bare.PackageList = {model::PackageRecord{}};
        bare.PackageList[0].IDPackage = 6;
        bare.PackageList[0].Name = "Border Scout";
        bare.ChosenPackage = 0;
        const RecordedMessages recorded;
        view::frmTPBonusSkills dialog(bare, {{8880, 1, 1, 2}, {9991, 1, 1, 1}}, bare.PackageList[0]);
        // Both choices are skipped, with one message each, so nothing is left to share and start()
        // returns false.
        QVERIFY(!dialog.start());
        const QStringList messages = ui::test_hooks::TakeShownMessages();
        QCOMPARE(messages.size(), 2);
        QVERIFY(messages[0].contains("Training_Packages_Bonus_Ranks"));
        QVERIFY(messages[0].contains("Border Scout"));
    }

    // Ranks left at OK are confirmed first: No keeps the dialog open and writes nothing.
    void ranksRemainingQuestion() {
        model::Character character;
        character.Categories = {{.IDSkillCat = 30, .Group = "Scholarship", .Category = "Medicine"}};
        character.Skills = {
            {.IDSkill = 1, .IDSkillCat = 30, .Name = "Surgery", .Qualifier = model::kNotMultiple, .RanksCurrent = 9},
            {.IDSkill = 2, .IDSkillCat = 30, .Name = "Anatomy", .Qualifier = model::kNotMultiple}};
        // Of this choice, 2 ranks go to the category and 3 are left to share among its skills.
        view::frmTPBonusSkills dialog(character, {{30, 2, 1, 3}});
        QVERIFY(dialog.start());
        // The category has its ranks as soon as start() returns, while those shared among the
        // skills stay in the dialog until OK goes through.
        QCOMPARE(int(character.Categories[0].RanksCurrent), 2);
        dialog.show();
        auto* list = Child<QListWidget>(&dialog, "lstSkills");
        QCOMPARE(list->item(0)->text().left(7), QString("Anatomy"));  // sorted
        // Sorting puts Anatomy first, so row 1 is Surgery, which is Skills[0].
        list->setCurrentRow(1);
        ClickButton(&dialog, "cmdSkillUp");
        // The first click makes 9 into 10; the second is refused and uses no rank, so 3 - 1 = 2
        // are left.
        ClickButton(&dialog, "cmdSkillUp");  // not past 10
        QCOMPARE(list->currentItem()->text(), QString("Surgery") + QString(26, ' ') + "10   Y");
        QCOMPARE(Child<QLabel>(&dialog, "lblNumRanksLeft")->text(), QString("2"));
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
        ui::test_hooks::TakeShownMessages();
        ui::test_hooks::SetNextAnswer(false);
        ClickButton(&dialog, "cmdOK");
        QCOMPARE(ui::test_hooks::TakeShownMessages(), QStringList{"You still have ranks left. Proceed?"});
        QVERIFY(dialog.isVisible());
        QCOMPARE(int(character.Skills[0].RanksCurrent), 9);
        ui::test_hooks::SetNextAnswer(true);
        ClickButton(&dialog, "cmdOK");
        QVERIFY(!dialog.isVisible());
        // The 2 ranks left over are dropped after Yes, not given to Anatomy.
        QCOMPARE(int(character.Skills[0].RanksCurrent), 10);
        QCOMPARE(int(character.Skills[1].RanksCurrent), 0);
    }

    // A Money or StatGains text that does not parse is reported, naming the table and the
    // package, and that benefit is left out; nothing else stops.
    void unreadableTextsAreReported() {
        model::Character character;
        character.PackageList = {model::PackageRecord{}};
        character.PackageList[0].IDPackage = 12;
        character.PackageList[0].Name = "Court Spy";
        character.PackageList[0].Money = "lots";
        character.PackageList[0].StatGains = "Pr";
        character.ChosenPackage = 0;
        const RecordedMessages recorded;
        const session::PackagePurchase purchase(testing::TestCampaign(), character, character.PackageList[0]);
        // No driver is set up, as both calls have to return without opening a dialog when the text
        // cannot be read.
        view::ShowTPExtraMoney(character, purchase);
        view::ShowTPStatGains(character, purchase);
        const QStringList messages = ui::test_hooks::TakeShownMessages();
        QCOMPARE(messages.size(), 2);
        QCOMPARE(messages[0], QString("The Money text \"lots\" of training package 12 (Court Spy) in table "
                                      "Training_Packages cannot be read; the package gives no money."));
        QVERIFY(messages[1].startsWith("The StatGains text \"Pr\" of training package 12 (Court Spy)"));
        QVERIFY(character.Money.empty());  // no money kept from a text that gives none
    }

    // With nothing left to offer, Re-roll says so and OK ends the phase.
    void rerollWithoutAStat() {
        model::Character character;
        character.TempStats.fill(50);
        character.PotStats.fill(80);
        std::optional<RecordedMessages> recorded(std::in_place);
        view::frmTPStatGains dialog(character, {false, 2, 2});  // Constitution, then only Constitution
        dialog.show();
        // Takes Constitution and moves the same dialog on to the second phase. The stat just taken
        // is not offered again, and as the second set holds nothing else, all ten buttons are
        // disabled.
        ClickButton(&dialog, "cmdOK");
        QVERIFY(dialog.isVisible());
        for (int i = 0; i < 10; ++i) QVERIFY(!Child<QRadioButton>(&dialog, QString("optStat(%1)").arg(i))->isEnabled());
        ClickButton(&dialog, "cmdRedo");
        QCOMPARE(ui::test_hooks::TakeShownMessages(), QStringList{"You must select a stat."});
        recorded.reset();
        ClickButton(&dialog, "cmdOK");
        QVERIFY(!dialog.isVisible());
    }

    // A shipped package with two stat gain rolls gives both, whichever stat the first one
    // takes and whatever the character's realm.
    void shippedPackagesGiveBothRolls() {
        model::Character character;
        character.TempStats.fill(50);
        character.PotStats.fill(80);
        for (const model::PackageRecord& package : db::ReadPackageList(*testing::Connect(), kStormcaller)) {
            // The codes 1, 2, 4 and 8 are single bits; 3, 5 and 6 each combine two of them, as for
            // a two-realm profession.
            for (int16_t realm : {1, 2, 4, 8, 3, 5, 6}) {
                const std::optional<model::StatGainSets> sets = model::ParseStatGains(package.StatGains, realm);
                QVERIFY2(sets.has_value(), package.Name.c_str());
                if (sets->none || sets->second == 0) continue;
                // Lets each stat in turn be the first one taken, with a new rolls object every
                // time; choose() refuses a stat that the first roll does not offer.
                for (int stat = 0; stat < model::kStatCount; ++stat) {
                    model::PackageStatGainRolls rolls(character, *sets);
                    if (!rolls.choose(stat)) continue;
                    // A false result from take() means that a further roll is still to come.
                    QVERIFY(!rolls.take(character));
                    const std::string what = package.Name + ": second roll after " + model::kStatNames[size_t(stat)] +
                                             ", realm " + std::to_string(realm);
                    QVERIFY2(rolls.offered() != 0, what.c_str());
                }
            }
        }
    }
};

}  // namespace

QTEST_MAIN(TrainingPackageTest)
#include "training_package_test.moc"
