#pragma once
// The saved characters with their level, race and profession names, in roster order, for the
// command line's list. Errors are DbError.

#include <cstdint>
#include <string>
#include <vector>

#include "db/database.h"

namespace varnholt::db {

struct RosterDetails {
    int32_t idCharacter = 0;
    std::string name;
    int16_t level = 0;
    std::string race;        // empty when the rules lack the race
    std::string profession;  // empty when the rules lack the profession
};

std::vector<RosterDetails> ReadRosterDetails(Database& database);

}  // namespace varnholt::db
