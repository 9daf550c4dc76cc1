/*
 * Checks the rules validator by damage: the shipped rules are built once, and for each case a
 * fresh copy is changed by a piece of SQL and validated. A case passes when one of the violations
 * found names the expected table, row and column. An unchanged copy must give no violations, which
 * is what makes the damage the cause in the other cases. The last test takes the way through the
 * builder instead, with a bad row in the text sources, and expects the build to stop with the same
 * kind of place in its message.
 */
#include "rules/rules_validator.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "db/database.h"
#include "rules_builder.h"

namespace varnholt::rules {
namespace {

namespace fs = std::filesystem;

// Lists the violations for a failure message, one to a line. An empty list reads as "(none)", so
// that a case where nothing was found is told apart from a message cut short.
std::string Describe(const std::vector<RulesViolation>& violations) {
    std::string text;
    for (const RulesViolation& v : violations) text += "\n  " + v.text();
    return text.empty() ? "\n  (none)" : text;
}

// The shipped content built once into a temporary database; each case works on a copy.
class RulesValidatorTest : public ::testing::Test {
protected:
    // Building the rules is done once for all tests of the process. Afterwards shipped.mdb serves
    // as the master that copies are taken from, and no test writes to it.
    static void SetUpTestSuite() {
        // Each test runs in its own process under ctest: the folder is the process's own.
        dir_ = fs::temp_directory_path() / ("varnholt_validator_test_" + std::to_string(::getpid()));
        // Process ids are used again in time, so a folder of the same name may remain from a run
        // that ended before its clean-up.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // The builder validates too, so content that breaks a rule can stop the suite here with an
        // exception before any test has run.
        tools::BuildRulesDatabase(VARNHOLT_RULES_DIR, (dir_ / "shipped.mdb").string());
    }
    // Takes away the master together with what the tests put beside it: the broken copy, the
    // copied sources and whatever the refused build left.
    static void TearDownTestSuite() { fs::remove_all(dir_); }

    // Applies sql to a fresh copy of the shipped database and validates the copy.
    static std::vector<RulesViolation> ValidateAfter(const std::string& sql) {
        // All calls share this one file name and overwrite it, so changes from one case do not
        // reach the next. Calls must therefore follow one another and not run side by side in one
        // process.
        const fs::path copy = dir_ / "broken.mdb";
        fs::copy_file(dir_ / "shipped.mdb", copy, fs::copy_options::overwrite_existing);
        db::Database database(copy.string());
        // An empty text leaves the copy as it was built, which is how the test of the shipped
        // content uses this method. A text may hold any SQL the copy accepts, such as updates,
        // inserts and deletions.
        if (!sql.empty()) database.execScript(sql, "break the rules");
        // The violations are returned by value, so they stay usable after the connection ends with
        // this method and the copy is overwritten.
        return ValidateRules(database);
    }

    static fs::path dir_;
};

fs::path RulesValidatorTest::dir_;

// The broken cases accept further violations beside the one they look for, so a false alarm on
// good content would pass there unnoticed. This test is the one that catches it.
TEST_F(RulesValidatorTest, ShippedContentPasses) {
    const std::vector<RulesViolation> violations = ValidateAfter("");
    EXPECT_TRUE(violations.empty()) << Describe(violations);
}

// One piece of damage and the place where it must be reported. That place is where the rule fails,
// which need not be the row or even the table that the SQL changes.
struct BrokenCase {
    // Shown by SCOPED_TRACE when the case fails, which tells the cases apart since they all run in
    // one test.
    const char* what;
    // Picks its rows by key or content from the shipped rules. If they are renumbered or renamed,
    // an UPDATE may match no row, the copy stays whole and the case fails for want of a violation.
    // Such a failure calls for a look at the SQL before the validator.
    const char* sql;
    // Can differ from the table in the SQL. A second stat gain roll is written to
    // Training_Packages, but it makes the package too cheap, so it is reported in
    // Training_Packages_Costs, on the row of profession 14 and package 1.
    const char* table;
    // The key columns as name=value, joined by ", ", with the values they have after the change:
    // the flaw moved from LowerBound 16 to 14 is expected as "Type=2, LowerBound=14". Where a row
    // is missing, the text names what is lacking, such as "IDSkillCat=40, IDProfession=7" for a
    // deleted cost, or just "IDRace=2" for a race left without language ranks.
    const char* row;
    // For a missing row this is the column whose value is lacking, such as Cost for a deleted
    // cost. For rows that do not fit together it is the one where the clash shows, such as
    // LowerBound for a gap between two ranges.
    const char* column;
};

// Values are often chosen close to what is allowed, such as chances of 0 and 101 around the range
// 1 to 100. Order and coverage rules report a neighbour: with category 2 renamed to "Zinc",
// category 3 is the one out of order. In the talent gap the first range ends at 14 and the next
// starts at 16, so a roll of 15 finds nothing and the row at 16 is named. With the top range
// deleted, the row at 76 is named by its UpperBound, because no later row is left.
const BrokenCase kBrokenCases[] = {
    // Stored text formats and ranges.
    {"progression with four numbers", "UPDATE Skill_Categories SET Cat_Rank_Bonus = '-15:2:1:0.5' WHERE IDSkillCat = 5",
     "Skill_Categories", "IDSkillCat=5", "Cat_Rank_Bonus"},
    {"marker in the wrong case", "UPDATE Skill_Categories SET Skill_Rank_Bonus = 'x:x:x:x:x' WHERE IDSkillCat = 12",
     "Skill_Categories", "IDSkillCat=12", "Skill_Rank_Bonus"},
    {"marker in a category progression",
     "UPDATE Skill_Categories SET Cat_Rank_Bonus = 'X:X:X:X:X' WHERE IDSkillCat = 28", "Skill_Categories",
     "IDSkillCat=28", "Cat_Rank_Bonus"},
    {"race progression with six numbers", "UPDATE Races SET Skill_PP_Essence = '0:6:5:4:3:2' WHERE IDRace = 4", "Races",
     "IDRace=4", "Skill_PP_Essence"},
    {"rank cost of four parts", "UPDATE Skill_Costs SET Cost = '2/5/8/9' WHERE IDSkillCat = 3 AND IDProfession = 2",
     "Skill_Costs", "IDSkillCat=3, IDProfession=2", "Cost"},
    {"rank cost with a fraction", "UPDATE Skill_Costs SET Cost = '1.5' WHERE IDSkillCat = 7 AND IDProfession = 4",
     "Skill_Costs", "IDSkillCat=7, IDProfession=4", "Cost"},
    {"specific skill without quotes",
     "UPDATE Skill_Type_Race SET Modifier = 'Sp:Forest' WHERE IDRace = 4 AND IDSkill = 80", "Skill_Type_Race",
     "IDRace=4, IDSkill=80", "Modifier"},
    {"race leaving the variant open",
     "UPDATE Skill_Type_Race SET Modifier = 'Sp:\"Any\"' WHERE IDRace = 4 AND IDSkill = 16", "Skill_Type_Race",
     "IDRace=4, IDSkill=16", "Modifier"},
    {"realm condition on a race row",
     "UPDATE Skill_Type_Race SET Modifier = '?Rlm<>Chan' WHERE IDRace = 4 AND IDSkill = 80", "Skill_Type_Race",
     "IDRace=4, IDSkill=80", "Modifier"},
    {"choice group without F",
     "UPDATE Skill_Type_Profession SET Modifier = 'C2' WHERE IDProfession = 1 AND IDSkill = 29",
     "Skill_Type_Profession", "IDProfession=1, IDSkill=29", "Modifier"},
    {"choice group split in two",
     "UPDATE Skill_Type_Profession SET Modifier = 'C1F' WHERE IDProfession = 1 AND IDSkill = 5",
     "Skill_Type_Profession", "IDProfession=1, IDSkill=5", "Modifier"},
    {"money without its dash", "UPDATE Training_Packages SET Money = '40' WHERE IDPackage = 1", "Training_Packages",
     "IDPackage=1", "Money"},
    {"money of an unknown open roll", "UPDATE Training_Packages SET Money = '20OE' WHERE IDPackage = 3",
     "Training_Packages", "IDPackage=3", "Money"},
    {"stat gains without a second set", "UPDATE Training_Packages SET StatGains = '3:' WHERE IDPackage = 2",
     "Training_Packages", "IDPackage=2", "StatGains"},
    {"stat gains that read as none", "UPDATE Training_Packages SET StatGains = '0:4' WHERE IDPackage = 2",
     "Training_Packages", "IDPackage=2", "StatGains"},
    {"a second stat gain that the first can take away",
     "UPDATE Training_Packages SET StatGains = '12:4' WHERE IDPackage = 2", "Training_Packages", "IDPackage=2",
     "StatGains"},
    {"chance of 0", "UPDATE Training_Packages_Special SET Chance = 0 WHERE IDPackage = 1 AND ItemOrder = 1",
     "Training_Packages_Special", "IDPackage=1, ItemOrder=1", "Chance"},
    {"chance above 100", "UPDATE Training_Packages_Special SET Chance = 101 WHERE IDPackage = 4 AND ItemOrder = 2",
     "Training_Packages_Special", "IDPackage=4, ItemOrder=2", "Chance"},
    {"text in a number column", "UPDATE Races SET Mod_AG = 'lots' WHERE IDRace = 1", "Races", "IDRace=1", "Mod_AG"},
    {"too many background options", "UPDATE Races SET BG_Options = 7 WHERE IDRace = 3", "Races", "IDRace=3",
     "BG_Options"},
    {"hybrid with a single realm", "UPDATE Professions SET Realm_Power = 2 WHERE IDProfession = 8", "Professions",
     "IDProfession=8", "Realm_Power"},
    {"choice code without skill ranks",
     "UPDATE Training_Packages_Bonus_Ranks SET NumSkillChoices = 0, NumSkillBonusRanks = 0 WHERE IDRelevant = 9999",
     "Training_Packages_Bonus_Ranks", "IDPackage=11, SkillCategory=1, IDRelevant=9999", "NumSkillChoices"},
    // References.
    {"skill in a missing category", "UPDATE Skills SET Skill_Category = 99 WHERE IDSkill = 1", "Skills", "IDSkill=1",
     "Skill_Category"},
    {"bonus for a missing skill", "INSERT INTO Skill_Bonus_Race VALUES (999, 1, 5)", "Skill_Bonus_Race",
     "IDSkill=999, IDRace=1", "IDSkill"},
    {"adolescence of a missing race", "INSERT INTO Adolescence_Ranks VALUES (42, 0, 1, 1)", "Adolescence_Ranks",
     "IDRace=42, IDSkillCat=0, IDSkill=1", "IDRace"},
    {"package ranks for a missing skill", "INSERT INTO Training_Packages_Bonus_Ranks VALUES (1, 0, 500, 2, 0, 0)",
     "Training_Packages_Bonus_Ranks", "IDPackage=1, SkillCategory=0, IDRelevant=500", "IDRelevant"},
    {"cost of a missing package", "INSERT INTO Training_Packages_Costs VALUES (1, 77, 10)", "Training_Packages_Costs",
     "IDProfession=1, IDPackage=77", "IDPackage"},
    {"base list of a missing profession", "UPDATE Spell_Lists SET Type = 99 WHERE IDSpell = 1", "Spell_Lists",
     "IDSpell=1", "Type"},
    {"base list of a non-spell user", "UPDATE Spell_Lists SET Type = 1 WHERE IDSpell = 2", "Spell_Lists", "IDSpell=2",
     "Type"},
    {"base list outside the profession's realm", "UPDATE Spell_Lists SET Realm = 1 WHERE Name = 'Sanctuary'",
     "Spell_Lists", "IDSpell=78", "Realm"},
    {"hobby variant of a skill without variants",
     "UPDATE Skill_Hobby_Race SET Qualifier = 'Sp:\"Deep\"' WHERE IDRace = 1 AND IDSkill = 158", "Skill_Hobby_Race",
     "IDRace=1, IDSkill=158, Qualifier=Sp:\"Deep\"", "Qualifier"},
    // Fixed identifiers and numbering.
    {"category out of alphabetical order", "UPDATE Skill_Categories SET Skill_Cat_Name_B = 'Zinc' WHERE IDSkillCat = 2",
     "Skill_Categories", "IDSkillCat=3", "Skill_Cat_Name_A"},
    {"weapon category under another caption",
     "UPDATE Skill_Categories SET Skill_Cat_Name_B = 'Thrown Weapons' WHERE IDSkillCat = 57", "Skill_Categories",
     "IDSkillCat=57", "Skill_Cat_Name_B"},
    {"body development renamed", "UPDATE Skill_Categories SET Skill_Cat_Name_A = 'Bodily Growth' WHERE IDSkillCat = 12",
     "Skill_Categories", "IDSkillCat=12", "Skill_Cat_Name_A"},
    {"gap in the category numbers", "UPDATE Skill_Categories SET IDSkillCat = 58 WHERE IDSkillCat = 57",
     "Skill_Categories", "IDSkillCat=57", "IDSkillCat"},
    {"language skill renamed", "UPDATE Skills SET Skill_Name = 'Tongues' WHERE IDSkill = 68", "Skills", "IDSkill=68",
     "Skill_Name"},
    {"spell-list skill without variants", "UPDATE Skills SET Multiple = 0 WHERE IDSkill = 190", "Skills", "IDSkill=190",
     "Multiple"},
    {"spell-list skill outside the spell categories", "UPDATE Skills SET Skill_Category = 33 WHERE IDSkill = 186",
     "Skills", "IDSkill=186", "Skill_Category"},
    {"spell lists in a category the sheet never lists", "UPDATE Skills SET Skill_Category = 35 WHERE IDSkill = 187",
     "Skills", "IDSkill=187", "Skill_Category"},
    {"ranks in a category the sheet never lists",
     "UPDATE Skill_Categories SET Cat_Rank_Bonus = '-15:2:1:0.5:0' WHERE IDSkillCat = 41", "Skill_Categories",
     "IDSkillCat=41", "Cat_Rank_Bonus"},
    // Coverage.
    {"category without a cost", "DELETE FROM Skill_Costs WHERE IDSkillCat = 40 AND IDProfession = 7", "Skill_Costs",
     "IDSkillCat=40, IDProfession=7", "Cost"},
    {"two equal weapon costs", "UPDATE Skill_Costs SET Cost = '2/5' WHERE IDSkillCat = 52 AND IDProfession = 1",
     "Skill_Costs", "IDSkillCat=52, IDProfession=1", "Cost"},
    {"package without a cost", "DELETE FROM Training_Packages_Costs WHERE IDProfession = 3 AND IDPackage = 9",
     "Training_Packages_Costs", "IDProfession=3, IDPackage=9", "Cost"},
    {"race without language ranks", "DELETE FROM Adolescence_Ranks WHERE IDRace = 2 AND IDSkill = 68",
     "Adolescence_Ranks", "IDRace=2", "IDSkill"},
    {"race without category ranks in adolescence", "DELETE FROM Adolescence_Ranks WHERE IDRace = 6 AND IDSkillCat <> 0",
     "Adolescence_Ranks", "IDRace=6", "IDSkillCat"},
    {"race with no learnable language", "DELETE FROM Language_Race WHERE IDRace = 5 AND Time <> 0", "Language_Race",
     "IDRace=5", "Time"},
    {"hybrid realm left out", "UPDATE Professions SET Realm_Power = 6 WHERE IDProfession = 9", "Professions",
     "Spell_User_Type=2, Realm_Power=5", "Realm_Power"},
    {"profession without a restricted skill", "DELETE FROM Skill_Type_Profession WHERE IDProfession = 6 AND Type = 2",
     "Skill_Type_Profession", "IDProfession=6", "Type"},
    {"realm without evil lists", "DELETE FROM Spell_Lists WHERE Type = -3 AND Realm = 2", "Spell_Lists",
     "Realm=2, Type=-3", "Type"},
    {"too few general lists", "DELETE FROM Spell_Lists WHERE Realm = 3 AND Type = -1 AND IDSpell > 26", "Spell_Lists",
     "Realm=3", "Type"},
    {"choice code never used", "UPDATE Training_Packages_Bonus_Ranks SET IDRelevant = 9998 WHERE IDRelevant = 8880",
     "Training_Packages_Bonus_Ranks", "IDRelevant=8880", "IDRelevant"},
    {"talent gap", "UPDATE Talents SET UpperBound = 14 WHERE Type = 1 AND LowerBound = 1", "Talents",
     "Type=1, LowerBound=16", "LowerBound"},
    {"flaw overlap", "UPDATE Flaws SET LowerBound = 14 WHERE Type = 2 AND LowerBound = 16", "Flaws",
     "Type=2, LowerBound=14", "LowerBound"},
    {"rolls left at the top", "DELETE FROM Talents WHERE Type = 4 AND LowerBound = 91", "Talents",
     "Type=4, LowerBound=76", "UpperBound"},
    {"degree without flaws", "DELETE FROM Flaws WHERE Type = 3", "Flaws", "Type=3", "Type"},
    // Names as printed, and spell lists that read alike.
    {"skill name wider than the listing",
     "UPDATE Skills SET Skill_Name = 'Sweeps, Throws and Other Falls' WHERE IDSkill = 88", "Skills", "IDSkill=88",
     "Skill_Name"},
    {"spell list wider than the listing", "UPDATE Spell_Lists SET Name = 'Waters of Calm Repose' WHERE IDSpell = 5",
     "Spell_Lists", "IDSpell=5", "Name"},
    {"spell-list skill that leaves its lists no room",
     "UPDATE Skills SET Skill_Name = 'Own Calling Lists' WHERE IDSkill = 193", "Spell_Lists", "IDSpell=6", "Name"},
    {"hobby variant wider than the listing",
     "UPDATE Skill_Hobby_Race SET Qualifier = 'Sp:\"Saltmarsh Coast\"' WHERE IDRace = 3 AND IDSkill = 101",
     "Skill_Hobby_Race", "IDRace=3, IDSkill=101, Qualifier=Sp:\"Saltmarsh Coast\"", "Qualifier"},
    {"race variant wider than the listing",
     "UPDATE Skill_Type_Race SET Modifier = 'Sp:\"Old Forest\"' WHERE IDRace = 4 AND IDSkill = 80", "Skill_Type_Race",
     "IDRace=4, IDSkill=80", "Modifier"},
    {"language wider than the listing",
     "UPDATE Language_Race SET Modifier = 'Tideglass Hand Sign' WHERE IDRace = 3 AND Modifier = 'Tideglass Sign'",
     "Language_Race", "IDRace=3, Modifier=Tideglass Hand Sign, Time=1.0", "Modifier"},
    {"spell lists of two owners that read alike", "UPDATE Spell_Lists SET Name = 'Warding Sigils' WHERE IDSpell = 43",
     "Spell_Lists", "IDSpell=73", "Name"},
    // Skill types: conditions, occupations, restrictions.
    {"realm condition on a fixed realm",
     "UPDATE Skill_Type_Profession SET Modifier = '?Rlm<>Chan' WHERE IDProfession = 9 AND IDSkill = 138",
     "Skill_Type_Profession", "IDProfession=9, IDSkill=138", "Modifier"},
    {"occupational skill only behind a prompt",
     "UPDATE Skill_Type_Profession SET Modifier = 'Sp:\"Any\"' WHERE IDProfession = 13 AND IDSkill = 106",
     "Skill_Type_Profession", "IDProfession=13", "Modifier"},
    {"occupational skill only outside Channelling",
     "UPDATE Skill_Type_Profession SET Modifier = '?Rlm<>Chan' WHERE IDProfession = 3 AND IDSkill = 84",
     "Skill_Type_Profession", "IDProfession=3", "Modifier"},
    {"half a category restricted", "DELETE FROM Skill_Type_Profession WHERE IDProfession = 12 AND IDSkill = 9",
     "Skill_Type_Profession", "IDProfession=12, IDSkill=9", "Type"},
    // Training packages by the value model.
    {"package cheaper than its band",
     "UPDATE Training_Packages_Costs SET Cost = 20 WHERE IDProfession = 2 AND IDPackage = 8", "Training_Packages_Costs",
     "IDProfession=2, IDPackage=8", "Cost"},
    {"package dearer than its band",
     "UPDATE Training_Packages_Costs SET Cost = 90 WHERE IDProfession = 1 AND IDPackage = 1", "Training_Packages_Costs",
     "IDProfession=1, IDPackage=1", "Cost"},
    {"a second stat gain roll at no price", "UPDATE Training_Packages SET StatGains = '514:1' WHERE IDPackage = 1",
     "Training_Packages_Costs", "IDProfession=14, IDPackage=1", "Cost"},
    {"skill ranks past a profession's per-level cap",
     "UPDATE Training_Packages_Bonus_Ranks SET BonusRanks = 3 WHERE IDPackage = 2 AND IDRelevant = 106",
     "Training_Packages_Bonus_Ranks", "IDPackage=2, SkillCategory=0, IDRelevant=106", "BonusRanks"},
    {"category ranks of a pick past the cap of a weapon cost",
     "UPDATE Training_Packages_Bonus_Ranks SET BonusRanks = 2 WHERE IDPackage = 11 AND IDRelevant = 9999",
     "Training_Packages_Bonus_Ranks", "IDPackage=11, SkillCategory=1, IDRelevant=9999", "BonusRanks"},
    {"shared ranks that one skill could take past the cap",
     "UPDATE Training_Packages_Bonus_Ranks SET NumSkillBonusRanks = 3 WHERE IDPackage = 16 AND IDRelevant = 8",
     "Training_Packages_Bonus_Ranks", "IDPackage=16, SkillCategory=1, IDRelevant=8", "NumSkillBonusRanks"},
    {"restricted ranks past what a profession reaches by hand",
     "INSERT INTO Training_Packages_Bonus_Ranks VALUES (3, 0, 113, 1, 0, 0)", "Training_Packages_Bonus_Ranks",
     "IDPackage=3, SkillCategory=0, IDRelevant=113", "BonusRanks"},
    {"shared ranks that one restricted skill could take past its reach",
     "UPDATE Training_Packages_Bonus_Ranks SET NumSkillChoices = 2, NumSkillBonusRanks = 2 WHERE IDPackage = 3 AND "
     "IDRelevant = 27",
     "Training_Packages_Bonus_Ranks", "IDPackage=3, SkillCategory=1, IDRelevant=27", "NumSkillBonusRanks"},
    {"a package priced as if its occupational skill were ordinary",
     "UPDATE Training_Packages_Costs SET Cost = 16 WHERE IDProfession = 13 AND IDPackage = 2",
     "Training_Packages_Costs", "IDProfession=13, IDPackage=2", "Cost"},
    {"body development in a vocational package",
     "UPDATE Training_Packages_Bonus_Ranks SET IDRelevant = 46 WHERE IDPackage = 11 AND IDRelevant = 34",
     "Training_Packages_Bonus_Ranks", "IDPackage=11, SkillCategory=0, IDRelevant=46", "IDRelevant"},
    {"spell-list ranks in a package", "INSERT INTO Training_Packages_Bonus_Ranks VALUES (14, 0, 193, 1, 0, 0)",
     "Training_Packages_Bonus_Ranks", "IDPackage=14, SkillCategory=0, IDRelevant=193", "IDRelevant"},
    {"ranks to a category that takes none", "INSERT INTO Training_Packages_Bonus_Ranks VALUES (3, 1, 13, 1, 0, 0)",
     "Training_Packages_Bonus_Ranks", "IDPackage=3, SkillCategory=1, IDRelevant=13", "BonusRanks"},
    {"a Greater talent milder than a Major one",
     "UPDATE Talents SET Description = '+15 to Power Point Development.' WHERE Type = 4 AND LowerBound = 31", "Talents",
     "Type=4, LowerBound=31", "Description"},
    {"a Greater curse that comes more rarely than a Major one",
     "UPDATE Flaws SET Description = 'Once a level the Game Master has a roll of theirs made again.' WHERE Type = 4 "
     "AND LowerBound = 1",
     "Flaws", "Type=4, LowerBound=1", "Description"},
    {"talent without an effect", "UPDATE Talents SET Description = '' WHERE Type = 2 AND LowerBound = 15", "Talents",
     "Type=2, LowerBound=15", "Description"},
    {"flaw without an effect", "UPDATE Flaws SET Description = '' WHERE Type = 4 AND LowerBound = 91", "Flaws",
     "Type=4, LowerBound=91", "Description"},
};

// Runs the whole table in one test, so the costly build of the rules is not repeated for each
// case, as it would be if each ran as a test in a process of its own.
TEST_F(RulesValidatorTest, BrokenCopyNamesTableRowAndColumn) {
    for (const BrokenCase& c : kBrokenCases) {
        SCOPED_TRACE(c.what);
        const std::vector<RulesViolation> violations = ValidateAfter(c.sql);
        // One change can break several rules: moving category 57 to 58 leaves a gap and can also
        // strand rows that still refer to 57. So it is enough that one violation matches, but
        // table, row and column must all match in that same one.
        const bool named = std::any_of(violations.begin(), violations.end(), [&](const RulesViolation& v) {
            return v.table == c.table && v.row == c.row && v.column == c.column;
        });
        // EXPECT lets the loop go on to the remaining cases, so one run shows all that fail. The
        // message lists what was found, which tells a wrong place from no violation at all.
        EXPECT_TRUE(named) << "expected " << c.table << " row " << c.row << ", column " << c.column
                           << "; found:" << Describe(violations);
    }
}

// The builder stops on a violation and says where it lies.
TEST_F(RulesValidatorTest, BuilderRefusesContentThatBreaksARule) {
    // The sources are copied into the suite's own folder because the next step adds a bad row to
    // them. The clean-up of the suite removes the copy.
    const fs::path rules = dir_ / "rules";
    fs::remove_all(rules);
    fs::copy(VARNHOLT_RULES_DIR, rules, fs::copy_options::recursive);
    // Adds item 9 of package 1 with a chance of 0, the same fault that the "chance of 0" case
    // makes by SQL. The row is well formed, with all four fields, so that the validator has to
    // refuse it and not the reading of the text. The stream is a temporary and closes with the
    // statement, so the row is in the file before the build reads it.
    std::ofstream(rules / "tables" / "Training_Packages_Special.txt", std::ios::app)
        << "1 | 9 | A broken promise | 0\n";
    try {
        // Builds into a file of its own, so that the shared shipped.mdb stays as it is for the
        // other tests, whatever the refused build leaves behind.
        tools::BuildRulesDatabase(rules.string(), (dir_ / "refused.mdb").string());
        ADD_FAILURE() << "the build went through";
    } catch (const tools::RulesSourceError& error) {
        // The message must give the place in full, table, key and column, so that whoever edits
        // the sources can find the row. Just this part is compared, which leaves the rest of the
        // wording free to change.
        EXPECT_NE(
            std::string(error.what()).find("Training_Packages_Special row IDPackage=1, ItemOrder=9, column Chance"),
            std::string::npos)
            << error.what();
    }
}

}  // namespace
}  // namespace varnholt::rules
