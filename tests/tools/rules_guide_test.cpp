// The players' guide against the shipped rules: it names every race, profession, package,
// talent and flaw, its generated tables and sentences are what the generator makes of the data,
// and the claims of its prose hold on the data.
#include "rules_guide.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "rules_builder.h"

namespace varnholt::tools {
namespace {

namespace fs = std::filesystem;

// Binary mode leaves line ends untouched, so the guide is compared byte for byte. A file that
// cannot be opened gives empty text, which the first test checks for.
std::string ReadGuide() {
    std::ifstream in(VARNHOLT_GUIDE_PATH, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The shipped rules built once for the suite.
class RulesGuideTest : public ::testing::Test {
protected:
    // One build serves all the tests because they only read shipped.mdb; the test that breaks data
    // does so on a copy.
    static void SetUpTestSuite() {
        dir_ = fs::temp_directory_path() / ("varnholt_guide_test_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        BuildRulesDatabase(VARNHOLT_RULES_DIR, (dir_ / "shipped.mdb").string());
    }
    static void TearDownTestSuite() { fs::remove_all(dir_); }
    // Read-only, so that no test can change the file the others share.
    static db::Database Open() { return db::Database((dir_ / "shipped.mdb").string(), db::OpenMode::ReadOnly); }

    // Static because SetUpTestSuite runs before any fixture object exists.
    static fs::path dir_;
};

fs::path RulesGuideTest::dir_;

// Searches for each text exactly as stored, so a description that the guide breaks over two lines
// or spells with other capitals counts as missing.
TEST_F(RulesGuideTest, NamesEveryRaceProfessionPackageTalentAndFlaw) {
    const std::string guide = ReadGuide();
    ASSERT_FALSE(guide.empty()) << VARNHOLT_GUIDE_PATH;
    db::Database database = Open();
    const std::pair<const char*, const char*> named[] = {
        {"Races", "Name"}, {"Professions", "Name"},    {"Training_Packages", "Name"}, {"Talents", "Name"},
        {"Flaws", "Name"}, {"Talents", "Description"}, {"Flaws", "Description"}};
    for (const auto& [table, column] : named) {
        db::Statement select(database, std::string("SELECT ") + column + " AS Text FROM " + table, table);
        int rows = 0;
        while (select.next()) {
            ++rows;
            const std::string text = select.getText("Text");
            EXPECT_NE(guide.find(text), std::string::npos)
                << table << "." << column << " \"" << text << "\" is not in the guide";
        }
        // An empty table would pass the loop without a single check.
        EXPECT_GT(rows, 0) << table;
    }
}

// Regenerates the marked sections in memory and compares the whole text; only when it differs are
// both read line by line to find the first difference.
TEST_F(RulesGuideTest, GeneratedTablesAgreeWithTheData) {
    const std::string guide = ReadGuide();
    db::Database database = Open();
    const std::string updated = UpdateGuide(guide, GuideSections(database));
    if (updated == guide) return;
    std::istringstream was(guide), now(updated);
    std::string a, b;
    int line = 0;
    while (std::getline(was, a) && std::getline(now, b) && a == b) ++line;
    ADD_FAILURE() << "docs/rules.md differs from the rules data from line " << line + 1 << ":\n  guide: " << a
                  << "\n  data:  " << b << "\nrun: cmake --build <build dir> --target rules_guide_update";
}

// Checks the claim checker both ways: it must find nothing wrong in the shipped data and something
// in each broken copy, so a checker that reported nothing at all would fail here.
TEST_F(RulesGuideTest, ClaimsOfTheProseHoldOnTheDataAndFailOnBrokenCopies) {
    {
        db::Database database = Open();
        const std::vector<std::string> problems = GuideClaimProblems(database);
        // The message is evaluated only on failure, when the list has an entry, so front() is
        // never called on an empty one.
        EXPECT_TRUE(problems.empty()) << problems.front();
    }
    struct Case {
        const char* what;
        const char* sql;
    };
    // Each statement must hit an existing row; if the ids or bounds in the rules data move, the
    // copy stays intact and the case fails.
    const Case broken[] = {
        {"a people of large modifiers with many options", "UPDATE Races SET BG_Options = 6 WHERE IDRace = 4"},
        {"a talent to Body Development",
         "UPDATE Talents SET Description = '+15 to Body Development.' WHERE Type = 4 AND LowerBound = 46"},
    };
    for (const Case& c : broken) {
        const fs::path copy = dir_ / "claims.mdb";
        // Overwriting starts each case from the shipped data, so a claim broken by one case cannot
        // make the next one pass.
        fs::copy_file(dir_ / "shipped.mdb", copy, fs::copy_options::overwrite_existing);
        db::Database database(copy.string());
        database.execScript(c.sql, "break a claim");
        EXPECT_FALSE(GuideClaimProblems(database).empty()) << c.what;
    }
}

TEST(RulesGuide, UpdateReplacesEachMarkedSectionAndRefusesBadMarkers) {
    const std::map<std::string, std::string> sections = {{"a", "table A\n"}, {"b", "table B\n"}};
    const std::string guide =
        "intro\n<!-- generated: a -->\nold\n<!-- end generated -->\nmiddle\n"
        "<!-- generated: b -->\n<!-- end generated -->\nend\n";
    // The text between the markers is replaced, with a blank line on either side of the table; a
    // section that was empty is filled the same way.
    EXPECT_EQ(UpdateGuide(guide, sections),
              "intro\n<!-- generated: a -->\n\ntable A\n\n<!-- end generated -->\nmiddle\n"
              "<!-- generated: b -->\n\ntable B\n\n<!-- end generated -->\nend\n");
    const std::string updated = UpdateGuide(guide, sections);
    // GeneratedTablesAgreeWithTheData relies on this: an up-to-date guide must come back
    // unchanged.
    EXPECT_EQ(UpdateGuide(updated, sections), updated);  // a second run changes nothing

    struct Case {
        const char* what;
        std::string guide;
    };
    // The third guide is well formed but has no place for section b, so leaving out a supplied
    // section is an error just as naming an unknown one is.
    const Case bad[] = {
        {"unknown section", guide + "<!-- generated: c -->\n<!-- end generated -->\n"},
        {"no end marker", "<!-- generated: a -->\n<!-- generated: b -->\n<!-- end generated -->\n"},
        {"a section never placed", "<!-- generated: a -->\n<!-- end generated -->\n"},
        {"an open marker", "<!-- generated: a\n"},
    };
    for (const Case& c : bad) EXPECT_THROW(UpdateGuide(c.guide, sections), GuideError) << c.what;
}

}  // namespace
}  // namespace varnholt::tools
