/*
 * Follows ranks through a development step: buying and taking back, granting, carrying half ranks
 * into the next step, summing bonuses, adding variants of a template skill and pricing spell-list
 * ranks. RanksNew counts purchases in the step, RanksCurrent holds the ranks owned, and BonusRank
 * has to follow RanksCurrent after every change. For spell lists, the cost table is filled from
 * the character's profession and then read by skill index and ranks held, so it must be filled
 * again when the profession changes.
 */
#include "model/skill_rules.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/progression.h"
#include "support/skill_records.h"

namespace varnholt::model {
namespace {

using testing::kSkillProgression;

// RanksNew counts purchases, not ranks: two purchases from 4 ranks leave RanksNew at 2 for each
// type, while RanksCurrent becomes 6, 8 or 10. Taking back has to remove the same number of ranks
// per purchase, or the skill would not return to 4.
TEST(PurchasedRank, EachSkillTypeBringsItsRanksAndTakingBackMirrorsIt) {
    struct Case {
        uint8_t type;
        int16_t ranksPerPurchase;
    };
    const Case cases[] = {{kNoSkillType, 1}, {kEveryman, 2}, {kOccupational, 3}};
    for (const Case& c : cases) {
        Skill skill{.IDSkill = 5,
                    .ProgSkill = kSkillProgression,
                    .SkillType = c.type,
                    .BonusRank = RankBonus(kSkillProgression, 4),
                    .RanksCurrent = 4};
        AddPurchasedRank(skill);
        AddPurchasedRank(skill);
        EXPECT_EQ(skill.RanksNew, 2) << int{c.type};
        EXPECT_EQ(skill.RanksCurrent, 4 + 2 * c.ranksPerPurchase) << int{c.type};
        EXPECT_EQ(skill.BonusRank, RankBonus(skill.ProgSkill, skill.RanksCurrent)) << int{c.type};
        TakeBackPurchasedRank(skill);
        TakeBackPurchasedRank(skill);
        TakeBackPurchasedRank(skill);  // nothing bought any more: no change
        EXPECT_EQ(skill.RanksNew, 0) << int{c.type};
        EXPECT_EQ(skill.RanksCurrent, 4) << int{c.type};
        // Four ranks at 3 each give 12, the bonus the skill started with.
        EXPECT_EQ(skill.BonusRank, 12) << int{c.type};
    }
}

TEST(PurchasedRank, RestrictedSkillsTakeHalfRanks) {
    struct Case {
        bool halfRank;
        std::vector<int16_t> ranksAfterEachPurchase;  // starting from 6 ranks
    };
    // Each purchase is worth half a rank, and RanksCurrent shows only whole ones. From 6 without a
    // carried half, the true values are 6.5, 7, 7.5 and 8. With one they are 7, 7.5, 8 and 8.5.
    const Case cases[] = {
        {false, {6, 7, 7, 8}},  // a whole rank on the second purchase
        {true, {7, 7, 8, 8}},   // the carried half rank completes one on the first
    };
    for (const Case& c : cases) {
        Skill skill{.IDSkill = 5,
                    .ProgSkill = kSkillProgression,
                    .SkillType = kRestricted,
                    .BonusRank = RankBonus(kSkillProgression, 6),
                    .RanksCurrent = 6,
                    .HalfRank = c.halfRank};
        for (int16_t expected : c.ranksAfterEachPurchase) {
            AddPurchasedRank(skill);
            EXPECT_EQ(skill.RanksCurrent, expected) << "half rank " << c.halfRank << " purchase " << skill.RanksNew;
            EXPECT_EQ(skill.BonusRank, RankBonus(skill.ProgSkill, expected));
        }
        // Walks back through the expected values. The decrement happens in the condition, so with
        // four purchases the body sees i as 3, 2 and 1 and compares with entries 2, 1 and 0. That
        // makes three take-backs; the fourth, back to the starting 6 ranks, follows after the loop
        // because the table has no entry for it.
        for (size_t i = c.ranksAfterEachPurchase.size(); i-- > 1;) {
            TakeBackPurchasedRank(skill);
            EXPECT_EQ(skill.RanksCurrent, c.ranksAfterEachPurchase[i - 1]) << "half rank " << c.halfRank;
        }
        TakeBackPurchasedRank(skill);
        EXPECT_EQ(skill.RanksCurrent, 6);
        EXPECT_EQ(skill.RanksNew, 0);
        EXPECT_EQ(skill.HalfRank, c.halfRank);
    }
}

// All three skills start at 5 ranks. The first gains 1.5 and ends at 6 with a half left over. The
// second starts with a half and gains 1, so it also shows 6 with a half left. The third is not
// restricted, so its flag plays no part in its purchases and is kept as it was.
TEST(PurchasedRank, HalfRankCarriedAcrossSteps) {
    Character character;
    character.Skills = {Skill{.IDSkill = 5,
                              .ProgSkill = kSkillProgression,
                              .SkillType = kRestricted,
                              .BonusRank = RankBonus(kSkillProgression, 5),
                              .RanksCurrent = 5},
                        Skill{.IDSkill = 5,
                              .ProgSkill = kSkillProgression,
                              .SkillType = kRestricted,
                              .BonusRank = RankBonus(kSkillProgression, 5),
                              .RanksCurrent = 5,
                              .HalfRank = true},
                        Skill{.IDSkill = 5,
                              .ProgSkill = kSkillProgression,
                              .SkillType = kNoSkillType,
                              .BonusRank = RankBonus(kSkillProgression, 5),
                              .RanksCurrent = 5,
                              .HalfRank = true}};
    // Gives the category and the developed lists something to clear, so the checks after the new
    // step can fail if the reset leaves them alone.
    character.Categories.resize(1);
    character.Categories[0].RanksNew = 2;
    character.DevelopedSpellLists = {3, 4};
    for (int i = 0; i < 3; ++i) AddPurchasedRank(character.Skills[0]);  // one and a half ranks
    AddPurchasedRank(character.Skills[1]);                              // completes the carried half
    AddPurchasedRank(character.Skills[1]);
    AddPurchasedRank(character.Skills[2]);
    EXPECT_EQ(character.Skills[0].RanksCurrent, 6);
    EXPECT_EQ(character.Skills[1].RanksCurrent, 6);
    // Asked before the new step begins, because the answer depends on whether RanksNew is odd and
    // the step resets that count to 0.
    EXPECT_TRUE(HalfRankToStore(character.Skills[0]));  // three purchases: turned over
    EXPECT_TRUE(HalfRankToStore(character.Skills[1]));  // two purchases: unchanged
    EXPECT_TRUE(HalfRankToStore(character.Skills[2]));  // not restricted: as it is

    // The half rank has to be stored before RanksNew is cleared. The first skill shows it: its
    // flag was false and three purchases turn it to true, whereas a count already reset to 0 would
    // leave it false and lose the half.
    BeginNewDevelopmentStep(character);
    EXPECT_TRUE(character.Skills[0].HalfRank);
    EXPECT_TRUE(character.Skills[1].HalfRank);
    EXPECT_TRUE(character.Skills[2].HalfRank);
    for (const Skill& skill : character.Skills) EXPECT_EQ(skill.RanksNew, 0);
    EXPECT_EQ(character.Categories[0].RanksNew, 0);
    EXPECT_TRUE(character.DevelopedSpellLists.empty());

    // The half rank carried over completes a rank with the first purchase of the new step.
    AddPurchasedRank(character.Skills[0]);
    EXPECT_EQ(character.Skills[0].RanksCurrent, 7);
}

// Granted ranks ignore the skill type: this Occupational skill goes from 2 to 5 after grants of 1
// and 2, not to 11 as three purchases would take it. BonusRank is still recalculated, and RanksNew
// stays 0, so nothing granted counts as bought.
TEST(GrantedRanks, ChangeRanksCurrentOnlyAndCategoryPurchasesCountInTheStep) {
    Skill skill{.IDSkill = 5,
                .ProgSkill = kSkillProgression,
                .SkillType = kOccupational,
                .BonusRank = RankBonus(kSkillProgression, 2),
                .RanksCurrent = 2};
    AddWholeRank(skill);
    AddWholeRank(skill, 2);
    EXPECT_EQ(skill.RanksCurrent, 5);
    EXPECT_EQ(skill.RanksNew, 0);
    EXPECT_EQ(skill.BonusRank, 15);
    // Removing more ranks than the skill has stops at 0 instead of going negative. The bonus then
    // becomes the value for no ranks, -15.
    AddWholeRank(skill, -9);
    EXPECT_EQ(skill.RanksCurrent, 0);
    EXPECT_EQ(skill.BonusRank, -15);

    SkillCategory category{.ProgCategory = testing::kCategoryProgression};
    AddCategoryRank(category, 3);
    EXPECT_EQ(category.RanksCurrent, 3);
    EXPECT_EQ(category.RanksNew, 0);
    TakeBackCategoryRank(category);  // granted ranks cannot be taken back
    EXPECT_EQ(category.RanksCurrent, 3);
    // Purchases add to both counters, so 3 granted and 2 bought give 5 ranks, of which 2 can be
    // taken back. The bonus follows at 2 per rank: 10 at 5 ranks, 8 at 4.
    PurchaseCategoryRank(category);
    PurchaseCategoryRank(category);
    EXPECT_EQ(category.RanksCurrent, 5);
    EXPECT_EQ(category.RanksNew, 2);
    EXPECT_EQ(category.BonusRank, 10);
    TakeBackCategoryRank(category);
    EXPECT_EQ(category.RanksCurrent, 4);
    EXPECT_EQ(category.RanksNew, 1);
    EXPECT_EQ(category.BonusRank, 8);
}

// The category gives 5 + 7 - 15 + 10 + 2 = 9. The skill's own parts give 20 + 3 + 4 + 1 - 6 = 22,
// and the category total passed in brings that to 31.
TEST(TotalBonus, CategoryAndSkillSums) {
    const SkillCategory category{.BonusProf = 5, .BonusStat = 7, .BonusRank = -15, .BonusSpec = 10, .BonusRace = 2};
    EXPECT_EQ(CategoryTotalBonus(category), 9);
    const Skill skill{.BonusRank = 20, .BonusItem = 3, .BonusSpec = 4, .BonusProf = 1, .BonusRace = -6};
    EXPECT_EQ(SkillTotalBonus(skill, CategoryTotalBonus(category)), 31);
}

// A skill table with a template (IDSkill 68), one of its variants and a skill without variants.
class VariantTest : public ::testing::Test {
protected:
    // Runs anew for each test of the fixture, so entries added by one test never reach another.
    void SetUp() override {
        const Skill language{.IDSkill = 68,
                             .IDSkillCat = 20,
                             .Name = "Language",
                             .Qualifier = "",
                             .ProgSkill = {0.0f, 2.0f, 1.0f, 0.5f, 0.0f},
                             .SkillType = kNoSkillType,
                             .BonusRank = 4,
                             .BonusItem = 1,
                             .BonusSpec = 2,
                             .BonusProf = 3,
                             .BonusRace = 4,
                             .RankCost = {2, 5, 0},
                             .RanksCurrent = 2,
                             .RanksNew = 1,
                             .HalfRank = true};
        // The variant gets 6 ranks against the template's 2. A newly added variant can then be
        // seen to copy the template and not this sibling.
        Skill elvish = language;
        elvish.Qualifier = "Elvish";
        elvish.RanksCurrent = 6;
        // The Qualifier tells the entries apart: kNotMultiple marks a skill that can have no
        // variants, an empty text marks the template, and a name marks a variant.
        character.Skills = {{.IDSkill = 10, .Name = "Climbing", .Qualifier = kNotMultiple}, language, elvish};
    }
    Character character;
};

TEST_F(VariantTest, FindsAddsOnceOrGivesUp) {
    struct Case {
        int32_t id;
        const char* text;
        int expected;  // index; 3 is the first new entry
        size_t sizeAfter;
    };
    // The rows share one character and depend on their order: "Dwarvish" is added by its first row
    // and only found by the second. An id without a template, whether 10 or the unknown 99, gives
    // -1 and adds nothing.
    const Case cases[] = {
        {68, "Sp:\"Elvish\"", 2, 3},   {68, "Sp:\"\"", 1, 3},  // the empty name finds the template
        {10, "Sp:\"Ice\"", -1, 3},     {99, "Sp:\"Ice\"", -1, 3},
        {68, "Sp:\"Dwarvish\"", 3, 4}, {68, "Sp:\"Dwarvish\"", 3, 4},  // added once
        {68, "Sp:\"elvish\"", 4, 5},                                   // names match exactly, case included
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FindOrAddSpecificSkill(character, c.id, kEveryman, c.text), c.expected) << c.text;
        EXPECT_EQ(character.Skills.size(), c.sizeAfter) << c.text;
    }
    // These references are taken only after the loop, because adding to Skills may move its
    // entries.
    const Skill& added = character.Skills[3];
    const Skill& model = character.Skills[1];
    EXPECT_EQ(added.Qualifier, "Dwarvish");
    EXPECT_EQ(added.SkillType, kEveryman);
    // The carried half rank is the exception to the copying: the template has one, the new variant
    // starts without. RanksNew, by contrast, is copied.
    EXPECT_FALSE(added.HalfRank);
    EXPECT_EQ(added.IDSkill, model.IDSkill);
    EXPECT_EQ(added.IDSkillCat, model.IDSkillCat);
    EXPECT_EQ(added.Name, model.Name);
    EXPECT_EQ(added.RanksCurrent, model.RanksCurrent);
    EXPECT_EQ(added.RanksNew, model.RanksNew);
    EXPECT_EQ(added.BonusRank, model.BonusRank);
    EXPECT_EQ(added.BonusItem + added.BonusSpec + added.BonusProf + added.BonusRace, 10);
    EXPECT_EQ(added.ProgSkill, model.ProgSkill);
    EXPECT_EQ(added.RankCost, model.RankCost);
    EXPECT_EQ(character.Skills[1].Qualifier, "");  // the template stays as it was
}

// Template and variant share id 68 and the same Name, so the lookup returns the name without a
// qualifier. An unknown id gives an empty text.
TEST_F(VariantTest, SkillNameById) {
    EXPECT_EQ(SkillNameById(character, 68), "Language");
    EXPECT_EQ(SkillNameById(character, 10), "Climbing");
    EXPECT_EQ(SkillNameById(character, 11), "");
}

// The spell-list skills 186..193 with their first rank cost (used by spell-user type 0).
Character SpellCaster(int16_t spellUserType, int16_t realm) {
    Character character;
    character.Profession.Spell_User_Type = spellUserType;
    character.Profession.Realm = realm;
    for (int32_t id = spell_list_skill::kFirst; id <= spell_list_skill::kLast; ++id) {
        // Skill 187 gets a first cost of 0, which gives type 0 one list without a price. The ids
        // are added in ascending order, so an id's index is its distance from kFirst; CostAt
        // relies on that.
        character.Skills.push_back(
            {.IDSkill = id, .Qualifier = "", .RankCost = {static_cast<int16_t>(id == 187 ? 0 : 20), 0, 0}});
    }
    // Comes after the profession is set, since the table is worked out from its type and realm.
    FillSpellListCosts(character);
    return character;
}

// Overwrites RanksCurrent, so each query replaces the ranks set by the one before, and one
// character can serve a whole row of cases.
std::string CostAt(Character& character, int32_t id, int16_t ranks) {
    const int s = static_cast<int>(id - spell_list_skill::kFirst);
    character.Skills[static_cast<size_t>(s)].RanksCurrent = ranks;
    return SpellListRankCost(character, s);
}

// Costs change after every fifth rank, and a step's purchases may cross that edge. Holding 19
// ranks of skill 190, the next is rank 20 at 4 and the one after is rank 21 in the dearer band,
// hence "4/8". Holding 18, two ranks remain at 4 and the next band has no third part, hence "4/4".
// A zero within the band can stay in the text, as in "40/0", and means that the second rank is not
// sold.
TEST(SpellListRankCost, RemaindersAcrossBandEdgesForEverySpellUserType) {
    struct Case {
        int16_t type, realm;
        int32_t id;
        std::vector<std::pair<int16_t, const char*>> costs;  // ranks held, cost text
    };
    const Case cases[] = {
        {3, 3, 190, {{15, "4/4/4"}, {16, "4/4/4"}, {17, "4/4/4"}, {18, "4/4"}, {19, "4/8"}, {20, "8/8"}}},
        {3, 3, 186, {{5, "8/8"}, {8, "8/8"}, {9, "8/10"}, {18, "12/0"}, {19, "12"}}},
        {3, 8, 189, {{0, "10/10"}, {2, "10/10"}, {3, "10/10"}, {4, "10"}, {5, "12"}}},
        {3, 1, 186, {{3, "6/6"}, {4, "6/8"}, {5, "8/8"}}},
        {2, 4, 191, {{5, "4/4/4"}, {7, "4/4/4"}, {8, "4/4/6"}, {9, "4/6/6"}, {10, "6/6/6"}, {13, "6/6"}, {14, "6/8"}}},
        {1, 3, 193, {{2, "6/6/6"}, {3, "6/6/7"}, {4, "6/7/7"}, {5, "7/7/7"}}},
        {1, 8, 190, {{3, "10/10"}, {4, "10"}, {5, "12"}, {9, "12"}}},
        {0, 2, 186, {{0, "20"}, {4, "20"}, {5, "40"}, {8, "40/0"}, {20, "100"}}},
        {0, 2, 187, {{0, ""}, {12, ""}}},  // a first cost of 0: not for sale at any rank
        {4, 2, 186, {{0, ""}, {7, ""}}},
        {-1, 2, 193, {{0, ""}}},
    };
    for (const Case& c : cases) {
        Character character = SpellCaster(c.type, c.realm);
        for (const auto& [ranks, expected] : c.costs)
            EXPECT_EQ(CostAt(character, c.id, ranks), expected)
                << "type " << c.type << " realm " << c.realm << " skill " << c.id << " at " << ranks;
    }
}

TEST(SpellListRankCost, TwentyFiveRanksAndBeyondKeepTheLastBandsCost) {
    struct Case {
        int16_t type, realm;
        int32_t id;
        const char* lastBand;
    };
    const Case cases[] = {{3, 3, 190, "8/8"},   {3, 8, 187, "130"}, {2, 1, 186, "12"},
                          {1, 3, 193, "8/8/8"}, {1, 2, 191, "25"},  {0, 4, 192, "100"}};
    for (const Case& c : cases) {
        Character character = SpellCaster(c.type, c.realm);
        // The counts 29 and 44 would sit one rank before an edge if bands of five went on past 25.
        // An unchanged price there shows that the last band has no end.
        for (int16_t ranks : {25, 26, 29, 30, 44, 100})
            EXPECT_EQ(CostAt(character, c.id, ranks), c.lastBand) << "skill " << c.id << " at " << ranks;
        // The 23rd and 24th rank go on into the same band instead of stopping at 25.
        for (int16_t ranks : {23, 24})
            EXPECT_EQ(ScaleRankCost(CostAt(character, c.id, ranks), 1), c.lastBand)
                << "skill " << c.id << " at " << ranks;
    }
    // For every priced kind of spell user, every spell list always has a first rank for sale.
    for (int16_t type = 0; type <= 3; ++type) {
        Character character = SpellCaster(type, 3);
        for (int32_t id = spell_list_skill::kFirst; id <= spell_list_skill::kLast; ++id) {
            // This list has a first cost of 0 and so is not for sale at any rank.
            if (type == 0 && id == 187) continue;
            for (int16_t ranks = 0; ranks <= 60; ++ranks)
                EXPECT_TRUE(RankIsForSale(CostAt(character, id, ranks), 0)) << type << " " << id << " " << ranks;
        }
    }
}

TEST(SpellListCosts, RefilledForAnotherCharacterAndOnlyForSpellLists) {
    Character character = SpellCaster(3, 3);
    EXPECT_EQ(character.SpellListCosts[0][7], "3/3/3");
    // Type 5 has no prices. The refill must blank every cell, or the costs of type 3 would linger
    // in the table.
    character.Profession.Spell_User_Type = 5;
    FillSpellListCosts(character);
    for (const auto& band : character.SpellListCosts)
        for (const std::string& cell : band) EXPECT_EQ(cell, "");
    // The index 0 is still valid, but the entry no longer has a spell-list id, so the lookup must
    // go by IDSkill and not by position. Indexes outside Skills also yield an empty text.
    character.Skills[0].IDSkill = 185;
    EXPECT_EQ(SpellListRankCost(character, 0), "");
    EXPECT_EQ(SpellListRankCost(character, -1), "");
    EXPECT_EQ(SpellListRankCost(character, 99), "");
    EXPECT_FALSE(IsSpellListSkill(185));
    EXPECT_TRUE(IsSpellListSkill(186));
    EXPECT_TRUE(IsSpellListSkill(193));
    EXPECT_FALSE(IsSpellListSkill(194));
}

TEST(SpellListCountFactor, ByDistinctListsInTheStep) {
    // Up to 5 lists cost the normal price, 6 to 10 double it and 11 to 1000 quadruple it. Counts
    // outside that range, such as -1 and 1001, fall back to 1.
    const std::pair<int, int16_t> cases[] = {{-1, 1}, {0, 1},  {1, 1},    {5, 1},   {6, 2},
                                             {10, 2}, {11, 4}, {1000, 4}, {1001, 1}};
    for (const auto& [count, factor] : cases) EXPECT_EQ(SpellListCountFactor(count), factor) << count;
    EXPECT_EQ(ScaleRankCost("10/10", SpellListCountFactor(6)), "20/20");
}

}  // namespace
}  // namespace varnholt::model
