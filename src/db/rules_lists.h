#pragma once
// The rules rows the race, profession and realm window reads: race and profession names for
// its combos, the chosen race and profession, and the spell lists a profession may add.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "db/database.h"
#include "model/character.h"

namespace varnholt::db {

// A row's key and name, as shown in a combo or list.
struct NamedRow {
    int32_t id = 0;
    std::string name;
};

// Races and professions in key order.
std::vector<NamedRow> ReadRaceNames(Database& database);
std::vector<NamedRow> ReadProfessionNames(Database& database);

// The Races row with this key as the wizard copies it (every field but Soul_Departure and
// Recovery_Multiplier, which stay as they were); nothing when no row has the key.
std::optional<model::RaceRecord> ReadRaceChoice(Database& database, int32_t idRace, const model::RaceRecord& current);
// The Professions row with this key; Realm holds its Realm_Power.
std::optional<model::ProfessionRecord> ReadProfession(Database& database, int32_t idProfession);

// General realm lists (Type -1 or -2) of one RealmIndex, in key order.
std::vector<NamedRow> ReadAdditionalBaseLists(Database& database, int16_t realmIndex);

}  // namespace varnholt::db
