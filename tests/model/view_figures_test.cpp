/*
 * Tests the figures worked out from a character for display: resistance rolls, recovery rates,
 * hits, power points and formatted texts. A helper builds a character whose stat bonuses equal
 * chosen numbers, each test adds the profession, skills or modifiers it needs, and
 * ComputeViewFigures returns all the results in one struct. Small, mostly different inputs make it
 * visible which bonus went into which figure.
 */
#include "model/view_figures.h"

#include <gtest/gtest.h>

namespace varnholt::model {
namespace {

// The order is the index order of TempStats, StatMods and the resulting stats array. The same
// index gives the bit in a category's AppStat masks.
enum { Ag, Co, Me, Re, SD, Em, In, Pr, Qu, St };

// A character whose stat bonuses B(stat) equal the given racial modifiers (temp 50: basic 0).
Character characterWithBonuses(std::initializer_list<std::pair<int, int16_t>> bonuses) {
    Character character;
    character.TempStats.fill(50);
    character.PotStats.fill(60);
    for (auto [stat, bonus] : bonuses) character.Race.StatMods[static_cast<size_t>(stat)] = bonus;
    // Progressions are stored with colons; the view shows the same numbers separated by middle
    // dots.
    character.Race.Skill_Body_Dev = "150:10:6:4:2";
    // Four progressions picked by realm, in the order Channelling, Essence, Mentalism, Arcane.
    character.Race.SkillPP = {"0:6:5:4:3", "0:7:4:4:2", "0:5:5:5:5", "0:3:3:3:3"};
    character.Race.Recovery_Multiplier = "1.5";
    return character;
}

TEST(ViewFigures, ResistanceRollsAndFixedInfo) {
    Character character = characterWithBonuses({{Co, 5}, {SD, -2}, {In, 3}, {Em, 5}, {Pr, 8}});
    character.Race.RR_Mod_Poison = 10;
    character.Race.RR_Mod_Disease = 5;
    character.Race.RR_Mod_Channelling = 1;
    character.Race.RR_Mod_Essence = 2;
    character.Race.RR_Mod_Mentalism = 4;
    const ViewFigures figures = ComputeViewFigures(character);
    // A single resistance is three times its stat bonus plus the racial modifier: poison is 3 * 5
    // + 10 = 25 and disease 3 * 5 + 5 = 20.
    EXPECT_EQ(figures.poisonDiseaseText, "25/20");
    EXPECT_EQ(figures.rrFear, -6);
    EXPECT_EQ(figures.rrChanneling, 10);
    EXPECT_EQ(figures.rrEssence, 17);
    EXPECT_EQ(figures.rrMentalism, 28);
    // Combined realms add each stat bonus once instead of three times, plus the modifiers of the
    // realms involved: 3 + 5 + 1 + 2 = 11. Arcane adds all three: 3 + 5 + 8 + 1 + 2 + 4 = 23.
    EXPECT_EQ(figures.rrChanEss, 11);
    EXPECT_EQ(figures.rrChanMent, 16);
    EXPECT_EQ(figures.rrEssMent, 19);
    EXPECT_EQ(figures.rrArcane, 23);
    EXPECT_EQ(figures.bodyDevProgressionText, "150 · 10 · 6 · 4 · 2");
    EXPECT_EQ(figures.recoveryMultiplierText, "1.5x");
    // 40 plus three times the Co bonus of 5.
    EXPECT_EQ(figures.exhaustionPoints, 55);
}

TEST(ViewFigures, StatBelowTwentyKeepsItsBand) {
    Character character = characterWithBonuses({{St, 2}});
    character.TempStats[St] = 15;
    const StatFigures strength = ComputeViewFigures(character).stats[St];
    // A temporary value of 15 still has a basic bonus of -4, and the racial 2 brings the total to
    // -2.
    EXPECT_EQ(strength.basic, -4);
    EXPECT_EQ(strength.total, -2);
}

TEST(ViewFigures, RealmTextsAndPowerPointProgressions) {
    struct Case {
        int16_t realm, type;
        std::optional<std::string> text, pp;
    };
    // Realm codes add up: 4, 2 and 1 are single realms, 6 and 3 are pairs, and 8 is Arcane. A pair
    // takes the lower number at each position, so 0:7:4:4:2 and 0:5:5:5:5 give 0 · 5 · 4 · 4 · 2.
    // Type 2 with the single realm 4 has a realm text but no progression.
    const Case cases[] = {
        {6, 2, "Channelling/Essence", "0 · 6 · 4 · 4 · 2"},
        {8, 3, "Arcane", "0 · 3 · 3 · 3 · 3"},
        {4, 1, "Channelling", "0 · 6 · 5 · 4 · 3"},
        {1, 0, "Mentalism", "0 · 5 · 5 · 5 · 5"},
        {3, 2, "Essence/Mentalism", "0 · 5 · 4 · 4 · 2"},
        {0, 3, std::nullopt, std::nullopt},
        {4, 2, "Channelling", std::nullopt},
    };
    for (const Case& c : cases) {
        Character character = characterWithBonuses({});
        character.Profession.Realm = c.realm;
        character.Profession.Spell_User_Type = c.type;
        const ViewFigures figures = ComputeViewFigures(character);
        EXPECT_EQ(figures.realmText, c.text) << "realm " << c.realm;
        EXPECT_EQ(figures.ppDevProgressionText, c.pp) << "realm " << c.realm << " type " << c.type;
    }
}

TEST(ViewFigures, RecoveryRates) {
    struct Case {
        int16_t co, in, em, pr, realm;
        int16_t hitsHour, hitsSleep, r, ppHour, ppSleep;
    };
    // Halves round away from zero: a Co of 5 gives 3 per hour and -5 gives -3, while sleep gives
    // twice the bonus. The realm bonus is the rounded mean of its stats, so realm 3 has (5 + 8) /
    // 2 = 6.5, giving 7, then 4 per hour and 14 per sleep. The 1.5 recovery multiplier is not
    // applied to these figures.
    const Case cases[] = {
        {5, 0, 0, 0, 0, 3, 10, 0, 0, 0}, {-5, 0, 0, 0, 4, -3, -10, 0, 0, 0}, {0, 0, 5, 8, 3, 0, 0, 7, 4, 14},
        {0, 3, 5, 8, 8, 0, 0, 5, 3, 10}, {0, 3, 0, 0, 4, 0, 0, 3, 2, 6},
    };
    for (const Case& c : cases) {
        Character character = characterWithBonuses({{Co, c.co}, {In, c.in}, {Em, c.em}, {Pr, c.pr}});
        character.Profession.Realm = c.realm;
        const ViewFigures figures = ComputeViewFigures(character);
        EXPECT_EQ(figures.hitsPerHourResting, c.hitsHour);
        EXPECT_EQ(figures.hitsPerSleepCycle, c.hitsSleep);
        EXPECT_EQ(figures.realmStatBonus, c.r) << "realm " << c.realm;
        EXPECT_EQ(figures.ppPerHourResting, c.ppHour);
        EXPECT_EQ(figures.ppPerSleepCycle, c.ppSleep);
    }
}

TEST(ViewFigures, HitsAndPowerPointsTakeTheirSkillsAndCategories) {
    Character character = characterWithBonuses({{Co, 3}, {SD, 1}, {In, 4}, {Em, 2}});
    character.Profession.Spell_User_Type = 2;
    // The AppStat values are single-bit masks: 64 is bit 6, In, and 32 is bit 5, Em.
    character.Categories = {{.Group = "Body Development", .BonusProf = 5},
                            {.Group = "Power Point Development", .AppStat1 = 64, .AppStat2 = 32, .BonusProf = 1}};
    character.Skills = {{.Name = "Body Development", .BonusRank = 12},
                        {.Name = "Power Point Development", .BonusRank = 7}};
    const ViewFigures figures = ComputeViewFigures(character);
    EXPECT_EQ(figures.exhaustionPoints, 49);
    // The terms are the base 10, twice the Co bonus, the SD bonus, the skill's rank bonus and the
    // category's profession bonus.
    EXPECT_EQ(figures.concussionHits, 10 + 6 + 1 + 12 + 5);
    EXPECT_EQ(figures.powerPoints, 3 + 1 + 7);  // (4 + 2) / 2 = 3

    // Type 2 averages the two category stats, whereas type 3 here counts the 4 of In in full.
    character.Profession.Spell_User_Type = 3;
    EXPECT_EQ(ComputeViewFigures(character).powerPoints, 4 + 1 + 7);
}

TEST(ViewFigures, GeneralNumberFormat) {
    EXPECT_EQ(GeneralNumber(-15), "-15");
    EXPECT_EQ(GeneralNumber(0.5), "0.5");
    EXPECT_EQ(GeneralNumber(1.5), "1.5");
    // Large values stay in plain digits; printf's %g would turn a million into 1e+06.
    EXPECT_EQ(GeneralNumber(1000000), "1000000");
}

}  // namespace
}  // namespace varnholt::model
