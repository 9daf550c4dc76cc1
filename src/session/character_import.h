#pragma once
// A batch of character files imported at once (the command line's --import): one connection and
// one write transaction for all of them, the rules read once, each file checked completely
// before it is written. Nothing counts until commit(): a batch cut off imports nothing.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "db/character_exchange.h"

namespace varnholt::db {
class Database;
class Transaction;
}  // namespace varnholt::db

namespace varnholt::session {

class Campaign;

class ImportBatch {
public:
    // Begins the write on the campaign's connection; DbError when it cannot (in use, read-only ...).
    explicit ImportBatch(Campaign& campaign);
    ~ImportBatch();  // rolls back a batch not committed
    ImportBatch(const ImportBatch&) = delete;
    ImportBatch& operator=(const ImportBatch&) = delete;

    // As db::CheckCharacterImport; names imported earlier in the batch count as taken.
    db::ImportCheck check(std::string_view text) const;
    db::ImportCheck check(model::CharacterFileRead read) const;
    bool nameTaken(const std::string& name) const;
    // Writes a checked character as a new saved one; a failure leaves the batch's others.
    int32_t import(const model::Character& character);
    void commit();

private:
    db::Database& database_;
    std::unique_ptr<db::Transaction> writing_;
    std::unique_ptr<db::CharacterImporter> importer_;
    bool undone_ = false;  // the engine rolled the transaction back after a failure
};

}  // namespace varnholt::session
