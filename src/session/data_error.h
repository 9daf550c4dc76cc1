#pragma once
// The errors the session layer's use cases throw, under the names the windows catch them by:
// a failure of the campaign file or its data, and a save refused by another copy's change.

#include "db/character_store.h"
#include "db/database.h"

namespace varnholt::session {

using DataError = db::DbError;
using CharacterConflict = db::CharacterConflict;

}  // namespace varnholt::session
