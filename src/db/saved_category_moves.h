#pragma once
// Saved characters follow the category renumberings of model/category_moves.h when the rules
// tables of a file are replaced (the builder, the merge of shipped rules): their stored category
// rows move or merge, their skills follow, and categories the rules hold that a character lacks
// among the moved ones are added from the rules.

#include "db/database.h"

namespace varnholt::db {

// Whether the rules tables of the database hold every category the moves lead to.
bool RulesHaveMovedCategories(Database& database);

// Inside the caller's transaction, after the rules tables were replaced: moves every saved
// character's categories and skills, when the rules hold the moved categories. Rows already moved
// are left alone, so running it again changes nothing. Throws DbError.
void MoveSavedCategories(Database& database);

}  // namespace varnholt::db
