#pragma once
// Test support for the character store under faults: a temporary database file with the rules and
// character tables and one race and profession, a full character in two distinguishable versions,
// and the stored state of the character tables as text.

#include <string>

#include "model/character.h"

namespace varnholt::testing {

// Creates path afresh with both schemas, race 1 and profession 1.
void CreateStoreDatabase(const std::string& path);

// A character with many categories and skills, so a save writes many pages. version changes
// every stored value, so two versions never compare equal field by field.
model::Character FullCharacter(const std::string& name, int version);

// Saves c as a new character and returns it as the store left it (its row and revision).
model::Character SavedAsNew(model::Character c);

// content, as the character of row idCharacter would be after loading it and changing it: it
// takes that row's key and the revision stored now.
model::Character AsLoaded(model::Character content, int32_t idCharacter);

// content with the key and revision of row: the next change of a character already in memory.
model::Character Rebased(model::Character content, const model::Character& row);

// Every row of the three character tables (content only, in key order): the exact stored state.
std::string DumpCharacterTables(const std::string& path);

// Every stored column of a character as text (as model/stored_character defines them), for
// comparing loaded characters.
std::string DescribeStored(const model::Character& character);

// The notes, talents and flaws, money and items of a character as text, in their order.
std::string DescribeGains(const model::Character& character);

// Makes the file at path one that a newer version wrote: it records character tables of a version
// this program does not know, written by Varnholt 9.4.
void MarkWrittenByNewerVersion(const std::string& path);

// A temporary file name no other test process uses.
std::string TempDatabasePath(const std::string& stem);

}  // namespace varnholt::testing
