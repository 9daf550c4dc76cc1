#pragma once
// Benchmark fixtures: tarvos.mdb files holding the shipped rules and many saved characters, the
// first ones made as a player's are (catalogue construction, adolescence ranks, the store's own
// save), the rest copies of their rows, as a file that grew over years of play would hold.

#include <cstdint>
#include <string>
#include <vector>

#include "model/character.h"
#include "support/test_database.h"

namespace varnholt::bench {

// How many characters are made through the catalogue and the store; the rest copy them.
inline constexpr int kMadeCharacters = 16;

// Builds path afresh with the shipped rules and count saved characters, whose names sort in another order than they
// were saved. Points the program's database path at it.
void MakeCharacterFile(const std::string& path, int count);

// A character as generation leaves it, over the rules at testing::DatabasePath(): race and profession by
// key, every choice its first lines, stats 60 (temporary) and 80 (potential).
model::Character MakeCharacter(const std::string& name, int32_t idRace, int32_t idProfession);

// The character saved with the most skill rows, as the benchmarks load and show it.
int32_t LargestCharacter(const std::string& path);

// The file for count characters under dir (made when missing): dir/<count>/tarvos.mdb. Points
// the program's database path at it.
std::string CharacterFileIn(const std::string& dir, int count);

// Where fixtures are kept: VARNHOLT_BENCH_DIR, or varnholt-bench in the temporary folder.
std::string BenchDir();

// The character counts to measure: VARNHOLT_BENCH_COUNTS ("1000,10000,100000"); 1,000 and 10,000
// when it is not set (100,000 characters make a 3 GB file, which bench/startup.sh makes on demand).
std::vector<int64_t> BenchCounts();

}  // namespace varnholt::bench
