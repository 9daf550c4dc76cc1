#pragma once
// The database file a test works on: fixtures point it at a temporary copy, and the store's
// operations under test each get a connection of their own to it, as separate calls of the
// program would.

#include <memory>
#include <string>

#include "db/database.h"
#include "session/campaign.h"

namespace varnholt::testing {

const std::string& DatabasePath();
void SetDatabasePath(std::string path);

// A new connection to DatabasePath() (a URI naming a test VFS opens through it).
std::unique_ptr<db::Database> Connect();
// The file at DatabasePath() opened as the program opens its campaign.
std::unique_ptr<session::Campaign> OpenCampaign();
// The campaign the windows under test work on: DatabasePath() opened once, and again when the
// path or the file at it changed. Campaigns opened before stay open until the test program ends,
// so a window that still holds one never holds a closed one.
session::Campaign& TestCampaign();

}  // namespace varnholt::testing
