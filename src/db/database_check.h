#pragma once
// The start-up check of tarvos.mdb: is it there, readable, a database, does it hold the rules and
// character tables, and are the rules tables whole. Its cost does not grow with the saved
// characters: their tables are checked as they are read (a damaged character is reported when it
// is opened or saved). The answer is a sentence a player understands, naming the path.

#include <string>
#include <vector>

namespace varnholt::db {

// Empty when the file at path is usable; otherwise what is wrong with it.
std::string CheckRulesDatabase(const std::string& path);

// The same check of the file at path, opening it by openName: a URI naming a test VFS, say.
std::string CheckRulesDatabase(const std::string& path, const std::string& openName);

// The tables the program reads and writes: the rules tables, then the three character tables.
const std::vector<std::string>& RequiredTables();

// The rules tables alone: the part of RequiredTables() the check reads page by page.
std::vector<std::string> RulesTables();

}  // namespace varnholt::db
