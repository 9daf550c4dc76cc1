#pragma once
// Older files lack columns and tables of the stored character (Revision and NameKey among them).
// The builder leaves character tables alone, so the program adds them: at start-up, and inside
// every write of a character.

#include <cstdint>
#include <optional>
#include <string>

#include "db/database.h"

namespace varnholt::db {

// The version of the character tables this program brings a file to. A later version that
// changes them in a way this one cannot read raises it; a file that records a higher one is
// refused before anything writes to it. Files from before the record have none.
inline constexpr int64_t kCharacterTablesVersion = 1;

// What a file records of its character tables: their version and the Varnholt that wrote it.
struct CharacterTablesVersion {
    int64_t version = 0;
    std::string program;
};

// The version recorded in the file (table Characters_Version); nothing when the file has none.
std::optional<CharacterTablesVersion> RecordedCharacterTablesVersion(Database& database);

// Whether the file records character tables of a version newer than kCharacterTablesVersion:
// the check refuses it, and nothing may write to it before.
bool WrittenByNewerVersion(Database& database);

// Whether Characters has the Revision and NameKey columns.
bool HasCharacterRevisions(Database& database);

// Inside a write transaction: creates the character tables and columns the file lacks (as
// model/stored_character defines them, older rows taking their defaults), adds Revision (0 for every existing row) and
// NameKey where they are missing, indexes NameKey, and fills NameKey of every row that has none (rows written by an
// older version of the program); records kCharacterTablesVersion and this program's version where the file
// records a lower one or none.
void UpgradeCharacterTables(Database& database);

// At start-up, on the file at path: sets the rollback journal the program always uses (a file
// someone switched to write-ahead logging is switched back, its log written into it), then
// UpgradeCharacterTables in one transaction. A file the program may not write is left as it is
// (its characters read as revision 0, and writing them is refused anyway); other errors are DbError.
void PrepareCharacterTables(const std::string& path);

}  // namespace varnholt::db
