// Deleting a saved character: its Characters row and every child row, in one transaction.
#include "db/character_store.h"
#include "db/database.h"
#include "db/database_path.h"

namespace varnholt::db {

void DeleteCharacter(int32_t idCharacter) {
    Database database(DatabasePath());
    Transaction transaction(database);
    // Children first, so an interrupted delete can never leave rows without their owner.
    for (const char* table : {"Characters_Skills", "Characters_Skill_Categories", "Characters"}) {
        Statement remove(database, std::string("DELETE FROM ") + table + " WHERE IDCharacter = ?", table);
        remove.bind(1, idCharacter).run();
    }
    transaction.commit();
}

}  // namespace varnholt::db
