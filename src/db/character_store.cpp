// Placeholder until the character store is built: every operation but delete reports so.
#include "db/character_store.h"

#include "db/database.h"

namespace varnholt::db {

void LoadCharacter(model::Character&, int32_t) { throw DbError("load character", "Characters", "not available yet"); }
void SaveCharacter(const model::Character&) { throw DbError("save character", "Characters", "not available yet"); }
void RenameCharacter(model::Character&, const std::string&) {
    throw DbError("rename character", "Characters", "not available yet");
}
bool NameTaken(const std::string&, const std::string&) { return false; }

}  // namespace varnholt::db
