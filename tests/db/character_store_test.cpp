#include "db/character_store.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <sstream>
#include <string>

#include "db/database.h"
#include "model/category_rules.h"
#include "model/name_rules.h"
#include "model/progression.h"
#include "support/schema_fixture.h"
#include "support/skill_records.h"
#include "support/store_fixture.h"
#include "support/test_database.h"

namespace varnholt::db {
namespace {

using model::Character;
using model::Skill;
using model::SkillCategory;
using varnholt::testing::CreateCharacterTables;
using varnholt::testing::CreateRulesTables;
using varnholt::testing::kSkillProgression;
using varnholt::testing::SavedAsNew;

// Every row of a table as text, in rowid order: the exact stored state.
std::string DumpTable(Database& database, const std::string& table) {
    return varnholt::testing::DumpRows(database, "SELECT * FROM " + table + " ORDER BY rowid");
}

// Every field of a character that loading sets or must leave alone, as text for readable diffs.
std::string Describe(const Character& c) {
    std::ostringstream out;
    const auto prog = [&out](const model::Progression& p) {
        for (float v : p) out << v << ':';
    };
    out << c.Name << " race " << c.Race.IDRace << ' ' << c.Race.Name << ' ' << c.Race.Skill_Body_Dev << ' '
        << c.Race.Recovery_Multiplier << ' ' << c.Race.Soul_Departure << " prof " << c.Profession.IDProfession << ' '
        << c.Profession.Name << ' ' << c.Profession.Realm << ' ' << c.Profession.Spell_User_Type << ' '
        << c.Profession.Prime_Stats << " level " << c.Level << " evil " << c.Evil << " app " << int(c.Appearance)
        << " weapons " << c.WeaponOrder << " lists";
    for (int16_t v : c.ExtraBaseLists) out << ' ' << v;
    out << " temp";
    for (int16_t v : c.TempStats) out << ' ' << v;
    out << " pot";
    for (int16_t v : c.PotStats) out << ' ' << v;
    out << " package " << c.ChosenPackage << '\n';
    for (const SkillCategory& k : c.Categories) {
        out << "cat " << k.IDSkillCat << ' ' << k.Group << '/' << k.Category << " stats " << k.AppStat1 << ','
            << k.AppStat2 << ',' << k.AppStat3 << " prog ";
        prog(k.ProgCategory);
        out << " skillprog ";
        prog(k.ProgSkill);
        out << " class " << int(k.SkillClass) << " bonus " << k.BonusProf << ',' << k.BonusStat << ',' << k.BonusRank
            << ',' << k.BonusSpec << ',' << k.BonusRace << " cost " << k.RankCost[0] << '/' << k.RankCost[1] << '/'
            << k.RankCost[2] << " ranks " << k.RanksCurrent << '+' << k.RanksNew << '\n';
    }
    for (const Skill& s : c.Skills) {
        out << "skill " << s.IDSkill << " cat " << s.IDSkillCat << ' ' << s.Name << " [" << s.Qualifier << "] prog ";
        prog(s.ProgSkill);
        out << " type " << int(s.SkillType) << " bonus " << s.BonusRank << ',' << s.BonusItem << ',' << s.BonusSpec
            << ',' << s.BonusProf << ',' << s.BonusRace << " cost " << s.RankCost[0] << '/' << s.RankCost[1] << '/'
            << s.RankCost[2] << " ranks " << s.RanksCurrent << '+' << s.RanksNew << " half " << s.HalfRank << '\n';
    }
    return out.str();
}

// Every stored field of a category and of a skill set away from its default, so that a column the
// store leaves out shows in a round trip; the records below copy them and give their own names.
const SkillCategory kStoredCategory{.AppStat1 = 1,
                                    .AppStat2 = 4,
                                    .ProgCategory = {0, 2, 1, 0.5f, 0},
                                    .ProgSkill = kSkillProgression,
                                    .SkillClass = 3,
                                    .BonusProf = 5,
                                    .BonusSpec = 2,
                                    .BonusRace = -1,
                                    .RankCost = {4, 4, 4},
                                    .RanksNew = 1};
const Skill kStoredSkill{.ProgSkill = kSkillProgression,
                         .BonusItem = 1,
                         .BonusSpec = 2,
                         .BonusProf = 3,
                         .BonusRace = 4,
                         .RankCost = {2, 5, 0},
                         .RanksCurrent = 3};

// An Arcane (realm 8) character with a fractional progression, a rank cost of one part,
// a template with a variant and restricted skills in all four half-rank cases.
Character MakeCharacter(const std::string& name) {
    Character c;
    c.Name = name;
    c.Race.IDRace = 1;
    c.Profession.IDProfession = 1;
    c.Profession.Realm = 8;
    c.Level = 3;
    c.Evil = true;
    c.ExtraBaseLists = {11, 12, -1, -1};
    c.TempStats = {90, 85, 70, 65, 60, 95, 100, 55, 50, 45};
    c.PotStats = {95, 90, 80, 75, 70, 98, 100, 60, 66, 77};
    c.WeaponOrder = "3124567";
    c.Appearance = 77;
    const struct {
        int32_t id;
        const char* group;
        const char* category;
        int16_t ranks;
    } categories[] = {
        {5, "Lore", "General", 12}, {12, "Body Development", "-", 2}, {28, "Power Point Development", "-", 0}};
    for (const auto& [id, group, category, ranks] : categories) {
        SkillCategory stored = kStoredCategory;
        stored.IDSkillCat = id;
        stored.Group = group;
        stored.Category = category;
        stored.RanksCurrent = ranks;
        c.Categories.push_back(stored);
    }
    c.Categories[0].ProgCategory = {-15, 3, 2, 1, 0.5f};
    c.Categories[0].RankCost = {6, 0, 0};
    c.Categories[2].AppStat1 = 64;  // the order the table is built in: In, Pr, Em
    c.Categories[2].AppStat2 = 128;
    c.Categories[2].AppStat3 = 32;

    // Lore: a plain skill, a template and its variant; Body Development: restricted skills in
    // the four half-rank cases, and an occupational one whose half-rank flag is not written.
    struct SkillCase {
        int32_t id;
        int32_t category;
        const char* name;
        const char* qualifier;
        uint8_t type = model::kNoSkillType;
        bool halfRank = false;
        int16_t ranksNew = 0;
    };
    const SkillCase skills[] = {
        {10, 5, "Herb Lore", model::kNotMultiple},
        {68, 5, "Language", ""},
        {68, 5, "Language", "Old Tongue"},
        {100, 12, "Restricted", model::kNotMultiple, model::kRestricted, false, 1},
        {101, 12, "Restricted", model::kNotMultiple, model::kRestricted, true, 1},
        {102, 12, "Restricted", model::kNotMultiple, model::kRestricted, false, 2},
        {103, 12, "Restricted", model::kNotMultiple, model::kRestricted, true, 2},
        {104, 12, "Restricted", model::kNotMultiple, model::kRestricted, true, 3},
        {105, 12, "Occupational", model::kNotMultiple, model::kOccupational, true, 1},
    };
    for (const SkillCase& k : skills) {
        Skill stored = kStoredSkill;
        stored.IDSkill = k.id;
        stored.IDSkillCat = k.category;
        stored.Name = k.name;
        stored.Qualifier = k.qualifier;
        stored.SkillType = k.type;
        stored.HalfRank = k.halfRank;
        stored.RanksNew = k.ranksNew;
        c.Skills.push_back(stored);
    }
    return c;
}

// A temporary database holding the rules and character tables, a race and two professions.
class CharacterStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        path_ = ::testing::TempDir() + "store_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".db";
        std::remove(path_.c_str());
        previousPath_ = testing::DatabasePath();
        Database database(path_, OpenMode::Create);
        CreateRulesTables(database);
        CreateCharacterTables(database);
        database.execScript(
            "INSERT INTO Races VALUES (1, 'Hillfolk', 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 4, "
            "'-5:3:1.5:1:0', '0:6:5:4:3', '0:5:4:3:2', '0:4:3:2:1', '0:7:6:5:4', 8, 12, 'x1.5')");
        database.execScript(
            "INSERT INTO Professions VALUES (1, 'Seer', 72, 8, 3);"
            "INSERT INTO Professions VALUES (2, 'Warden', 3, 6, 2)");
        testing::SetDatabasePath(path_);
    }
    void TearDown() override {
        testing::SetDatabasePath(previousPath_);
        std::remove(path_.c_str());
    }

    std::string DumpAll() {
        Database database(path_);
        return DumpTable(database, "Characters") + DumpTable(database, "Characters_Skill_Categories") +
               DumpTable(database, "Characters_Skills");
    }
    void Exec(const std::string& sql) {
        Database database(path_);
        database.execScript(sql);
    }
    int32_t IdOf(const std::string& name) {
        Database database(path_);
        Statement find(database, "SELECT IDCharacter FROM Characters WHERE Name = ?", "Characters");
        find.bind(1, name);
        return find.next() ? find.getInt32("IDCharacter") : -1;
    }
    int64_t StoredRevisionOf(int32_t id) {
        Database database(path_);
        Statement find(database, "SELECT Revision FROM Characters WHERE IDCharacter = ?", "Characters");
        find.bind(1, id);
        return find.next() ? find.getInt64("Revision") : -1;
    }
    // Gives row id a name by SQL, as another program could have stored it.
    void StoreRowNamed(int32_t id, const std::string& name) {
        Database database(path_);
        Statement rename(database, "UPDATE Characters SET Name = ?, NameKey = ? WHERE IDCharacter = ?");
        rename.bind(1, name).bind(2, model::NameKey(name)).bind(3, id).run();
    }
    std::string Query(const std::string& sql) {
        Database database(path_);
        Statement query(database, sql);
        std::string result;
        while (query.next()) result += query.getText("v") + ";";
        return result;
    }

    std::string path_;
    std::string previousPath_;
};

TEST_F(CharacterStoreTest, SavedCharacterLoadsBackWithDerivedValuesRecomputed) {
    const Character saved = SavedAsNew(MakeCharacter("Aldo"));

    // The stored texts: shortest decimals, three rank-cost parts, an empty qualifier for the template.
    EXPECT_EQ(Query("SELECT ProgCategory || ' ' || RankCost AS v FROM Characters_Skill_Categories "
                    "WHERE IDSkillCat = 5"),
              "-15:3:2:1:0.5 6/0/0;");
    EXPECT_EQ(Query("SELECT ifnull(Qualifier, '<null>') AS v FROM Characters_Skills WHERE IDSkill = 68"),
              "<null>;Old Tongue;");
    EXPECT_EQ(Query("SELECT RankCost AS v FROM Characters_Skills WHERE IDSkill = 10"), "2/5/0;");

    Character loaded;
    loaded.ChosenPackage = 4;  // a working field: loading leaves it alone
    loaded.Categories.push_back({.IDSkillCat = 99, .Group = "Left", .Category = "over", .RanksCurrent = 1});
    LoadCharacter(*testing::Connect(), loaded, IdOf("Aldo"));

    // What loading must give: the saved fields, realm-8 stats in the order In, Em, Pr, the half
    // rank turned over for restricted skills with an odd RanksNew, every RanksNew 0 and the
    // bonuses recomputed.
    Character expected = saved;
    expected.Race.Name = "Hillfolk";
    expected.Race.Skill_Body_Dev = "-5:3:1.5:1:0";
    expected.Race.Soul_Departure = 12;
    expected.Race.Recovery_Multiplier = "x1.5";
    expected.Profession.Name = "Seer";
    expected.Profession.Prime_Stats = 72;
    expected.Profession.Spell_User_Type = 3;
    expected.ChosenPackage = 4;
    expected.Categories[2].AppStat1 = 64;
    expected.Categories[2].AppStat2 = 32;
    expected.Categories[2].AppStat3 = 128;
    for (SkillCategory& k : expected.Categories) {
        k.RanksNew = 0;
        k.BonusRank = model::RankBonus(k.ProgCategory, k.RanksCurrent);
        k.BonusStat = model::CategoryStatBonus(loaded, k);
    }
    const bool storedHalfRank[] = {true, false, false, true, false};
    for (size_t i = 0; i < expected.Skills.size(); ++i) {
        Skill& s = expected.Skills[i];
        if (i >= 3 && i < 8) s.HalfRank = storedHalfRank[i - 3];
        if (s.SkillType != model::kRestricted) s.HalfRank = false;
        s.RanksNew = 0;
        s.BonusRank = model::RankBonus(s.ProgSkill, s.RanksCurrent);
    }
    EXPECT_EQ(Describe(loaded), Describe(expected));
    EXPECT_EQ(loaded.Categories[0].BonusRank, 34);  // -15:3:2:1:0.5 at 12 ranks
    EXPECT_EQ(loaded.Race.StatMods[9], 10);
    EXPECT_EQ(loaded.Race.SkillPP[3], "0:7:6:5:4");
    EXPECT_EQ(loaded.Race.RR_Mod_Disease, 15);
    EXPECT_EQ(loaded.Race.Hobby_Ranks, 8);
}

// Rows written by another program: marked skill progressions come from the race, realm-stat
// categories ignore their stored stats, a zero-padded or one-part rank cost reads as three parts.
TEST_F(CharacterStoreTest, LoadTakesMarkedProgressionsAndRealmStatsFromTheRules) {
    Exec(
        "INSERT INTO Characters VALUES (7, 'Wren', 1, 2, 1, 6, -1, -1, -1, -1, 0, "
        "50,50,50,50,50,90,80,50,50,50, 60,60,60,60,60,95,85,60,60,60, '1234567', 40, '', 0, NULL);"
        "INSERT INTO Characters_Skill_Categories VALUES (7, 36, 'Spells', 'Own', 1, 2, 4, '0:0:0:0:0', "
        "'X:X:X:X:X', 0, 0, 0, 0, '8', 0);"
        "INSERT INTO Characters_Skill_Categories VALUES (7, 12, 'Body Development', '-', 1, 0, 0, '0:0:0:0:0', "
        "'X:X:X:X:X', 0, 0, 0, 0, '3/07', 2);");
    Character loaded;
    LoadCharacter(*testing::Connect(), loaded, 7);
    ASSERT_EQ(loaded.Categories.size(), 2u);
    const SkillCategory& body = loaded.Categories[0];  // ordered by IDSkillCat
    const SkillCategory& spells = loaded.Categories[1];
    EXPECT_EQ(body.IDSkillCat, 12);
    EXPECT_EQ(body.ProgSkill, model::ParseProgression("-5:3:1.5:1:0"));
    EXPECT_EQ((model::RankCostParts{3, 7, 0}), body.RankCost);
    EXPECT_EQ(body.AppStat1, 1);
    // Realm 6 (Essence and Channelling) for a two-realm profession: In, Em and the smaller values.
    EXPECT_EQ(spells.AppStat1, 64);
    EXPECT_EQ(spells.AppStat2, 32);
    EXPECT_EQ(spells.AppStat3, 0);
    EXPECT_EQ(spells.ProgSkill, model::ParseProgression("0:5:4:3:2"));
    EXPECT_EQ((model::RankCostParts{8, 0, 0}), spells.RankCost);
    EXPECT_EQ(spells.BonusStat, model::CategoryStatBonus(loaded, spells));
    EXPECT_TRUE(loaded.Skills.empty());
}

TEST_F(CharacterStoreTest, SavingALoadedCharacterKeepsItsKeyAndReplacesItsRows) {
    SavedAsNew(MakeCharacter("Bryn"));
    SavedAsNew(MakeCharacter("Aldo"));
    const int32_t id = IdOf("Aldo");
    const std::string brynBefore = Query("SELECT IDCharacter || Name AS v FROM Characters WHERE Name = 'Bryn'");

    Character c;
    LoadCharacter(*testing::Connect(), c, id);
    c.Skills.erase(c.Skills.begin());  // drop one row
    Skill seaCant = kStoredSkill;
    seaCant.IDSkill = 68;
    seaCant.IDSkillCat = 5;
    seaCant.Name = "Language";
    seaCant.Qualifier = "Sea Cant";
    c.Skills.push_back(seaCant);
    c.Categories[0].RanksCurrent = 15;
    c.Name = "ALDO";  // the same name in other letter case finds the same row
    SaveCharacter(*testing::Connect(), c);

    EXPECT_EQ(IdOf("ALDO"), id);
    EXPECT_EQ(Query("SELECT count(*) AS v FROM Characters"), "2;");
    EXPECT_EQ(Query("SELECT IDCharacter || Name AS v FROM Characters WHERE Name = 'Bryn'"), brynBefore);
    Character reloaded;
    LoadCharacter(*testing::Connect(), reloaded, id);
    // Exactly the current tables, in key order (the new variant sorts among its skill's rows).
    EXPECT_EQ(reloaded.Skills.size(), c.Skills.size());
    EXPECT_EQ(Query("SELECT count(*) AS v FROM Characters_Skills WHERE IDCharacter = " + std::to_string(id)),
              std::to_string(c.Skills.size()) + ";");
    EXPECT_EQ(Query("SELECT group_concat(k, ',') AS v FROM (SELECT IDSkill || ifnull(Qualifier, '') AS k "
                    "FROM Characters_Skills WHERE IDCharacter = " +
                    std::to_string(id) + " ORDER BY rowid)"),
              "68,68Old Tongue,100Not Multiple,101Not Multiple,102Not Multiple,103Not Multiple,"
              "104Not Multiple,105Not Multiple,68Sea Cant;");
    EXPECT_EQ(reloaded.Skills[2].Qualifier, "Sea Cant");
    EXPECT_EQ(reloaded.Categories[0].RanksCurrent, 15);
    EXPECT_EQ(reloaded.Name, "ALDO");
}

// An error in the middle of a save leaves every table exactly as before, for a character being
// saved again and for a new one, and reaches the caller as a DbError; the character in memory
// keeps its row and revision, so Save can be tried again.
TEST_F(CharacterStoreTest, FailingSaveLeavesTheSavedStateIntact) {
    const Character aldo = SavedAsNew(MakeCharacter("Aldo"));
    SavedAsNew(MakeCharacter("Bryn"));
    Exec(
        "CREATE TRIGGER fail_save BEFORE INSERT ON Characters_Skills WHEN NEW.IDSkill = 777 "
        "BEGIN SELECT RAISE(ABORT, 'injected'); END");
    const std::string before = DumpAll();

    for (Character c : {aldo, MakeCharacter("Cara")}) {
        SCOPED_TRACE(c.Name);
        const int32_t id = c.IDCharacter;
        const int64_t revision = c.Revision;
        c.Level = 9;
        c.Categories.pop_back();
        c.Skills.push_back({.IDSkill = 777, .IDSkillCat = 5, .Name = "Trap", .Qualifier = model::kNotMultiple});
        try {
            SaveCharacter(*testing::Connect(), c);
            ADD_FAILURE() << "the save succeeded";
        } catch (const DbError& error) {
            EXPECT_NE(std::string(error.what()).find("injected"), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find(c.Name), std::string::npos) << error.what();
        }
        EXPECT_EQ(DumpAll(), before);
        EXPECT_EQ(c.IDCharacter, id);
        EXPECT_EQ(c.Revision, revision);
    }
}

// Names compare by their key: blanks around them, Unicode spelling (NFC or NFD) and letter case
// do not make another name; the character's own row does not count.
TEST_F(CharacterStoreTest, NameTakenComparesNormalisedNamesAndIgnoresTheOwnRow) {
    SavedAsNew(MakeCharacter("Aldo"));
    SavedAsNew(MakeCharacter("Bryn"));
    // A row written by another program, in a spelling of its own.
    StoreRowNamed(SavedAsNew(MakeCharacter("Rene")).IDCharacter, "Ren\xC3\xA9");
    struct Case {
        const char* name;
        const char* except;  // whose row does not count; "" none
        bool taken;
    };
    const Case cases[] = {
        {"Aldo", "", true},      {"aLDO", "", true},     {"ALDO", "Bryn", true},     {"Aldo", "Aldo", false},
        {"aldo", "Aldo", false}, {"Cara", "", false},    {"Ald", "", false},         {"Bryn", "Aldo", true},
        {"Aldo ", "", true},     {"  bryn\t", "", true}, {"Rene\xCC\x81", "", true}, {"REN\xC3\x89", "", true},
        {"Rene", "", false},     {"A'; --", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " / " + c.except);
        EXPECT_EQ(NameTaken(*testing::Connect(), c.name, *c.except ? IdOf(c.except) : 0), c.taken);
    }
}

TEST_F(CharacterStoreTest, SavingANewCharacterRefusesATakenName) {
    SavedAsNew(MakeCharacter("Aldo"));
    const std::string before = DumpAll();
    for (const char* taken : {"aldo", " Aldo ", "ALDO"}) {
        Character newcomer = MakeCharacter(taken);
        newcomer.Level = 1;
        EXPECT_THROW(SaveNewCharacter(*testing::Connect(), newcomer), DbError) << taken;
        EXPECT_THROW(SaveCharacter(*testing::Connect(), newcomer), DbError) << taken;  // never saved: a new row too
        EXPECT_EQ(DumpAll(), before);
    }
    Character newcomer = MakeCharacter("  Cara \t");
    newcomer.Level = 1;
    SaveNewCharacter(*testing::Connect(), newcomer);
    EXPECT_EQ(newcomer.Name, "Cara");  // kept without the blanks around it
    EXPECT_EQ(newcomer.IDCharacter, IdOf("Cara"));
    EXPECT_EQ(newcomer.Revision, 1);
    EXPECT_EQ(Query("SELECT Name || Level || '/' || Revision || '/' || NameKey AS v FROM Characters "
                    "ORDER BY IDCharacter"),
              "Aldo3/1/aldo;Cara1/1/cara;");
}

// A name is stored composed (NFC): a decomposed spelling saved or renamed to is found by either.
TEST_F(CharacterStoreTest, NamesAreStoredTrimmed) {
    Character c = SavedAsNew(MakeCharacter("  Cora Vell\t"));
    EXPECT_EQ(c.Name, "Cora Vell");
    EXPECT_EQ(IdOf("Cora Vell"), c.IDCharacter);
    RenameCharacter(*testing::Connect(), c, " Zora\xC2\xA0");
    EXPECT_EQ(c.Name, "Zora");
    EXPECT_EQ(Query("SELECT Name || '/' || NameKey AS v FROM Characters"), "Zora/zora;");
}

// The store keeps the name rule the windows and the file reader keep: what they refuse, a save
// or a rename refuses too, writing nothing.
TEST_F(CharacterStoreTest, NamesOutsideTheNameRuleAreRefused) {
    Character saved = SavedAsNew(MakeCharacter("Aldo"));
    const std::string before = DumpAll();
    const std::string longest(model::kNameMaxLength, 'a');
    struct Case {
        std::string name;
        const char* refusal;
    };
    const Case cases[] = {
        {"", "may not be empty"},
        {" \t ", "may not be empty"},
        {longest + "a", "at most 128 characters long"},
        {"O'Brien", "holds characters a name may not hold"},
        {"\xD8\xB9\xD9\x84\xD9\x8A", "holds characters a name may not hold"},  // a script the sheet lacks
        {"Al\xE2\x80\x8B"
         "do",
         "holds characters a name may not hold"},  // a zero-width space
        {"<h1>Huge</h1>", "holds characters a name may not hold"},
        // The whole reason, the name's control characters escaped.
        {std::string("Nul\0led\x1b", 8), "the name \"Nul\\0led\\x1B\" holds characters a name may not hold"},
    };
    for (const Case& c : cases) {
        for (const char* write : {"save as new", "save", "rename"}) {
            SCOPED_TRACE("\"" + c.name + "\", " + write);
            Character character = saved;
            try {
                if (std::string(write) == "rename") {
                    RenameCharacter(*testing::Connect(), character, c.name);
                } else {
                    character.Name = c.name;
                    if (std::string(write) == "save")
                        SaveCharacter(*testing::Connect(), character);
                    else
                        SaveNewCharacter(*testing::Connect(), character);
                }
                ADD_FAILURE() << "the name was stored";
            } catch (const DbError& error) {
                EXPECT_NE(std::string(error.what()).find(c.refusal), std::string::npos) << error.what();
            }
            EXPECT_EQ(character.Revision, saved.Revision);
            EXPECT_EQ(DumpAll(), before);
        }
    }
    RenameCharacter(*testing::Connect(), saved, " " + longest + " ");  // the longest name is kept
    EXPECT_EQ(IdOf(longest), saved.IDCharacter);
}

// A name another program stored is kept when the character is saved again under it, so a level
// gained is not lost to the rule; renaming to it from another name is still refused.
TEST_F(CharacterStoreTest, AStoredNameOutsideTheRuleIsKeptOnSave) {
    const std::string outside = "Ren\xC3\xA9 \xD8\xB9\xD9\x84\xD9\x8A";  // with Arabic letters
    Character rene = SavedAsNew(MakeCharacter("Rene"));
    StoreRowNamed(rene.IDCharacter, outside);
    Character loaded;
    LoadCharacter(*testing::Connect(), loaded, rene.IDCharacter);
    loaded.Level += 1;
    SaveCharacter(*testing::Connect(), loaded);
    EXPECT_EQ(Query("SELECT Name || '/' || Level AS v FROM Characters"),
              outside + "/" + std::to_string(loaded.Level) + ";");
    Character other = SavedAsNew(MakeCharacter("Aldo"));
    other.Name = "Ald\xD8\xB9";
    EXPECT_THROW(SaveCharacter(*testing::Connect(), other), DbError);
}

TEST_F(CharacterStoreTest, RenameRefusesATakenNameAndWritesAFreeOne) {
    SavedAsNew(MakeCharacter("Aldo"));
    SavedAsNew(MakeCharacter("Bryn"));
    const int32_t id = IdOf("Aldo");
    Character c;
    LoadCharacter(*testing::Connect(), c, id);

    const std::string before = DumpAll();
    for (const char* taken : {"bryn", " Bryn"}) {
        try {
            RenameCharacter(*testing::Connect(), c, taken);
            ADD_FAILURE() << "the rename succeeded";
        } catch (const DbError& error) {
            EXPECT_NE(std::string(error.what()).find("already named \"" + model::NormalizeName(taken) + "\""),
                      std::string::npos)
                << error.what();
        }
        EXPECT_EQ(c.Name, "Aldo");
        EXPECT_EQ(DumpAll(), before);
    }

    RenameCharacter(*testing::Connect(), c, "aldo");  // its own name in other letter case is free
    EXPECT_EQ(c.Name, "aldo");
    RenameCharacter(*testing::Connect(), c, "Cara Vell  ");
    EXPECT_EQ(c.Name, "Cara Vell");
    EXPECT_EQ(c.Revision, 3);  // each rename raises the revision
    EXPECT_EQ(IdOf("Cara Vell"), id);
    EXPECT_EQ(Query("SELECT Name || '/' || Revision AS v FROM Characters ORDER BY IDCharacter"), "Cara Vell/3;Bryn/1;");
    SaveCharacter(*testing::Connect(), c);  // the renamed copy is the latest: its save goes through
    EXPECT_EQ(c.Revision, 4);

    // A character never saved has no row to rename: nothing changes.
    Character unsaved = MakeCharacter("Dunn");
    RenameCharacter(*testing::Connect(), unsaved, "Eda");
    EXPECT_EQ(unsaved.Name, "Dunn");
    EXPECT_EQ(Query("SELECT count(*) AS v FROM Characters"), "2;");
}

TEST_F(CharacterStoreTest, DeleteRemovesOneCharacterAndLeavesTheOthers) {
    const Character aldoSaved = SavedAsNew(MakeCharacter("Aldo"));
    Character bryn = MakeCharacter("Bryn");
    bryn.Skills.pop_back();
    SaveNewCharacter(*testing::Connect(), bryn);
    const int32_t aldo = IdOf("Aldo");
    const int32_t brynId = IdOf("Bryn");
    const auto rowsOf = [this](int32_t id) {
        const std::string key = std::to_string(id);
        return Query("SELECT (SELECT count(*) FROM Characters WHERE IDCharacter = " + key +
                     ") || ',' || (SELECT count(*) FROM Characters_Skill_Categories WHERE IDCharacter = " + key +
                     ") || ',' || (SELECT count(*) FROM Characters_Skills WHERE IDCharacter = " + key + ") AS v");
    };
    Character before;
    LoadCharacter(*testing::Connect(), before, brynId);

    DeleteCharacter(*testing::Connect(), aldo, aldoSaved.Revision);
    EXPECT_EQ(rowsOf(aldo), "0,0,0;");
    EXPECT_EQ(rowsOf(brynId), "1,3,8;");
    Character after;
    LoadCharacter(*testing::Connect(), after, brynId);
    EXPECT_EQ(Describe(after), Describe(before));
    EXPECT_THROW(LoadCharacter(*testing::Connect(), after, aldo), DbError);
    DeleteCharacter(*testing::Connect(), aldo, aldoSaved.Revision);  // already gone: nothing to do
}

// Another copy of the program saved, renamed or deleted the character after this copy read it:
// this copy's save, rename and delete are refused, say which kind of change it was, and write
// nothing; reloading gives the stored state, after which saving works again.
TEST_F(CharacterStoreTest, WritesOverALaterRevisionAreRefused) {
    SavedAsNew(MakeCharacter("Aldo"));
    const int32_t id = IdOf("Aldo");
    Character mine;
    LoadCharacter(*testing::Connect(), mine, id);
    EXPECT_EQ(mine.IDCharacter, id);
    EXPECT_EQ(mine.Revision, 1);

    struct Case {
        const char* what;
        std::function<void()> otherCopy;
        CharacterConflict::Kind kind;
    };
    const Case cases[] = {
        {"saved elsewhere",
         [&] {
             Character theirs;
             LoadCharacter(*testing::Connect(), theirs, id);
             theirs.Level = 40;
             SaveCharacter(*testing::Connect(), theirs);
         },
         CharacterConflict::Kind::Changed},
        {"renamed elsewhere",
         [&] {
             Character theirs;
             LoadCharacter(*testing::Connect(), theirs, id);
             RenameCharacter(*testing::Connect(), theirs, "Aldwin");
         },
         CharacterConflict::Kind::Changed},
        {"deleted elsewhere", [&] { DeleteCharacter(*testing::Connect(), id, StoredRevisionOf(id)); },
         CharacterConflict::Kind::Deleted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.otherCopy();
        const std::string stored = DumpAll();
        Character attempt = mine;
        attempt.Level = 7;
        const std::vector<std::pair<const char*, std::function<void()>>> writes = {
            {"save", [&] { SaveCharacter(*testing::Connect(), attempt); }},
            {"rename", [&] { RenameCharacter(*testing::Connect(), attempt, "Aldo Second"); }},
            {"delete", [&] { DeleteCharacter(*testing::Connect(), attempt.IDCharacter, attempt.Revision); }},
        };
        for (const auto& [verb, write] : writes) {
            SCOPED_TRACE(verb);
            if (c.kind == CharacterConflict::Kind::Deleted && std::string(verb) == "delete") continue;
            try {
                write();
                ADD_FAILURE() << "the " << verb << " went through";
            } catch (const CharacterConflict& conflict) {
                EXPECT_EQ(conflict.kind(), c.kind);
                EXPECT_NE(std::string(conflict.what()).find("another copy"), std::string::npos) << conflict.what();
            }
            EXPECT_EQ(DumpAll(), stored);
            EXPECT_EQ(attempt.Revision, mine.Revision);
            EXPECT_EQ(attempt.Name, mine.Name);
        }
        if (c.kind == CharacterConflict::Kind::Deleted) break;
        LoadCharacter(*testing::Connect(), mine, id);  // reload: the other copy's state, and its revision
        SaveCharacter(*testing::Connect(), mine);
    }
    // Saved as a copy instead: a new row beside the one that was deleted.
    Character copy = mine;
    copy.Name = "Aldo Copy";
    SaveNewCharacter(*testing::Connect(), copy);
    EXPECT_NE(copy.IDCharacter, id);
    EXPECT_EQ(Query("SELECT Name || '/' || Revision AS v FROM Characters"), "Aldo Copy/1;");
}

// A key without a row, or a row that points at missing rules or holds a damaged text, is a
// DbError naming table and row; the character in memory is left exactly as it was.
TEST_F(CharacterStoreTest, LoadErrorsNameTheRowAndLeaveTheCharacterUnchanged) {
    struct Case {
        const char* what;
        std::string damage;  // SQL applied to the saved character before loading
        std::vector<std::string> mentions;
    };
    const Case cases[] = {
        {"no such key", "DELETE FROM Characters", {"Characters", "IDCharacter={key}"}},
        {"missing race", "UPDATE Characters SET IDRace = 9", {"Races", "IDRace=9"}},
        {"missing profession", "UPDATE Characters SET IDProfession = 9", {"Professions", "IDProfession=9"}},
        {"bad category progression",
         "UPDATE Characters_Skill_Categories SET ProgCategory = '1:2:3' WHERE IDSkillCat = 5",
         {"Characters_Skill_Categories", "IDSkillCat=5", "ProgCategory", "1:2:3"}},
        {"bad skill progression",
         "UPDATE Characters_Skills SET ProgSkill = '1:2:3:4:five' WHERE IDSkill = 10",
         {"Characters_Skills", "IDSkill=10", "ProgSkill"}},
        {"bad variant progression",
         "UPDATE Characters_Skills SET ProgSkill = '1::3:4:5' WHERE Qualifier = 'Old Tongue'",
         {"Characters_Skills", "IDSkill=68, Qualifier=Old Tongue", "ProgSkill"}},
        {"bad rank cost",
         "UPDATE Characters_Skills SET RankCost = '2/5/1/1' WHERE IDSkill = 10",
         {"Characters_Skills", "IDSkill=10", "RankCost"}},
        {"empty rank cost",
         "UPDATE Characters_Skill_Categories SET RankCost = '' WHERE IDSkillCat = 12",
         {"Characters_Skill_Categories", "IDSkillCat=12", "RankCost"}},
        {"bad race progression for a marked category",
         "UPDATE Characters_Skill_Categories SET ProgSkill = 'X:X:X:X:X' WHERE IDSkillCat = 12;"
         "UPDATE Races SET Skill_Body_Dev = '1:2'",
         {"Races", "IDRace 1", "Skill_Body_Dev"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Exec(
            "DELETE FROM Characters; DELETE FROM Characters_Skill_Categories; DELETE FROM Characters_Skills;"
            "UPDATE Races SET Skill_Body_Dev = '-5:3:1.5:1:0'");
        SavedAsNew(MakeCharacter("Aldo"));
        const int32_t key = IdOf("Aldo");
        Exec(c.damage);
        Character character = MakeCharacter("Previous");
        const std::string before = Describe(character);
        try {
            LoadCharacter(*testing::Connect(), character, key);
            ADD_FAILURE() << "the load succeeded";
        } catch (const DbError& error) {
            for (std::string mention : c.mentions) {
                if (const size_t at = mention.find("{key}"); at != std::string::npos)
                    mention.replace(at, 5, std::to_string(key));
                EXPECT_NE(std::string(error.what()).find(mention), std::string::npos)
                    << error.what() << " does not mention " << mention;
            }
        }
        EXPECT_EQ(Describe(character), before);
    }
}

}  // namespace
}  // namespace varnholt::db
