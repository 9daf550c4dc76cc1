/*
 * Works on whichever database the test path names at the time of the call, so a test sets that
 * path first. Saving, loading and deleting go through Connect, while the two small queries open
 * the file read-only for themselves.
 */
#include "support/saved_character.h"

#include <QDir>

#include "db/character_store.h"
#include "db/database.h"
#include "support/shipped_rules.h"
#include "support/test_database.h"

namespace varnholt::testing {

void UseShippedRules(const QString& dir) {
    const QString path = QDir(dir).filePath(QStringLiteral("tarvos.mdb"));
    BuildShippedRules(path.toStdString());
}

// The id is read from this by-value copy after the save, so the caller's character stays as it
// was.
int32_t SaveNew(model::Character character) {
    db::SaveNewCharacter(*testing::Connect(), character);
    return character.IDCharacter;
}

void DeleteSaved(int32_t idCharacter) {
    int64_t revision = 0;
    {
        db::Database database(testing::DatabasePath(), db::OpenMode::ReadOnly);
        db::Statement select(database, "SELECT Revision FROM Characters WHERE IDCharacter = ?", "Characters");
        select.bind(1, idCharacter);
        // With no such row the revision stays 0.
        if (select.next()) revision = select.getInt64("Revision");
    }
    db::DeleteCharacter(*testing::Connect(), idCharacter, revision);
}

int32_t StoredCharacterId(const std::string& name) {
    db::Database database(testing::DatabasePath(), db::OpenMode::ReadOnly);
    db::Statement select(database, "SELECT IDCharacter FROM Characters WHERE Name = ?", "Characters");
    select.bind(1, name);
    // When several characters share the name, the first row returned decides.
    return select.next() ? select.getInt32("IDCharacter") : 0;
}

model::Character LoadSaved(int32_t idCharacter) {
    model::Character character;
    db::LoadCharacter(*testing::Connect(), character, idCharacter);
    return character;
}

}  // namespace varnholt::testing
