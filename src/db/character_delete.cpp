// Deleting a saved character: its Characters row and every child row, in one transaction.
#include "db/character_revisions.h"
#include "db/character_store.h"
#include "db/character_tables_upgrade.h"
#include "db/database.h"
#include "model/stored_character.h"

namespace varnholt::db {

void DeleteCharacter(Database& database, int32_t idCharacter, int64_t revision) {
    Transaction transaction(database);
    UpgradeCharacterTables(database);
    const int64_t stored = StoredRevision(database, idCharacter);
    if (stored < 0) return;  // already gone
    if (stored != revision) {
        Statement name(database, "SELECT Name FROM Characters WHERE IDCharacter = ?", "Characters");
        name.bind(1, idCharacter);
        throw CharacterConflict(CharacterConflict::Kind::Changed, name.next() ? name.getText("Name") : std::string(),
                                revision, stored);
    }
    // Children first, so an interrupted delete can never leave rows without their owner.
    const auto remove = [&](const std::string& table) {
        Statement rows(database, "DELETE FROM \"" + table + "\" WHERE IDCharacter = ?", table);
        rows.bind(1, idCharacter).run();
    };
    const model::Character none;
    model::VisitStoredLists(none, [&](const auto& table, const auto&) { remove(table.name); });
    remove("Characters");
    transaction.commit();
}

}  // namespace varnholt::db
