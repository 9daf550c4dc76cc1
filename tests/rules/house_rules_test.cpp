/*
 * Takes house rules through their life on real campaign files: a set is applied, used by
 * characters, merged over newer shipped rules, replaced, refused and taken off again. The shipped
 * rules are built once for the suite, and each test starts from its own copy of that file and of
 * the example set, which it may edit. Outcomes are judged by dumps of the rules and character
 * tables and, for refusals, by the bytes of the whole file. Characters are saved through the test
 * connection, so its path must be set to the test's copy first.
 */
#include "rules/house_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "db/campaign_file.h"
#include "db/character_exchange.h"
#include "db/character_store.h"
#include "db/database.h"
#include "rules_builder.h"
#include "support/generated_character.h"
#include "support/shipped_rules.h"
#include "support/store_fixture.h"
#include "support/test_database.h"

namespace varnholt::rules {
namespace {

namespace fs = std::filesystem;

// The tests copy this folder and edit the copy, because the places expected in BrokenSets() depend
// on its exact lines.
const fs::path kExample = fs::path(VARNHOLT_DATA_DIR) / "house_rules" / "marchlands";

// Binary mode keeps line ends and byte order marks as they are, which the byte comparisons and the
// CRLF test rely on. A file that cannot be opened reads as an empty string.
std::string FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Replaces the whole file. The temporary stream closes at the end of the statement, so the text is
// on disk before the caller goes on.
void WriteFile(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Every row of every rules table, in table order: the rules a file holds.
std::string DumpRules(const std::string& path) {
    db::Database database(path, db::OpenMode::ReadOnly);
    const RulesSchema schema = ReadRulesSchema(database);
    std::string dump;
    for (const RulesTable& table : RulesTables()) {
        std::string row;
        // quote() writes each value as an SQL literal, so 5 and '5' stay apart and NULL becomes
        // the word NULL. Without it one NULL would make the whole || chain NULL. Two columns A and
        // B give quote("A") || '|' || quote("B").
        for (const RulesColumn& column : schema.at(table.name))
            row += (row.empty() ? "" : " || '|' || ") + std::string("quote(\"") + column.name + "\")";
        // SQLite promises no row order without ORDER BY. With rowid the order itself is compared
        // too: the same rows under other rowids can give a different dump.
        db::Statement select(database, "SELECT " + row + " FROM \"" + table.name + "\" ORDER BY rowid", table.name);
        dump += table.name + "\n";
        while (select.next()) dump += select.getText(0) + "\n";
    }
    return dump;
}

// Joins the problems of one refusal, one to a line, so that a test can search for a text wherever
// it stands among them.
std::string Problems(const HouseRulesError& error) {
    std::string text;
    for (const HouseRulesProblem& problem : error.problems()) text += problem.text() + "\n";
    return text;
}

// The file behind shipped_ is shared by the suite, so after the build tests copy it or open it
// read-only. campaign_ and set_ belong to a single test and may be changed freely.
class HouseRulesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        shipped_ = new std::string(testing::TempDatabasePath("house-shipped"));
        testing::BuildShippedRules(*shipped_);
    }
    static void TearDownTestSuite() {
        // The file goes before the string, since the string holds its path.
        fs::remove(*shipped_);
        delete shipped_;
    }
    void SetUp() override {
        campaign_ = testing::TempDatabasePath("house-campaign");
        fs::copy_file(*shipped_, campaign_, fs::copy_options::overwrite_existing);
        // Points testing::Connect() at this test's copy. SaveCharacter writes through that
        // connection, and the tests then look for the character in campaign_.
        testing::SetDatabasePath(campaign_);
        set_ = fs::path(testing::TempDatabasePath("house-set"));
        // The folder has to be gone before the copy: fs::copy without options reports an error for
        // a file that already exists in the target.
        fs::remove_all(set_);
        fs::copy(kExample, set_);
    }
    void TearDown() override {
        fs::remove(campaign_);
        fs::remove_all(set_);
    }

    // Generates a character of the given race and profession, with 60 in each temporary stat and
    // 80 in each potential one, and saves it to the current test database. The id is read after
    // the save, and the warden's is checked to be above 0 before it is used for the deletion.
    int32_t SaveCharacter(const std::string& name, int32_t race, int32_t profession) {
        model::StatArray temp{};
        temp.fill(60);
        model::StatArray pot{};
        pot.fill(80);
        model::Character character = testing::GenerateCharacter(name, race, profession, 4, temp, pot);
        db::SaveNewCharacter(*testing::Connect(), character);
        return character.IDCharacter;
    }

    static std::string* shipped_;
    std::string campaign_;
    fs::path set_;
};

std::string* HouseRulesTest::shipped_ = nullptr;

// The shipped example: applied with its new profession, culture, skills, package and changed
// cost, a character of it saved and keeping the set in force, then the shipped rules back.
TEST_F(HouseRulesTest, ExampleSetComesIntoForceAndOffAgainKeepingEveryCharacter) {
    SaveCharacter("Aldric", 1, 1);
    // Taken once Aldric is saved and before the set is applied, so the later comparisons show that
    // neither applying nor removing a set touches saved characters.
    const std::string charactersBefore = testing::DumpCharacterTables(campaign_);
    {
        // The block ends this connection before the file is dumped, read as bytes or written
        // through another connection.
        db::Database campaign(campaign_);
        const HouseRulesSet set = ApplyHouseRulesFolder(campaign, set_.string());
        EXPECT_EQ(set.name, "Marchlands");
        const RulesInForce rules = ReadRulesInForce(campaign);
        EXPECT_TRUE(rules.houseRules);
        // A player reads the Varnholt that shipped the rules, not the builder's number.
        EXPECT_EQ(rules.text(), "Shipped rules of Varnholt " VARNHOLT_VERSION " with the house rules Marchlands 1.0");
        db::Statement cost(campaign, "SELECT Cost FROM Skill_Costs WHERE IDSkillCat = 33 AND IDProfession = 1");
        ASSERT_TRUE(cost.next());
        EXPECT_EQ(cost.getText(0), "2/5");
    }
    EXPECT_EQ(testing::DumpCharacterTables(campaign_), charactersBefore);

    // Race 9 and profession 15 come from the set, so this character ties the campaign to it.
    // Aldric, with race 1 and profession 1, does not.
    const int32_t warden = SaveCharacter("Fen Warden", 9, 15);
    ASSERT_GT(warden, 0);
    const std::string withWarden = FileBytes(campaign_);
    {
        db::Database campaign(campaign_);
        // A plain EXPECT_THROW would not give access to the problems, which must name the
        // character and both rows it uses. ADD_FAILURE reports the case where nothing is thrown.
        try {
            RemoveHouseRules(campaign);
            ADD_FAILURE() << "removed while a character of the house rules is saved";
        } catch (const HouseRulesError& error) {
            const std::string text = Problems(error);
            EXPECT_NE(text.find("\"Fen Warden\" uses Professions row IDProfession=15; Races row IDRace=9"),
                      std::string::npos)
                << text;
            // Aldric uses rows that stay when the set goes, so the refusal must not list him among
            // the characters in the way.
            EXPECT_EQ(text.find("Aldric"), std::string::npos) << text;
        }
        // Replacing the set by one without the new profession is refused the same way.
        HouseRulesSet bare;
        // This set has a head and no rows. It must replace the set in force rather than add to it:
        // if the old rows stayed, the warden would still fit and nothing would be thrown.
        bare.name = "Marchlands";
        bare.version = "2.0";
        EXPECT_THROW(ApplyHouseRules(campaign, bare), HouseRulesError);
    }
    // Comparing the whole file covers more than the rules tables: anything a refused call left
    // behind elsewhere in the file would show here as well.
    EXPECT_EQ(FileBytes(campaign_), withWarden);

    // With the warden gone no saved character uses a row of the set, so the same removal that was
    // refused above now goes through.
    db::DeleteCharacter(*testing::Connect(), warden, 1);
    {
        db::Database campaign(campaign_);
        // The result tells whether a set was taken off: true the first time, and false for the
        // second call below, which finds none in force and does not throw.
        EXPECT_TRUE(RemoveHouseRules(campaign));
        EXPECT_FALSE(ReadRulesInForce(campaign).houseRules);
        EXPECT_FALSE(RemoveHouseRules(campaign));
    }
    EXPECT_EQ(DumpRules(campaign_), DumpRules(*shipped_));
    EXPECT_EQ(testing::DumpCharacterTables(campaign_), charactersBefore);
}

// Gives the first column of the first row. No row and an empty text look the same to the caller,
// so the queries in these tests are compared with texts that are not empty.
std::string Text(db::Database& database, const std::string& sql) {
    db::Statement select(database, sql);
    return select.next() ? select.getText(0) : std::string();
}

// A newer version's shipped rules come in under the house rules (the house rows win), are
// refused with the file unchanged when the set no longer fits them, and a rebuild of the rules
// keeps the set in force.
TEST_F(HouseRulesTest, NewerShippedRulesMergeUnderTheHouseRules) {
    SaveCharacter("Aldric", 1, 1);
    {
        db::Database campaign(campaign_);
        ApplyHouseRulesFolder(campaign, set_.string());
    }
    // Makes a stand-alone rules file from the shipped one plus a change. The change is passed
    // without a closing semicolon, which is added here before the version is set. That
    // user_version is what ReadRulesInForce reports as shippedVersion after the merge.
    const auto newer = [&](const std::string& name, const std::string& change) {
        const std::string path = testing::TempDatabasePath(name);
        fs::copy_file(*shipped_, path, fs::copy_options::overwrite_existing);
        db::Database database(path);
        database.execScript(change + "; PRAGMA user_version = 12345");
        return path;
    };
    // One change hits a row the set also changes, the other a row it leaves alone, so one merge
    // shows both outcomes: the cost stays at the set's 2/5 instead of 4/8, and skill 1 takes its
    // new name.
    const std::string fitting = newer("house-newer",
                                      "UPDATE Skill_Costs SET Cost = '4/8' WHERE IDSkillCat = 33 AND "
                                      "IDProfession = 1; UPDATE Skills SET Skill_Name = 'Beast Handling and Care' "
                                      "WHERE IDSkill = 1");
    const std::string clashing = newer("house-clash", "DELETE FROM Skill_Categories WHERE IDSkillCat = 26");

    const std::string before = FileBytes(campaign_);
    {
        db::Database campaign(campaign_);
        // The refused merge has to run before the fitting one, because the fitting one changes the
        // file that is compared with the bytes taken above.
        EXPECT_THROW(MergeShippedRulesUnderHouseRules(campaign, clashing), HouseRulesError);
    }
    EXPECT_EQ(FileBytes(campaign_), before);
    {
        db::Database campaign(campaign_);
        EXPECT_TRUE(MergeShippedRulesUnderHouseRules(campaign, fitting));
        // Merging the same file again brings in nothing new and returns false, so a caller can
        // repeat the merge.
        EXPECT_FALSE(MergeShippedRulesUnderHouseRules(campaign, fitting));
        EXPECT_EQ(ReadRulesInForce(campaign).shippedVersion, 12345);
        EXPECT_TRUE(ReadRulesInForce(campaign).houseRules);
        EXPECT_EQ(Text(campaign, "SELECT Skill_Name FROM Skills WHERE IDSkill = 1"), "Beast Handling and Care");
        EXPECT_EQ(Text(campaign, "SELECT Cost FROM Skill_Costs WHERE IDSkillCat = 33 AND IDProfession = 1"), "2/5");
        EXPECT_EQ(Text(campaign, "SELECT Name FROM Professions WHERE IDProfession = 15"), "Marchwarden");
    }

    // The rebuild reads the rules sources, not the merged file, so skill 1 goes back to "Beast
    // Handling". Profession 15 is still there afterwards, which shows that the set was put back
    // over the fresh rules.
    tools::BuildRulesDatabase(VARNHOLT_RULES_DIR, campaign_);
    {
        db::Database campaign(campaign_);
        EXPECT_TRUE(ReadRulesInForce(campaign).houseRules);
        EXPECT_EQ(Text(campaign, "SELECT Skill_Name FROM Skills WHERE IDSkill = 1"), "Beast Handling");
        EXPECT_EQ(Text(campaign, "SELECT Name FROM Professions WHERE IDProfession = 15"), "Marchwarden");
        EXPECT_TRUE(RemoveHouseRules(campaign));
    }
    EXPECT_EQ(DumpRules(campaign_), DumpRules(*shipped_));
    fs::remove(fitting);
    fs::remove(clashing);
}

// A character file records the house rules it was made under; elsewhere it is a file of other
// rules, matched entry by entry, and at home it is not.
TEST_F(HouseRulesTest, CharacterFilesRecordTheHouseRules) {
    {
        db::Database campaign(campaign_);
        ApplyHouseRulesFolder(campaign, set_.string());
    }
    model::StatArray stats{};
    stats.fill(60);
    // These characters are not saved; their files are written straight from the generated data.
    // Aldric uses race 1 and profession 1, which the shipped rules have too, while Wren needs race
    // 9 and profession 15 from the set.
    const model::Character aldric = testing::GenerateCharacter("Aldric", 1, 1, 4, stats, stats);
    const model::Character warden = testing::GenerateCharacter("Wren", 9, 15, 4, stats, stats);
    std::string text, wardenText;
    {
        db::Database campaign(campaign_);
        text = db::CharacterFileText(campaign, aldric);
        wardenText = db::CharacterFileText(campaign, warden);
        EXPECT_NE(text.find("\"houseRules\": \"Marchlands 1.0\""), std::string::npos);
        const db::ImportCheck home = db::CheckCharacterImport(campaign, text);
        EXPECT_FALSE(home.refused());
        EXPECT_FALSE(home.otherRulesVersion);
    }
    db::Database shipped(*shipped_, db::OpenMode::ReadOnly);
    // The same text that was at home in the campaign is accepted by the shipped rules, but marked
    // as coming from other rules.
    const db::ImportCheck away = db::CheckCharacterImport(shipped, text);
    EXPECT_FALSE(away.refused());
    EXPECT_TRUE(away.otherRulesVersion);
    // A character of the house rules' own profession cannot come in; the refusal names the set.
    const db::ImportCheck newProfession = db::CheckCharacterImport(shipped, wardenText);
    // Asserted first because back() on an empty list is undefined. The note about the set is
    // expected as the last problem, after any about single entries.
    ASSERT_TRUE(newProfession.refused());
    EXPECT_EQ(newProfession.problems.back().text(),
              "houseRules: the character was made under the house rules Marchlands 1.0, which are not in force "
              "here; apply them first to import the character as it is");
    // The entry is written for a database with a set in force, so a file made under the shipped
    // rules does not mention house rules at all.
    EXPECT_EQ(db::CharacterFileText(shipped, aldric).find("houseRules"), std::string::npos);
}

// A new campaign made from a file with house rules in force holds the shipped rules alone.
TEST_F(HouseRulesTest, ANewCampaignFromAFileWithHouseRulesTakesTheShippedRules) {
    {
        db::Database campaign(campaign_);
        ApplyHouseRulesFolder(campaign, set_.string());
    }
    const std::string fresh = testing::TempDatabasePath("house-fresh");
    // Clears the path, so that the new campaign cannot owe its content to a file already lying
    // there.
    fs::remove(fresh);
    db::WriteEmptyCampaign(fresh, campaign_);
    {
        db::Database made(fresh, db::OpenMode::ReadOnly);
        EXPECT_FALSE(ReadRulesInForce(made).houseRules);
        // DumpRules walks the tables in RulesTables(), so a table outside that list would not show
        // in the comparison below. This one is looked up by name instead.
        EXPECT_FALSE(made.tableExists("Shipped_Races"));
    }
    EXPECT_EQ(DumpRules(fresh), DumpRules(*shipped_));
    fs::remove(fresh);
}

// One way to spoil the example set. breakIt gets a fresh copy of the folder, and problem has to
// occur somewhere in the joined problems, so further problems beside it are allowed.
struct BrokenSet {
    const char* name;
    std::function<void(const fs::path& set)> breakIt;
    const char* problem;  // the start of one problem's text
};

void Append(const fs::path& file, const std::string& text) { WriteFile(file, FileBytes(file) + text); }

// Changes the first occurrence. If from is not in the file, find gives npos and replace throws
// std::out_of_range, so a changed example set cannot leave a case unbroken unnoticed.
void Replace(const fs::path& file, const std::string& from, const std::string& to) {
    std::string text = FileBytes(file);
    text.replace(text.find(from), from.size(), to);
    WriteFile(file, text);
}

// Sets column of the file's first row to value.
void SetValue(const fs::path& file, const std::string& column, const std::string& value) {
    std::istringstream in(FileBytes(file));
    std::vector<std::vector<std::string>> rows;
    std::string text, line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields;
        std::istringstream split(line);
        // Splits at the bars and trims spaces: " Marsh Lore " has its first letter at 1 and its
        // last at 10, so 10 characters are kept. Each field needs at least one character that is
        // not a space.
        for (std::string field; std::getline(split, field, '|');)
            fields.push_back(field.substr(field.find_first_not_of(' '),
                                          field.find_last_not_of(' ') - field.find_first_not_of(' ') + 1));
        rows.push_back(fields);
    }
    // rows[0] is the header and rows[1] the first row of values, since comments and blank lines
    // were skipped. The column must be in the header, or the index would lie past the end of the
    // row.
    const auto at = std::find(rows[0].begin(), rows[0].end(), column) - rows[0].begin();
    rows[1][static_cast<size_t>(at)] = value;
    for (const auto& row : rows) {
        for (size_t f = 0; f < row.size(); ++f) text += (f ? " | " : "") + row[f];
        text += "\n";
    }
    WriteFile(file, "# changed\n" + text);
}

// Each case starts from the same example, so the expected line numbers can be fixed. The huge file
// is padded with a comment, which holds no row, so its size alone must refuse it: 5 MiB against a
// limit of 4.
const std::vector<BrokenSet>& BrokenSets() {
    static const std::vector<BrokenSet> sets = {
        {"unknown file", [](const fs::path& set) { WriteFile(set / "Recipes.txt", "Name\nStew\n"); },
         "Recipes.txt: is not a file of a house-rules set"},
        {"wrong columns", [](const fs::path& set) { Replace(set / "Skills.txt", "Skill_Name", "Skill_Title"); },
         "Skills.txt, line 2, column Skill_Title: is not a column of this table"},
        {"a column name mistyped", [](const fs::path& set) { Replace(set / "Skills.txt", "Skill_Name", "Skil_Name"); },
         "Skills.txt, line 2, column Skil_Name: is not a column of this table; did you mean Skill_Name?"},
        {"a file name in the wrong case",
         [](const fs::path& set) { fs::rename(set / "Skills.txt", set / "skills.txt"); },
         "skills.txt: is not a file of a house-rules set; did you mean Skills.txt?"},
        {"values separated by tabs",
         [](const fs::path& set) {
             WriteFile(set / "Skills.txt", "IDSkill\tSkill_Category\tSkill_Name\tMultiple\tRestricted\n");
         },
         "Skills.txt, line 1: separates its values by tabs; separate them by \"|\""},
        {"a key left empty", [](const fs::path& set) { SetValue(set / "Skills.txt", "IDSkill", ""); },
         "Skills.txt, line 3, column IDSkill: is empty"},
        {"a column left out", [](const fs::path& set) { Replace(set / "Skills.txt", "| Restricted", ""); },
         "Skills.txt, line 2, column Restricted: is missing from the header"},
        {"ids that clash", [](const fs::path& set) { Append(set / "Skills.txt", "203 | 26 | Bog Lore | No | No\n"); },
         "Skills.txt, line 5, column IDSkill: repeats the key of line 3"},
        {"a reference to nothing", [](const fs::path& set) { SetValue(set / "Skills.txt", "Skill_Category", "99"); },
         "Skills.txt, line 3, column Skill_Category: "},
        {"a value out of range", [](const fs::path& set) { SetValue(set / "Races.txt", "Hobby_Ranks", "900"); },
         "Races.txt, line 3, column Hobby_Ranks: "},
        {"a value of the wrong kind", [](const fs::path& set) { SetValue(set / "Skills.txt", "Multiple", "Maybe"); },
         "Skills.txt, line 3, column Multiple: \"Maybe\" is neither Yes nor No"},
        {"a row with a field too many",
         [](const fs::path& set) { Append(set / "Skills.txt", "205 | 26 | A | No | No | 1\n"); },
         "Skills.txt, line 5: has 6 fields"},
        {"a removal of a row characters use",
         [](const fs::path& set) { Append(set / "Removed.txt", "Professions | IDProfession=1\n"); },
         "the saved character \"Aldric\" uses Professions row IDProfession=1"},
        {"a removal of a row the rules lack",
         [](const fs::path& set) { Append(set / "Removed.txt", "Skills | IDSkill=999\n"); },
         "Removed.txt, line 3, column Row: names no row of the shipped rules"},
        {"a removal of a table mistyped",
         [](const fs::path& set) { Append(set / "Removed.txt", "Skill_Cost | IDSkillCat=1, IDProfession=1\n"); },
         "Removed.txt, line 3, column Table: \"Skill_Cost\" is not a rules table; did you mean Skill_Costs?"},
        {"a row closed by a bar", [](const fs::path& set) { Append(set / "Skills.txt", "205 | 26 | A | No | No |\n"); },
         "Skills.txt, line 5: has 6 fields separated by \"|\"; the header names 5; take away the \"|\" that ends "
         "the line"},
        {"a removal that names no row", [](const fs::path& set) { Append(set / "Removed.txt", "Skills | 999\n"); },
         "Removed.txt, line 3, column Row: \"999\" does not name a row of Skills"},
        {"text that is not UTF-8", [](const fs::path& set) { Replace(set / "Skills.txt", "Marsh Lore", "Marsh \xff"); },
         "Skills.txt, line 3: is not UTF-8 text"},
        {"a huge file", [](const fs::path& set) { Append(set / "Skills.txt", std::string(5 * 1024 * 1024, '#')); },
         "Skills.txt: is larger than 4 MiB"},
        {"no head", [](const fs::path& set) { fs::remove(set / "House_Rules.txt"); }, "House_Rules.txt: is missing"},
        {"a head without a version", [](const fs::path& set) { Replace(set / "House_Rules.txt", "| 1.0", "|"); },
         "House_Rules.txt, line 3, column Version: is empty"},
    };
    return sets;
}

// Files saved on Windows or by editors that mark or pad their lines: CRLF line ends, a UTF-8
// byte order mark, blanks and tabs after the values. They read as the plain set does.
TEST_F(HouseRulesTest, LineEndsByteOrderMarksAndTrailingBlanksReadAsThePlainSet) {
    {
        db::Database campaign(campaign_);
        ApplyHouseRulesFolder(campaign, set_.string());
    }
    const std::string plain = DumpRules(campaign_);
    // Takes the plain set off again, so that the dump at the end comes from the rewritten files
    // and not from the first application.
    RemoveHouseRules(*testing::Connect());
    for (const fs::directory_entry& entry : fs::directory_iterator(set_)) {
        std::istringstream in(FileBytes(entry.path()));
        std::string text = "\xEF\xBB\xBF";
        // getline drops the line feed, and each line gets a blank, a tab, a blank and a CRLF in
        // its place. The byte order mark stands once, in front of the first line.
        for (std::string line; std::getline(in, line);) text += line + " \t \r\n";
        WriteFile(entry.path(), text);
    }
    {
        db::Database campaign(campaign_);
        ApplyHouseRulesFolder(campaign, set_.string());
    }
    EXPECT_EQ(DumpRules(campaign_), plain);
}

TEST_F(HouseRulesTest, BrokenSetsAreRefusedWithTheirPlaceAndTheCampaignUnchanged) {
    // Needed by the case that removes profession 1: without a saved character of that profession,
    // nobody would stand in the way of the removal.
    SaveCharacter("Aldric", 1, 1);
    const std::string before = FileBytes(campaign_);
    for (const BrokenSet& broken : BrokenSets()) {
        SCOPED_TRACE(broken.name);
        // The folder is made anew for each case, so that the damage of one does not add to the
        // next and hide which one caused a problem.
        fs::remove_all(set_);
        fs::copy(kExample, set_);
        broken.breakIt(set_);
        db::Database campaign(campaign_);
        try {
            ApplyHouseRulesFolder(campaign, set_.string());
            ADD_FAILURE() << "applied";
        } catch (const HouseRulesError& error) {
            const std::string text = Problems(error);
            EXPECT_NE(text.find(broken.problem), std::string::npos) << text;
        }
        // One snapshot serves all cases, because none of them may change the file. A case that did
        // would also make the later ones fail here.
        EXPECT_EQ(FileBytes(campaign_), before);
    }
}

}  // namespace
}  // namespace varnholt::rules
