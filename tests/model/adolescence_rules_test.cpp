// Hobby ranks in the browser under the adolescence rules, and the language window's allocation.

#include "model/adolescence_rules.h"

#include <gtest/gtest.h>

#include <deque>

#include "model/progression.h"
#include "model/skill_rules.h"
#include "support/skill_records.h"

namespace varnholt::model {
namespace {

// Tests how hobby ranks are bought through the skill browser and how language ranks are shared out
// before being written to a character. The hobby tests fill in a character, then call start, which
// grants the pool, loads the browser and opens the first category; after that they press plus or
// minus and check both the character and the host's pool. The language tests work on a separate
// allocation object that leaves the character alone until write is called. The scripted prompt
// hands out its queued names in order, and an empty string once they run out.
struct ScriptedName : SpecificSkillPrompt {
    std::deque<std::string> answers;
    std::string askSpecificSkill(const std::string&, const std::string&, const std::string&) override {
        // Calling front() on an empty deque is undefined, so the queue is checked before it is
        // read and again before it is popped.
        std::string answer = answers.empty() ? std::string() : answers.front();
        if (!answers.empty()) answers.pop_front();
        return answer;
    }
};

// The browser over a character with one category, its skills, and the adolescence host.
struct Adolescence {
    Character character;
    AdolescenceHost host;
    ScriptedName names;
    // Built from the three members above it, so it has to stay declared after them: members are
    // initialised in declaration order.
    SkillBrowserLogic logic{character, host, names};

    // Call this after the character's categories, skills and hobby list are filled in. The ranks
    // are granted before the browser loads.
    void start(int16_t hobbyRanks) {
        host.grant(hobbyRanks);
        logic.load();
        logic.showCategory(0);
    }
    // Presses plus up to n times on skill s; returns how many were taken.
    int plus(int s, int n) {
        int taken = 0;
        for (int i = 0; i < n; ++i) {
            logic.selectLine(s);
            if (logic.skillPlus().kind != BrowserChange::Kind::None) ++taken;
        }
        return taken;
    }
};

TEST(HobbyRanks, CostTextLimitsHowManyRanksASkillTakes) {
    struct Case {
        RankCostParts cost;
        uint8_t type;
        int ranks;
    };
    const std::vector<Case> cases = {
        {{2, 5, 0}, kNoSkillType, 2},                                  // two ranks a step, 2 + 5 within 39
        {{4, 4, 4}, kOccupational, 3},                                 // three ranks, each one rank whatever the type
        {{20, 20, 0}, kEveryman, 1},                                   // 20 + 20 exceeds 39
        {{39, 0, 0}, kNoSkillType, 1}, {{40, 0, 0}, kNoSkillType, 0},  // a first rank of 40 or more: none at all
        {{0, 0, 0}, kNoSkillType, 0},                                  // no cost: not for sale
    };
    for (const Case& c : cases) {
        Adolescence a;
        a.character.Categories = {SkillCategory{.IDSkillCat = 5,
                                                .Group = "Group 5",
                                                .Category = "-",
                                                .ProgSkill = testing::kSkillProgression,
                                                .RankCost = c.cost}};
        a.character.Skills = {
            testing::InCategory({.IDSkill = 40, .Name = "Tracking", .Qualifier = kNotMultiple, .SkillType = c.type},
                                a.character.Categories[0])};
        a.character.HobbySkills = {0};
        // Ten ranks in the pool against five presses, so neither runs out before the cost does;
        // the refusals come from the cost alone.
        a.start(10);
        EXPECT_EQ(a.plus(0, 5), c.ranks) << ShortRankCost(c.cost);
        EXPECT_EQ(a.character.Skills[0].RanksNew, c.ranks);
        EXPECT_EQ(a.character.Skills[0].RanksCurrent, c.ranks);
        EXPECT_EQ(a.character.Skills[0].BonusRank, RankBonus(a.character.Skills[0].ProgSkill, c.ranks));
        // A rank takes one from the pool whatever its cost numbers say: three ranks at 4, 4, 4
        // leave 7.
        EXPECT_EQ(a.host.poolLeft(), 10 - c.ranks);
    }
}

TEST(HobbyRanks, OnlyHobbySkillsWithRanksLeft) {
    Adolescence a;
    a.character.Categories = {SkillCategory{.IDSkillCat = 5,
                                            .Group = "Group 5",
                                            .Category = "-",
                                            .ProgSkill = testing::kSkillProgression,
                                            .RankCost = {2, 2, 2}}};
    a.character.Skills = {
        testing::InCategory({.IDSkill = 40, .Name = "Tracking", .Qualifier = kNotMultiple}, a.character.Categories[0]),
        testing::InCategory({.IDSkill = 41, .Name = "Swimming", .Qualifier = kNotMultiple}, a.character.Categories[0])};
    a.character.Skills[0].RanksCurrent = 4;  // adolescence ranks, not hobby ranks
    // Entries are positions in Skills, not IDSkill values, so 0 means Tracking and Swimming stays
    // outside the list.
    a.character.HobbySkills = {0};
    a.start(1);

    // The pool still holds its one rank here, so an empty pool cannot be the reason for the
    // refusal.
    EXPECT_EQ(a.plus(1, 1), 0) << "not a hobby skill";
    a.logic.selectLine(0);
    EXPECT_EQ(a.logic.skillMinus().kind, BrowserChange::Kind::None) << "all ranks unspent";
    EXPECT_EQ(a.character.Skills[0].RanksCurrent, 4);
    // The costs 2, 2, 2 would allow another rank; the second press fails because the first emptied
    // the pool.
    EXPECT_EQ(a.plus(0, 2), 1) << "one hobby rank to spend";
    EXPECT_EQ(a.host.poolLeft(), 0);

    a.logic.selectLine(0);
    // Minus gives back only what RanksNew counts. Tracking went from 4 to 5 with one new rank, so
    // it returns to 4 and the pool regains 1.
    EXPECT_EQ(a.logic.skillMinus().kind, BrowserChange::Kind::SkillLine);
    EXPECT_EQ(a.character.Skills[0].RanksCurrent, 4);
    EXPECT_EQ(a.character.Skills[0].RanksNew, 0);
    EXPECT_EQ(a.host.poolLeft(), 1);
}

TEST(HobbyRanks, LanguagesStayBelowTheirLimit) {
    Adolescence a;
    a.character.Categories = {SkillCategory{.IDSkillCat = 7,
                                            .Group = "Group 7",
                                            .Category = "-",
                                            .ProgSkill = testing::kSkillProgression,
                                            .RankCost = {1, 1, 1}}};
    const SkillCategory& c = a.character.Categories[0];
    a.character.Skills = {
        testing::InCategory({.IDSkill = kLanguageSkill, .Name = "Language", .Qualifier = ""}, c),
        testing::InCategory({.IDSkill = kLanguageSkill, .Name = "Language", .Qualifier = "Elvish"}, c),
        testing::InCategory({.IDSkill = kLanguageSkill, .Name = "Language", .Qualifier = "Dwarvish"}, c)};
    a.character.Skills[1].RanksCurrent = 2;
    // The first number matches a position in Skills, here Elvish at 1, and the second is the
    // limit. If the later 9 counted, all three presses on Elvish below would succeed.
    a.character.LanguageChoices = {{1, 3}, {1, 9}};  // the first entry for a language decides
    a.character.HobbySkills = {0, 1, 2};
    a.start(10);

    EXPECT_EQ(a.plus(1, 3), 1) << "Elvish from 2 up to its limit 3";
    EXPECT_EQ(a.plus(2, 1), 0) << "Dwarvish is not offered for learning";

    // Naming a language through the template: the variant joins the hobby list, and the limit applies.
    a.names.answers = {"Elvish", "Orcish"};
    a.logic.selectLine(0);
    // Elvish already has a line, so the answer leads back to index 1 instead of adding a skill. It
    // is at its limit of 3 and gains nothing.
    EXPECT_EQ(a.logic.skillPlus().skillIndex, 1);
    EXPECT_EQ(a.character.Skills[1].RanksCurrent, 3);
    a.logic.selectLine(0);
    const BrowserChange orcish = a.logic.skillPlus();
    EXPECT_EQ(orcish.kind, BrowserChange::Kind::NewSkillLine) << "shown, though it takes no rank";
    EXPECT_EQ(a.character.Skills[3].RanksNew, 0);
    // Naming Elvish appends 1 although it was listed already, so the hobby list can hold
    // duplicates. Orcish is the new skill at index 3.
    EXPECT_EQ(a.character.HobbySkills, (std::vector<int32_t>{0, 1, 2, 1, 3}));
    EXPECT_EQ(a.host.poolLeft(), 9);
}

TEST(LanguageWindow, LinesPutRanksAndLimitAtTheirColumns) {
    // Counting from 0, ranks start at column 28 and the limit at column 35: 6 letters plus 22
    // spaces, then one digit plus 6 spaces.
    EXPECT_EQ(LanguageLine("Elvish", 2, 5), "Elvish" + std::string(22, ' ') + "2" + std::string(6, ' ') + "5");
    EXPECT_EQ(LanguageLine("A Very Long Language Name Indeed", 10, 12),
              "A Very Long Language Name " + std::string(2, ' ') + "10" + std::string(5, ' ') + "12");
}

struct LanguageFixture : ::testing::Test {
    Character character;
    void SetUp() override {
        const SkillCategory category{.IDSkillCat = 7,
                                     .Group = "Group 7",
                                     .Category = "-",
                                     .ProgSkill = testing::kSkillProgression,
                                     .RankCost = {1, 1, 1}};
        character.Categories = {category};
        character.Skills = {
            testing::InCategory({.IDSkill = kLanguageSkill, .Name = "Language", .Qualifier = ""}, category),
            testing::InCategory({.IDSkill = kLanguageSkill, .Name = "Language", .Qualifier = "elvish"}, category),
            testing::InCategory({.IDSkill = kLanguageSkill, .Name = "Language", .Qualifier = "Dwarvish"}, category)};
        AddWholeRank(character.Skills[1], 2);
        character.LanguageChoices = {{1, 4}, {2, 1}};
        // Exactly enough to fill both languages: elvish from 2 to 4 takes two, Dwarvish from 0 to
        // 1 takes one.
        character.LanguageRanksLeft = 3;
    }
};

TEST_F(LanguageFixture, AllocatesBetweenOpeningRanksAndLimit) {
    LanguageAllocation allocation(character);
    // Rows follow LanguageChoices, while listOrder gives the row numbers sorted by name: Dwarvish
    // is row 1 and comes first. The calls below take row numbers, not list positions.
    EXPECT_EQ(allocation.listOrder(), (std::vector<int>{1, 0}));
    EXPECT_EQ(allocation.line(0), LanguageLine("elvish", 2, 4));

    EXPECT_FALSE(allocation.minus(0)) << "not below the ranks it opened with";
    EXPECT_TRUE(allocation.plus(0));
    EXPECT_TRUE(allocation.plus(0));
    EXPECT_FALSE(allocation.plus(0)) << "at its limit";
    EXPECT_EQ(allocation.line(0), LanguageLine("elvish", 4, 4));
    EXPECT_TRUE(allocation.plus(1));
    EXPECT_EQ(allocation.ranksLeft(), 0);
    EXPECT_FALSE(allocation.asksBeforeWriting());
    EXPECT_TRUE(allocation.minus(0));
    // The returned rank makes one left to spend, which is what turns the question on; with none
    // left it was off.
    EXPECT_TRUE(allocation.asksBeforeWriting());

    // Nothing reaches the character until written.
    EXPECT_EQ(character.Skills[1].RanksCurrent, 2);
    allocation.write(character);
    EXPECT_EQ(character.Skills[1].RanksCurrent, 3);
    EXPECT_EQ(character.Skills[1].BonusRank, RankBonus(character.Skills[1].ProgSkill, 3));
    EXPECT_EQ(character.Skills[2].RanksCurrent, 1);
    EXPECT_EQ(character.LanguageRanksLeft, 3) << "the pool itself is not changed";
}

TEST_F(LanguageFixture, NoRanksToAllocate) {
    character.LanguageRanksLeft = 0;
    LanguageAllocation allocation(character);
    // Elvish stands at 2 with a limit of 4, so only the empty pool refuses the rank.
    EXPECT_FALSE(allocation.plus(0));
    EXPECT_FALSE(allocation.asksBeforeWriting());
}

TEST_F(LanguageFixture, SecondOpeningStartsFromTheRanksNowHeld) {
    LanguageAllocation first(character);
    first.plus(0);
    first.write(character);
    character.LanguageRanksLeft = 20;
    LanguageAllocation second(character);
    EXPECT_EQ(second.rows()[0].current, 3);
    // The rank bought in the first allocation is part of the opening ranks once written, so the
    // floor has moved from 2 to 3.
    EXPECT_FALSE(second.minus(0));
}

TEST(AdolescenceTexts, RankPrompt) {
    EXPECT_EQ(AdolescenceRankPrompt("Crafting", 2),
              "Select a specific skill for Crafting to gain 2 rank(s) in (due to Adolescence Ranks).");
}

}  // namespace
}  // namespace varnholt::model
