// Names of saved characters: whether one is taken, and renaming a saved character.
#include <string>

#include "db/character_revisions.h"
#include "db/character_store.h"
#include "db/character_tables_upgrade.h"
#include "db/database.h"
#include "model/name_rules.h"

namespace varnholt::db {

// Tells whether a name is in use, and renames a saved row without rewriting the rest of the
// character. A rename judges the normalized name before it opens its transaction; inside it the
// tables are upgraded first, then revision and name are checked and the row is written. The
// character in memory changes only after the commit, so a failure leaves it as it was.
bool NameTaken(Database& database, const std::string& name, int32_t exceptIDCharacter) {
    return NameTakenIn(database, name, exceptIDCharacter);
}

void RenameCharacter(Database& database, model::Character& character, const std::string& newName) {
    if (character.IDCharacter == 0) return;  // never saved: no row to rename
    const std::string name = model::NormalizeName(newName);
    const std::string operation = "rename character \"" + character.Name + "\"";
    RequireAcceptableName(name, operation);
    Transaction transaction(database);
    UpgradeCharacterTables(database);
    RequireRevision(database, character.IDCharacter, character.Revision, character.Name);
    RequireFreeName(database, name, character.IDCharacter, operation);
    // Another copy that read revision 4 fails its own RequireRevision once this write has stored
    // 5.
    const int64_t revision = character.Revision + 1;
    Statement update(database, "UPDATE Characters SET Name = ?, NameKey = ?, Revision = ? WHERE IDCharacter = ?",
                     "Characters");
    update.bind(1, name).bind(2, model::NameKey(name)).bind(3, revision).bind(4, character.IDCharacter);
    update.run();
    transaction.commit();
    character.Name = name;
    character.Revision = revision;
}

}  // namespace varnholt::db
