// The skill browser's texts and its common plus/minus frame, driven through a development-point
// host like the character window's.

#include "model/browser_logic.h"

#include <gtest/gtest.h>

#include "model/progression.h"
#include "model/skill_rules.h"
#include "support/scripted_names.h"
#include "support/skill_records.h"

namespace varnholt::model {
namespace {

using varnholt::testing::ScriptedSkillNames;

// Texts placed at columns, padding with blanks up to each column.
std::string AtColumns(std::initializer_list<std::pair<int, std::string>> parts) {
    std::string line;
    for (const auto& [column, text] : parts) {
        // Pads only when the line is still short of the column. A text that already reached it is
        // followed at once by the next: "-1234" placed at 61 fills 61 to 65, so "7" at 66 touches
        // it. The length is counted in bytes, which is right for the plain ASCII parts used here.
        if (static_cast<int>(line.size()) < column) line.append(static_cast<size_t>(column) - line.size(), ' ');
        line += text;
    }
    return line;
}

// One skill with the two figures that do not come from the skill itself, and the whole line
// expected for them.
struct SkillLineCase {
    const char* what;
    Skill skill;
    // Shown in its own column and also added to the total at the end of the line.
    int16_t categoryTotal;
    // Shown at column 45 only; it plays no part in the total.
    int development;
    std::string expected;
};

// The columns hold the name (0), current ranks (37), development count (45), class mark with rank
// bonus (50), item bonus (61), category total (65), the remaining bonuses as one sum (71) and the
// overall total (75).
TEST(SkillLine, PutsEachValueAtItsColumn) {
    // The proficiency bonus appears in the column at 71, and the total is 15 + 0 + 12 + 5 = 32.
    const Skill plain{.Name = "Climbing",
                      .Qualifier = kNotMultiple,
                      .SkillType = kNoSkillType,
                      .BonusRank = 15,
                      .BonusProf = 5,
                      .RanksCurrent = 3};
    // The special and race bonuses share one column, 2 + 3 = 5, and the total is 30 + 10 - 5 + 5 =
    // 40.
    const Skill variant{.Name = "Lore",
                        .Qualifier = "Elvish",
                        .SkillType = kOccupational,
                        .BonusRank = 30,
                        .BonusItem = 10,
                        .BonusSpec = 2,
                        .BonusRace = 3,
                        .RanksCurrent = 12};
    // An empty Qualifier marks a template, which is shown with a star; kNotMultiple marks a skill
    // that has no variants and is shown by its name alone.
    const Skill templ{.Name = "Crafting", .Qualifier = "", .SkillType = kEveryman, .BonusRank = -15};
    // The qualifier is added before the cut to 35 characters, so here "Here" and "(Variant)" both
    // disappear and the last character kept is a blank.
    const Skill longName{.Name = "An Extraordinarily Long Skill Name Here",
                         .Qualifier = "Variant",
                         .SkillType = kRestricted,
                         .BonusRank = -25};
    // With an unknown type the rank bonus starts right at column 50, without the blanks that a
    // skill of type kNoSkillType has in front of it.
    const Skill otherType{.Name = "Odd", .Qualifier = kNotMultiple, .SkillType = 7, .BonusRank = 4};
    // Five characters at column 61 run through column 65, so the category total moves to 66. The
    // full value still counts: -1234 + 7 = -1227.
    const Skill wideItem{.Name = "Wide", .Qualifier = kNotMultiple, .SkillType = kNoSkillType, .BonusItem = -1234};
    // The trait is summed with the special bonus, 2 - 5 = -3, which gives a total of -15 - 3 - 7 =
    // -25.
    Skill flawed{.Name = "Sprinting", .Qualifier = kNotMultiple, .SkillType = kNoSkillType, .BonusRank = -15};
    flawed.BonusSpec = 2;
    flawed.BonusTrait = -5;

    const std::vector<SkillLineCase> cases = {
        {"plain skill, blank class", plain, 12, 1,
         AtColumns(
             {{0, "Climbing"}, {37, "3"}, {45, "1"}, {50, "     15"}, {61, "0"}, {65, "12"}, {71, "5"}, {75, "32"}})},
        {"variant, occupational", variant, -5, 2,
         AtColumns({{0, "Lore (Elvish)"},
                    {37, "12"},
                    {45, "2"},
                    {50, "O    30"},
                    {61, "10"},
                    {65, "-5"},
                    {71, "5"},
                    {75, "40"}})},
        {"template, everyman", templ, 0, 0,
         AtColumns(
             {{0, "Crafting*"}, {37, "0"}, {45, "0"}, {50, "E    -15"}, {61, "0"}, {65, "0"}, {71, "0"}, {75, "-15"}})},
        {"name cut to 35 with its qualifier", longName, 0, 0,
         AtColumns({{0, "An Extraordinarily Long Skill Name "},
                    {37, "0"},
                    {45, "0"},
                    {50, "R    -25"},
                    {61, "0"},
                    {65, "0"},
                    {71, "0"},
                    {75, "-25"}})},
        {"unknown type: no class mark", otherType, 1, 0,
         AtColumns({{0, "Odd"}, {37, "0"}, {45, "0"}, {50, "4"}, {61, "0"}, {65, "1"}, {71, "0"}, {75, "5"}})},
        {"a value past its column is not cut", wideItem, 7, 0,
         AtColumns(
             {{0, "Wide"}, {37, "0"}, {45, "0"}, {50, "     0"}, {61, "-1234"}, {66, "7"}, {71, "0"}, {75, "-1227"}})},
        {"a flaw's bonus counts with the special ones", flawed, -7, 0,
         AtColumns({{0, "Sprinting"},
                    {37, "0"},
                    {45, "0"},
                    {50, "     -15"},
                    {61, "0"},
                    {65, "-7"},
                    {71, "-3"},
                    {75, "-25"}})},
    };
    // The case's description is added to a failure, since the expected lines alone are hard to
    // tell apart.
    for (const auto& c : cases) EXPECT_EQ(SkillLine(c.skill, c.categoryTotal, c.development), c.expected) << c.what;
}

TEST(SkillLine, CountsCharactersNotBytes) {
    const Skill skill{.Name = "Caf\u00e9 Lore", .Qualifier = kNotMultiple, .SkillType = kNoSkillType};
    const std::string line = SkillLine(skill, 0, 0);
    // The first '0' is the rank count, due at column 37. The accented letter takes two bytes in
    // UTF-8, so padding by bytes would place that figure one column too early on screen.
    EXPECT_EQ(TextLength(line.substr(0, line.find('0'))), 37);
}

TEST(BrowserTexts, DisplayNames) {
    SkillCategory category{.Group = "Weapon", .Category = "1-H Edged"};
    // Group and category are joined by a middle dot. The category "-" stands for having no second
    // part, so the group is then shown alone, without the dot.
    EXPECT_EQ(CategoryDisplayName(category), "Weapon \u00b7 1-H Edged");
    category.Category = "-";
    EXPECT_EQ(CategoryDisplayName(category), "Weapon");
    // The qualifier alone decides the form of the name; the skill type is 3 in all three cases.
    EXPECT_EQ(SkillDisplayName(Skill{.Name = "Climbing", .Qualifier = kNotMultiple, .SkillType = 3}), "Climbing");
    EXPECT_EQ(SkillDisplayName(Skill{.Name = "Language", .Qualifier = "", .SkillType = 3}), "Language*");
    EXPECT_EQ(SkillDisplayName(Skill{.Name = "Language", .Qualifier = "Elvish", .SkillType = 3}), "Language (Elvish)");
}

TEST(BrowserTexts, CategoryTakesNoRanksReadsTheShownProgression) {
    // The first figure matters as well as the others: 0, 10 and -20 followed by zeros take no
    // ranks, but 5 followed by zeros does. A single non-zero figure in the last place is also
    // enough to take ranks.
    const std::vector<std::pair<Progression, bool>> cases = {
        {{0, 0, 0, 0, 0}, true},  {{10, 0, 0, 0, 0}, true},      {{-20, 0, 0, 0, 0}, true},
        {{5, 0, 0, 0, 0}, false}, {{-15, 2, 1, 0.5f, 0}, false}, {{0, 0, 0, 0, 0.5f}, false},
    };
    for (const auto& [progression, expected] : cases) {
        const SkillCategory category{.ProgCategory = progression};
        EXPECT_EQ(CategoryTakesNoRanks(category), expected) << DisplayProgression(progression);
    }
}

TEST(ListOrder, IgnoresCaseAndKeepsTiesInInsertionOrder) {
    const std::vector<std::string> lines = {"apple", "Banana", "banana", "cherry"};
    // A new line goes behind all lines equal to it apart from case, here behind both bananas and
    // before "cherry". A text greater than all of them gets the size of the list, which means
    // appending.
    EXPECT_EQ(SortedInsertPosition(lines, "BANANA"), 3);
    EXPECT_EQ(SortedInsertPosition(lines, "Aardvark"), 0);
    EXPECT_EQ(SortedInsertPosition(lines, "zebra"), 4);
}

// The character window's kind of rules: points priced by the cost text, ranks by skill type.
struct PointsHost : BrowserHost {
    // The points still unspent. Paying and refunding change nothing but this.
    int left = 0;
    // The size of the full pool. Minus is refused once the unspent points are back at this number.
    int granted = 0;
    // Records each cost text offered for a skill, before the price is judged, so an empty list
    // proves that the host was not asked at all.
    std::vector<std::string> prices;

    int poolLeft() const override { return left; }
    int poolGranted() const override { return granted; }
    // RanksNew picks the part of the cost text, so payment has to come before the rank is added.
    // At 2/5 the first rank, with RanksNew 0, costs 2, and the second, with RanksNew 1, costs 5.
    bool paySkillRank(Character& character, int s, const std::string& costText) override {
        prices.push_back(costText);
        const int price = RankCostPart(costText, character.Skills[static_cast<size_t>(s)].RanksNew);
        // Refuses before the pool is touched, so it can't go negative; a price equal to the whole
        // pool is accepted.
        if (price > left) return false;
        left -= price;
        return true;
    }
    void addSkillRank(Skill& skill) override { AddPurchasedRank(skill); }
    void takeBackSkillRank(Skill& skill) override { TakeBackPurchasedRank(skill); }
    // Has to run after the rank is taken back, because RanksNew then points at the part that was
    // paid for it. Going from two ranks to one at 2/5 leaves RanksNew 1 and returns 5; run
    // earlier, it would look up a third part.
    void refundSkillRank(Character& character, int s, const std::string& costText) override {
        left += RankCostPart(costText, character.Skills[static_cast<size_t>(s)].RanksNew);
    }
    bool categoryRanksAllowed() const override { return true; }
    // Follows the same order as a skill rank, pay first and add afterwards, but reads the
    // category's own RanksNew.
    bool payCategoryRank(Character& character, int c, const std::string& costText) override {
        const int price = RankCostPart(costText, character.Categories[static_cast<size_t>(c)].RanksNew);
        if (price > left) return false;
        left -= price;
        return true;
    }
    // As with skills, expects RanksNew to be lowered already, so that the last price paid is the
    // first one returned.
    void refundCategoryRank(Character& character, int c, const std::string& costText) override {
        left += RankCostPart(costText, character.Categories[static_cast<size_t>(c)].RanksNew);
    }
    // The first square is shown whatever the cost. The others depend on a cost of their own, so
    // 2/5/0 shows two squares and 12/0/0 shows one.
    std::array<bool, 3> visibleSquares(const SkillCategory& category) const override {
        return {true, category.RankCost[1] != 0, category.RankCost[2] != 0};
    }
    // A half rank counts as one more, not as a fraction.
    int developmentCount(const Skill& skill) const override { return skill.RanksNew + (skill.HalfRank ? 1 : 0); }
};

// Two categories: Lore (2/5) with a plain skill and a template, Athletic (12) with one skill.
struct BrowserFixture : ::testing::Test {
    Character character;
    PointsHost host;
    ScriptedSkillNames names;
    // Built from the three members above, and members are initialised in the order they are
    // declared, so this one has to stay last.
    SkillBrowserLogic logic{character, host, names};

    // Categories come before skills, since each skill is built from its category, and load() comes
    // last, when the character is complete.
    void SetUp() override {
        character.Categories = {SkillCategory{.IDSkillCat = 5,
                                              .Group = "Lore",
                                              .Category = "General",
                                              .ProgCategory = testing::kCategoryProgression,
                                              .ProgSkill = testing::kSkillProgression,
                                              .RankCost = {2, 5, 0}},
                                SkillCategory{.IDSkillCat = 3,
                                              .Group = "athletic",
                                              .Category = "-",
                                              .ProgCategory = testing::kCategoryProgression,
                                              .ProgSkill = testing::kSkillProgression,
                                              .RankCost = {12, 0, 0}}};
        character.Categories[0].AppStat2 = 8;
        character.Categories[0].BonusProf = 5;
        character.Categories[0].BonusSpec = 2;
        character.Categories[0].BonusRace = 1;
        // With no ranks the bonus is the first figure of the progression, -15, which most totals
        // below build on.
        character.Categories[0].BonusRank = RankBonus(character.Categories[0].ProgCategory, 0);
        const SkillCategory& lore = character.Categories[0];
        // The tests use these positions as skill indices: 0 is the plain skill, 1 the athletic
        // one, 2 the template and 3 its existing variant. The last two share the IDSkill 42 and
        // differ only in the qualifier.
        character.Skills = {
            testing::InCategory(
                {.IDSkill = 40, .Name = "Region Lore", .Qualifier = kNotMultiple, .SkillType = kNoSkillType}, lore),
            testing::InCategory({.IDSkill = 41, .Name = "Climbing", .Qualifier = kNotMultiple, .SkillType = kEveryman},
                                character.Categories[1]),
            testing::InCategory({.IDSkill = 42, .Name = "crafting", .Qualifier = "", .SkillType = kNoSkillType}, lore),
            testing::InCategory({.IDSkill = 42, .Name = "crafting", .Qualifier = "Smithing", .SkillType = kNoSkillType},
                                lore)};
        // The pool starts full, so a refund is possible only after something has been spent.
        host.left = host.granted = 20;
        logic.load();
    }

    int lineIndexOf(const CategoryPanel& panel, int s) {
        for (size_t i = 0; i < panel.lines.size(); ++i)
            if (panel.lines[i].skillIndex == s) return static_cast<int>(i);
        return -1;
    }
};

TEST_F(BrowserFixture, CategoryPanelShowsTheCategory) {
    const CategoryPanel panel = logic.showCategory(0);
    EXPECT_EQ(panel.caption, "Lore \u00b7 General");
    // The fixture sets only the second stat, and the separator in front of it is kept.
    EXPECT_EQ(panel.appStatsText, " + Re");
    EXPECT_EQ(panel.ranksText, "# Ranks: 0");
    // The third cost is 0 and is left out of the text.
    EXPECT_EQ(panel.rankCostText, "Rank Cost: 2/5");
    EXPECT_EQ(panel.progressionCatText, "Category Progression:  -15 \u00b7 2 \u00b7 1 \u00b7 0.5 \u00b7 0");
    EXPECT_EQ(panel.progressionSkillText, "Skill Progression:  -15 \u00b7 3 \u00b7 2 \u00b7 1 \u00b7 0.5");
    // The fourth value joins the special and race bonuses, 2 + 1 = 3, and the last is the sum of
    // the others: 5 + 0 - 15 + 3 = -7.
    EXPECT_EQ(panel.bonusValues, (std::array<int16_t, 5>{5, 0, -15, 3, -7}));
    EXPECT_EQ(panel.visibleSquares, (std::array<bool, 3>{true, true, false}));
    // Only the category's skills, sorted by text whatever the case, with their indices.
    ASSERT_EQ(panel.lines.size(), 3u);
    EXPECT_EQ(panel.lines[0].skillIndex, 3);  // "crafting (Smithing)"
    EXPECT_EQ(panel.lines[1].skillIndex, 2);  // "crafting*"

    EXPECT_EQ(panel.lines[2].skillIndex, 0);
    // The line takes the category's total, -7, so the panel and its skill lines must agree on that
    // figure.
    EXPECT_EQ(panel.lines[2].text, SkillLine(character.Skills[0], -7, 0));
    // Showing a category does not choose a line for the user.
    EXPECT_FALSE(logic.lineSelected());

    const CategoryPanel athletic = logic.showCategory(1);
    EXPECT_EQ(athletic.caption, "athletic");
    EXPECT_EQ(athletic.rankCostText, "Rank Cost: 12");
    EXPECT_EQ(athletic.visibleSquares, (std::array<bool, 3>{true, false, false}));
}

// A talent's bonus to a category shows as special bonus: the figures add up to the total the
// skill lines take.
TEST_F(BrowserFixture, CategoryTalentBonusCountsAsSpecialBonus) {
    // Raises the special value from 3 to 13 and the total from -7 to 3.
    character.Categories[0].BonusTrait = 10;
    const CategoryPanel panel = logic.showCategory(0);
    EXPECT_EQ(panel.bonusValues, (std::array<int16_t, 5>{5, 0, -15, 13, 3}));
    EXPECT_EQ(panel.bonusValues[4], CategoryTotalBonus(character.Categories[0]));
    EXPECT_EQ(panel.lines[2].text, SkillLine(character.Skills[0], 3, 0));
}

TEST_F(BrowserFixture, CategoryEntriesAreSortedWithTheirIndices) {
    const auto entries = logic.categoryEntries();
    ASSERT_EQ(entries.size(), 2u);
    // A plain byte comparison would put the capital L first; ignoring case puts "athletic" first.
    // The number beside each text is the position in Categories, which the sorting must carry
    // along.
    EXPECT_EQ(entries[0], (std::pair<std::string, int>{"athletic", 1}));
    EXPECT_EQ(entries[1], (std::pair<std::string, int>{"Lore \u00b7 General", 0}));
}

TEST_F(BrowserFixture, PlusPaysByTheCostTextUpToTheRanksPerStep) {
    logic.showCategory(0);
    EXPECT_EQ(logic.skillPlus().kind, BrowserChange::Kind::None) << "no line selected";
    // Takes the index of the skill, not the position of its line: skill 0 stands on the third line
    // of this panel.
    logic.selectLine(0);
    const BrowserChange first = logic.skillPlus();
    EXPECT_EQ(first.kind, BrowserChange::Kind::SkillLine);
    EXPECT_EQ(first.skillIndex, 0);
    EXPECT_EQ(first.line, logic.lineOf(0));
    EXPECT_EQ(logic.skillPlus().kind, BrowserChange::Kind::SkillLine);
    // The pool still holds 13 points, so it is the missing third price that stops this purchase
    // and not a lack of points.
    EXPECT_EQ(logic.skillPlus().kind, BrowserChange::Kind::None) << "2/5 sells two ranks a step";
    // Two ranks at 2/5 cost 7 of the 20 points.
    EXPECT_EQ(host.left, 13);
    EXPECT_EQ(character.Skills[0].RanksNew, 2);
    // Two ranks at 3 each by the skill progression replace the -15 that stands for no ranks.
    EXPECT_EQ(character.Skills[0].BonusRank, 6);

    EXPECT_EQ(logic.skillMinus().kind, BrowserChange::Kind::SkillLine);
    // The second rank goes back first and returns its own price of 5; the next returns 2, which
    // fills the pool.
    EXPECT_EQ(host.left, 18);
    EXPECT_EQ(logic.skillMinus().kind, BrowserChange::Kind::SkillLine);
    EXPECT_EQ(host.left, 20);
    EXPECT_EQ(logic.skillMinus().kind, BrowserChange::Kind::None) << "pool back at its grant";
}

TEST_F(BrowserFixture, MinusNeedsARankBoughtInTheStep) {
    character.Skills[0].RanksCurrent = 4;  // granted earlier, not bought now
    // Keeps the pool below its grant, so a full pool can't be the reason for the refusal and only
    // the missing new rank can.
    host.left = 10;                        // points spent elsewhere
    logic.showCategory(0);
    logic.selectLine(0);
    EXPECT_EQ(logic.skillMinus().kind, BrowserChange::Kind::None);
    EXPECT_EQ(character.Skills[0].RanksCurrent, 4);
    EXPECT_EQ(host.left, 10);
}

TEST_F(BrowserFixture, RefusedPriceChangesNothing) {
    // One point less than the first rank costs.
    host.left = host.granted = 1;
    logic.showCategory(0);
    logic.selectLine(0);
    EXPECT_EQ(logic.skillPlus().kind, BrowserChange::Kind::None);
    EXPECT_EQ(character.Skills[0].RanksNew, 0);
    EXPECT_EQ(host.left, 1);
}

TEST_F(BrowserFixture, CostNotForSaleIsRefusedBeforeTheHost) {
    character.Categories[1].RankCost = {0, 0, 0};
    logic.showCategory(1);
    logic.selectLine(1);
    EXPECT_EQ(logic.skillPlus().kind, BrowserChange::Kind::None);
    // The host was never offered a price. Asked with a cost of zeros, it might have sold the rank
    // for nothing.
    EXPECT_TRUE(host.prices.empty());
}

TEST_F(BrowserFixture, TemplateAsksForTheVariant) {
    logic.showCategory(0);
    // Skill 2 is the template, which stands for variants still to be named and gets no ranks
    // itself.
    logic.selectLine(2);

    // No answer: nothing changes.
    EXPECT_EQ(logic.skillPlus().kind, BrowserChange::Kind::None);
    // An unanswered question counts as a cancelled one, but it has still been asked, once.
    ASSERT_EQ(names.asked.size(), 1u);
    EXPECT_EQ(names.asked[0], "You must select a specific skill for crafting. | Enter Specific Skill | ");
    EXPECT_EQ(character.Skills.size(), 4u);

    // A new name adds the variant, buys its rank and selects it.
    names.answers = {"Weaving"};
    const BrowserChange added = logic.skillPlus();
    // The separate kind tells the caller to insert a line instead of redrawing one. The variant is
    // appended to Skills, so the indices already held by other lines stay valid.
    EXPECT_EQ(added.kind, BrowserChange::Kind::NewSkillLine);
    ASSERT_EQ(character.Skills.size(), 5u);
    EXPECT_EQ(added.skillIndex, 4);
    EXPECT_EQ(character.Skills[4].Qualifier, "Weaving");
    EXPECT_EQ(character.Skills[4].RanksNew, 1);
    // The selection moves from the template to the new variant, so a further plus would go to that
    // variant; the template has to be selected again below to bring the question back.
    EXPECT_EQ(logic.selectedSkill(), 4);
    EXPECT_EQ(logic.selectedSkillText(), "crafting (Weaving)");

    // An existing name gives the rank to that variant and redraws its own line.
    logic.selectLine(2);
    names.answers = {"Smithing"};
    const BrowserChange existing = logic.skillPlus();
    // Choosing a name already in use adds no second entry: the skill count stays at 5 and the rank
    // goes to skill 3.
    EXPECT_EQ(existing.kind, BrowserChange::Kind::SkillLine);
    EXPECT_EQ(existing.skillIndex, 3);
    EXPECT_EQ(character.Skills.size(), 5u);
    EXPECT_EQ(character.Skills[3].RanksNew, 1);
    // The template stays without ranks after both purchases.
    EXPECT_EQ(character.Skills[2].RanksNew, 0);
}

TEST_F(BrowserFixture, RefusedRankAfterNamingStillShowsTheVariant) {
    host.left = host.granted = 1;  // too few for the first rank at 2
    logic.showCategory(0);
    logic.selectLine(2);
    names.answers = {"Weaving"};
    const BrowserChange change = logic.skillPlus();
    // The variant is created before its rank is paid for and stays when the payment fails.
    // Reporting None here would leave it in Skills with no line on screen.
    EXPECT_EQ(change.kind, BrowserChange::Kind::NewSkillLine);
    EXPECT_EQ(change.skillIndex, 4);
    EXPECT_EQ(character.Skills[4].RanksNew, 0);
    EXPECT_EQ(host.left, 1);
}

TEST_F(BrowserFixture, CategoryRanksBoughtAndTakenBack) {
    logic.showCategory(0);
    EXPECT_EQ(logic.categoryPlus().kind, BrowserChange::Kind::Category);
    EXPECT_EQ(logic.categoryPlus().kind, BrowserChange::Kind::Category);
    EXPECT_EQ(logic.categoryPlus().kind, BrowserChange::Kind::None) << "2/5: two ranks a step";
    // 20 - 2 - 5 = 13, the same prices as for a skill's ranks.
    EXPECT_EQ(host.left, 13);
    EXPECT_EQ(character.Categories[0].RanksCurrent, 2);
    // Two ranks at 2 each by the category progression, where a skill would get 3 each.
    EXPECT_EQ(character.Categories[0].BonusRank, 4);
    // The panel is a snapshot, so it has to be requested again to show the squares of the ranks
    // just bought.
    EXPECT_EQ(logic.showCategory(0).filledSquares, 2);
    EXPECT_EQ(logic.categoryMinus().kind, BrowserChange::Kind::Category);
    EXPECT_EQ(host.left, 18);

    // The 18 points left would cover this category's price of 12, so the refusal comes from the
    // progression of zeros.
    character.Categories[1].ProgCategory = {0, 0, 0, 0, 0};
    logic.showCategory(1);
    EXPECT_EQ(logic.categoryPlus().kind, BrowserChange::Kind::None);
}

TEST(SpellListPricing, CountOfDevelopedListsScalesThePrice) {
    Character character;
    character.Profession.Spell_User_Type = 3;
    character.Profession.Realm = 3;
    character.Categories = {SkillCategory{.IDSkillCat = 40,
                                          .Group = "Spells",
                                          .Category = "Own Realm Open Lists",
                                          .ProgCategory = testing::kCategoryProgression,
                                          .ProgSkill = testing::kSkillProgression,
                                          .RankCost = {4, 4, 4}}};
    // Twelve lists that share one IDSkill and differ in the qualifier. The last one is not bought,
    // so its price can be read later as that of the next new list.
    for (int i = 0; i < 12; ++i)
        character.Skills.push_back(testing::InCategory(
            {.IDSkill = 191, .Name = "Open Lists", .Qualifier = "List " + std::to_string(i), .SkillType = 3},
            character.Categories[0]));
    PointsHost host;
    // The eleven purchases need 5 x 4 + 5 x 8 + 16 = 76 points, so the pool never decides the
    // outcome.
    host.left = host.granted = 500;
    ScriptedSkillNames names;
    SkillBrowserLogic logic(character, host, names);
    logic.load();
    logic.showCategory(0);

    // Lists 1 to 5 at the table cost (4/4/4), 6 to 10 at twice it, the 11th at four times.
    const std::vector<std::string> expected = {"4/4/4", "4/4/4", "4/4/4", "4/4/4", "4/4/4",   "8/8/8",
                                               "8/8/8", "8/8/8", "8/8/8", "8/8/8", "16/16/16"};
    for (int i = 0; i < 11; ++i) {
        // Read before the purchase, while i lists are developed, because the price depends on how
        // many came earlier.
        EXPECT_EQ(SkillCostText(character, i), expected[static_cast<size_t>(i)]) << "list " << i + 1;
        logic.selectLine(i);
        ASSERT_EQ(logic.skillPlus().kind, BrowserChange::Kind::SkillLine);
    }
    EXPECT_EQ(character.DevelopedSpellLists.size(), 11u);

    // Taking the only rank of a list back removes it from the count.
    logic.selectLine(3);
    ASSERT_EQ(logic.skillMinus().kind, BrowserChange::Kind::SkillLine);
    EXPECT_EQ(character.DevelopedSpellLists.size(), 10u);
    // With 10 lists left, the next would again be the 11th and keeps the fourfold price. Only
    // after one more is taken back is it the 10th, at twice the table cost.
    EXPECT_EQ(SkillCostText(character, 11), "16/16/16");
    logic.selectLine(4);
    ASSERT_EQ(logic.skillMinus().kind, BrowserChange::Kind::SkillLine);
    EXPECT_EQ(SkillCostText(character, 11), "8/8/8");

    logic.load();
    // load() clears the count, so it must not be called in the middle of a step whose prices
    // depend on it.
    EXPECT_TRUE(character.DevelopedSpellLists.empty());
}

}  // namespace
}  // namespace varnholt::model
