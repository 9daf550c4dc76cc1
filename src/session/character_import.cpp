/*
 * Holds one write transaction from construction until commit() or destruction, and checks and
 * imports over the same connection. A failed import looks at whether the transaction survived: if
 * so the batch can go on, if not undone_ makes each later import or commit throw.
 */
#include "session/character_import.h"

#include <utility>

#include "db/character_revisions.h"
#include "db/character_tables_upgrade.h"
#include "db/database.h"
#include "session/campaign.h"

namespace varnholt::session {

ImportBatch::ImportBatch(Campaign& campaign)
    : database_(campaign.database()),
      writing_(std::make_unique<db::Transaction>(database_)),
      importer_(std::make_unique<db::CharacterImporter>(database_)) {
    // Runs after writing_ has begun, so a batch that is not committed takes the upgrade back too.
    db::UpgradeCharacterTables(database_);  // once for every save of the batch
}

// Defined here because the header only declares db::Transaction, and unique_ptr needs the full
// type to delete it.
ImportBatch::~ImportBatch() = default;

db::ImportCheck ImportBatch::check(std::string_view text) const { return importer_->check(text); }

db::ImportCheck ImportBatch::check(model::CharacterFileRead read) const { return importer_->check(std::move(read)); }

bool ImportBatch::nameTaken(const std::string& name) const { return db::NameTakenIn(database_, name, 0); }

int32_t ImportBatch::import(const model::Character& character) {
    if (undone_) throw db::DbError("import character", "", "an earlier failure undid the whole batch");
    try {
        return importer_->import(character);
    } catch (...) {
        // A full disk or an I/O error rolls back the whole transaction, not only this import.
        undone_ = !database_.inTransaction();
        throw;
    }
}

void ImportBatch::commit() {
    // Characters imported before the failure are gone as well, so commit must not report success.
    if (undone_) throw db::DbError("import characters", "", "an earlier failure undid the whole batch");
    writing_->commit();
}

}  // namespace varnholt::session
