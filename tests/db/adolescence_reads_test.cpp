// Adolescence ranks, race languages and hobby skills read from a small fixture database.

#include "db/adolescence_reads.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

#include "db/database.h"
#include "model/progression.h"
#include "model/skill_rules.h"
#include "support/schema_fixture.h"
#include "support/scripted_names.h"
#include "support/skill_records.h"
#include "support/test_database.h"

namespace varnholt::db {
namespace {

using model::Character;
using varnholt::testing::CreateCharacterTables;
using varnholt::testing::CreateRulesTables;
using varnholt::testing::kCategoryProgression;
using varnholt::testing::kSkillProgression;
using varnholt::testing::ScriptedSkillNames;

// Records what the language window was shown.
struct RecordingLanguageWindow : model::LanguageWindow {
    // Counted rather than flagged, so a test can tell one opening from several.
    int shown = 0;
    // Copied at the moment of showing, so a test can tell whether the choices were in place before
    // the window opened.
    std::vector<model::LanguageChoice> choicesSeen;
    void showLanguages(Character& character) override {
        ++shown;
        choicesSeen = character.LanguageChoices;
    }
};

// Gives each test its own database file and a character of race 1 with three categories and three
// skills. The tests lean on the exact rows and positions set up here, so a change to either alters
// their expected numbers.
struct AdolescenceReads : ::testing::Test {
    std::string path;
    Character character;
    ScriptedSkillNames prompt;

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test name and process id keep tests that run at the same time from sharing a file.
        path = (std::filesystem::temp_directory_path() /
                (std::string("varnholt_adolescence_") + info->name() + "_" + std::to_string(::getpid()) + ".db"))
                   .string();
        std::filesystem::remove(path);
        Database database(path, OpenMode::Create);
        CreateRulesTables(database);
        CreateCharacterTables(database);
        // For race 1, category 12 gets 2 ranks, skill 40 gets 1, language skill 68 gets 5, and
        // skill 42 appears twice, with 1 and 2. Skill 99 and category 77 are ones the character
        // does not have, and the rows of race 2 show that reads keep to the character's own race.
        database.execScript(R"sql(
            INSERT INTO Adolescence_Ranks (IDRace, IDSkillCat, IDSkill, Rank) VALUES
              (1, 12, 0, 2), (1, 0, 40, 1), (1, 0, 68, 5), (1, 0, 42, 1), (1, 0, 42, 2),
              (1, 0, 99, 3), (1, 77, 0, 1), (2, 12, 0, 9);
            INSERT INTO Language_Race (IDRace, Modifier, Rank, Time) VALUES
              (1, 'Common', 4, 0), (1, 'Elvish', 5, 1), (1, 'Common', 6, 2), (2, 'Orcish', 3, 0);
            INSERT INTO Skill_Hobby_Race (IDRace, IDSkill, Qualifier) VALUES
              (1, 40, NULL), (1, 68, 'Sp:"Any"'), (1, 42, 'Sp:"Weaving"'), (1, 99, NULL), (2, 42, NULL);
        )sql");
        // Has to precede the first testing::Connect() of a test, which is given no path of its
        // own.
        testing::SetDatabasePath(path);

        character.Race.IDRace = 1;
        // The order counts: category 12, the one with adolescence ranks, lands at index 2, where
        // the tests look for it.
        for (const int32_t id : {5, 7, 12})
            character.Categories.push_back({.IDSkillCat = id,
                                            .Group = "Group " + std::to_string(id),
                                            .Category = "-",
                                            .ProgCategory = kCategoryProgression,
                                            .ProgSkill = kSkillProgression,
                                            .BonusRank = -15});
        // Tests use these positions directly: 0 is Tracking, 1 Crafting, 2 Language. Tracking is
        // marked as having no variants, while the empty qualifiers make the other two templates
        // from which named variants are added.
        character.Skills = {{.IDSkill = 40,
                             .IDSkillCat = 5,
                             .Name = "Tracking",
                             .Qualifier = model::kNotMultiple,
                             .ProgSkill = kSkillProgression,
                             .BonusRank = -15},
                            {.IDSkill = 42,
                             .IDSkillCat = 5,
                             .Name = "Crafting",
                             .Qualifier = "",
                             .ProgSkill = kSkillProgression,
                             .BonusRank = -15},
                            {.IDSkill = 68,
                             .IDSkillCat = 7,
                             .Name = "Language",
                             .Qualifier = "",
                             .ProgSkill = kSkillProgression,
                             .BonusRank = -15}};
    }

    // Runs after a failed ASSERT as well, so the file does not stay behind.
    void TearDown() override { std::filesystem::remove(path); }

    // Variants share their template's id, so only id and qualifier together find one; -1 means
    // that it was not added.
    int indexOf(int32_t id, const std::string& qualifier) const {
        for (size_t i = 0; i < character.Skills.size(); ++i)
            if (character.Skills[i].IDSkill == id && character.Skills[i].Qualifier == qualifier)
                return static_cast<int>(i);
        return -1;
    }
};

TEST_F(AdolescenceReads, RanksGoToCategoriesSkillsAndTheLanguagePool) {
    prompt.answers = {"Smithing", "Smithing"};
    ApplyAdolescenceRanks(*testing::Connect(), character, prompt);

    const model::SkillCategory& bodyDev = character.Categories[2];
    // The 2 ranks count as ranks already held, not as new ones, and the bonus must be recalculated
    // from them instead of staying at -15.
    EXPECT_EQ(bodyDev.RanksCurrent, 2);
    EXPECT_EQ(bodyDev.RanksNew, 0);
    EXPECT_EQ(bodyDev.BonusRank, model::RankBonus(bodyDev.ProgCategory, 2));
    EXPECT_EQ(character.Skills[0].RanksCurrent, 1);
    EXPECT_EQ(character.Skills[0].BonusRank, 3);
    // The 5 ranks of the skill 68 row go into the pool to be spent on languages later.
    EXPECT_EQ(character.LanguageRanksLeft, 5);
    EXPECT_EQ(character.Skills[2].RanksCurrent, 0) << "the Language row gives no ranks itself";

    // Two rows of a skill with variants ask twice; the same answer puts both into one variant.
    ASSERT_EQ(prompt.asked.size(), 2u);
    // The prompt names the ranks of its own row, here 1, not the total of 3 from both rows.
    EXPECT_EQ(prompt.asked[0],
              "Select a specific skill for Crafting to gain 1 rank(s) in (due to Adolescence Ranks). | "
              "Select Specific Skill | Whatever");
    const int smithing = indexOf(42, "Smithing");
    ASSERT_GE(smithing, 0);
    // 1 + 2 = 3 ranks from the two rows.
    EXPECT_EQ(character.Skills[static_cast<size_t>(smithing)].RanksCurrent, 3);
    EXPECT_EQ(character.Skills[static_cast<size_t>(smithing)].RanksNew, 0);
    // The three skills of the fixture plus one Smithing; a second variant for the second answer
    // would make it five.
    EXPECT_EQ(character.Skills.size(), 4u);
}

TEST_F(AdolescenceReads, EmptyAnswerGivesTheRanksToTheTemplate) {
    // No answers are scripted, so both rows fall to the Crafting template at index 1: 1 + 2 = 3
    // ranks, and no fourth skill appears.
    ApplyAdolescenceRanks(*testing::Connect(), character, prompt);
    EXPECT_EQ(character.Skills[1].RanksCurrent, 3);
    EXPECT_EQ(character.Skills.size(), 3u);
}

TEST_F(AdolescenceReads, RaceWithoutALanguageRowLeavesNoLanguageRanks) {
    character.Race.IDRace = 2;
    // A leftover value shows that the pool is reset even when the race has no language row. Race 2
    // has just the row that gives category 12 its 9 ranks.
    character.LanguageRanksLeft = 20;
    ApplyAdolescenceRanks(*testing::Connect(), character, prompt);
    EXPECT_EQ(character.LanguageRanksLeft, 0);
    EXPECT_EQ(character.Categories[2].RanksCurrent, 9);
}

TEST_F(AdolescenceReads, LanguagesKnownFromBirthAndOffered) {
    RecordingLanguageWindow window;
    character.LanguageChoices = {{0, 99}};  // left from an earlier visit
    PrepareLanguages(*testing::Connect(), character, window);

    const int common = indexOf(68, "Common");
    const int elvish = indexOf(68, "Elvish");
    ASSERT_GE(common, 0);
    ASSERT_GE(elvish, 0);
    // The Common row with Time 0 gives its 4 ranks outright. Elvish comes only from a row with
    // Time 1, so its variant is added but holds 0 ranks until it is chosen.
    EXPECT_EQ(character.Skills[static_cast<size_t>(common)].RanksCurrent, 4);
    EXPECT_EQ(character.Skills[static_cast<size_t>(common)].SkillType, model::kNoSkillType);
    EXPECT_EQ(character.Skills[static_cast<size_t>(elvish)].RanksCurrent, 0);
    // The leftover {0, 99} is gone, and the rows with Time 1 and 2 are offered in that order.
    // Common is among them with 6, although the character already has 4 ranks in it.
    ASSERT_EQ(character.LanguageChoices.size(), 2u);
    EXPECT_EQ(character.LanguageChoices[0].SkillIndex, elvish);
    EXPECT_EQ(character.LanguageChoices[0].Ranks, 5);
    EXPECT_EQ(character.LanguageChoices[1].SkillIndex, common);
    EXPECT_EQ(character.LanguageChoices[1].Ranks, 6);
    EXPECT_EQ(window.shown, 1);
    EXPECT_EQ(window.choicesSeen.size(), 2u) << "the window opens after the reads";
}

TEST_F(AdolescenceReads, NoLanguageSkillSkipsTheRows) {
    // Removes Language, the last skill. Without it the language rows add neither variants nor
    // choices, yet the window is still opened once.
    character.Skills.pop_back();
    RecordingLanguageWindow window;
    PrepareLanguages(*testing::Connect(), character, window);
    EXPECT_TRUE(character.LanguageChoices.empty());
    EXPECT_EQ(character.Skills.size(), 2u);
    EXPECT_EQ(window.shown, 1);
}

TEST_F(AdolescenceReads, HobbyListTakesEntriesVariantsAndNamedSkills) {
    RecordingLanguageWindow window;
    PrepareLanguages(*testing::Connect(), character, window);  // adds Common and Elvish
    BuildHobbySkills(*testing::Connect(), character);

    const int weaving = indexOf(42, "Weaving");
    ASSERT_GE(weaving, 0);
    // Skill 40 gives index 0. The "Any" qualifier on skill 68 lists the template at 2 and both of
    // its variants, and "Weaving" adds a new Crafting variant and lists that. Skill 99 is skipped,
    // as the character lacks it.
    const std::vector<int32_t> expected = {0, 2, indexOf(68, "Common"), indexOf(68, "Elvish"), weaving};
    EXPECT_EQ(character.HobbySkills, expected);
    EXPECT_TRUE(IsHobbySkill(character, weaving));
    EXPECT_FALSE(IsHobbySkill(character, 1)) << "the Crafting template itself is not listed";

    // Weaving exists by now, so this run must find it again: another copy would bring a new index
    // into the list.
    BuildHobbySkills(*testing::Connect(), character);
    EXPECT_EQ(character.HobbySkills, expected) << "rebuilt, not appended";
}

TEST_F(AdolescenceReads, MalformedHobbyQualifierNamesTableAndRow) {
    {
        // The block ends this Database object before the read under test begins.
        Database database(path);
        // This qualifier lacks the Sp:"..." form of the others. The fixture inserted five hobby
        // rows, so this is the row 6 that the error must name.
        database.execScript("INSERT INTO Skill_Hobby_Race (IDRace, IDSkill, Qualifier) VALUES (1, 42, 'Weaving')");
    }
    try {
        BuildHobbySkills(*testing::Connect(), character);
        FAIL() << "expected a DbError";
    } catch (const DbError& error) {
        EXPECT_EQ(error.table(), "Skill_Hobby_Race");
        EXPECT_NE(error.engineMessage().find("row 6"), std::string::npos) << error.engineMessage();
    }
}

}  // namespace
}  // namespace varnholt::db
