#pragma once
// Older files lack columns and tables of the stored character (Revision and NameKey among them).
// The builder leaves character tables alone, so the program adds them: at start-up, and inside
// every write of a character.

#include <string>

#include "db/database.h"

namespace varnholt::db {

// Whether Characters has the Revision and NameKey columns.
bool HasCharacterRevisions(Database& database);

// Inside a write transaction: creates the character tables and columns the file lacks (as
// model/stored_character defines them, older rows taking their defaults), adds Revision (0 for every existing row) and
// NameKey where they are missing, indexes NameKey, and fills NameKey of every row that has none (rows written by an
// older version of the program).
void UpgradeCharacterTables(Database& database);

// At start-up, on the file at path: sets the rollback journal the program always uses (a file
// someone switched to write-ahead logging is switched back, its log written into it), then
// UpgradeCharacterTables in one transaction. A file the program may not write is left as it is
// (its characters read as revision 0, and writing them is refused anyway); other errors are DbError.
void PrepareCharacterTables(const std::string& path);

}  // namespace varnholt::db
