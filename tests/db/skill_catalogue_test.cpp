// Catalogue construction over small fixture databases written with SQL into the rules schema,
// with the player's answers scripted; and over the shipped rules for every race and profession.

#include "db/skill_catalogue.h"
#include "session/catalogue_build.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <deque>
#include <memory>

#include "db/database.h"
#include "db/faulty_vfs.h"
#include "model/progression.h"
#include "model/skill_type_rules.h"
#include "model/weapon_costs.h"
#include "support/schema_fixture.h"
#include "support/scripted_names.h"
#include "support/shipped_rules.h"
#include "support/test_database.h"

namespace varnholt::db {
namespace {

using model::Character;
using model::Progression;
using varnholt::testing::CreateRulesTables;

// Answers construction's questions from a script and records what it was shown.
struct ScriptedPrompts : model::ProgressReporter,
                         model::WeaponCostAssigner,
                         varnholt::testing::ScriptedSkillNames,
                         model::SkillSelectionPrompt {
    // One question put to selectSkills, kept as plain values so that a test can compare it after
    // construction has ended.
    struct Offer {
        std::string instruction;
        int required = 0;
        int16_t type = 0;
        std::vector<int32_t> ids;
    };

    std::vector<std::pair<std::string, int>> phases;  // caption, maximum
    std::vector<std::vector<int>> values;             // bar values per phase
    // Counts how often the progress display was closed; a build must close it once, also when it
    // fails.
    int finishes = 0;
    // One key for each weapon cost in turn: the first key names the group that gets the first
    // cost. With "3124567" group 3 gets 2/5, group 1 gets 3/7 and group 2 gets 4.
    std::string weaponKeys = "1234567";
    // Answers to selectSkills, used up from the front, one for each question. When none are left,
    // the answer is that nothing is chosen.
    std::deque<std::vector<int32_t>> selections;
    std::vector<Offer> offers;

    // The same object fills all four roles, so progress, weapon costs, names and choices end up in
    // one record.
    model::CataloguePrompts prompts() { return {*this, *this, *this, *this}; }

    // Opens a new list of bar values along with the phase, so phases and values keep matching
    // indices.
    void beginPhase(const std::string& caption, int maximum) override {
        phases.emplace_back(caption, maximum);
        values.emplace_back();
    }
    // Needs a phase begun before it, because the value goes to the list of the latest one.
    void setProgress(int value) override { values.back().push_back(value); }
    void finish() override { ++finishes; }
    // Assigns every key first and applies the result at the end. Each key must name a group, since
    // the result of groupForKey is used without a check.
    void assignWeaponCosts(Character& character) override {
        model::WeaponCostAssignment assignment(character);
        for (char key : weaponKeys) assignment.assign(*assignment.groupForKey(key));
        assignment.apply(character);
    }
    // Records the question before it answers, so an offer is kept even when the script has no
    // selection for it.
    std::vector<int32_t> selectSkills(const model::SkillChoice& choice) override {
        Offer offer{choice.instruction(), choice.required(), choice.type(), {}};
        for (const auto& item : choice.items()) offer.ids.push_back(item.idSkill);
        offers.push_back(offer);
        std::vector<int32_t> chosen = selections.empty() ? std::vector<int32_t>() : selections.front();
        if (!selections.empty()) selections.pop_front();
        return chosen;
    }
};

// Indices of the seven weapon groups' categories.
constexpr const char* kWeaponNames[7] = {"1-H Concussion",    "1-H Edged", "2-Handed", "Missile",
                                         "Missile Artillery", "Pole Arms", "Thrown"};
// The costs of categories 51 to 57 in that order. A text may have fewer than three parts, and the
// missing ones count as 0: "4" becomes 4/0/0.
constexpr const char* kWeaponCosts[7] = {"2/5", "3/7", "4", "5/9", "6", "8", "9/12"};

// Each test gets its own database file and a character of race 1 and profession 1. db_ stays open
// for changing rows with Exec, while Build reads the file through a connection of its own.
class CatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test runs of several build trees at once apart.
        path_ = ::testing::TempDir() + "catalogue_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".mdb";
        // The file has to exist with its rows before the path is set and the first Build opens it.
        Recreate();
        testing::SetDatabasePath(path_);

        character_.Race = {};
        character_.Race.IDRace = 1;
        // These repeat the values of the Races row, because construction takes them from the
        // character's record. A test that changes the race must therefore set the modifiers too,
        // not just the id.
        character_.Race.StatMods = {0, 0, 0, 0, 0, 2, 5, 4, 0, 0};  // Em +2, In +5, Pr +4
        character_.Race.Skill_Body_Dev = "-5:4:2:1:0";
        // One progression for each realm: index 0 is used for realm 4, index 1 for realm 2, index
        // 2 for realm 1 and index 3 for realm 8.
        character_.Race.SkillPP = {"0:5:3:1:0", "0:4:4:2:1", "0:3:2:2:2", "0:6:1:0.5:0"};
        character_.Profession = {"Arcanist", 1, 0, 8, 1};
        character_.TempStats.fill(50);  // stat bonus 0 before the racial modifier
    }
    void TearDown() override {
        // Closes the connection before its file is removed.
        db_.reset();
        std::remove(path_.c_str());
    }

    // A fresh fixture database with the standard rows.
    void Recreate() {
        // The old connection must be gone before the file is deleted and made anew under the same
        // path.
        db_.reset();
        std::remove(path_.c_str());
        db_ = std::make_unique<Database>(path_, OpenMode::Create);
        CreateRulesTables(*db_);
        // One transaction for the whole seed; its rows can be seen by other connections only after
        // the commit.
        Transaction seeding(*db_);
        Seed();
        seeding.commit();
    }

    // Runs one statement and binds the values to its question marks from left to right. The comma
    // fold keeps that order, so position counts 1, 2, 3 in step with the arguments.
    template <typename... Values>
    void Exec(const char* sql, Values... values) {
        Statement statement(*db_, sql);
        int position = 1;
        (statement.bind(position++, values), ...);
        statement.run();
    }

    // a1 to a3 are the applicable stats, cat and skill the rank progressions of the category and
    // of its skills. Each progression is a text of five numbers parted by colons.
    void Category(int id, const char* group, const char* name, int a1, int a2, int a3, const char* cat,
                  const char* skill) {
        Exec("INSERT INTO Skill_Categories VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)", id, group, name, a1, a2, a3, cat, skill,
             1);
    }
    // A multiple skill is held as a template with an empty qualifier, to which named variants are
    // added; a restricted one starts with the restricted type.
    void SkillRow(int id, int category, const char* name, bool multiple = false, bool restricted = false) {
        Exec("INSERT INTO Skills VALUES (?, ?, ?, ?, ?)", id, category, name, multiple, restricted);
    }

    void Seed() {
        // The three open places among the ten stat modifiers are Em, In and Pr, in that order.
        const char* race = "INSERT INTO Races VALUES (?, ?, 0,0,0,0,0,?,?,?,0,0, 0,0,0,0,0, 3, ?, ?,?,?,?, 5, 3, 'x1')";
        Exec(race, 1, "Testfolk", 2, 5, 4, "-5:4:2:1:0", "0:5:3:1:0", "0:4:4:2:1", "0:3:2:2:2", "0:6:1:0.5:0");
        Exec(race, 2, "Otherfolk", -3, 0, 0, "-10:3:1:1:0", "0:5:3:1:0", "0:4:4:2:1", "0:3:2:2:2", "0:6:1:0.5:0");
        Exec("INSERT INTO Professions VALUES (1, 'Arcanist', 0, 8, 1)");
        Exec("INSERT INTO Professions VALUES (2, 'Wanderer', 0, 6, 2)");

        Category(10, "Athletic", "Gymnastic", 1, 512, 0, "-15:2:1:0.5:0", "-15:3:2:1:0.5");
        // The marker stands in place of a progression: for category 12 the race's body development
        // is used, for 28 its power-point progression.
        Category(12, "Body Development", "-", 2, 0, 0, "0:0:0:0:0", model::kProgressionMarker);
        Category(28, "Power Point Development", "-", 1, 2, 4, "0:0:0:0:0", model::kProgressionMarker);
        Category(40, "Spells", "Lists", 1, 0, 0, "0:0:0:0:0", "0:5:4:3:2");
        // Seven groups give the ids 51 to 57. With the four categories above, the table has 11
        // rows, the number the progress test expects.
        for (int g = 0; g < 7; ++g) {
            Category(51 + g, "Weapon", kWeaponNames[g], 1, 512, 0, "-15:2:1:0.5:0", "-25:5:3:1.5:0.5");
            Exec("INSERT INTO Skill_Costs VALUES (?, 1, ?)", 51 + g, kWeaponCosts[g]);
        }
        Exec("INSERT INTO Skill_Costs VALUES (10, 1, '2/5'), (12, 1, '4/4/4'), (28, 1, '3'), (40, 1, '1/2/3')");
        Exec("INSERT INTO Skill_Cat_Bonus_Profession VALUES (10, 1, 5), (10, 2, 1)");
        Exec("INSERT INTO Skill_Cat_Bonus_Race VALUES (10, 1, 7), (10, 2, -2)");

        SkillRow(1, 10, "Climbing");
        SkillRow(2, 10, "Crafting", true);
        SkillRow(3, 10, "Warding Lore", false, true);
        SkillRow(4, 12, "Body Development");
        SkillRow(5, 28, "Power Point Development");
        SkillRow(60, 51, "Mace");
        SkillRow(61, 52, "Sword");
        // Eight templates for spell lists. With the seven skills above they make the 15 rows that
        // later counts start from.
        for (int id = 186; id <= 193; ++id) SkillRow(id, 40, "Spell Lists", true);
        Exec("INSERT INTO Skill_Bonus_Profession VALUES (1, 1, 10)");
        Exec("INSERT INTO Skill_Bonus_Race VALUES (1, 1, 3), (61, 2, 6)");
        // For the fixture's character these two lists become three variants: Fire Ways under 186
        // and 191, Stone Ways under 189.
        Exec("INSERT INTO Spell_Lists VALUES (1, 'Fire Ways', 3, -1), (2, 'Stone Ways', 0, -1)");
    }

    // As the adolescence window builds: both tables over one connection.
    void Build() {
        const auto campaign = testing::OpenCampaign();
        // The categories come first, because each skill takes over the rank cost and progression
        // of its category.
        session::BuildCategoryTable(*campaign, character_, script_.prompts());
        session::BuildSkillTable(*campaign, character_, script_.prompts());
    }

    const model::SkillCategory& Cat(int32_t id) const {
        // A negative index turns into a huge size_t, for which at() throws, so a missing category
        // ends the test instead of reading outside the vector.
        return character_.Categories.at(static_cast<size_t>(model::FindCategoryIndex(character_, id)));
    }
    // The entry of skill id with this qualifier, or nullptr.
    const model::Skill* Entry(int32_t id, const std::string& qualifier) const {
        // Ordinary skills carry kNotMultiple as qualifier, templates an empty text and variants
        // their name. The pointer leads into character_.Skills, so it must not be used after
        // another Build.
        for (const model::Skill& skill : character_.Skills)
            if (skill.IDSkill == id && skill.Qualifier == qualifier) return &skill;
        return nullptr;
    }

    std::string path_;
    std::unique_ptr<Database> db_;
    Character character_;
    ScriptedPrompts script_;
};

// Follows the seeded rows into the finished character, then checks what the progress display was
// told.
TEST_F(CatalogueTest, BuildsCategoriesAndSkillsForASingleRealmSpellUser) {
    Build();

    ASSERT_EQ(character_.Categories.size(), 11u);
    const model::SkillCategory& gymnastic = Cat(10);
    EXPECT_EQ(gymnastic.Group, "Athletic");
    EXPECT_EQ(gymnastic.Category, "Gymnastic");
    EXPECT_EQ(gymnastic.AppStat1, 1);
    EXPECT_EQ(gymnastic.AppStat2, 512);
    EXPECT_EQ(gymnastic.ProgCategory, (Progression{-15, 2, 1, 0.5f, 0}));
    EXPECT_EQ(gymnastic.ProgSkill, (Progression{-15, 3, 2, 1, 0.5f}));
    // At zero ranks the bonus is the first number of the progression, here -15.
    EXPECT_EQ(gymnastic.BonusRank, -15);
    EXPECT_EQ(gymnastic.BonusProf, 5);
    EXPECT_EQ(gymnastic.BonusRace, 7);
    // "2/5" has two parts, so the third cost is 0.
    EXPECT_EQ(gymnastic.RankCost, (model::RankCostParts{2, 5, 0}));
    EXPECT_EQ(Cat(40).RankCost, (model::RankCostParts{1, 2, 3}));
    // No Skill_Costs row: cost 0/0/0.
    EXPECT_EQ(Cat(12).RankCost, (model::RankCostParts{4, 4, 4}));
    EXPECT_EQ(Cat(40).ProgSkill, (Progression{0, 5, 4, 3, 2}));

    const model::Skill* climbing = Entry(1, model::kNotMultiple);
    ASSERT_NE(climbing, nullptr);
    EXPECT_EQ(climbing->SkillType, model::kNoSkillType);
    EXPECT_EQ(climbing->ProgSkill, gymnastic.ProgSkill);
    EXPECT_EQ(climbing->RankCost, gymnastic.RankCost);
    EXPECT_EQ(climbing->BonusRank, -15);
    // Climbing has its own bonus rows: 10 and 3, not the 5 and 7 of its category.
    EXPECT_EQ(climbing->BonusProf, 10);
    EXPECT_EQ(climbing->BonusRace, 3);
    EXPECT_EQ(climbing->RanksCurrent, 0);
    // Multiple: held once as its template; Restricted: type 2.
    EXPECT_NE(Entry(2, ""), nullptr);
    // A multiple skill must not also be entered as an ordinary one.
    EXPECT_EQ(Entry(2, model::kNotMultiple), nullptr);
    EXPECT_EQ(Entry(3, model::kNotMultiple)->SkillType, model::kRestricted);
    // An Arcane general list of the own realm goes under 186 and 191.
    EXPECT_NE(Entry(186, "Fire Ways"), nullptr);
    EXPECT_NE(Entry(191, "Fire Ways"), nullptr);
    EXPECT_NE(Entry(189, "Stone Ways"), nullptr);
    EXPECT_EQ(character_.WeaponOrder, "1234567");

    // The progress display named both phases, ran to each table's row count and was closed.
    ASSERT_EQ(script_.phases.size(), 2u);
    EXPECT_EQ(script_.phases[0], (std::pair<std::string, int>{"Reading Skill Categories...", 11}));
    EXPECT_EQ(script_.phases[1], (std::pair<std::string, int>{"Reading Skills...", 15}));
    // The bar moves once for each category row, from 1 up to the maximum given at the start of the
    // phase.
    EXPECT_EQ(script_.values[0], (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(script_.values[1].back(), 15);
    // Both phases share one display, so it is closed once for the two together.
    EXPECT_EQ(script_.finishes, 1);
}

TEST_F(CatalogueTest, OneConstructionOpensTheRulesDatabaseOnce) {
    // The type rows make construction read both type tables as well; a second connection opened
    // for them would show in the count.
    Exec("INSERT INTO Skill_Type_Race VALUES (1, 2, 0, '')");
    Exec("INSERT INTO Skill_Type_Profession VALUES (1, 3, 1, '')");
    // An empty plan injects no fault and sets the counters back to zero.
    testing::SetFaultPlan({});
    // Only openings through this path are counted, so db_, opened earlier under the plain path,
    // does not add to the number.
    testing::SetDatabasePath(testing::FaultyVfsUri(path_));
    Build();
    testing::SetDatabasePath(path_);
    EXPECT_EQ(testing::OpensSeen(), 1);
    EXPECT_EQ(Entry(2, "")->SkillType, 0);  // the type rows were read over it
    EXPECT_EQ(Entry(3, model::kNotMultiple)->SkillType, 1);
}

// The realm code is a sum of bits: 4 brings in In, 2 Em and 1 Pr, while 8 uses all three stats.
TEST_F(CatalogueTest, RealmSetsApplicableStatsBonusAndPowerPointProgression) {
    struct Case {
        int16_t spellUserType, realm;
        int32_t race;
        // Stat codes are bits by position in StatMods: Em at index 5 is 32, In at 6 is 64 and Pr
        // at 7 is 128.
        std::array<int16_t, 3> stats;
        // The sum of the modifiers, halved for spell user type 2. Race 1 in realm 8 has 5 + 2 + 4
        // = 11; a one-realm type with code 6 keeps 5 + 2 = 7 undivided.
        int16_t bonus;
        // With two realms each number is the smaller of the pair: 0:5:3:1:0 and 0:4:4:2:1 give
        // 0:4:3:1:0.
        Progression progression;
    };
    // Race 1: In +5, Em +2, Pr +4; race 2: Em -3. Two-realm professions halve In/Em/Pr pairs.
    const Case cases[] = {
        {1, 8, 1, {64, 32, 128}, 11, {0, 6, 1, 0.5f, 0}},
        {1, 4, 1, {64, 0, 0}, 5, {0, 5, 3, 1, 0}},
        {0, 1, 1, {128, 0, 0}, 4, {0, 3, 2, 2, 2}},
        {3, 2, 1, {32, 0, 0}, 2, {0, 4, 4, 2, 1}},
        {2, 6, 1, {64, 32, 0}, 4, {0, 4, 3, 1, 0}},   // (5 + 2) / 2 = 3.5 rounds to 4
        {2, 5, 1, {64, 128, 0}, 5, {0, 3, 2, 1, 0}},  // 4.5 rounds to 5
        {2, 3, 1, {32, 128, 0}, 3, {0, 3, 2, 2, 1}},
        {2, 6, 2, {64, 32, 0}, -2, {0, 4, 3, 1, 0}},  // -1.5 rounds away from zero
        {2, 2, 1, {32, 0, 0}, 1, {0, 4, 4, 2, 1}},    // type 2 with one realm: that realm's own
        {1, 6, 1, {64, 32, 0}, 7, {0, 4, 3, 1, 0}},   // one-realm type with a hybrid code: smaller of
        {0, 0, 1, {0, 0, 0}, 0, {0, 0, 0, 0, 0}},     // no realm
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.spellUserType) + " realm " + std::to_string(c.realm) + " race " +
                     std::to_string(c.race));
        character_.Profession.Spell_User_Type = c.spellUserType;
        character_.Profession.Realm = c.realm;
        character_.Race.IDRace = c.race;
        // Kept in step with the race id, since the stat bonus comes from this record.
        character_.Race.StatMods = c.race == 1 ? model::StatArray{0, 0, 0, 0, 0, 2, 5, 4, 0, 0}
                                               : model::StatArray{0, 0, 0, 0, 0, -3, 0, 0, 0, 0};
        // The same character is built again in each round, so nothing of the previous realm may
        // remain in its categories.
        session::BuildCategoryTable(*testing::OpenCampaign(), character_, script_.prompts());
        // Power points and spells both follow the realm, whatever stats their own rows name: 40 is
        // seeded with stat 1 alone.
        for (int32_t id : {28, 40}) {
            const model::SkillCategory& category = Cat(id);
            EXPECT_EQ((std::array<int16_t, 3>{category.AppStat1, category.AppStat2, category.AppStat3}), c.stats);
            EXPECT_EQ(category.BonusStat, c.bonus);
        }
        EXPECT_EQ(Cat(28).ProgSkill, c.progression);
        // Category 12 takes the race's body development whatever the realm.
        EXPECT_EQ(Cat(12).ProgSkill, (Progression{-5, 4, 2, 1, 0}));
        // Other categories keep their rows' stats.
        EXPECT_EQ(Cat(10).AppStat1, 1);
        EXPECT_EQ(Cat(10).AppStat2, 512);
    }
}

// The costs assigned by the player must replace those of the table in the categories, and from
// there reach the skills.
TEST_F(CatalogueTest, WeaponCostAssignmentReachesTheSkills) {
    script_.weaponKeys = "3124567";
    Build();
    EXPECT_EQ(character_.WeaponOrder, "3124567");
    EXPECT_EQ(Cat(53).RankCost, (model::RankCostParts{2, 5, 0}));
    EXPECT_EQ(Cat(51).RankCost, (model::RankCostParts{3, 7, 0}));
    EXPECT_EQ(Cat(52).RankCost, (model::RankCostParts{4, 0, 0}));
    // Mace lies in category 51 and Sword in 52, so they take the costs assigned to groups 1 and 2.
    EXPECT_EQ(Entry(60, model::kNotMultiple)->RankCost, (model::RankCostParts{3, 7, 0}));
    EXPECT_EQ(Entry(61, model::kNotMultiple)->RankCost, (model::RankCostParts{4, 0, 0}));
}

TEST_F(CatalogueTest, RebuildAfterChangingRaceKeepsNothingOfTheOldRace) {
    // Gives race 1 something to leave behind: a Crafting variant named Granite and type 0,
    // Occupational, for Climbing.
    Exec("INSERT INTO Skill_Type_Race VALUES (1, 2, 1, 'Sp:\"Granite\"'), (1, 1, 0, NULL)");
    Build();
    ASSERT_NE(Entry(2, "Granite"), nullptr);
    EXPECT_EQ(Entry(1, model::kNotMultiple)->SkillType, model::kOccupational);
    const size_t firstCount = character_.Skills.size();

    character_.Race.IDRace = 2;
    character_.Race.StatMods = {0, 0, 0, 0, 0, -3, 0, 0, 0, 0};
    character_.Race.Skill_Body_Dev = "-10:3:1:1:0";
    // Builds again on the character that already holds the first race's tables.
    Build();
    // The one entry less is Granite; the other skills come from the rules and stay.
    EXPECT_EQ(character_.Skills.size(), firstCount - 1);
    EXPECT_EQ(Entry(2, "Granite"), nullptr);
    EXPECT_EQ(Cat(10).BonusRace, -2);
    EXPECT_EQ(Cat(12).ProgSkill, (Progression{-10, 3, 1, 1, 0}));
    // The race bonus row for Climbing belongs to race 1, so race 2 gets 0 and not the old 3.
    EXPECT_EQ(Entry(1, model::kNotMultiple)->BonusRace, 0);
    EXPECT_EQ(Entry(1, model::kNotMultiple)->SkillType, model::kNoSkillType);
    EXPECT_EQ(Entry(61, model::kNotMultiple)->BonusRace, 6);
}

TEST_F(CatalogueTest, RaceTypeRowsSetTypesAndCreateVariants) {
    // The columns are race, skill, type and modifier; types are 0 Occupational, 1 Everyman and 2
    // Restricted. Crafting's two "Stone" rows differ only in type, and the first, with 1, decides.
    Exec(
        "INSERT INTO Skill_Type_Race VALUES (1, 1, 1, NULL), (1, 3, 1, NULL), (1, 2, 0, 'Sp:\"Any\"'), "
        "(1, 2, 1, 'Sp:\"Stone\"'), (1, 2, 2, 'Sp:\"Stone\"'), (1, 4, 0, '?Rlm<>Chan'), (2, 5, 0, NULL)");
    Build();
    EXPECT_EQ(Entry(1, model::kNotMultiple)->SkillType, model::kEveryman);
    EXPECT_EQ(Entry(3, model::kNotMultiple)->SkillType, model::kEveryman);  // restricted no longer
    EXPECT_EQ(Entry(2, "Any")->SkillType, model::kOccupational);            // a race names "Any" literally
    EXPECT_EQ(Entry(2, "Stone")->SkillType, model::kEveryman);              // an existing variant keeps its type
    EXPECT_EQ(Entry(2, "")->SkillType, model::kNoSkillType);
    EXPECT_EQ(Entry(4, model::kNotMultiple)->SkillType, model::kNoSkillType);  // not a race modifier
    EXPECT_EQ(Entry(5, model::kNotMultiple)->SkillType, model::kNoSkillType);  // another race's row
    // Race rows without a choice group are applied without asking the player anything.
    EXPECT_TRUE(script_.asked.empty());
    EXPECT_TRUE(script_.offers.empty());
}

TEST_F(CatalogueTest, ProfessionTypeRowsHonourRealmConditionAndAskForOpenNames) {
    // The columns are as in the race table, but here "Any" asks the player for a name and a realm
    // condition is honoured. 'Zzz' is not a modifier that is known, so its row changes nothing.
    Exec(
        "INSERT INTO Skill_Type_Profession VALUES (1, 4, 0, NULL), (1, 5, 1, '?Rlm<>Chan'), "
        "(1, 2, 2, 'Sp:\"Any\"'), (1, 2, 0, 'Sp:\"Wood\"'), (1, 1, 1, 'Zzz'), (2, 1, 0, NULL)");
    struct Case {
        int16_t realm;
        std::string answer;
        uint8_t powerPointType;
        bool herbs;
    };
    // Realm 8 meets the condition '?Rlm<>Chan', so skill 5 becomes Everyman; realm 4 does not meet
    // it and the row is passed over.
    for (const Case& c : {Case{8, "Herbs", model::kEveryman, true}, Case{4, "", model::kNoSkillType, false}}) {
        SCOPED_TRACE("realm " + std::to_string(c.realm));
        character_.Profession.Realm = c.realm;
        // The script lives through both rounds, so its record and its answers are set anew for
        // each.
        script_.asked.clear();
        script_.answers = {c.answer};
        Build();
        EXPECT_EQ(Entry(4, model::kNotMultiple)->SkillType, model::kOccupational);
        EXPECT_EQ(Entry(5, model::kNotMultiple)->SkillType, c.powerPointType);
        EXPECT_EQ(Entry(1, model::kNotMultiple)->SkillType, model::kNoSkillType);
        EXPECT_EQ(Entry(2, "Wood")->SkillType, model::kOccupational);
        // One question, for the "Any" row; "Wood" is already a name and needs none.
        ASSERT_EQ(script_.asked.size(), 1u);
        EXPECT_EQ(script_.asked[0],
                  "You may select a specific skill from Crafting to be Restricted. Please enter below. | "
                  "Select Specific Skill | Whatever");
        // After the second round this also shows that the variant named in the first one is gone.
        EXPECT_EQ(Entry(2, "Herbs") != nullptr, c.herbs);
        if (c.herbs) {
            EXPECT_EQ(Entry(2, "Herbs")->SkillType, model::kRestricted);
        }
        // An empty answer names the template, which stays as it was.
        EXPECT_EQ(Entry(2, "")->SkillType, model::kNoSkillType);
        // 15 rules skills, three spell-list variants, Wood, and Herbs when named.
        EXPECT_EQ(character_.Skills.size(), c.herbs ? 20u : 19u);
    }
}

TEST_F(CatalogueTest, ChoiceGroupsAreOfferedOncePerOriginWithTheLastRowsSizeAndType) {
    // The 'C' rows form one group for this race: Climbing and Crafting. The first asks for 1 skill
    // as Everyman, the last for 2 as Occupational, and the last row decides.
    Exec("INSERT INTO Skill_Type_Race VALUES (1, 2, 1, 'Sp:\"Stone\"'), (1, 1, 1, 'C1F'), (1, 2, 0, 'C2Fx')");
    Exec("INSERT INTO Skill_Type_Profession VALUES (1, 3, 1, 'C1F'), (1, 4, 1, 'C1F')");
    // The race's group is asked first, then the profession's, so the first selection answers the
    // race.
    script_.selections = {{1, 2}, {4}};
    Build();

    ASSERT_EQ(script_.offers.size(), 2u);
    const auto& race = script_.offers[0];
    EXPECT_EQ(race.instruction, "Select 2 skill(s) to be Occupational based on your race.");
    EXPECT_EQ(race.type, model::kOccupational);
    // Climbing, then Crafting's template and its variant.
    EXPECT_EQ(race.ids, (std::vector<int32_t>{1, 2, 2}));
    EXPECT_EQ(script_.offers[1].instruction, "Select 1 skill(s) to be Everyman based on your profession.");
    // The profession's rows agree, so one of the skills 3 and 4 is to be chosen as Everyman.
    EXPECT_EQ(script_.offers[1].ids, (std::vector<int32_t>{3, 4}));

    EXPECT_EQ(Entry(1, model::kNotMultiple)->SkillType, model::kOccupational);
    // A chosen skill with variants changes its template and every variant.
    EXPECT_EQ(Entry(2, "")->SkillType, model::kOccupational);
    // The row for "Stone" had made it Everyman; the choice comes later and overrides it.
    EXPECT_EQ(Entry(2, "Stone")->SkillType, model::kOccupational);
    EXPECT_EQ(Entry(4, model::kNotMultiple)->SkillType, model::kEveryman);
    // Offered but not chosen, so Warding Lore keeps the type from its own row.
    EXPECT_EQ(Entry(3, model::kNotMultiple)->SkillType, model::kRestricted);
    // These two fields describe the last group handled, which is the profession's.
    EXPECT_FALSE(character_.ChoiceByRace);
    EXPECT_EQ(character_.ChoiceModifier, "C1F");
}

TEST_F(CatalogueTest, UnusableRulesRowsAreReportedWithTableAndRow) {
    struct Case {
        const char* fault;
        // The closing bracket belongs to the message and pins the end of the name, so a longer
        // table name that merely begins the same way does not match.
        const char* table;
        const char* row;
    };
    // Each case spoils one row of a fresh database. Among them are a progression of two numbers
    // instead of five, a cost with four parts where three are the limit, and a cost of 40000,
    // which is more than the 32767 a 16-bit number holds.
    const Case cases[] = {
        {"UPDATE Skills SET Skill_Category = 99 WHERE IDSkill = 3", "Skills)", "row IDSkill 3"},
        {"UPDATE Skill_Categories SET Cat_Rank_Bonus = '1:2' WHERE IDSkillCat = 10", "Skill_Categories)",
         "row IDSkillCat 10"},
        {"UPDATE Skill_Categories SET Skill_Rank_Bonus = 'X:X:X:X' WHERE IDSkillCat = 40", "Skill_Categories)",
         "row IDSkillCat 40"},
        {"UPDATE Skill_Costs SET Cost = 'two' WHERE IDSkillCat = 10", "Skill_Costs)", "row IDSkillCat 10"},
        {"UPDATE Skill_Costs SET Cost = '2/5/7/9' WHERE IDSkillCat = 10", "Skill_Costs)", "row IDSkillCat 10"},
        {"UPDATE Skill_Costs SET Cost = '40000' WHERE IDSkillCat = 54", "Skill_Costs)", "row IDSkillCat 54"},
        {"UPDATE Skill_Cat_Bonus_Race SET Bonus = 'lots' WHERE IDSkillCat = 10 AND IDRace = 1", "Skill_Cat_Bonus_Race)",
         "row IDSkillCat 10"},
        {"DELETE FROM Skill_Categories WHERE IDSkillCat = 55", "Skill_Categories)", "51 to 57"},
        {"INSERT INTO Skill_Type_Race VALUES (1, 1, 0, 'C2')", "Skill_Type_Race)", "IDSkill 1"},
        {"INSERT INTO Skill_Type_Profession VALUES (1, 2, 0, 'Sp:Any')", "Skill_Type_Profession)", "IDSkill 2"},
        {"INSERT INTO Skill_Type_Profession VALUES (1, 1, 9, NULL)", "Skill_Type_Profession)", "IDSkill 1"},
        {"UPDATE Spell_Lists SET Realm = 'far' WHERE IDSpell = 2", "Spell_Lists)", "row IDSpell 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        // Starts from clean rows, so the error can come only from this case's fault.
        Recreate();
        Exec(c.fault);
        script_.finishes = 0;
        try {
            Build();
            ADD_FAILURE() << "no error";
        } catch (const DbError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(c.table), std::string::npos) << message;
            EXPECT_NE(message.find(c.row), std::string::npos) << message;
        }
        // Holds for faults in either table: an error thrown before the second phase begins must
        // close the display too.
        EXPECT_EQ(script_.finishes, 1);  // the progress display was closed
    }
    // The race's own power-point text, named by its column.
    character_.Race.SkillPP[3] = "fast";
    // The bad spell list of the last case is still in the file. The race's text is reported first,
    // because the category table is built before the skills.
    try {
        Build();
        ADD_FAILURE() << "no error";
    } catch (const DbError& error) {
        EXPECT_NE(std::string(error.what()).find("Races): row IDRace 1: Skill_PP_Arcane"), std::string::npos)
            << error.what();
    }
}

// Construction over the shipped rules for every race, profession and (for professions whose
// player chooses) every realm.
TEST(ShippedRulesCatalogue, BuildsForEveryRaceAndProfession) {
    // Does not use the fixture, so it makes a file name of its own with the process id and removes
    // the file at the end.
    const std::string path = ::testing::TempDir() + "catalogue_shipped_" + std::to_string(::getpid()) + ".mdb";
    varnholt::testing::BuildShippedRules(path);

    const std::vector<model::RaceRecord> races = varnholt::testing::ReadAllRaces(path);
    const std::vector<model::ProfessionRecord> professions = varnholt::testing::ReadAllProfessions(path);
    int categoryRows = 0, skillRows = 0;
    {
        // The row counts serve as the expected sizes below; the block closes this connection
        // before any build starts.
        Database db(path, OpenMode::ReadOnly);
        Statement count(db, "SELECT (SELECT COUNT(*) FROM Skill_Categories) AS c, (SELECT COUNT(*) FROM Skills) AS s");
        count.next();
        categoryRows = count.getInt32("c");
        skillRows = count.getInt32("s");
    }
    if (races.empty() || professions.empty()) GTEST_SKIP() << "the shipped rules hold no races or professions yet";

    for (const model::RaceRecord& race : races) {
        for (const model::ProfessionRecord& profession : professions) {
            // For spell user type 0 the player picks the realm, so all four single realms are
            // tried; for the others the profession's own realm is the one case.
            const std::vector<int16_t> realms = profession.Spell_User_Type == 0
                                                    ? std::vector<int16_t>{1, 2, 4, 8}
                                                    : std::vector<int16_t>{profession.Realm};
            for (int16_t realm : realms) {
                SCOPED_TRACE(race.Name + " / " + profession.Name + " / realm " + std::to_string(realm));
                Character character;
                character.Race = race;
                character.Profession = profession;
                character.Profession.Realm = realm;
                character.TempStats.fill(60);
                // Every choice group takes its first lines.
                struct FirstLines : ScriptedPrompts {
                    std::vector<int32_t> selectSkills(const model::SkillChoice& choice) override {
                        std::vector<int32_t> ids;
                        // Takes as many lines from the top as the group asks for, so the group
                        // must offer at least that many. An id can come twice, since a template
                        // and its variants share one.
                        for (int i = 0; i < choice.required(); ++i)
                            ids.push_back(choice.items()[static_cast<size_t>(i)].idSkill);
                        return ids;
                    }
                } first;
                // Eight equal answers are laid in for rows that ask for a name.
                first.answers.assign(8, "Shipped");
                ASSERT_NO_THROW({
                    session::BuildCategoryTable(*testing::OpenCampaign(), character, first.prompts());
                    session::BuildSkillTable(*testing::OpenCampaign(), character, first.prompts());
                });
                // Each category of the rules appears once, whereas skills may be more than their
                // rows because variants are added.
                EXPECT_EQ(static_cast<int>(character.Categories.size()), categoryRows);
                EXPECT_GE(static_cast<int>(character.Skills.size()), skillRows);
                EXPECT_EQ(character.WeaponOrder, "1234567");
                // Every skill must find its category in the character, or there would be no cost
                // and progression to take from it.
                for (const model::Skill& skill : character.Skills)
                    EXPECT_NE(model::CategoryOfSkill(character, skill), nullptr) << skill.Name;
            }
        }
    }
    std::remove(path.c_str());
}

}  // namespace
}  // namespace varnholt::db
