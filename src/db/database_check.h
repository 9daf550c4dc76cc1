#pragma once
// The start-up check of tarvos.mdb: is it there, readable, a database, does it hold the rules and
// character tables, and are the rules tables whole. Its cost does not grow with the saved
// characters: their tables are checked as they are read (a damaged character is reported when it
// is opened or saved). The answer is a sentence a player understands, naming the path.

#include <string>
#include <vector>

namespace varnholt::db {

// Who chose the file: Varnholt found its own tarvos.mdb, or the player named one (--database).
// The advice differs: Varnholt's own file can be put back or made again; a named file that is
// no Varnholt database is left alone, and the player is asked for another.
enum class DatabaseOrigin { Found, Named };

// What shows without opening the file at path: missing, a folder or another special file,
// unreadable, empty, or no SQLite file at all. Empty when none of these; run before anything
// touches the files beside it (a stray journal is set aside only beside a database).
std::string DatabaseFileProblem(const std::string& path, DatabaseOrigin origin = DatabaseOrigin::Found);

// Empty when the file at path is usable; otherwise what is wrong with it. Only a file that is a
// Varnholt database (an SQLite file holding at least one of its tables) gets the advice on
// putting back a saved copy.
std::string CheckRulesDatabase(const std::string& path, DatabaseOrigin origin = DatabaseOrigin::Found);

// The same check of the file at path, opening it by openName: a URI naming a test VFS, say.
std::string CheckRulesDatabase(const std::string& path, const std::string& openName,
                               DatabaseOrigin origin = DatabaseOrigin::Found);

// The tables the program reads and writes: the rules tables, then the three character tables.
const std::vector<std::string>& RequiredTables();

// The rules tables alone: the part of RequiredTables() the check reads page by page.
std::vector<std::string> RulesTables();

}  // namespace varnholt::db
