// A level advancement with training packages, offscreen, as a player goes through it: a character
// generated over the shipped rules opened in the character window, Update, a vocational package
// bought twice and a non-vocational one once through the window's button with every benefit
// dialog driven, Save, and the character read back with its level and ranks.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "db/package_reads.h"
#include "model/package_benefits.h"
#include "model/package_stat_gains.h"
#include "support/modal_driver.h"
#include "support/saved_character.h"
#include "support/store_fixture.h"
#include "support/test_database.h"
#include "support/window_test.h"
#include "ui/message_box.h"
#include "view/frm_view.h"

using namespace varnholt;
using varnholt::testing::Child;
using varnholt::testing::ClickButton;
using varnholt::testing::WhenModalAppears;

namespace {

// Agility 90, Constitution 90, Memory 85, Reasoning 85, Self-Discipline 85: 87 DPs at level 1,
// enough for the three packages below.
const model::StatArray kTemp = {90, 90, 85, 85, 85, 60, 62, 58, 70, 66};
const model::StatArray kPot = {95, 92, 90, 90, 90, 80, 80, 80, 85, 85};

// Nightrunner of the Channelling realm, the character of a player's walk through the program.
constexpr int32_t kRace = 5;
constexpr int32_t kNightrunner = 2;
constexpr int16_t kChannelling = 4;
// Guild Apprentice (vocational: money, two stat phases, two skill choices) and Street Urchin
// (non-vocational: no money, one stat phase, two skill choices).
constexpr int32_t kGuildApprentice = 8;
constexpr int32_t kStreetUrchin = 4;

using Step = varnholt::testing::ModalStep;

int RanksOnLine(const QString& line) { return line.mid(33, 3).trimmed().toInt(); }

// What the dialogs showed during one purchase.
struct Seen {
    std::map<int, int> ranksAtOk;  // skill index -> ranks on its line when OK was pressed
    int stats = 0;                 // stat gain phases taken
    QStringList money;
    QStringList specials;
    int pointsShownDuringBenefits = -1;  // the window's count while the last benefit dialog is open
};

int TotalRanks(const model::Character& character) {
    int total = 0;
    for (const model::Skill& skill : character.Skills) total += skill.RanksCurrent;
    for (const model::SkillCategory& category : character.Categories) total += category.RanksCurrent;
    return total;
}

class PackageWalkthroughTest : public varnholt::testing::WindowTest {
    Q_OBJECT

    int32_t id_ = 0;
    model::Character character_;
    std::unique_ptr<view::frmView> window_;

    int pointsLeft() { return Child<QLabel>(window_.get(), "lblNumDPsLeft")->text().toInt(); }

    std::optional<model::PackageRecord> package(int32_t idPackage) {
        for (const model::PackageRecord& record : db::ReadPackageList(*testing::Connect(), kNightrunner))
            if (record.IDPackage == idPackage) return record;
        return std::nullopt;
    }

    // The packages the package dialog offers now; the dialog is left with Cancel.
    std::vector<int32_t> offered() {
        std::vector<int32_t> ids;
        WhenModalAppears("frmTrainingPackage", [&ids](QWidget* dialog) {
            auto* list = Child<QListWidget>(dialog, "lstPackages");
            for (int row = 0; row < list->count(); ++row) ids.push_back(list->item(row)->data(Qt::UserRole).toInt());
            ClickButton(dialog, "cmdCancel");
        });
        ClickButton(window_.get(), "cmdBuyTP");
        return ids;
    }

    // Shares the ranks of one choice as a player would: each ordinary line in list order takes
    // ranks until "+" is refused; ranks still left are confirmed at OK.
    static void allocate(QWidget* dialog, Seen& seen) {
        auto* list = Child<QListWidget>(dialog, "lstSkills");
        auto* left = Child<QLabel>(dialog, "lblNumRanksLeft");
        for (int row = 0; row < list->count() && left->text().toInt() > 0; ++row) {
            if (list->item(row)->text().left(30).trimmed().endsWith(" *")) continue;  // a template
            list->setCurrentRow(row);
            for (int before = left->text().toInt(); before > 0; before = left->text().toInt()) {
                ClickButton(dialog, "cmdSkillUp");
                if (left->text().toInt() == before) break;
            }
            QVERIFY2(left->text().toInt() >= 0, "ranks left never negative");
            row = list->currentRow();
        }
        for (int row = 0; row < list->count(); ++row)
            seen.ranksAtOk[list->item(row)->data(Qt::UserRole).toInt()] = RanksOnLine(list->item(row)->text());
        if (left->text().toInt() > 0) ui::test_hooks::SetNextAnswer(true);
        ClickButton(dialog, "cmdOK");
    }

    // The windows that buying this package opens, in order, with the player's actions.
    std::shared_ptr<std::deque<Step>> plan(const model::PackageRecord& bought, Seen& seen) {
        auto steps = std::make_shared<std::deque<Step>>();
        const int32_t idPackage = bought.IDPackage;
        steps->push_back({"frmTrainingPackage", [idPackage](QWidget* dialog) {
                              auto* list = Child<QListWidget>(dialog, "lstPackages");
                              for (int row = 0; row < list->count(); ++row)
                                  if (list->item(row)->data(Qt::UserRole).toInt() == idPackage)
                                      list->setCurrentRow(row);
                              QTest::keyClick(dialog, Qt::Key_Return);  // OK is the default button
                          }});
        if (model::ParseMoney(bought.Money)->kind != model::MoneyRule::Kind::None)
            steps->push_back({"frmTPExtraMoney", [&seen](QWidget* dialog) {
                                  ClickButton(dialog, "cmdRedo");
                                  seen.money << Child<QLabel>(dialog, "lblExtraMoney")->text();
                                  ClickButton(dialog, "cmdOK");
                              }});
        const model::StatGainSets sets = *model::ParseStatGains(bought.StatGains, character_.Profession.Realm);
        if (!sets.none)
            for (int phase = 0; phase < (sets.second == 0 ? 1 : 2); ++phase)
                steps->push_back({"frmTPStatGains", [&seen](QWidget* dialog) {
                                      ClickButton(dialog, "cmdRedo");
                                      ++seen.stats;
                                      ClickButton(dialog, "cmdOK");
                                  }});
        model::Character copy = character_;
        for (const model::BonusChoice& choice :
             model::GiveDirectBonusRanks(copy, db::ReadBonusRankRows(*testing::Connect(), idPackage))) {
            if (model::ResolveChoiceCategory(copy, choice.IDRelevant).pick)
                steps->push_back({"frmTPSelectCategory", [](QWidget* dialog) {
                                      Child<QListWidget>(dialog, "lstCats")->setCurrentRow(0);
                                      ClickButton(dialog, "cmdOK");
                                  }});
            steps->push_back({"frmTPBonusSkills", [&seen](QWidget* dialog) { allocate(dialog, seen); }});
        }
        steps->push_back({"frmTPSpecial", [this, &seen](QWidget* dialog) {
                              seen.pointsShownDuringBenefits = pointsLeft();
                              auto* list = Child<QListWidget>(dialog, "lstSpecial");
                              for (int row = 0; row < list->count(); ++row) seen.specials << list->item(row)->text();
                              ClickButton(dialog, "cmdOK");
                          }});
        return steps;
    }

    // Buys one package through the character window's button and checks what it gave.
    void buy(int32_t idPackage) {
        const std::optional<model::PackageRecord> bought = package(idPackage);
        QVERIFY2(bought, "the package has a price for the profession");
        const int before = pointsLeft();
        QVERIFY2(bought->Cost <= before, "the level's points pay for the package");
        const int ranksBefore = TotalRanks(character_);
        Seen seen;
        varnholt::testing::RunModalSteps(plan(*bought, seen));
        ClickButton(window_.get(), "cmdBuyTP");

        QCOMPARE(pointsLeft(), before - bought->Cost);
        QCOMPARE(seen.pointsShownDuringBenefits, before - bought->Cost);  // spent at OK, shown at once
        QVERIFY2(TotalRanks(character_) > ranksBefore, "the package gave ranks");
        QVERIFY(!seen.ranksAtOk.empty());
        for (const auto& [skill, ranks] : seen.ranksAtOk)
            QCOMPARE(int(character_.Skills[size_t(skill)].RanksCurrent), ranks);
        QVERIFY(!seen.specials.isEmpty());
        for (const QString& money : seen.money)
            QVERIFY2(money.startsWith("Extra money from your training package: "), qPrintable(money));

        // What the package gave is on the window at once, with where it came from.
        const QString source =
            " (" + QString::fromStdString(bought->Name) + ", level " + QString::number(character_.Level) + ")";
        auto* items = Child<QListWidget>(window_.get(), "lstItems");
        for (const QString& special : seen.specials)
            QVERIFY2(!items->findItems(special + source, Qt::MatchExactly).isEmpty(), qPrintable(special + source));
        auto* money = Child<QListWidget>(window_.get(), "lstMoney");
        for (const QString& shown : seen.money) {
            const QString amount = shown.section(' ', -2);  // "35 coins"
            QVERIFY2(!money->findItems(amount + source, Qt::MatchExactly).isEmpty(), qPrintable(amount + source));
        }
    }

private slots:
    void initTestCase() {
        useShippedRules();
        model::Character generated =
            varnholt::testing::GenerateCharacter("Brannoc", kRace, kNightrunner, kChannelling, kTemp, kPot);
        id_ = varnholt::testing::SaveNew(generated);
        QVERIFY(id_ > 0);
    }

    void packagesInOneLevelSurviveSaveAndReload() {
        character_ = varnholt::testing::LoadSaved(id_);
        const int16_t startLevel = character_.Level;
        window_ = std::make_unique<view::frmView>(testing::TestCampaign(), character_);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        if (startLevel >= 1) WhenModalAppears("frmStatGain", [](QWidget* dialog) { ClickButton(dialog, "cmdOK"); });
        ClickButton(window_.get(), "cmdUpdate");
        QCOMPARE(int(character_.Level), startLevel + 1);
        ui::test_hooks::TakeShownMessages();

        buy(kGuildApprentice);
        buy(kStreetUrchin);
        QVERIFY(character_.NonVocationalBought);
        buy(kGuildApprentice);  // vocational: bought again in the same level

        // Street Urchin is not offered again in this level, nor is any other non-vocational
        // package; Guild Apprentice still is while the points pay for it.
        const std::vector<int32_t> ids = offered();
        QVERIFY(std::find(ids.begin(), ids.end(), kStreetUrchin) == ids.end());
        for (const model::PackageRecord& record : db::ReadPackageList(*testing::Connect(), kNightrunner))
            if (!record.Vocation)
                QVERIFY2(std::find(ids.begin(), ids.end(), record.IDPackage) == ids.end(), record.Name.c_str());
        if (package(kGuildApprentice)->Cost <= pointsLeft())
            QVERIFY(std::find(ids.begin(), ids.end(), kGuildApprentice) != ids.end());
        QVERIFY(pointsLeft() >= 0);

        // Nothing but the ranks-left question was shown: no error on the way.
        for (const QString& message : ui::test_hooks::TakeShownMessages())
            QCOMPARE(message, QString("You still have ranks left. Proceed?"));

        const model::Character held = character_;
        ClickButton(window_.get(), "cmdSave");
        QVERIFY(!window_->isVisible());
        window_.reset();

        const model::Character loaded = varnholt::testing::LoadSaved(id_);
        QCOMPARE(int(loaded.Level), startLevel + 1);
        QVERIFY(loaded.TempStats == held.TempStats);
        QCOMPARE(loaded.Skills.size(), held.Skills.size());
        for (const model::Skill& skill : held.Skills) {
            const auto match = std::find_if(loaded.Skills.begin(), loaded.Skills.end(), [&](const model::Skill& s) {
                return s.IDSkill == skill.IDSkill && s.Qualifier == skill.Qualifier;
            });
            QVERIFY2(match != loaded.Skills.end(), skill.Name.c_str());
            QVERIFY2(match->RanksCurrent == skill.RanksCurrent, (skill.Name + " ranks").c_str());
            QVERIFY2(match->BonusRank == skill.BonusRank, (skill.Name + " rank bonus").c_str());
        }
        QCOMPARE(loaded.Categories.size(), held.Categories.size());
        for (size_t c = 0; c < held.Categories.size(); ++c)
            QCOMPARE(loaded.Categories[c].RanksCurrent, held.Categories[c].RanksCurrent);
        // The packages' money and items are kept with their sources.
        QVERIFY(!held.Items.empty());
        QCOMPARE(testing::DescribeStored(loaded), testing::DescribeStored(held));
    }

    // Cancel after a package, with Yes to the discard question, keeps nothing it gave.
    void cancelDropsWhatAPackageGave() {
        const model::Character saved = varnholt::testing::LoadSaved(id_);
        character_ = saved;
        window_ = std::make_unique<view::frmView>(testing::TestCampaign(), character_);
        window_->show();
        WhenModalAppears("frmStatGain", [](QWidget* dialog) { ClickButton(dialog, "cmdOK"); });
        ClickButton(window_.get(), "cmdUpdate");
        buy(kGuildApprentice);
        QVERIFY(character_.Items.size() > saved.Items.size());
        ui::test_hooks::SetNextAnswer(true);
        ClickButton(window_.get(), "cmdCancel");
        QVERIFY(!window_->isVisible());
        window_.reset();
        QCOMPARE(testing::DescribeStored(varnholt::testing::LoadSaved(id_)), testing::DescribeStored(saved));
    }

    // The next level offers the non-vocational packages again.
    void nextLevelOffersNonVocationalAgain() {
        character_ = varnholt::testing::LoadSaved(id_);
        window_ = std::make_unique<view::frmView>(testing::TestCampaign(), character_);
        window_->show();
        WhenModalAppears("frmStatGain", [](QWidget* dialog) { ClickButton(dialog, "cmdOK"); });
        ClickButton(window_.get(), "cmdUpdate");
        QVERIFY(!character_.NonVocationalBought);
        if (package(kStreetUrchin)->Cost <= pointsLeft()) {
            const std::vector<int32_t> ids = offered();
            QVERIFY(std::find(ids.begin(), ids.end(), kStreetUrchin) != ids.end());
        }
        window_->reject();
        window_.reset();
    }
};

}  // namespace

QTEST_MAIN(PackageWalkthroughTest)
#include "package_walkthrough_test.moc"
