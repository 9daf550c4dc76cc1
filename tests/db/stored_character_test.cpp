// The one definition of the stored character against the tables and the store: the schema holds
// exactly the defined columns, and every defined column is written by a save and read by a load.
#include "model/stored_character.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>

#include "db/character_store.h"
#include "db/character_tables_upgrade.h"
#include "db/database.h"
#include "model/category_rules.h"
#include "support/schema_fixture.h"
#include "support/store_fixture.h"
#include "support/test_database.h"

namespace varnholt::db {
namespace {

using model::StoredType;
using model::StoredValue;

// Gives each test a fresh database file and points the store's connections at it. The path is
// state outside the fixture, so it is saved in SetUp and put back in TearDown.
class StoredCharacterTest : public ::testing::Test {
protected:
    void SetUp() override {
        path_ = testing::TempDatabasePath("stored");
        testing::CreateStoreDatabase(path_);
        // A second race and profession, for changed keys.
        Database(path_).execScript(
            "CREATE TEMP TABLE r AS SELECT * FROM Races; UPDATE r SET IDRace = 2; INSERT INTO Races SELECT * FROM r;"
            "CREATE TEMP TABLE p AS SELECT * FROM Professions; UPDATE p SET IDProfession = 2;"
            "INSERT INTO Professions SELECT * FROM p");
        // Read before the path is replaced, since TearDown needs the value that was set before
        // this test.
        previousPath_ = testing::DatabasePath();
        testing::SetDatabasePath(path_);
    }
    void TearDown() override {
        testing::SetDatabasePath(previousPath_);
        std::remove(path_.c_str());
    }

    std::set<std::string> SchemaColumns(const std::string& table) {
        Database database(path_);
        Statement columns(database, "SELECT name FROM pragma_table_info(?)");
        columns.bind(1, table);
        std::set<std::string> names;
        while (columns.next()) names.insert(columns.getText("name"));
        return names;
    }

    std::string path_;
    std::string previousPath_;
};

// Adds the defined column names to more, which arrives holding the columns the definition leaves
// out. A set would silently swallow a repeated name, so the result of each insert is checked: a
// column defined twice, or one also listed in more, fails the test.
template <typename Record>
std::set<std::string> DefinedColumns(const model::StoredTable<Record>& table, std::set<std::string> more) {
    for (const auto& column : table.columns) EXPECT_TRUE(more.insert(column.name).second) << column.name << " twice";
    return more;
}

TEST_F(StoredCharacterTest, TheSchemaHoldsExactlyTheDefinedColumns) {
    const std::set<std::string> bookkeeping(std::begin(model::kCharacterBookkeepingColumns),
                                            std::end(model::kCharacterBookkeepingColumns));
    // Equality of the sets works both ways: it catches a defined column the schema lacks and a
    // schema column nobody defined.
    EXPECT_EQ(SchemaColumns("Characters"), DefinedColumns(model::CharacterTable(), bookkeeping));
    const model::Character none;
    // Only the table definitions matter here and the records are ignored, so a blank character
    // will do.
    model::VisitStoredLists(none, [&](const auto& table, const auto&) {
        EXPECT_EQ(SchemaColumns(table.name), DefinedColumns(table, {"IDCharacter"})) << table.name;
    });
}

// Another value of the same column, inside its range.
StoredValue Changed(StoredType type, const StoredValue& value, int64_t high) {
    switch (type) {
        case StoredType::StatCode:
            // Code 1 becomes 2 and any other code becomes 1, so the result differs without
            // consulting high.
            return int64_t{model::StoredWhole(value) == 1 ? 2 : 1};
        case StoredType::Text:
        case StoredType::OptionalText:
            // Appending changes even an empty text, which becomes "x".
            return model::StoredText(value) + "x";
        case StoredType::ProgressionText:
        case StoredType::RaceProgressionText: {
            model::Progression values = std::get<model::Progression>(value);
            values[0] += 1;
            return values;
        }
        case StoredType::RankCostText: {
            model::RankCostParts parts = std::get<model::RankCostParts>(value);
            parts[0] = static_cast<int16_t>(parts[0] + 1);
            return parts;
        }
        default: {
            // Steps up while there is room and down at the upper limit: with high 1, 0 becomes 1
            // and 1 becomes 0. A race or profession key of 1 becomes 2, the row SetUp added.
            const int64_t whole = model::StoredWhole(value);
            return whole < high ? whole + 1 : whole - 1;
        }
    }
}

// Each column in turn: one value changed, saved, loaded. A column the save does not write, or the
// load does not read, comes back with its old value.
TEST_F(StoredCharacterTest, EveryDefinedColumnIsWrittenAndReadBack) {
    const model::Character original = testing::SavedAsNew(testing::FullCharacter("Aldo", 1));
    // Applies one change to a copy of the original, saves and reloads it, then saves the original
    // again.
    const auto roundTrip = [&](const char* column, auto change) {
        SCOPED_TRACE(column);
        model::Character changed = testing::AsLoaded(original, original.IDCharacter);
        change(changed);
        // The changed column may feed derived category fields, so they are recomputed before the
        // save and the comparison.
        for (model::SkillCategory& category : changed.Categories) model::DeriveCategoryFields(changed, category);
        SaveCharacter(*testing::Connect(), changed);
        model::Character loaded;
        LoadCharacter(*testing::Connect(), loaded, original.IDCharacter);
        // The first check fails when the change was lost; the second also fails when the value
        // came back wrong or another column changed with it.
        EXPECT_NE(testing::DescribeStored(loaded), testing::DescribeStored(original));
        EXPECT_EQ(testing::DescribeStored(loaded), testing::DescribeStored(changed));
        // Without this restoring save, the file would still hold this column's change when the
        // next round trip starts.
        model::Character back = testing::AsLoaded(original, original.IDCharacter);
        SaveCharacter(*testing::Connect(), back);
    };
    for (const auto& column : model::CharacterTable().columns)
        roundTrip(column.name,
                  [&](model::Character& c) { column.set(c, Changed(column.type, column.get(c), column.high)); });
    // In each list its last entry (a restricted skill among the skills), so a changed key keeps
    // the loaded order.
    model::Character shape = original;
    // The visit of shape supplies only the tables and record types; the changes are made to the
    // character roundTrip passes in.
    model::VisitStoredLists(shape, [&](const auto& table, auto& records) {
        using Record = typename std::decay_t<decltype(records)>::value_type;
        // An empty list would leave its columns untested and make back() below invalid. The
        // assertion leaves only this lambda call, so the remaining lists are still visited.
        ASSERT_FALSE(records.empty()) << table.name;
        for (const auto& column : table.columns)
            roundTrip(column.name, [&](model::Character& c) {
                // Finds the same list inside c. The type test keeps the pointer assignment
                // compilable for lists of other records, and the name tells apart lists that share
                // a record type.
                std::vector<Record>* list = nullptr;
                model::VisitStoredLists(c, [&](const auto& other, auto& entries) {
                    if constexpr (std::is_same_v<std::decay_t<decltype(entries)>, std::vector<Record>>)
                        if (std::string_view(other.name) == table.name) list = &entries;
                });
                Record* entry = &list->back();
                // The loop runs on after a match, so the last restricted skill is taken; with
                // none, the last entry stays chosen.
                if constexpr (std::is_same_v<Record, model::Skill>)
                    for (model::Skill& skill : *list)
                        if (skill.SkillType == model::kRestricted) entry = &skill;
                column.set(*entry, Changed(column.type, column.get(*entry), column.high));
            });
    });
}

// A file lacking a defined column (of an older version, say) gets it, its rows the column's default.
TEST_F(StoredCharacterTest, TheUpgradeAddsADefinedColumnAFileLacks) {
    const model::Character aldo = testing::SavedAsNew(testing::FullCharacter("Aldo", 1));
    // The temporary connection closes at the end of this statement, before the upgrade opens the
    // file.
    Database(path_).execScript("ALTER TABLE Characters_Skill_Categories DROP COLUMN SkillClass");
    PrepareCharacterTables(path_);
    EXPECT_TRUE(SchemaColumns("Characters_Skill_Categories").count("SkillClass"));
    model::Character loaded;
    LoadCharacter(*testing::Connect(), loaded, aldo.IDCharacter);
    model::Character expected = aldo;
    // The dropped values are gone for good, so the default 0 is expected in every category, with
    // all else as saved.
    for (model::SkillCategory& category : expected.Categories) category.SkillClass = 0;
    EXPECT_EQ(testing::DescribeStored(loaded), testing::DescribeStored(expected));
}

}  // namespace
}  // namespace varnholt::db
