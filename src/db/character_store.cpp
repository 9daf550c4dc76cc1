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
#include "db/race_profession_reads.h"
#include "db/stored_rows.h"
#include "model/category_rules.h"
#include "model/name_rules.h"
#include "model/progression.h"
#include "model/skill_rules.h"
#include "model/stored_character.h"
#include "model/trait_bonuses.h"

namespace varnholt::db {

namespace {

using model::Character;
using model::Skill;
using model::SkillCategory;

// The row a stored text came from, named only when an error is reported:
// "IDCharacter=3, IDSkill=68, Qualifier=Old Tongue".
struct RowRef {
    int32_t idCharacter;
    const char* keyColumn;
    int32_t key;
    // Borrowed, not copied: the string must outlive the RowRef. Null for category rows, which have
    // no qualifier.
    const std::string* qualifier = nullptr;

    // Builds the text on demand, so rows that read without error cost no string work.
    std::string text() const {
        std::string row = "IDCharacter=" + std::to_string(idCharacter) + ", " + keyColumn + "=" + std::to_string(key);
        if (qualifier && !qualifier->empty()) row += ", Qualifier=" + *qualifier;
        return row;
    }
};

// Rewords an engine error so it says which character was being loaded or saved; a conflict
// goes on as it is, for the window to offer its choices.
[[noreturn]] void Rethrow(const std::string& operation) {
    try {
        throw;
    } catch (const CharacterConflict&) {
        throw;
    } catch (const model::BadRulesData& error) {
        throw DbError(operation + ": read rules", error.table(), "row " + error.row() + ": " + error.fault());
    } catch (const DbError& error) {
        throw DbError(operation + ": " + error.operation(), error.table(), error.engineMessage(), error.code(),
                      error.path());
    } catch (const std::exception& error) {
        throw DbError(operation, "", error.what());
    }
}

void ReadCharacterRow(Statement& row, Character& loaded) {
    const model::StoredTable<Character>& table = model::CharacterTable();
    const std::vector<int> at = StoredColumnIndices(row, table);
    std::string key = "IDCharacter=" + std::to_string(row.getInt32("IDCharacter"));
    const auto rowText = [&key]() -> const std::string& { return key; };
    for (size_t i = 0; i < table.columns.size(); ++i) {
        const auto& column = table.columns[i];
        if (at[i] >= 0) column.set(loaded, *ReadStored(row, at[i], column.type, table.name, column.name, rowText));
    }
    loaded.IDCharacter = row.getInt32("IDCharacter");
    // A file not yet upgraded (read-only) has no revisions: every row counts as revision 0.
    loaded.Revision = row.hasColumn("Revision") ? row.getInt64("Revision") : 0;
}

// The prepared reads of one load, kept for the next load of a batch with the race and
// profession rows already read.
struct LoadReads {
    explicit LoadReads(Database& database)
        : file(database),
          character(database, "SELECT * FROM Characters WHERE IDCharacter = ?", "Characters"),
          race(database, "SELECT * FROM Races WHERE IDRace = ?", "Races"),
          profession(database, "SELECT * FROM Professions WHERE IDProfession = ?", "Professions"),
          categories(database, "SELECT * FROM Characters_Skill_Categories WHERE IDCharacter = ? ORDER BY IDSkillCat",
                     "Characters_Skill_Categories"),
          // rowid keeps the saved order among the template and variants of one skill.
          skills(database, "SELECT * FROM Characters_Skills WHERE IDCharacter = ? ORDER BY IDSkill, rowid",
                 "Characters_Skills") {}
    Database& file;  // for the child tables read without a prepared statement of their own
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

void ReadCategories(Statement& rows, Character& loaded, int32_t idCharacter) {
    const model::StoredTable<SkillCategory>& table = model::CategoryTable();
    rows.reset();
    rows.bind(1, idCharacter);
    std::vector<int> at;  // found at the first row, as reading by name would
    while (rows.next()) {
        if (at.empty()) at = StoredColumnIndices(rows, table);
        SkillCategory& category = loaded.Categories.emplace_back();
        const auto rowText = [&] { return RowRef{idCharacter, "IDSkillCat", category.IDSkillCat}.text(); };
        for (size_t i = 0; i < table.columns.size(); ++i) {
            const auto& column = table.columns[i];
            if (auto value = ReadStored(rows, at[i], column.type, table.name, column.name, rowText))
                column.set(category, *value);
            else
                category.ProgSkill = model::RaceProgression(loaded, category);
        }
        category.RanksNew = 0;
        model::DeriveCategoryFields(loaded, category);
    }
}

void ReadSkills(Statement& rows, Character& loaded, int32_t idCharacter) {
    const model::StoredTable<Skill>& table = model::SkillTable();
    rows.reset();
    rows.bind(1, idCharacter);
    std::vector<int> at;
    while (rows.next()) {
        if (at.empty()) at = StoredColumnIndices(rows, table);
        Skill& skill = loaded.Skills.emplace_back();
        const auto rowText = [&] { return RowRef{idCharacter, "IDSkill", skill.IDSkill, &skill.Qualifier}.text(); };
        for (size_t i = 0; i < table.columns.size(); ++i) {
            const auto& column = table.columns[i];
            column.set(skill, *ReadStored(rows, at[i], column.type, table.name, column.name, rowText));
        }
        skill.BonusRank = model::RankBonus(skill.ProgSkill, skill.RanksCurrent);
        skill.RanksNew = 0;
    }
}

// The rows of a child table without rules of its own (talents and flaws, money, items), in the
// order they were saved.
template <typename Record>
void ReadPlainChildRows(Database& database, const model::StoredTable<Record>& table, std::vector<Record>& records,
                        int32_t idCharacter) {
    const std::string name = table.name;
    // A file of an older version, not yet upgraded, lacks the table. Asked of the schema the
    // connection holds, which reading the character's row in this transaction brought up to date.
    if (!database.hasColumn(name, "IDCharacter")) return;
    Statement rows(database, "SELECT * FROM \"" + name + "\" WHERE IDCharacter = ? ORDER BY rowid", name);
    rows.bind(1, idCharacter);
    std::vector<int> at;
    while (rows.next()) {
        if (at.empty()) at = StoredColumnIndices(rows, table);
        Record& record = records.emplace_back();
        const std::string row =
            "IDCharacter=" + std::to_string(idCharacter) + ", row " + std::to_string(records.size());
        for (size_t i = 0; i < table.columns.size(); ++i) {
            const auto& column = table.columns[i];
            column.set(record, *ReadStored(rows, at[i], column.type, name, column.name,
                                           [&row]() -> const std::string& { return row; }));
        }
    }
}

// The Characters columns: the stored character's, then the store's own bookkeeping.
std::string CharacterColumnList() { return StoredColumnList(model::CharacterTable()) + ", Revision, NameKey"; }

// Binds the columns of CharacterColumnList from position 1; returns the next free position.
int BindCharacterColumns(Statement& statement, const Character& character, const std::string& name, int64_t revision) {
    int p = 1;
    for (const auto& column : model::CharacterTable().columns) {
        // The name as names are kept, which the character takes only once the save succeeded.
        const bool isName = std::string_view(column.name) == "Name";
        BindStored(statement, p++, column.type, isName ? model::StoredValue(name) : column.get(character));
    }
    statement.bind(p++, revision);
    statement.bind(p++, model::NameKey(name));
    return p;
}

int64_t InsertCharacterRow(Database& database, const Character& character, const std::string& name) {
    Statement insert(database,
                     "INSERT INTO Characters (" + CharacterColumnList() + ") VALUES (" +
                         Placeholders(model::CharacterTable().columns.size() + 2) + ")",
                     "Characters");
    BindCharacterColumns(insert, character, name, 1);
    insert.run();
    return database.lastInsertId();
}

void UpdateCharacterRow(Database& database, const Character& character, const std::string& name, int64_t revision) {
    std::string sql = "UPDATE Characters SET ";
    const std::string columns = CharacterColumnList();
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

// Replaces the owner's rows of a child table by one row per record.
template <typename Record>
void WriteChildRows(Database& database, const model::StoredTable<Record>& table, const std::vector<Record>& records,
                    int64_t key) {
    const std::string name = table.name;
    Statement clear(database, "DELETE FROM \"" + name + "\" WHERE IDCharacter = ?", name);
    clear.bind(1, key);
    clear.run();
    Statement insert(database,
                     "INSERT INTO \"" + name + "\" (IDCharacter, " + StoredColumnList(table) + ") VALUES (" +
                         Placeholders(table.columns.size() + 1) + ")",
                     name);
    for (const Record& record : records) {
        insert.bind(1, key);
        BindStoredColumns(insert, 2, table, record);
        insert.run();
    }
}

// The row a save wrote, for the character to take once the save counts.
struct SavedRow {
    int32_t idCharacter;
    int64_t revision;
    std::string name;

    void applyTo(Character& character) const {
        character.IDCharacter = idCharacter;
        character.Revision = revision;
        character.Name = name;
    }
};

// The save inside the caller's write transaction; tablesUpgraded: the caller upgraded the
// character tables in it already (a batch does once for all its saves).
SavedRow SaveIn(Database& database, const Character& character, bool asNew, bool tablesUpgraded = false) {
    const std::string name = model::NormalizeName(character.Name);
    if (!tablesUpgraded) UpgradeCharacterTables(database);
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
    model::VisitStoredLists(
        character, [&](const auto& table, const auto& records) { WriteChildRows(database, table, records, key); });
    return {static_cast<int32_t>(key), revision, name};
}

void Save(Database& database, Character& character, bool asNew) {
    Transaction transaction(database);
    const SavedRow saved = SaveIn(database, character, asNew);
    transaction.commit();
    saved.applyTo(character);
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
        ReadPlainChildRows(reads_->file, model::TraitTable(), loaded.Traits, idCharacter);
        ReadPlainChildRows(reads_->file, model::MoneyTable(), loaded.Money, idCharacter);
        ReadPlainChildRows(reads_->file, model::ItemTable(), loaded.Items, idCharacter);
        model::ApplyTraitBonuses(loaded);
    } catch (...) {
        Rethrow("load character");
    }
    // Only the stored part is replaced; the working fields keep what the windows left there.
    model::AssignStoredPart(character, std::move(loaded));
}

void LoadCharacter(Database& database, Character& character, int32_t idCharacter) {
    std::optional<Transaction> reading;
    try {
        // One read transaction: the row, its rules and its child rows come from one saved state,
        // even while another copy of the program saves this character.
        reading.emplace(database, TransactionKind::Read);
    } catch (...) {
        Rethrow("load character");
    }
    CharacterReader(database).load(character, idCharacter);
    try {
        reading->commit();
    } catch (...) {
        Rethrow("load character");
    }
}

void SaveCharacter(Database& database, Character& character) {
    try {
        Save(database, character, false);
    } catch (...) {
        Rethrow("save character \"" + character.Name + "\"");
    }
}

void SaveNewCharacterIn(Database& database, Character& character) {
    try {
        SaveIn(database, character, true, true).applyTo(character);
    } catch (...) {
        Rethrow("save character \"" + character.Name + "\"");
    }
}

void SaveNewCharacter(Database& database, Character& character) {
    try {
        Save(database, character, true);
    } catch (...) {
        Rethrow("save character \"" + character.Name + "\"");
    }
}

}  // namespace varnholt::db
