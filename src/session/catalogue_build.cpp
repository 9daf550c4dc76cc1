/*
 * Fills a new character's tables in stages that build on each other: categories with weapon costs,
 * then skills, then what adolescence adds. The first two stages run inside WithProgress, which
 * closes the progress on failure and passes a rules fault found by the model on as a database
 * error naming the table and row.
 */
#include "session/catalogue_build.h"

#include "db/adolescence_reads.h"
#include "db/skill_catalogue.h"
#include "db/skill_types.h"
#include "db/spell_list_skills.h"
#include "model/rules_data_error.h"
#include "model/weapon_costs.h"

namespace varnholt::session {

namespace {

// Progress is closed when construction stops on an error.
template <typename Work>
void WithProgress(model::ProgressReporter& progress, Work work) {
    // Both handlers throw again, so a caller never goes on with a half-built table as if it were
    // complete.
    try {
        work();
    } catch (const model::BadRulesData& error) {
        progress.finish();
        throw db::BadRulesRow(error.table(), error.row(), error.fault());
    } catch (...) {
        progress.finish();
        throw;
    }
}

}  // namespace

void BuildCategoryTable(Campaign& campaign, model::Character& character, const model::CataloguePrompts& prompts) {
    WithProgress(prompts.progress, [&] {
        character.Categories = db::ReadCategoryTable(campaign.database(), character, prompts.progress);
        // Counted before the player is asked: rules with only six weapon categories fail here, and
        // no cost prompt appears.
        if (model::WeaponCategoryCount(character) != model::kWeaponGroupCount)
            throw db::BadRulesRow("Skill_Categories", "IDSkillCat 51 to 57",
                                  "the seven weapon categories must all be present");
        prompts.weaponCosts.assignWeaponCosts(character);
    });
}

void BuildSkillTable(Campaign& campaign, model::Character& character, const model::CataloguePrompts& prompts) {
    WithProgress(prompts.progress, [&] {
        db::Database& database = campaign.database();
        character.Skills = db::ReadSkillTable(database, character, prompts.progress);
        // Added before the skill types, so ApplySkillTypes works on a table that already holds the
        // spell lists.
        db::AddSpellListSkills(database, character);
        db::ApplySkillTypes(database, character, prompts.specificSkill, prompts.skillSelection);
        // BuildCategoryTable does not call finish on success, so the same progress can carry on
        // into the skills.
        prompts.progress.finish();
    });
}

void BuildAdolescenceTables(Campaign& campaign, model::Character& character, const model::CataloguePrompts& prompts,
                            model::LanguageWindow& languageWindow) {
    BuildCategoryTable(campaign, character, prompts);
    BuildSkillTable(campaign, character, prompts);
    db::Database& database = campaign.database();
    db::ApplyAdolescenceRanks(database, character, prompts.specificSkill);
    db::PrepareLanguages(database, character, languageWindow);
    db::BuildHobbySkills(database, character);
}

}  // namespace varnholt::session
