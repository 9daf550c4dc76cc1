#pragma once
// The saved characters with their level, race and profession names, in roster order, for the
// command line's list. Opens and closes the database at DatabasePath(); errors are DbError.

#include <cstdint>
#include <string>
#include <vector>

namespace varnholt::db {

struct RosterDetails {
    int32_t idCharacter = 0;
    std::string name;
    int16_t level = 0;
    std::string race;        // empty when the rules lack the race
    std::string profession;  // empty when the rules lack the profession
};

std::vector<RosterDetails> ReadRosterDetails();

}  // namespace varnholt::db
