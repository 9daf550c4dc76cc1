#pragma once
// The one reading of a Races and a Professions row into their records, shared by the character
// store and the wizard's rules lists.

#include "model/character.h"

namespace varnholt::db {

class Statement;

enum class RaceColumns {
    Choice,  // what the wizard's race choice copies: all but Soul_Departure and Recovery_Multiplier
    All,     // what a loaded character holds
};

// Reads the current row of a SELECT * FROM Races into race; columns it does not read stay.
void ReadRaceRow(const Statement& row, model::RaceRecord& race, RaceColumns columns);

// Reads the current row of a SELECT * FROM Professions into profession. withRealmPower reads
// Realm_Power into Realm; a loaded character keeps the realm it was saved with instead (a
// profession of Spell_User_Type 0 has the player's choice).
void ReadProfessionRow(const Statement& row, model::ProfessionRecord& profession, bool withRealmPower);

}  // namespace varnholt::db
