#pragma once
// The start-up check of tarvos.mdb: is it there, readable, a database, and does it hold the
// rules and character tables. The answer is a sentence a player understands, naming the path.

#include <string>
#include <vector>

namespace varnholt::db {

// Empty when the file at path is usable; otherwise what is wrong with it.
std::string CheckRulesDatabase(const std::string& path);

// The tables the program reads and writes: the rules tables, then the three character tables.
const std::vector<std::string>& RequiredTables();

}  // namespace varnholt::db
