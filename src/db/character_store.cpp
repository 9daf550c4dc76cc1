// Loading and saving a character: the Characters row and its category and skill rows.
#include "db/character_store.h"

#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "db/character_revisions.h"
#include "db/character_tables_upgrade.h"
#include "db/database.h"
#include "db/database_path.h"
#include "db/race_profession_reads.h"
#include "model/category_rules.h"
#include "model/name_rules.h"
#include "model/progression.h"
#include "model/skill_rules.h"

namespace varnholt::db {

namespace {

using model::Character;
using model::Progression;
using model::RankCostParts;
using model::Skill;
using model::SkillCategory;

// The row a stored text came from, named only when an error is reported:
// "IDCharacter=3, IDSkill=68, Qualifier=Old Tongue".
struct RowRef {
    int32_t idCharacter;
    const char* keyColumn;
    int32_t key;
    const std::string* qualifier = nullptr;

    std::string text() const {
        std::string row = "IDCharacter=" + std::to_string(idCharacter) + ", " + keyColumn + "=" + std::to_string(key);
        if (qualifier && !qualifier->empty()) row += ", Qualifier=" + *qualifier;
        return row;
    }
};

// Stored texts are checked before the model reads them, so a damaged row is reported naming its
// table, row and column instead of loading as zeros.

[[noreturn]] void BadText(const std::string& table, const std::string& row, const std::string& column,
                          const std::string& text, const char* what) {
    throw DbError("read stored text", table, "row " + row + ", column " + column + ": \"" + text + "\" is not " + what);
}

Progression ReadProgression(std::string_view text, const std::string& table, const RowRef& row, const char* column) {
    if (const std::optional<Progression> values = model::ReadProgressionText(text)) return *values;
    BadText(table, row.text(), column, std::string(text), "a progression");
}

RankCostParts ReadRankCost(std::string_view text, const std::string& table, const RowRef& row, const char* column) {
    if (const std::optional<RankCostParts> parts = model::ReadRankCostText(text)) return *parts;
    BadText(table, row.text(), column, std::string(text), "a rank cost");
}

// Rewords an engine error so it says which character was being loaded or saved; a conflict
// goes on as it is, for the window to offer its choices.
[[noreturn]] void Rethrow(const std::string& operation) {
    try {
        throw;
    } catch (const CharacterConflict&) {
        throw;
    } catch (const DbError& error) {
        throw DbError(operation + ": " + error.operation(), error.table(), error.engineMessage(), error.code());
    } catch (const std::exception& error) {
        throw DbError(operation, "", error.what());
    }
}

void ReadCharacterRow(Statement& row, Character& loaded) {
    loaded.Name = row.getText("Name");
    loaded.Race.IDRace = row.getInt32("IDRace");
    loaded.Profession.IDProfession = row.getInt32("IDProfession");
    loaded.Level = row.getInt16("Level");
    loaded.Profession.Realm = row.getInt16("Realm");
    loaded.Evil = row.getYesNo("Evil");
    for (int i = 0; i < 4; ++i)
        loaded.ExtraBaseLists[static_cast<size_t>(i)] = row.getInt16("ExtraBaseList" + std::to_string(i + 1));
    for (int i = 0; i < model::kStatCount; ++i) {
        loaded.TempStats[static_cast<size_t>(i)] =
            row.getInt16("Temp" + std::string(model::kStatAbbreviations[static_cast<size_t>(i)]));
        loaded.PotStats[static_cast<size_t>(i)] =
            row.getInt16("Pot" + std::string(model::kStatAbbreviations[static_cast<size_t>(i)]));
    }
    loaded.WeaponOrder = row.getText("WeaponOrder");
    loaded.Appearance = row.getByte("Appearance");
    loaded.IDCharacter = row.getInt32("IDCharacter");
    // A file not yet upgraded (read-only) has no revisions: every row counts as revision 0.
    loaded.Revision = row.hasColumn("Revision") ? row.getInt64("Revision") : 0;
}

// The prepared reads of one load, kept for the next load of a batch with the race and
// profession rows already read.
struct LoadReads {
    explicit LoadReads(Database& database)
        : character(database, "SELECT * FROM Characters WHERE IDCharacter = ?", "Characters"),
          race(database, "SELECT * FROM Races WHERE IDRace = ?", "Races"),
          profession(database, "SELECT * FROM Professions WHERE IDProfession = ?", "Professions"),
          categories(database, "SELECT * FROM Characters_Skill_Categories WHERE IDCharacter = ? ORDER BY IDSkillCat",
                     "Characters_Skill_Categories"),
          // rowid keeps the saved order among the template and variants of one skill.
          skills(database, "SELECT * FROM Characters_Skills WHERE IDCharacter = ? ORDER BY IDSkill, rowid",
                 "Characters_Skills") {}
    Statement character, race, profession, categories, skills;
    std::map<int32_t, model::RaceRecord> races;
    std::map<int32_t, model::ProfessionRecord> professions;
};

void ReadRace(LoadReads& reads, Character& loaded, int32_t idCharacter) {
    auto known = reads.races.find(loaded.Race.IDRace);
    if (known == reads.races.end()) {
        Statement& row = reads.race;
        row.reset();
        row.bind(1, loaded.Race.IDRace);
        if (!row.next())
            throw DbError("find race", "Races",
                          "no race with IDRace=" + std::to_string(loaded.Race.IDRace) + " for saved character \"" +
                              loaded.Name + "\" (IDCharacter=" + std::to_string(idCharacter) + ")");
        model::RaceRecord race;
        race.IDRace = loaded.Race.IDRace;
        ReadRaceRow(row, race, RaceColumns::All);
        known = reads.races.emplace(race.IDRace, std::move(race)).first;
    }
    loaded.Race = known->second;
}

void ReadProfession(LoadReads& reads, Character& loaded, int32_t idCharacter) {
    auto known = reads.professions.find(loaded.Profession.IDProfession);
    if (known == reads.professions.end()) {
        Statement& row = reads.profession;
        row.reset();
        row.bind(1, loaded.Profession.IDProfession);
        if (!row.next())
            throw DbError("find profession", "Professions",
                          "no profession with IDProfession=" + std::to_string(loaded.Profession.IDProfession) +
                              " for saved character \"" + loaded.Name +
                              "\" (IDCharacter=" + std::to_string(idCharacter) + ")");
        model::ProfessionRecord profession;
        profession.IDProfession = loaded.Profession.IDProfession;
        ReadProfessionRow(row, profession, false);
        known = reads.professions.emplace(profession.IDProfession, std::move(profession)).first;
    }
    // Realm stays as saved: a profession of Spell_User_Type 0 has the player's choice.
    const int16_t realm = loaded.Profession.Realm;
    loaded.Profession = known->second;
    loaded.Profession.Realm = realm;
}

// The race's progression for a marked category, checked so a bad Races text names its row.
Progression RaceProgression(const Character& loaded, const SkillCategory& category) {
    for (const model::RaceProgressionSource& source : model::RaceProgressionSources(loaded, category))
        if (!model::IsProgressionText(source.text))
            BadText("Races", "IDRace=" + std::to_string(loaded.Race.IDRace), source.column, source.text,
                    "a progression");
    return model::ParseProgression(model::RaceSkillProgression(loaded, category));
}

// Column positions of the category rows, found once per statement rather than once per value.
struct CategoryColumns {
    explicit CategoryColumns(const Statement& rows)
        : idSkillCat(rows.columnIndex("IDSkillCat")),
          group(rows.columnIndex("Group")),
          category(rows.columnIndex("Category")),
          appStat1(rows.columnIndex("AppStat1")),
          appStat2(rows.columnIndex("AppStat2")),
          appStat3(rows.columnIndex("AppStat3")),
          progCategory(rows.columnIndex("ProgCategory")),
          progSkill(rows.columnIndex("ProgSkill")),
          ranksCurrent(rows.columnIndex("RanksCurrent")),
          skillClass(rows.columnIndex("SkillClass")),
          bonusProf(rows.columnIndex("BonusProf")),
          bonusSpec(rows.columnIndex("BonusSpec")),
          bonusRace(rows.columnIndex("BonusRace")),
          rankCost(rows.columnIndex("RankCost")) {}
    int idSkillCat, group, category, appStat1, appStat2, appStat3, progCategory, progSkill, ranksCurrent, skillClass,
        bonusProf, bonusSpec, bonusRace, rankCost;
};

void ReadCategories(Statement& rows, Character& loaded, int32_t idCharacter) {
    static const std::string kTable = "Characters_Skill_Categories";
    rows.reset();
    rows.bind(1, idCharacter);
    const std::array<int16_t, 3> realmStats = model::RealmStatsOnLoad(loaded.Profession.Realm);
    std::optional<CategoryColumns> columns;  // found at the first row, as reading by name would
    while (rows.next()) {
        const CategoryColumns& at = columns ? *columns : columns.emplace(rows);
        SkillCategory& category = loaded.Categories.emplace_back();
        category.IDSkillCat = rows.getInt32(at.idSkillCat);
        const RowRef row{idCharacter, "IDSkillCat", category.IDSkillCat};
        category.Group = rows.getTextView(at.group);
        category.Category = rows.getTextView(at.category);
        if (model::IsRealmStatCategory(category.IDSkillCat)) {
            category.AppStat1 = realmStats[0];
            category.AppStat2 = realmStats[1];
            category.AppStat3 = realmStats[2];
        } else {
            category.AppStat1 = rows.getInt16(at.appStat1);
            category.AppStat2 = rows.getInt16(at.appStat2);
            category.AppStat3 = rows.getInt16(at.appStat3);
        }
        category.ProgCategory = ReadProgression(rows.getTextView(at.progCategory), kTable, row, "ProgCategory");
        const std::string_view progSkill = rows.getTextView(at.progSkill);
        category.ProgSkill = progSkill == model::kProgressionMarker
                                 ? RaceProgression(loaded, category)
                                 : ReadProgression(progSkill, kTable, row, "ProgSkill");
        category.RanksCurrent = rows.getInt16(at.ranksCurrent);
        category.RanksNew = 0;
        category.SkillClass = rows.getByte(at.skillClass);
        category.BonusProf = rows.getInt16(at.bonusProf);
        category.BonusStat = model::CategoryStatBonus(loaded, category);
        category.BonusRank = model::RankBonus(category.ProgCategory, category.RanksCurrent);
        category.BonusSpec = rows.getInt16(at.bonusSpec);
        category.BonusRace = rows.getInt16(at.bonusRace);
        category.RankCost = ReadRankCost(rows.getTextView(at.rankCost), kTable, row, "RankCost");
    }
}

// Column positions of the skill rows, as for the categories.
struct SkillColumns {
    explicit SkillColumns(const Statement& rows)
        : idSkill(rows.columnIndex("IDSkill")),
          idSkillCat(rows.columnIndex("IDSkillCat")),
          name(rows.columnIndex("Name")),
          qualifier(rows.columnIndex("Qualifier")),
          ranksCurrent(rows.columnIndex("RanksCurrent")),
          halfRank(rows.columnIndex("HalfRank")),
          skillType(rows.columnIndex("SkillType")),
          progSkill(rows.columnIndex("ProgSkill")),
          rankCost(rows.columnIndex("RankCost")),
          bonusItem(rows.columnIndex("BonusItem")),
          bonusSpec(rows.columnIndex("BonusSpec")),
          bonusProf(rows.columnIndex("BonusProf")),
          bonusRace(rows.columnIndex("BonusRace")) {}
    int idSkill, idSkillCat, name, qualifier, ranksCurrent, halfRank, skillType, progSkill, rankCost, bonusItem,
        bonusSpec, bonusProf, bonusRace;
};

void ReadSkills(Statement& rows, Character& loaded, int32_t idCharacter) {
    static const std::string kTable = "Characters_Skills";
    rows.reset();
    rows.bind(1, idCharacter);
    std::optional<SkillColumns> columns;
    while (rows.next()) {
        const SkillColumns& at = columns ? *columns : columns.emplace(rows);
        Skill& skill = loaded.Skills.emplace_back();
        skill.IDSkill = rows.getInt32(at.idSkill);
        skill.IDSkillCat = rows.getInt32(at.idSkillCat);
        skill.Name = rows.getTextView(at.name);
        skill.Qualifier = rows.getTextView(at.qualifier);  // empty or NULL reads as ""
        const RowRef row{idCharacter, "IDSkill", skill.IDSkill, &skill.Qualifier};
        skill.RanksCurrent = rows.getInt16(at.ranksCurrent);
        skill.HalfRank = rows.getYesNo(at.halfRank);
        skill.SkillType = rows.getByte(at.skillType);
        skill.ProgSkill = ReadProgression(rows.getTextView(at.progSkill), kTable, row, "ProgSkill");
        skill.RankCost = ReadRankCost(rows.getTextView(at.rankCost), kTable, row, "RankCost");
        skill.BonusRank = model::RankBonus(skill.ProgSkill, skill.RanksCurrent);
        skill.BonusItem = rows.getInt16(at.bonusItem);
        skill.BonusSpec = rows.getInt16(at.bonusSpec);
        skill.BonusProf = rows.getInt16(at.bonusProf);
        skill.BonusRace = rows.getInt16(at.bonusRace);
        skill.RanksNew = 0;
    }
}

// Binds the Characters columns in the order of kCharacterColumns, from position 1.
int BindCharacterColumns(Statement& statement, const Character& character, const std::string& name, int64_t revision) {
    int p = 1;
    statement.bind(p++, name);
    statement.bind(p++, character.Race.IDRace);
    statement.bind(p++, character.Profession.IDProfession);
    statement.bind(p++, character.Level);
    statement.bind(p++, character.Profession.Realm);
    for (int16_t list : character.ExtraBaseLists) statement.bind(p++, list);
    statement.bind(p++, character.Evil);
    for (int16_t value : character.TempStats) statement.bind(p++, value);
    for (int16_t value : character.PotStats) statement.bind(p++, value);
    statement.bind(p++, character.WeaponOrder);
    statement.bind(p++, character.Appearance);
    statement.bind(p++, revision);
    statement.bind(p++, model::NameKey(name));
    return p;
}

constexpr const char* kCharacterColumns =
    "Name, IDRace, IDProfession, Level, Realm, ExtraBaseList1, ExtraBaseList2, ExtraBaseList3, ExtraBaseList4, "
    "Evil, TempAg, TempCo, TempMe, TempRe, TempSD, TempEm, TempIn, TempPr, TempQu, TempSt, "
    "PotAg, PotCo, PotMe, PotRe, PotSD, PotEm, PotIn, PotPr, PotQu, PotSt, WeaponOrder, Appearance, Revision, NameKey";
constexpr int kCharacterColumnCount = 34;

std::string Placeholders(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += i == 0 ? "?" : ", ?";
    return text;
}

int64_t InsertCharacterRow(Database& database, const Character& character, const std::string& name) {
    Statement insert(database,
                     std::string("INSERT INTO Characters (") + kCharacterColumns + ") VALUES (" +
                         Placeholders(kCharacterColumnCount) + ")",
                     "Characters");
    BindCharacterColumns(insert, character, name, 1);
    insert.run();
    return database.lastInsertId();
}

void UpdateCharacterRow(Database& database, const Character& character, const std::string& name, int64_t revision) {
    std::string sql = "UPDATE Characters SET ";
    const std::string columns = kCharacterColumns;
    // "Name, IDRace, ..." becomes "Name = ?, IDRace = ?, ...".
    for (size_t start = 0; start < columns.size();) {
        const size_t comma = columns.find(", ", start);
        const size_t end = comma == std::string::npos ? columns.size() : comma;
        if (start > 0) sql += ", ";
        sql += columns.substr(start, end - start) + " = ?";
        start = comma == std::string::npos ? columns.size() : comma + 2;
    }
    sql += " WHERE IDCharacter = ?";
    Statement update(database, sql, "Characters");
    const int p = BindCharacterColumns(update, character, name, revision);
    update.bind(p, character.IDCharacter);
    update.run();
}

void WriteCategories(Database& database, const Character& character, int64_t key) {
    Statement clear(database, "DELETE FROM Characters_Skill_Categories WHERE IDCharacter = ?",
                    "Characters_Skill_Categories");
    clear.bind(1, key);
    clear.run();
    Statement insert(database,
                     "INSERT INTO Characters_Skill_Categories (IDCharacter, IDSkillCat, \"Group\", Category, "
                     "AppStat1, AppStat2, AppStat3, ProgCategory, ProgSkill, SkillClass, BonusProf, BonusSpec, "
                     "BonusRace, RankCost, RanksCurrent) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                     "Characters_Skill_Categories");
    for (const SkillCategory& category : character.Categories) {
        insert.bind(1, key)
            .bind(2, category.IDSkillCat)
            .bind(3, category.Group)
            .bind(4, category.Category)
            .bind(5, category.AppStat1)
            .bind(6, category.AppStat2)
            .bind(7, category.AppStat3)
            .bind(8, model::FormatProgression(category.ProgCategory))
            .bind(9, model::FormatProgression(category.ProgSkill))
            .bind(10, category.SkillClass)
            .bind(11, category.BonusProf)
            .bind(12, category.BonusSpec)
            .bind(13, category.BonusRace)
            .bind(14, model::FormatRankCost(category.RankCost))
            .bind(15, category.RanksCurrent);
        insert.run();
    }
}

void WriteSkills(Database& database, const Character& character, int64_t key) {
    Statement clear(database, "DELETE FROM Characters_Skills WHERE IDCharacter = ?", "Characters_Skills");
    clear.bind(1, key);
    clear.run();
    Statement insert(database,
                     "INSERT INTO Characters_Skills (IDCharacter, IDSkill, IDSkillCat, Name, Qualifier, ProgSkill, "
                     "SkillType, BonusProf, BonusSpec, BonusRace, BonusItem, RankCost, RanksCurrent, HalfRank) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                     "Characters_Skills");
    for (const Skill& skill : character.Skills) {
        insert.bind(1, key).bind(2, skill.IDSkill).bind(3, skill.IDSkillCat).bind(4, skill.Name);
        if (skill.Qualifier.empty())
            insert.bindNull(5);  // a template's qualifier is left empty
        else
            insert.bind(5, skill.Qualifier);
        insert.bind(6, model::FormatProgression(skill.ProgSkill))
            .bind(7, skill.SkillType)
            .bind(8, skill.BonusProf)
            .bind(9, skill.BonusSpec)
            .bind(10, skill.BonusRace)
            .bind(11, skill.BonusItem)
            .bind(12, model::FormatRankCost(skill.RankCost))
            .bind(13, skill.RanksCurrent)
            // Only a restricted skill carries a half rank into the next step.
            .bind(14, skill.SkillType == model::kRestricted && model::HalfRankToStore(skill));
        insert.run();
    }
}

void Save(Character& character, bool asNew) {
    const std::string name = model::NormalizeName(character.Name);
    Database database(DatabasePath());
    Transaction transaction(database);
    UpgradeCharacterTables(database);
    const bool inserting = asNew || character.IDCharacter == 0;
    const std::string storedName =
        inserting ? std::string()
                  : RequireRevision(database, character.IDCharacter, character.Revision, character.Name);
    // A name already stored (by an older version, or edited into the file) is kept on an update,
    // so such a character can still be saved; only a name that is new to the row is judged.
    if (inserting || name != storedName) RequireAcceptableName(name, "check name");
    RequireFreeName(database, name, inserting ? 0 : character.IDCharacter, "check name");
    int64_t key = character.IDCharacter;
    int64_t revision = character.Revision + 1;
    if (inserting) {
        key = InsertCharacterRow(database, character, name);
        revision = 1;
    } else {
        UpdateCharacterRow(database, character, name, revision);
    }
    WriteCategories(database, character, key);
    WriteSkills(database, character, key);
    transaction.commit();
    character.IDCharacter = static_cast<int32_t>(key);
    character.Revision = revision;
    character.Name = name;
}

}  // namespace

struct CharacterReader::Reads : LoadReads {
    using LoadReads::LoadReads;
};

CharacterReader::CharacterReader(Database& database) : reads_(std::make_unique<Reads>(database)) {}
CharacterReader::~CharacterReader() = default;

void CharacterReader::load(Character& character, int32_t idCharacter) {
    Character loaded;
    try {
        Statement& row = reads_->character;
        row.reset();
        row.bind(1, idCharacter);
        if (!row.next())
            throw DbError("find character", "Characters",
                          "no saved character has IDCharacter=" + std::to_string(idCharacter));
        ReadCharacterRow(row, loaded);
        row.reset();
        // Fixed order: the categories need the realm, race, stats and spell-user type.
        ReadRace(*reads_, loaded, idCharacter);
        ReadProfession(*reads_, loaded, idCharacter);
        ReadCategories(reads_->categories, loaded, idCharacter);
        ReadSkills(reads_->skills, loaded, idCharacter);
    } catch (...) {
        Rethrow("load character");
    }
    // Only the stored part is replaced; the working fields keep what the windows left there.
    character.Name = std::move(loaded.Name);
    character.Race = std::move(loaded.Race);
    character.Profession = std::move(loaded.Profession);
    character.Level = loaded.Level;
    character.Evil = loaded.Evil;
    character.ExtraBaseLists = loaded.ExtraBaseLists;
    character.TempStats = loaded.TempStats;
    character.PotStats = loaded.PotStats;
    character.WeaponOrder = std::move(loaded.WeaponOrder);
    character.Appearance = loaded.Appearance;
    character.Categories = std::move(loaded.Categories);
    character.Skills = std::move(loaded.Skills);
    character.IDCharacter = loaded.IDCharacter;
    character.Revision = loaded.Revision;
}

void LoadCharacter(Character& character, int32_t idCharacter) {
    std::optional<Database> database;
    std::optional<Transaction> reading;
    try {
        database.emplace(DatabasePath());
        // One read transaction: the row, its rules and its child rows come from one saved state,
        // even while another copy of the program saves this character.
        reading.emplace(*database, TransactionKind::Read);
    } catch (...) {
        Rethrow("load character");
    }
    CharacterReader(*database).load(character, idCharacter);
    try {
        reading->commit();
    } catch (...) {
        Rethrow("load character");
    }
}

void SaveCharacter(Character& character) {
    try {
        Save(character, false);
    } catch (...) {
        Rethrow("save character \"" + character.Name + "\"");
    }
}

void SaveNewCharacter(Character& character) {
    try {
        Save(character, true);
    } catch (...) {
        Rethrow("save character \"" + character.Name + "\"");
    }
}

}  // namespace varnholt::db
