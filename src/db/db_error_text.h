#pragma once
// Database errors in words a player understands: what happened to which file and whether their
// changes were kept, with the engine's own words kept as detail. The one place that maps
// SQLite result codes to such texts.

#include <string>

#include "db/database.h"

namespace varnholt::db {

// The plain sentence for the error's result code or missing table or column, naming the file at
// path; empty when the error's own text is already the explanation (a bad rules row, a taken name).
std::string PlainDbProblem(const DbError& error, const std::string& path);

// The plain sentence, then "Details: " and the error's full text; just the full text when there
// is no plain sentence for it.
std::string DbErrorText(const DbError& error, const std::string& path);

// How to put back a saved copy of the file at path without a leftover journal replaying an
// older save into it: close the program first, and remove or restore "-journal" and "-wal" too.
std::string RestoreCopyAdvice(const std::string& path);

}  // namespace varnholt::db
