// The weighing of talent and flaw effects on a small set of names: bonuses by the skills they
// reach, resistance rolls by their number, rolls made again by how often, and what it cannot weigh.
#include "rules/effect_weight.h"

#include <gtest/gtest.h>

namespace varnholt::rules::validation {
namespace {

// Each group carries the number of skills in it, and a bonus to a whole group weighs its size
// times that number: +5 to every Athletics · Grace skill gives 5 * 5 = 25. Body Development stands
// here both as a group of one and as a skill, yet +15 to it must weigh 15, not 30.
const EffectNames kNames{{{"Athletics · Grace", 5}, {"Awareness · Senses", 4}, {"Body Development", 1}},
                         {"Climbing", "Balancing", "Listening", "Searching", "Body Development", "Sweeps and Throws"}};

TEST(EffectWeight, WeighsBySkillsRollsAndHowOften) {
    struct Case {
        const char* effect;
        EffectKind kind;
        double weight;
    };
    // Weights are sizes without sign, so -10 to two skills weighs 20. A group and a skill add up,
    // as in 10 * (5 + 1) = 60, and an exception is taken off first, as in 15 * (4 - 1) = 45.
    // Conditions such as "in the dark" do not lower a weight.
    const Case cases[] = {
        {"+5 to Climbing.", EffectKind::Skills, 5},
        {"-10 to Balancing and Climbing; never slips.", EffectKind::Skills, 20},
        {"+5 to Searching, Climbing and Balancing", EffectKind::Skills, 15},
        {"+10 to Sweeps and Throws.", EffectKind::Skills, 10},
        {"-5 to Climbing and Balancing more than a few paces above the ground.", EffectKind::Skills, 10},
        {"-10 to Searching, and to Climbing in the dark.", EffectKind::Skills, 20},
        {"+5 to every Athletics · Grace skill.", EffectKind::Skills, 25},
        {"+10 to Athletics · Grace and Listening.", EffectKind::Skills, 60},
        {"-15 to Awareness · Senses except Listening.", EffectKind::Skills, 45},
        {"+15 to Body Development.", EffectKind::Skills, 15},
        {"+10 to Mentalism and Fear resistance rolls.", EffectKind::ResistanceRolls, 20},
        {"+10 to resistance rolls against poison and disease taken by mouth.", EffectKind::ResistanceRolls, 20},
        {"-5 to every resistance roll.", EffectKind::ResistanceRolls, 5 * kResistanceRolls},
        {"Twice a session, has any roll made again.", EffectKind::Rerolls, 2},
        {"Once a level the Game Master has a roll made again.", EffectKind::Rerolls, 1 / kSessionsPerLevel},
    };
    for (const Case& c : cases) {
        const std::optional<EffectWeight> weight = WeighEffect(c.effect, kNames);
        ASSERT_TRUE(weight) << c.effect;
        EXPECT_EQ(weight->kind, c.kind) << c.effect;
        EXPECT_DOUBLE_EQ(weight->weight, c.weight) << c.effect;
    }
    // Climbing is known as a skill but not as a group, and Swimming is not in kNames at all, so
    // both must come back empty rather than with a weight of 0.
    for (const char* unweighed : {"+5 to one Lore skill, chosen at generation.", "Sees by starlight.",
                                  "+10 to every Climbing skill.", "+5 to Swimming."})
        EXPECT_FALSE(WeighEffect(unweighed, kNames)) << unweighed;
}

}  // namespace
}  // namespace varnholt::rules::validation
