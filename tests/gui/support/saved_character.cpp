#include "support/saved_character.h"

#include <QDir>
#include <QFile>

#include "db/adolescence_reads.h"
#include "db/character_store.h"
#include "db/database.h"
#include "db/database_path.h"
#include "db/rules_lists.h"
#include "db/skill_catalogue.h"
#include "model/catalogue_prompts.h"
#include "model/weapon_costs.h"
#include "rules_builder.h"

namespace varnholt::testing {

namespace {

// Answers every question of construction the same way: weapon costs in table order, the first
// lines of each choice, "Shipped" for every variant name.
struct FirstAnswers : model::ProgressReporter,
                      model::WeaponCostAssigner,
                      model::SpecificSkillPrompt,
                      model::SkillSelectionPrompt {
    model::CataloguePrompts prompts() { return {*this, *this, *this, *this}; }
    void beginPhase(const std::string&, int) override {}
    void setProgress(int) override {}
    void finish() override {}
    void assignWeaponCosts(model::Character& character) override {
        model::WeaponCostAssignment assignment(character);
        for (char key : std::string("1234567")) assignment.assign(*assignment.groupForKey(key));
        assignment.apply(character);
    }
    std::string askSpecificSkill(const std::string&, const std::string&, const std::string&) override {
        return "Shipped";
    }
    std::vector<int32_t> selectSkills(const model::SkillChoice& choice) override {
        std::vector<int32_t> ids;
        for (int i = 0; i < choice.required(); ++i) ids.push_back(choice.items()[static_cast<size_t>(i)].idSkill);
        return ids;
    }
};

}  // namespace

void UseShippedRules(const QString& dir) {
    const QString path = QDir(dir).filePath(QStringLiteral("tarvos.mdb"));
    QFile::remove(path);
    tools::BuildRulesDatabase(VARNHOLT_RULES_DIR, path.toStdString());
    db::SetDatabasePath(path.toStdString());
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
    FirstAnswers answers;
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
