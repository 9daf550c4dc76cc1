/*
 * Turns characters into text or sheets, either one from memory or a batch loaded from the
 * database. In a batch, sheets are drawn and texts without a path are sent on during the loop,
 * while texts with a path are queued and committed after the read transaction ends. Failures of
 * loading, queuing and committing are merged into one list in request order.
 */
#include "session/character_export.h"

#include <algorithm>
#include <exception>

#include "db/character_exchange.h"
#include "db/character_store.h"
#include "db/database.h"
#include "model/character.h"
#include "model/stat_block.h"
#include "session/whole_files.h"

namespace varnholt::session {

std::string ExportText(Campaign& campaign, const model::Character& character, ExportKind kind) {
    return kind == ExportKind::StatBlock ? model::StatBlockText(character)
                                         : db::CharacterFileText(campaign.database(), character);
}

std::string ExportCharacter(Campaign& campaign, const model::Character& character, const std::string& path,
                            ExportKind kind) {
    return WriteWholeFile(path, ExportText(campaign, character, kind));
}

std::vector<ExportFailure> ExportSavedCharacters(Campaign& campaign, const ExportRequest& request) {
    std::vector<ExportFailure> failures;
    db::Database& database = campaign.database();
    // One state of the file for the whole batch, however another copy saves meanwhile.
    db::Transaction reading(database, db::TransactionKind::Read);
    db::CharacterReader reader(database);
    const db::CharacterFileWriter files(database);
    WholeFileBatch batch;
    std::vector<size_t> batched;  // the request's index of each file added to the batch
    for (size_t i = 0; i < request.characters.size(); ++i) {
        // request.files must be at least as long as request.characters: the index is used
        // unchecked.
        const std::string& path = request.files[i];
        // A fresh object each time, so nothing of an earlier or half-finished load gets into the
        // next file.
        model::Character character;
        try {
            reader.load(character, request.characters[i].idCharacter);
        } catch (const std::exception& error) {
            // The exception is kept beside its text so that the caller can rethrow it; write
            // failures leave loadError null.
            failures.push_back({i, error.what(), std::current_exception()});
            continue;
        }
        if (request.kind == ExportKind::Sheet) {
            if (std::string error = request.sheet(character, path); !error.empty())
                failures.push_back({i, std::move(error), nullptr});
            continue;
        }
        const std::string text =
            request.kind == ExportKind::StatBlock ? model::StatBlockText(character) : files.text(character);
        if (path.empty()) {
            request.textOut(text);
        } else if (std::string error = batch.add(path, text); !error.empty()) {
            failures.push_back({i, std::move(error), nullptr});
        } else {
            batched.push_back(i);
        }
    }
    reading.commit();
    // errors follows the order of adding, not of the request. If the second of three characters
    // cannot be loaded, batched is {0, 2}, so errors[1] belongs to request index 2.
    const std::vector<std::string> errors = batch.commit();
    for (size_t n = 0; n < errors.size(); ++n)
        if (!errors[n].empty()) failures.push_back({batched[n], errors[n], nullptr});
    // Commit failures were appended last. A character fails at most once, so equal indexes do not
    // occur and the sort need not be stable.
    std::sort(failures.begin(), failures.end(),
              [](const ExportFailure& a, const ExportFailure& b) { return a.index < b.index; });
    return failures;
}

}  // namespace varnholt::session
