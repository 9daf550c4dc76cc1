#pragma once
// Where tarvos.mdb is. Start-up sets it (beside the program); tests point it at a temporary copy.

#include <string>

namespace varnholt::db {

const std::string& DatabasePath();
void SetDatabasePath(std::string path);

}  // namespace varnholt::db
