/*
 * Builds a complete character for tests with no player present. Race and profession are read from
 * the rules, the stats are taken as given, and then the category table, the skill table and the
 * adolescence ranks are filled in that order on the same character, with one FirstChoicePrompts
 * answering whatever is asked.
 */
#include "support/generated_character.h"
#include "support/test_database.h"

#include "db/adolescence_reads.h"
#include "db/rules_lists.h"
#include "db/skill_catalogue.h"
#include "session/catalogue_build.h"
#include "support/first_choice_prompts.h"

namespace varnholt::testing {

model::Character GenerateCharacter(const std::string& name, int32_t idRace, int32_t idProfession, int16_t realm,
                                   const model::StatArray& temp, const model::StatArray& pot) {
    model::Character character;
    character.Name = name;
    character.Race = db::ReadRaceChoice(*testing::Connect(), idRace, model::RaceRecord{}).value();
    character.Profession = db::ReadProfession(*testing::Connect(), idProfession).value();
    // The realm argument counts only for a profession whose Spell_User_Type is 0; for any other
    // the realm read with the profession stands and the argument is ignored.
    if (character.Profession.Spell_User_Type == 0) character.Profession.Realm = realm;
    character.TempStats = temp;
    character.PotStats = pot;
    character.Appearance = 55;
    FirstChoicePrompts answers("Shipped");
    session::BuildCategoryTable(*testing::OpenCampaign(), character, answers.prompts());
    session::BuildSkillTable(*testing::OpenCampaign(), character, answers.prompts());
    db::ApplyAdolescenceRanks(*testing::Connect(), character, answers);
    return character;
}

}  // namespace varnholt::testing
