#pragma once
// The text stat block: a character's figures as plain fixed-width text, for pasting into a
// message or a plain-text file. Built from the figures the character window shows.

#include <string>

#include "model/character.h"

namespace varnholt::model {

// Lines are at most this many characters wide: a longer name wraps onto the next lines, and a
// figure too wide for its column moves the rest of the line on; nothing is cut.
inline constexpr int kStatBlockWidth = 72;

// Name, race, profession, level, realm, the stats with their bonuses, resistance rolls, hits,
// exhaustion and power points, the development points of a level, then every skill category
// with its skills as the browser lists them (variants by name, templates marked "*"), each with
// ranks (a restricted skill's half rank as "½") and total bonus. Lines end in "\n".
std::string StatBlockText(const Character& character);

}  // namespace varnholt::model
