#pragma once
// Character files against the database: the file of a character (with the rules version and the
// names of what it refers to), and the check and import of a file. Each call works on the
// connection it is given; engine errors are DbError.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "db/database.h"
#include "model/character.h"
#include "model/character_file.h"

namespace varnholt::db {
class Database;
}

namespace varnholt::db {

// The rules version of the database: its PRAGMA user_version, which the rules builder sets.
int64_t RulesVersion(Database& database);
// The house rules in force in the database as character files record them ("Marchlands 1.0"),
// or "" when the shipped rules are (the rules layer keeps them in the table House_Rules).
std::string HouseRulesInForce(Database& database);

// The file text of a character as it is in memory (the stored part, as a save would write it).
std::string CharacterFileText(Database& database, const model::Character& character);

// The file texts of many characters over one connection: the rules version and the spell-list
// names are read once, when it is made.
class CharacterFileWriter {
public:
    explicit CharacterFileWriter(Database& database);
    std::string text(const model::Character& character) const;

private:
    int64_t rulesVersion_ = 0;
    std::string houseRules_;
    std::map<int32_t, std::string> spellLists_;
};

// What an import would write, and what stands in its way.
struct ImportCheck {
    // Problems that refuse the file: its own faults, and identifiers this database lacks.
    std::vector<model::FileProblem> problems;
    // False when the file is no Varnholt character file at all (model::CharacterFileRead).
    bool characterFile = true;
    // The file comes from another rules version: entries that neither identifier nor name
    // match here. They are imported as the file has them only when the player agrees.
    bool otherRulesVersion = false;
    std::vector<model::FileProblem> unmatched;
    // Entries of another rules version found here under another identifier, which the import
    // uses instead of the file's ("race 4 "Hillfolk" is race 7 here").
    std::vector<std::string> renumbered;
    // Another saved character bears the file's name: the import needs a new one.
    bool nameTaken = false;
    // The character the import writes (empty Name when the file could not be read).
    model::Character character;

    bool refused() const { return !problems.empty(); }
};

// Reads and checks a file's text completely; writes nothing.
ImportCheck CheckCharacterImport(Database& database, std::string_view text);

// Saves a checked character as a new one in one transaction and returns its IDCharacter;
// refuses (DbError) a name that a saved character bears.
int32_t ImportCharacter(Database& database, const model::Character& character);

struct ImportRules;

// Checks and imports of many files over one connection: the rules version and the rules'
// names are read once, when it is made. import() runs inside the write transaction the caller
// holds and in which it ran UpgradeCharacterTables, each character in a savepoint of its own;
// check() sees the names imported before it.
class CharacterImporter {
public:
    explicit CharacterImporter(Database& database);
    ~CharacterImporter();
    CharacterImporter(const CharacterImporter&) = delete;
    CharacterImporter& operator=(const CharacterImporter&) = delete;

    ImportCheck check(std::string_view text) const;
    // The same for a file read already (model::ReadCharacterFile, which needs no database).
    ImportCheck check(model::CharacterFileRead read) const;
    // As ImportCharacter; a failure leaves the transaction as it was before this import.
    int32_t import(const model::Character& character);

private:
    Database& database_;
    int64_t rulesVersion_;
    std::string houseRules_;  // the house rules in force here, as files record them
    bool movedCategories_;    // the rules renumbered categories that files of earlier rules hold
    std::unique_ptr<ImportRules> rules_;
};

}  // namespace varnholt::db
