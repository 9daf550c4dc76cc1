#pragma once
// What the store's writes check before they write a Characters row: that the row is still the
// revision the caller read, that the name keeps the name rule and that no other row bears it.
// Used inside a transaction.

#include <cstdint>
#include <string>

#include "db/database.h"

namespace varnholt::db {

// The revision row idCharacter holds now; -1 when there is no such row.
int64_t StoredRevision(Database& database, int32_t idCharacter);

// Throws CharacterConflict unless row idCharacter exists and holds revision; returns the name the
// row holds.
std::string RequireRevision(Database& database, int32_t idCharacter, int64_t revision, const std::string& name);

// Whether a row other than exceptIDCharacter bears a name with name's model::NameKey.
bool NameTakenIn(Database& database, const std::string& name, int32_t exceptIDCharacter);

// Throws a DbError for operation when name breaks model::CheckName: the store keeps no name the
// windows and the file reader would refuse.
void RequireAcceptableName(const std::string& name, const std::string& operation);

// Throws a DbError for operation when NameTakenIn.
void RequireFreeName(Database& database, const std::string& name, int32_t exceptIDCharacter,
                     const std::string& operation);

}  // namespace varnholt::db
