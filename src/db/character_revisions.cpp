/*
 * Guards writes to Characters rows against overwriting another copy's changes and against unusable
 * or duplicate names. The checks either return or throw, so a caller runs them in its transaction
 * and reaches its write only when all have passed. A row that changed or vanished raises
 * CharacterConflict, which callers can tell from the plain DbError of a refused name.
 */
#include "db/character_revisions.h"

#include "db/character_store.h"
#include "db/character_tables_upgrade.h"
#include "model/name_rules.h"

namespace varnholt::db {

namespace {

std::string ConflictText(CharacterConflict::Kind kind, int64_t readRevision, int64_t storedRevision) {
    if (kind == CharacterConflict::Kind::Deleted)
        return "another copy of the program deleted the saved character after it was read";
    return "another copy of the program changed the saved character after it was read (revision " +
           std::to_string(readRevision) + " was read, revision " + std::to_string(storedRevision) + " is stored)";
}

}  // namespace

// The base is built before name_, so the message is composed while name still holds its text; only
// then is it moved.
CharacterConflict::CharacterConflict(Kind kind, std::string name, int64_t readRevision, int64_t storedRevision)
    : DbError("write character \"" + name + "\"", "Characters", ConflictText(kind, readRevision, storedRevision)),
      kind_(kind),
      name_(std::move(name)) {}

int64_t StoredRevision(Database& database, int32_t idCharacter) {
    Statement find(database, "SELECT Revision FROM Characters WHERE IDCharacter = ?", "Characters");
    find.bind(1, idCharacter);
    return find.next() ? find.getInt64("Revision") : -1;
}

std::string RequireRevision(Database& database, int32_t idCharacter, int64_t revision, const std::string& name) {
    Statement find(database, "SELECT Revision, Name FROM Characters WHERE IDCharacter = ?", "Characters");
    find.bind(1, idCharacter);
    // The -1 only fills the parameter: ConflictText leaves revisions out of the message for a
    // deleted row.
    if (!find.next()) throw CharacterConflict(CharacterConflict::Kind::Deleted, name, revision, -1);
    const int64_t stored = find.getInt64("Revision");
    if (stored != revision) throw CharacterConflict(CharacterConflict::Kind::Changed, name, revision, stored);
    // The stored name lets a save see whether the name is new to the row; an unchanged one is not
    // judged again.
    return find.getText("Name");
}

bool NameTakenIn(Database& database, const std::string& name, int32_t exceptIDCharacter) {
    const std::string key = model::NameKey(name);
    // Rows without a key (a file not yet upgraded, read-only) are compared by their names.
    const bool keyed = HasCharacterRevisions(database);
    // Both queries take the key first and the excluded id second, so one bind line serves either.
    // Without the NameKey column, "? IS NOT NULL" merely uses up the key parameter and the loop
    // does the comparing.
    Statement rows(database,
                   keyed ? "SELECT Name, NameKey FROM Characters WHERE (NameKey = ? OR NameKey IS NULL) "
                           "AND IDCharacter <> ?"
                         : "SELECT Name, NULL AS NameKey FROM Characters WHERE ? IS NOT NULL AND IDCharacter <> ?",
                   "Characters");
    rows.bind(1, key).bind(2, exceptIDCharacter);
    while (rows.next()) {
        // A row with a key was already matched by the query, so it counts at once; a row without
        // one has its key worked out from its name here.
        if (!rows.isNull("NameKey") || model::NameKey(rows.getText("Name")) == key) return true;
    }
    return false;
}

void RequireAcceptableName(const std::string& name, const std::string& operation) {
    switch (model::CheckName(name)) {
        case model::NameCheck::Valid:
            return;
        case model::NameCheck::Empty:
            throw DbError(operation, "Characters", "a character's name may not be empty");
        case model::NameCheck::TooLong:
            throw DbError(
                operation, "Characters",
                "a character's name may be at most " + std::to_string(model::kNameMaxLength) + " characters long");
        case model::NameCheck::RefusedCharacter:
            throw DbError(operation, "Characters",
                          "the name \"" + model::NormalizeName(name) +
                              "\" holds characters a name may not hold (only " + model::kNameCharactersAllowed + ")");
    }
}

// A new character passes 0 as exceptIDCharacter, the id of one never saved; an update or rename
// passes its own id, or the row would clash with itself.
void RequireFreeName(Database& database, const std::string& name, int32_t exceptIDCharacter,
                     const std::string& operation) {
    if (NameTakenIn(database, name, exceptIDCharacter))
        throw DbError(operation, "Characters",
                      "another saved character is already named \"" + model::NormalizeName(name) + "\"");
}

}  // namespace varnholt::db
