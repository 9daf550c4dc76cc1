/*
 * Tests the rules database builder on throwaway copies of the rules directory, and the start-up
 * check's table list against the schemas. Each fixture test starts with the real schema files and
 * an empty tables folder. It must fill that folder before building, with copyShippedTables for
 * real content or writeHeaderOnlyTables for a set that one added row can break, since a missing
 * table file fails the build. BuildRulesDatabase then writes dbPath, and the test examines that
 * file through count() or the text of the RulesSourceError.
 */
#include "rules_builder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "db/database.h"
#include "db/database_check.h"
#include "model/stored_character.h"

namespace varnholt::tools {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A rules directory in a temporary folder: the real schema files and, unless the shipped
// content is asked for, one header-only table file per rules table.
class RulesBuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together give each running test a folder of its own, so tests
        // can run in parallel.
        root =
            fs::temp_directory_path() / ("varnholt_builder_" + std::to_string(::getpid()) + "_" +
                                         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root);
        fs::create_directories(root / "rules" / "tables");
        // The schemas are copied so that a test's directory is complete and can be changed without
        // touching the shipped one.
        for (const char* schema : {"schema_rules.sql", "schema_characters.sql"})
            fs::copy_file(fs::path(VARNHOLT_RULES_DIR) / schema, root / "rules" / schema);
        dbPath = (root / "tarvos.mdb").string();
    }
    void TearDown() override { fs::remove_all(root); }

    std::string rulesDir() const { return (root / "rules").string(); }
    fs::path tableFile(const std::string& table) const { return root / "rules" / "tables" / (table + ".txt"); }

    // Runs the schema in an in-memory database and asks SQLite for each table's columns, so the
    // headers follow the schema when a column is added. Columns A and B give the header "A | B".
    // Calling it again truncates the files, which also drops rows added by appendRows.
    void writeHeaderOnlyTables() {
        db::Database scratch(":memory:", db::OpenMode::Create);
        const std::string schema = ReadAll(root / "rules" / "schema_rules.sql");
        scratch.execScript(schema);
        for (const std::string& table : TablesInSchema(schema)) {
            db::Statement info(scratch, "SELECT name FROM pragma_table_info(?)", table);
            info.bind(1, table);
            std::string header;
            while (info.next()) header += (header.empty() ? "" : " | ") + info.getText("name");
            std::ofstream(tableFile(table)) << "# " << table << "\n" << header << "\n";
        }
    }

    // copy_file throws when its target exists, so this cannot follow writeHeaderOnlyTables in the
    // same test.
    void copyShippedTables() {
        for (const auto& entry : fs::directory_iterator(fs::path(VARNHOLT_RULES_DIR) / "tables"))
            fs::copy_file(entry.path(), root / "rules" / "tables" / entry.path().filename());
    }

    // Appends source lines to a table file.
    void appendRows(const std::string& table, const std::string& lines) {
        // Append mode keeps the header and earlier rows. Each source line needs its own newline,
        // or the next call would continue it.
        std::ofstream(tableFile(table), std::ios::app) << lines;
    }

    // The query has to name its result column n. The connection is closed on return, so none is
    // left open on the file when the next build starts.
    int count(const std::string& sql) {
        db::Database database(dbPath);
        db::Statement query(database, sql);
        query.next();
        return query.getInt32("n");
    }

    fs::path root;
    std::string dbPath;
};

TEST_F(RulesBuilderTest, RebuildKeepsSavedCharacters) {
    copyShippedTables();
    BuildRulesDatabase(rulesDir(), dbPath);
    {
        // The inner block closes this connection before the rebuild works on the same file.
        db::Database database(dbPath);
        // The first insert gives no key, and the category and skill rows count on it being 1, the
        // first key in a newly built file.
        database.execScript(
            "INSERT INTO Characters (Name, IDRace, IDProfession, Level, Realm, ExtraBaseList1, ExtraBaseList2, "
            "ExtraBaseList3, ExtraBaseList4, Evil, TempAg, TempCo, TempMe, TempRe, TempSD, TempEm, TempIn, TempPr, "
            "TempQu, TempSt, PotAg, PotCo, PotMe, PotRe, PotSD, PotEm, PotIn, PotPr, PotQu, PotSt, WeaponOrder, "
            "Appearance) VALUES ('Aldo', 1, 1, 2, 1, -1, -1, -1, -1, 0, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, "
            "60, 60, 60, 60, 60, 60, 60, 60, 60, 60, '', 40);"
            "INSERT INTO Characters_Skill_Categories VALUES (1, 12, 'Body', '-', 2, 0, 0, '0:0:0:0:0', "
            "'X:X:X:X:X', 0, 0, 0, 0, '2/5/0', 1);"
            "INSERT INTO Characters_Skills VALUES (1, 68, 12, 'Language', 'Common', '0:0:0:0:0', 1, 0, 0, 0, 0, "
            "'1/1/1', 4, 0);");
    }
    // Taken before the rebuild, so that an equal count afterwards shows the rules rows were
    // replaced and not added a second time.
    const int rulesRowsBefore = count("SELECT COUNT(*) AS n FROM Skill_Categories");

    BuildRulesDatabase(rulesDir(), dbPath);  // a rebuild
    EXPECT_EQ(count("SELECT COUNT(*) AS n FROM Characters WHERE Name = 'Aldo' AND Level = 2"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) AS n FROM Characters_Skill_Categories WHERE IDCharacter = 1"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) AS n FROM Characters_Skills WHERE Qualifier = 'Common'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) AS n FROM Skill_Categories"), rulesRowsBefore);

    // A failed rebuild changes nothing: rules and characters stay as they were.
    appendRows("Talents", "1 | 1 | not-a-number | Broken | Breaks the build.\n");
    // The appended row has five fields, but its third is text where a number belongs. The counts
    // below show that neither this row nor a half-finished rebuild reached the file.
    EXPECT_THROW(BuildRulesDatabase(rulesDir(), dbPath), RulesSourceError);
    EXPECT_EQ(count("SELECT COUNT(*) AS n FROM Characters"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) AS n FROM Skill_Categories"), rulesRowsBefore);
    EXPECT_EQ(count("SELECT COUNT(*) AS n FROM Talents WHERE Name = 'Broken'"), 0);
}

TEST_F(RulesBuilderTest, MalformedRowNamesFileAndLine) {
    struct Case {
        std::string table;
        std::string row;
        std::string problem;
    };
    // The first two rows miss the five fields from either side, with three and six. The others
    // have the right number and fail on one value; the package row also has an empty fifth field,
    // yet the error must name the sixth, Vocation.
    const Case cases[] = {
        {"Professions", "1 | Warden | 3", "expected 5 fields"},
        {"Professions", "1 | Warden | 3 | 0 | 1 | 9", "expected 5 fields"},
        {"Professions", "1 | Warden | many | 0 | 1", "column Prime_Stats: \"many\" is not a whole number"},
        {"Talents", "1 | 1.5 | 5 | Keen | Smells well.", "column LowerBound: \"1.5\" is not a whole number"},
        {"Skills", "1 | 1 | Climbing | Maybe | No", "column Multiple: \"Maybe\" is neither Yes nor No"},
        {"Training_Packages", "1 | Scout | 2 | 10 | | Sure", "column Vocation: \"Sure\" is neither Yes nor No"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table + ": " + c.row);
        // Writes all files anew for each case; otherwise the bad row of the case before would
        // still be there and be reported instead.
        writeHeaderOnlyTables();
        appendRows(c.table, "# a comment line\n\n" + c.row + "\n");
        try {
            BuildRulesDatabase(rulesDir(), dbPath);
            ADD_FAILURE() << "the build went through";
        } catch (const RulesSourceError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(c.table + ".txt:5:"), std::string::npos) << message;  // header is line 2
            EXPECT_NE(message.find(c.problem), std::string::npos) << message;
        }
    }
}

TEST_F(RulesBuilderTest, MissingTableFileIsNamed) {
    writeHeaderOnlyTables();
    // The set is complete but for this one file, so no other can be the cause of the error.
    fs::remove(tableFile("Flaws"));
    try {
        BuildRulesDatabase(rulesDir(), dbPath);
        ADD_FAILURE() << "the build went through";
    } catch (const RulesSourceError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("Flaws.txt"), std::string::npos) << message;
        EXPECT_NE(message.find("missing"), std::string::npos) << message;
    }
}

// The start-up check asks for exactly the tables the schema creates, but for the character tables
// a later version added: the program adds those to an older file itself.
TEST(RulesSchema, StartupCheckKnowsEveryTable) {
    std::vector<std::string> tables = TablesInSchema(ReadAll(fs::path(VARNHOLT_RULES_DIR) / "schema_rules.sql"));
    // Adding a rules table means raising this number as well as extending RequiredTables.
    EXPECT_EQ(tables.size(), 21u);
    std::set<std::string> added;
    const model::Character none;
    model::VisitStoredLists(none, [&](const auto& table, const auto&) {
        if (table.fileVersion > 1) added.insert(table.name);
    });
    for (const std::string& table : TablesInSchema(ReadAll(fs::path(VARNHOLT_RULES_DIR) / "schema_characters.sql")))
        if (!added.count(table)) tables.push_back(table);
    // The comparison is by order too: the rules tables as their schema creates them, then the
    // character tables.
    EXPECT_EQ(tables, db::RequiredTables());
}

}  // namespace
}  // namespace varnholt::tools
