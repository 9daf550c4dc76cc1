#pragma once
// The stored part of a character, defined once: every column of the character tables with its
// type, range, place in the character file and how the record's field is read and set. The
// store's binds and load, the table upgrade, the character file and the tests' comparison of
// stored characters all walk these lists, so a column is added in one place.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "model/character.h"

namespace varnholt::model {

// How a value is kept: its width in the table, and its form in the file.
enum class StoredType {
    Int16,
    Int32,
    Byte,
    YesNo,
    Text,
    OptionalText,         // "" is stored as NULL
    ProgressionText,      // five values, stored joined by ":", a list in the file
    RaceProgressionText,  // the same; an older row may hold the marker "X:X:X:X:X": the race's
    RankCostText,         // three values, stored joined by "/", a list in the file
    StatCode,             // a StatCode or 0; the file names the stat ("Ag", "" for none)
};

// A value on its way between a record and a column or file member. Whole numbers and yes/no
// travel as int64_t.
using StoredValue = std::variant<int64_t, std::string, Progression, RankCostParts>;

template <typename Record>
struct StoredColumn {
    const char* name;  // the column
    StoredType type;
    int64_t low;   // range of a whole number; the file refuses values outside it
    int64_t high;  // (the table's width bounds the column itself)
    // Where the file keeps it, from the entry: "ranks", "appStats[1]", "stats.Ag.temp".
    const char* file;
    StoredValue (*get)(const Record&);
    void (*set)(Record&, const StoredValue&);
    // The first character file format version that holds it; a reader of an older file leaves it.
    int fileVersion;
};

template <typename Record>
using StoredColumns = std::vector<StoredColumn<Record>>;

// One character table: its name and its content columns, in the order of the character file.
// Child tables also carry IDCharacter, the owner's key; the file holds their rows as a list of
// the character (file), from format version fileVersion on.
template <typename Record>
struct StoredTable {
    const char* name;
    StoredColumns<Record> columns;
    const char* file = "";
    int fileVersion = 1;
};

const StoredTable<Character>& CharacterTable();
const StoredTable<SkillCategory>& CategoryTable();
const StoredTable<Skill>& SkillTable();
const StoredTable<TraitRecord>& TraitTable();
const StoredTable<MoneyRecord>& MoneyTable();
const StoredTable<ItemRecord>& ItemTable();

// Calls visit(table, list) for each child table and the character's list it stores, categories
// and skills first. Works on a const and a changeable character.
template <typename C, typename Visit>
void VisitStoredLists(C& character, Visit&& visit) {
    visit(CategoryTable(), character.Categories);
    visit(SkillTable(), character.Skills);
    visit(TraitTable(), character.Traits);
    visit(MoneyTable(), character.Money);
    visit(ItemTable(), character.Items);
}

// Columns of Characters that the store keeps for itself rather than for the character's content:
// the key, the revision and the name as names compare.
inline constexpr const char* kCharacterKeyColumn = "IDCharacter";
inline constexpr const char* kCharacterBookkeepingColumns[] = {"IDCharacter", "Revision", "NameKey"};

// The column's declaration in CREATE TABLE or ADD COLUMN, with the default an older row takes.
std::string StoredColumnDeclaration(StoredType type);

// Copies every stored field (and the race and profession records the load read, and what the
// talents and flaws add) from a loaded character, leaving the working fields as the windows
// left them.
void AssignStoredPart(Character& target, Character&& loaded);

// Whole number, text, progression, rank cost of a value (the caller knows which it holds).
inline int64_t StoredWhole(const StoredValue& value) { return std::get<int64_t>(value); }
inline const std::string& StoredText(const StoredValue& value) { return std::get<std::string>(value); }

// A value as one line of text, for comparing stored characters: "12", "Old Tongue",
// "-15:3:2:1:0.5", "2/5/0".
std::string StoredValueText(const StoredValue& value);

}  // namespace varnholt::model
