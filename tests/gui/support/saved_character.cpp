#include "support/saved_character.h"

#include <QDir>

#include "db/adolescence_reads.h"
#include "db/character_store.h"
#include "db/database.h"
#include "db/database_path.h"
#include "db/rules_lists.h"
#include "db/skill_catalogue.h"
#include "support/first_choice_prompts.h"
#include "support/shipped_rules.h"

namespace varnholt::testing {

void UseShippedRules(const QString& dir) {
    const QString path = QDir(dir).filePath(QStringLiteral("tarvos.mdb"));
    BuildShippedRules(path.toStdString());
}

model::Character GenerateCharacter(const std::string& name, int32_t idRace, int32_t idProfession, int16_t realm,
                                   const model::StatArray& temp, const model::StatArray& pot) {
    model::Character character;
    character.Name = name;
    character.Race = db::ReadRaceChoice(idRace, model::RaceRecord{}).value();
    character.Profession = db::ReadProfession(idProfession).value();
    if (character.Profession.Spell_User_Type == 0) character.Profession.Realm = realm;
    character.TempStats = temp;
    character.PotStats = pot;
    character.GeneratedStats = temp;
    character.Appearance = 55;
    FirstChoicePrompts answers("Shipped");
    db::BuildCategoryTable(character, answers.prompts());
    db::BuildSkillTable(character, answers.prompts());
    db::ApplyAdolescenceRanks(character, answers);
    return character;
}

int32_t SaveNew(const model::Character& character) {
    db::SaveNewCharacter(character);
    return StoredCharacterId(character.Name);
}

int32_t StoredCharacterId(const std::string& name) {
    db::Database database(db::DatabasePath(), db::OpenMode::ReadOnly);
    db::Statement select(database, "SELECT IDCharacter FROM Characters WHERE Name = ?", "Characters");
    select.bind(1, name);
    return select.next() ? select.getInt32("IDCharacter") : 0;
}

model::Character LoadSaved(int32_t idCharacter) {
    model::Character character;
    db::LoadCharacter(character, idCharacter);
    return character;
}

}  // namespace varnholt::testing
