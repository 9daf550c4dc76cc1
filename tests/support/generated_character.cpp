#include "support/generated_character.h"

#include "db/adolescence_reads.h"
#include "db/rules_lists.h"
#include "db/skill_catalogue.h"
#include "support/first_choice_prompts.h"

namespace varnholt::testing {

model::Character GenerateCharacter(const std::string& name, int32_t idRace, int32_t idProfession, int16_t realm,
                                   const model::StatArray& temp, const model::StatArray& pot) {
    model::Character character;
    character.Name = name;
    character.Race = db::ReadRaceChoice(idRace, model::RaceRecord{}).value();
    character.Profession = db::ReadProfession(idProfession).value();
    if (character.Profession.Spell_User_Type == 0) character.Profession.Realm = realm;
    character.TempStats = temp;
    character.PotStats = pot;
    character.Appearance = 55;
    FirstChoicePrompts answers("Shipped");
    db::BuildCategoryTable(character, answers.prompts());
    db::BuildSkillTable(character, answers.prompts());
    db::ApplyAdolescenceRanks(character, answers);
    return character;
}

}  // namespace varnholt::testing
