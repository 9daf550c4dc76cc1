/*
 * Prepares a database file and large characters for tests of the character store, and turns stored
 * state into text. The database comes first, since FullCharacter refers to the race and profession
 * rows inserted there. SavedAsNew yields a character carrying its key and revision; later content
 * for the same character takes these over through Rebased, or through AsLoaded when only the id is
 * at hand. DumpCharacterTables reads the rows on disk and DescribeStored a character in memory, so
 * both can be compared as plain strings.
 */
#include "support/store_fixture.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <sstream>

#include "db/character_store.h"
#include "db/database.h"
#include "model/skill_rules.h"
#include "support/schema_fixture.h"

namespace varnholt::testing {

void CreateStoreDatabase(const std::string& path) {
    std::remove(path.c_str());
    // SQLite would take a journal left beside the old file as belonging to the new one and try to
    // roll it back. A missing file is fine here, as the result of remove is ignored.
    std::remove((path + "-journal").c_str());
    db::Database database(path, db::OpenMode::Create);
    CreateRulesTables(database);
    CreateCharacterTables(database);
    database.execScript(
        "INSERT INTO Races VALUES (1, 'Hillfolk', 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 4, "
        "'-5:3:1.5:1:0', '0:6:5:4:3', '0:5:4:3:2', '0:4:3:2:1', '0:7:6:5:4', 8, 12, 'x1.5');"
        "INSERT INTO Professions VALUES (1, 'Seer', 72, 8, 3)");
}

model::Character FullCharacter(const std::string& name, int version) {
    const auto v = static_cast<int16_t>(version);
    model::Character c;
    c.Name = name;
    c.Race.IDRace = 1;
    c.Profession.IDProfession = 1;
    c.Profession.Realm = 8;
    c.Level = static_cast<int16_t>(1 + v);
    c.ExtraBaseLists = {v, static_cast<int16_t>(v + 1), -1, -1};
    for (size_t i = 0; i < c.TempStats.size(); ++i) {
        c.TempStats[i] = static_cast<int16_t>(50 + v + static_cast<int>(i));
        c.PotStats[i] = static_cast<int16_t>(70 + v + static_cast<int>(i));
    }
    // Odd versions get the reversed order and even ones the plain order, so two consecutive
    // versions differ here too.
    c.WeaponOrder = version % 2 ? "7654321" : "1234567";
    c.Appearance = static_cast<uint8_t>(40 + v);
    for (int32_t id = 1; id <= 60; ++id) {
        model::SkillCategory& k = c.Categories.emplace_back();
        k.IDSkillCat = id;
        k.Group = "Group " + std::to_string(id);
        k.Category = "-";
        k.AppStat1 = 1;
        k.ProgCategory = {-15, 2, 1, 0.5f, 0};
        k.ProgSkill = {-15, 3, 2, 1, 0.5f};
        k.RankCost = {static_cast<int16_t>(2 + v), 4, 0};
        k.RanksCurrent = static_cast<int16_t>(id % 7 + v);
    }
    for (int32_t id = 1; id <= 240; ++id) {
        model::Skill& s = c.Skills.emplace_back();
        s.IDSkill = id;
        // Wraps round to stay within the 60 categories above: skill 59 goes to category 60, skill
        // 60 to category 1. Each category ends up with four skills.
        s.IDSkillCat = 1 + id % 60;
        s.Name = "Skill number " + std::to_string(id) + " of the long list";
        s.Qualifier = model::kNotMultiple;
        s.ProgSkill = {-15, 3, 2, 1, 0.5f};
        s.SkillType = model::kNoSkillType;
        s.BonusItem = v;
        s.RankCost = {1, static_cast<int16_t>(3 + v), 0};
        s.RanksCurrent = static_cast<int16_t>(id % 5 + v);
    }
    return c;
}

model::Character SavedAsNew(model::Character c) {
    db::SaveNewCharacter(c);
    return c;
}

model::Character AsLoaded(model::Character content, int32_t idCharacter) {
    model::Character stored;
    // Loaded just for its key and current revision; the other loaded fields are dropped in favour
    // of content.
    db::LoadCharacter(stored, idCharacter);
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
    // SQL promises no row order without ORDER BY, so sorting by key is what lets two dumps of
    // equal tables compare equal.
    return DumpRows(database, "SELECT * FROM Characters ORDER BY IDCharacter") +
           DumpRows(database, "SELECT * FROM Characters_Skill_Categories ORDER BY IDCharacter, IDSkillCat") +
           DumpRows(database, "SELECT * FROM Characters_Skills ORDER BY IDCharacter, IDSkill, Qualifier");
}

// Leaves out IDCharacter and Revision, so a character matches its rebased copy. Appearance is cast
// because a uint8_t would be streamed as a character: 41 would print as a closing parenthesis.
std::string DescribeStored(const model::Character& c) {
    std::ostringstream out;
    out << c.Name << ' ' << c.Race.IDRace << ' ' << c.Profession.IDProfession << ' ' << c.Profession.Realm << ' '
        << c.Level << ' ' << c.Evil << ' ' << c.WeaponOrder << ' ' << int(c.Appearance);
    for (int16_t x : c.ExtraBaseLists) out << ' ' << x;
    for (int16_t x : c.TempStats) out << ' ' << x;
    for (int16_t x : c.PotStats) out << ' ' << x;
    out << '\n';
    for (const model::SkillCategory& k : c.Categories) {
        out << k.IDSkillCat << ' ' << k.Group << ' ' << k.Category << ' ' << k.RanksCurrent << ' ' << k.RankCost[0]
            << '/' << k.RankCost[1] << '/' << k.RankCost[2];
        for (float x : k.ProgCategory) out << ' ' << x;
        out << '\n';
    }
    for (const model::Skill& s : c.Skills) {
        out << s.IDSkill << ' ' << s.IDSkillCat << ' ' << s.Name << " [" << s.Qualifier << "] " << s.RanksCurrent << ' '
            << s.BonusItem << ' ' << s.RankCost[0] << '/' << s.RankCost[1] << '/' << s.RankCost[2] << '\n';
    }
    return out.str();
}

std::string TempDatabasePath(const std::string& stem) {
    // Counts calls within this process, while the process id keeps parallel processes apart. No
    // file is created here.
    static int serial = 0;
    return (std::filesystem::temp_directory_path() /
            ("varnholt_" + stem + "_" + std::to_string(::getpid()) + "_" + std::to_string(++serial) + ".db"))
        .string();
}

}  // namespace varnholt::testing
