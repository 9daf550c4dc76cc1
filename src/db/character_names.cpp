// Names of saved characters: whether one is taken, and renaming a saved character.
#include <string>

#include "db/character_store.h"
#include "db/database.h"
#include "db/database_path.h"

namespace varnholt::db {

namespace {

// Names compare without regard to letter case: "Aldo" and "aldo" are one name.
bool NameTakenIn(Database& database, const std::string& name, const std::string& currentName) {
    Statement find(database,
                   "SELECT 1 FROM Characters WHERE Name = ? COLLATE NOCASE AND Name <> ? COLLATE NOCASE LIMIT 1",
                   "Characters");
    find.bind(1, name).bind(2, currentName);
    return find.next();
}

}  // namespace

bool NameTaken(const std::string& name, const std::string& currentName) {
    Database database(DatabasePath());
    return NameTakenIn(database, name, currentName);
}

void RenameCharacter(model::Character& character, const std::string& newName) {
    Database database(DatabasePath());
    Transaction transaction(database);
    if (NameTakenIn(database, newName, character.Name))
        throw DbError("rename character \"" + character.Name + "\"", "Characters",
                      "another saved character is already named \"" + newName + "\"");
    Statement find(database,
                   "SELECT IDCharacter FROM Characters WHERE Name = ? COLLATE NOCASE ORDER BY IDCharacter LIMIT 1",
                   "Characters");
    find.bind(1, character.Name);
    if (!find.next()) return;  // not saved under this name: nothing to rename
    const int64_t key = find.getInt64("IDCharacter");
    Statement update(database, "UPDATE Characters SET Name = ? WHERE IDCharacter = ?", "Characters");
    update.bind(1, newName).bind(2, key);
    update.run();
    transaction.commit();
    character.Name = newName;
}

}  // namespace varnholt::db
