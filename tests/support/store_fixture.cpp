/*
 * Makes the database files, characters and text dumps with which a test compares stored states
 * around a save. SavedAsNew and AsLoaded connect to the shared database path, so a caller points
 * that path at the file from CreateStoreDatabase before using them; the functions that create,
 * dump or mark a file take its path instead. A second FullCharacter goes through AsLoaded or
 * Rebased to carry the key and revision of the row it is to replace. DescribeStored and
 * DescribeGains show a character in memory, DumpCharacterTables the file.
 */
#include "support/store_fixture.h"
#include "support/test_database.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <sstream>

#include "db/character_store.h"
#include "db/character_tables_upgrade.h"
#include "db/database.h"
#include "model/category_rules.h"
#include "model/skill_rules.h"
#include "model/stored_character.h"
#include "support/schema_fixture.h"

namespace varnholt::testing {

void CreateStoreDatabase(const std::string& path) {
    std::remove(path.c_str());
    // SQLite would take a rollback journal left under this name for one of the new file's and try
    // to play it back, so it is removed too.
    std::remove((path + "-journal").c_str());
    db::Database database(path, db::OpenMode::Create);
    CreateRulesTables(database);
    CreateCharacterTables(database);
    database.execScript(
        "INSERT INTO Races VALUES (1, 'Hillfolk', 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 4, "
        "'-5:3:1.5:1:0', '0:6:5:4:3', '0:5:4:3:2', '0:4:3:2:1', '0:7:6:5:4', 8, 12, 'x1.5');"
        "INSERT INTO Professions VALUES (1, 'Seer', 72, 8, 3)");
}

// Race 1 and profession 1 are the rows CreateStoreDatabase inserts, and realm 8 repeats the fourth
// value of that profession row. Nearly all other values are worked out from version and the loop
// index, so a mismatch can be traced to its record.
model::Character FullCharacter(const std::string& name, int version) {
    const auto v = static_cast<int16_t>(version);
    const auto f = static_cast<float>(version);
    model::Character c;
    c.Name = name;
    c.Race.IDRace = 1;
    c.Profession.IDProfession = 1;
    c.Profession.Realm = 8;
    c.Level = static_cast<int16_t>(1 + v);
    // Values chosen by parity differ between versions 1 and 2 but agree between 1 and 3, so
    // compare neighbouring versions.
    c.Evil = version % 2 != 0;
    c.ExtraBaseLists = {v, static_cast<int16_t>(v + 1), -1, -1};
    for (size_t i = 0; i < c.TempStats.size(); ++i) {
        c.TempStats[i] = static_cast<int16_t>(50 + v + static_cast<int>(i));
        c.PotStats[i] = static_cast<int16_t>(70 + v + static_cast<int>(i));
    }
    c.WeaponOrder = version % 2 ? "7654321" : "1234567";
    c.Appearance = static_cast<uint8_t>(40 + v);
    for (int32_t id = 1; id <= 60; ++id) {
        // The reference holds only until the next emplace_back, so it is not kept beyond its own
        // pass.
        model::SkillCategory& k = c.Categories.emplace_back();
        k.IDSkillCat = id;
        k.Group = "Group " + std::to_string(id);
        k.Category = version % 2 ? "-" : "Kind " + std::to_string(v);
        // One bit out of ten, by the last digit of the id: category 12 gives 1 << 2 = 4, and in
        // version 1 its second stat is 1 << 3 = 8.
        k.AppStat1 = static_cast<int16_t>(1 << (id % 10));
        k.AppStat2 = static_cast<int16_t>(1 << ((id + v) % 10));
        k.AppStat3 = version % 2 ? 0 : 4;
        k.ProgCategory = {-15, 2, 1, 0.5f, f};
        k.ProgSkill = {-15, 3, 2, 1 + f, 0.5f};
        k.SkillClass = static_cast<uint8_t>(id % 3 + v);
        k.BonusProf = v;
        k.BonusSpec = static_cast<int16_t>(2 * v);
        k.BonusRace = static_cast<int16_t>(-v);
        k.RankCost = {static_cast<int16_t>(2 + v), 4, 0};
        k.RanksCurrent = static_cast<int16_t>(id % 7 + v);
        // Has to follow the assignments above and the character's stats and realm, as it derives
        // further fields from them.
        model::DeriveCategoryFields(c, k);  // realm-stat categories take the realm's stats
    }
    for (int32_t id = 1; id <= 240; ++id) {
        model::Skill& s = c.Skills.emplace_back();
        s.IDSkill = id;
        // Spreads the skills evenly over categories 1 to 60, four in each: skill 59 goes to
        // category 60, skill 60 to category 1.
        s.IDSkillCat = 1 + id % 60;
        s.Name = "Skill number " + std::to_string(id) + " of the long list";
        // Mixes forms of the qualifier within one save: skill 10 gives 10 % 9 = 1 and becomes a
        // named variant, skill 11 takes kNotMultiple.
        s.Qualifier = id % 9 == 0 ? "" : id % 9 == 1 ? "Variant " + std::to_string(v) : model::kNotMultiple;
        s.ProgSkill = {-15, 3, 2 + f, 1, 0.5f};
        s.SkillType = static_cast<uint8_t>((id + v) % 4);
        s.BonusItem = v;
        s.BonusSpec = static_cast<int16_t>(3 * v);
        s.BonusProf = static_cast<int16_t>(id % 5 - v);
        s.BonusRace = static_cast<int16_t>(v + 1);
        s.RankCost = {1, static_cast<int16_t>(3 + v), 0};
        s.RanksCurrent = static_cast<int16_t>(id % 5 + v);
        // Only restricted skills get a half rank, and of those only the ones whose id plus version
        // divides by 3.
        s.HalfRank = s.SkillType == model::kRestricted && (id + v) % 3 == 0;
    }
    c.Notes = "Notes of version " + std::to_string(v) + "\nwith a second line";
    c.Traits = {{.Flaw = false, .Name = "Talent " + std::to_string(v), .Degree = "Minor", .Effect = "+10 to Skill 3."},
                {.Flaw = true, .Name = "Flaw " + std::to_string(v), .Degree = "Lesser", .Effect = "Limps."}};
    // One entry has an empty source and one names a package, so both cases pass through the store;
    // the items below do the same.
    c.Money = {{.Amount = 10 + v, .Unit = "gp", .Source = {}},
               {.Amount = 100 * v, .Unit = "coins", .Source = {"Package " + std::to_string(v), v}}};
    c.Items = {{.Description = "Item " + std::to_string(v), .Source = {}},
               {.Description = "Mule", .Source = {"Package " + std::to_string(v), static_cast<int16_t>(v + 1)}}};
    return c;
}

// c is a copy, so the caller's own character keeps the key and revision it had before the save.
model::Character SavedAsNew(model::Character c) {
    db::SaveNewCharacter(*testing::Connect(), c);
    return c;
}

// Of the loaded character only the key and revision are used; all other fields come from content.
model::Character AsLoaded(model::Character content, int32_t idCharacter) {
    model::Character stored;
    db::LoadCharacter(*testing::Connect(), stored, idCharacter);
    return Rebased(std::move(content), stored);
}

model::Character Rebased(model::Character content, const model::Character& row) {
    content.IDCharacter = row.IDCharacter;
    content.Revision = row.Revision;
    return content;
}

std::string DumpCharacterTables(const std::string& path) {
    // Read-write, so a journal left by an interrupted save is rolled back first, as the program's
    // own next opening does.
    db::Database database(path);
    // The ORDER BY clauses make the text independent of the order in which SQLite happens to
    // return rows.
    std::string dump =
        DumpRows(database, "SELECT * FROM Characters ORDER BY IDCharacter") +
        DumpRows(database, "SELECT * FROM Characters_Skill_Categories ORDER BY IDCharacter, IDSkillCat") +
        DumpRows(database, "SELECT * FROM Characters_Skills ORDER BY IDCharacter, IDSkill, Qualifier");
    // The tables a later version added, where the file has them already.
    const model::Character none;
    // The visit serves only to list the table descriptions, so an empty character will do. Without
    // the tableExists test, an older file would put an error text into the dump.
    model::VisitStoredLists(none, [&](const auto& table, const auto&) {
        if (table.fileVersion > 1 && database.tableExists(table.name))
            dump += DumpRows(database, std::string("SELECT * FROM ") + table.name + " ORDER BY IDCharacter, rowid");
    });
    return dump;
}

namespace {

template <typename Record>
void DescribeColumns(std::ostringstream& out, const model::StoredTable<Record>& table, const Record& record) {
    for (const auto& column : table.columns)
        out << column.name << '=' << model::StoredValueText(column.get(record)) << ' ';
    out << '\n';
}

}  // namespace

std::string DescribeGains(const model::Character& c) {
    std::ostringstream out;
    out << "Notes=" << c.Notes << '\n';
    model::VisitStoredLists(c, [&](const auto& table, const auto& records) {
        // Leaves out this table only; the visit goes on with the next one.
        if (table.fileVersion < 2) return;
        out << table.name << '\n';
        for (const auto& record : records) DescribeColumns(out, table, record);
    });
    return out.str();
}

std::string DescribeStored(const model::Character& c) {
    std::ostringstream out;
    DescribeColumns(out, model::CharacterTable(), c);
    model::VisitStoredLists(c, [&](const auto& table, const auto& records) {
        // The name is written even when the list is empty, so the records that follow can be told
        // apart by table.
        out << table.name << '\n';
        for (const auto& record : records) DescribeColumns(out, table, record);
    });
    return out.str();
}

std::string TempDatabasePath(const std::string& stem) {
    // The process id separates test programs running side by side, the counter separates calls
    // within one: stem "a" in process 42 ends in "a_42_1.db", then "a_42_2.db". The file itself is
    // not created here.
    static int serial = 0;
    return (std::filesystem::temp_directory_path() /
            ("varnholt_" + stem + "_" + std::to_string(::getpid()) + "_" + std::to_string(++serial) + ".db"))
        .string();
}

void MarkWrittenByNewerVersion(const std::string& path) {
    // Counting from the constant keeps the mark one version ahead when the constant is raised. The
    // DELETE leaves exactly one version row, whether or not the table was there before.
    db::Database(path).execScript(
        "CREATE TABLE IF NOT EXISTS Characters_Version (Version INTEGER NOT NULL, Program TEXT NOT NULL);"
        "DELETE FROM Characters_Version; INSERT INTO Characters_Version VALUES (" +
        std::to_string(db::kCharacterTablesVersion + 1) + ", '9.4')");
}

}  // namespace varnholt::testing
