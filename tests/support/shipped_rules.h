#pragma once
// Test support: the shipped rules (data/rules) built into a database file of a test's own, and
// every race and profession they hold, for tests and benchmarks that go through them all.

#include <string>
#include <vector>

#include "model/character.h"

namespace varnholt::testing {

// Builds the shipped rules into path afresh and points the program's database path at it.
void BuildShippedRules(const std::string& path);

// Every race of the rules database at path, in IDRace order, with its name, stat modifiers and
// the progressions catalogue construction reads.
std::vector<model::RaceRecord> ReadAllRaces(const std::string& path);

// Every profession of the rules database at path, in IDProfession order.
std::vector<model::ProfessionRecord> ReadAllProfessions(const std::string& path);

}  // namespace varnholt::testing
