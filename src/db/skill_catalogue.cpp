#include "db/skill_catalogue.h"

#include <cctype>
#include <unordered_map>

#include "db/database_path.h"
#include "db/skill_types.h"
#include "db/spell_list_skills.h"
#include "model/category_rules.h"
#include "model/progression.h"
#include "model/weapon_costs.h"

namespace varnholt::db {

namespace {

// Progress is closed when construction stops on an error.
template <typename Work>
void WithProgress(model::ProgressReporter& progress, Work work) {
    try {
        work();
    } catch (...) {
        progress.finish();
        throw;
    }
}

int CountRows(Database& db, const char* sql, const char* table) {
    Statement count(db, sql, table);
    count.next();
    return count.getInt32("n");
}

// A bonus lookup by two keys, prepared once and rebound per row; 0 without a row.
class BonusLookup {
public:
    BonusLookup(Database& db, const char* sql, const char* table, const char* firstKey, const char* secondKey)
        : statement_(db, sql, table), firstKey_(firstKey), secondKey_(secondKey) {}
    int16_t find(int32_t first, int32_t second) {
        statement_.reset();
        statement_.bind(1, first).bind(2, second);
        if (!statement_.next()) return 0;
        try {
            return statement_.getInt16("Bonus");
        } catch (const DbError& error) {
            throw BadRulesRow(
                statement_.table(),
                firstKey_ + " " + std::to_string(first) + ", " + secondKey_ + " " + std::to_string(second),
                error.what());
        }
    }

private:
    Statement statement_;
    std::string firstKey_;
    std::string secondKey_;
};

std::string CategoryRowName(int32_t id) { return "IDSkillCat " + std::to_string(id); }

model::Progression ReadProgressionColumn(const Statement& row, const char* column, int32_t id) {
    const std::string text = row.getText(column);
    if (!model::IsProgressionText(text))
        throw BadRulesRow(
            "Skill_Categories", CategoryRowName(id),
            std::string(column) + " \"" + text + "\" is not a progression (five numbers joined by \":\")");
    return model::ParseProgression(text);
}

model::Progression RaceProgression(const model::Character& character, const model::SkillCategory& category) {
    for (const model::RaceProgressionSource& source : model::RaceProgressionSources(character, category))
        if (!model::IsProgressionText(source.text))
            throw BadRulesRow(
                "Races", "IDRace " + std::to_string(character.Race.IDRace),
                source.column + " \"" + source.text + "\" is not a progression (five numbers joined by \":\")");
    return model::ParseProgression(model::RaceSkillProgression(character, category));
}

}  // namespace

DbError BadRulesRow(const std::string& table, const std::string& row, const std::string& fault) {
    return DbError("Unusable rules data", table, "row " + row + ": " + fault);
}

void BuildCategoryTable(model::Character& character, const model::CataloguePrompts& prompts) {
    WithProgress(prompts.progress, [&] {
        std::vector<model::SkillCategory> categories;
        {
            Database db(DatabasePath(), OpenMode::ReadOnly);
            const int rowCount = CountRows(db, "SELECT COUNT(*) AS n FROM Skill_Categories", "Skill_Categories");
            prompts.progress.beginPhase("Reading Skill Categories...", rowCount);

            Statement rows(db,
                           "SELECT IDSkillCat, Skill_Cat_Name_A, Skill_Cat_Name_B, AppStat1, AppStat2, AppStat3, "
                           "Cat_Rank_Bonus, Skill_Rank_Bonus, Classification FROM Skill_Categories ORDER BY IDSkillCat",
                           "Skill_Categories");
            Statement cost(db, "SELECT Cost FROM Skill_Costs WHERE IDSkillCat = ? AND IDProfession = ? LIMIT 1",
                           "Skill_Costs");
            BonusLookup professionBonus(
                db, "SELECT Bonus FROM Skill_Cat_Bonus_Profession WHERE IDSkillCat = ? AND IDProfession = ? LIMIT 1",
                "Skill_Cat_Bonus_Profession", "IDSkillCat", "IDProfession");
            BonusLookup raceBonus(db,
                                  "SELECT Bonus FROM Skill_Cat_Bonus_Race WHERE IDSkillCat = ? AND IDRace = ? LIMIT 1",
                                  "Skill_Cat_Bonus_Race", "IDSkillCat", "IDRace");
            const int32_t profession = character.Profession.IDProfession;
            const int32_t race = character.Race.IDRace;

            categories.reserve(static_cast<size_t>(rowCount));
            while (rows.next()) {
                model::SkillCategory entry;
                const int32_t id = rows.getInt32("IDSkillCat");
                try {
                    entry.IDSkillCat = id;
                    entry.Group = rows.getText("Skill_Cat_Name_A");
                    entry.Category = rows.getText("Skill_Cat_Name_B");
                    if (model::IsRealmStatCategory(id)) {
                        const auto stats = model::RealmStatsOnBuild(character.Profession.Realm);
                        entry.AppStat1 = stats[0];
                        entry.AppStat2 = stats[1];
                        entry.AppStat3 = stats[2];
                    } else {
                        entry.AppStat1 = rows.getInt16("AppStat1");
                        entry.AppStat2 = rows.getInt16("AppStat2");
                        entry.AppStat3 = rows.getInt16("AppStat3");
                    }
                    entry.SkillClass = rows.getByte("Classification");
                } catch (const DbError& error) {
                    throw BadRulesRow("Skill_Categories", CategoryRowName(id), error.what());
                }
                entry.ProgCategory = ReadProgressionColumn(rows, "Cat_Rank_Bonus", id);
                entry.ProgSkill = rows.getText("Skill_Rank_Bonus") == model::kProgressionMarker
                                      ? RaceProgression(character, entry)
                                      : ReadProgressionColumn(rows, "Skill_Rank_Bonus", id);
                entry.BonusProf = professionBonus.find(id, profession);
                entry.BonusStat = model::CategoryStatBonus(character, entry);
                entry.BonusRank = model::RankBonus(entry.ProgCategory, 0);
                entry.BonusRace = raceBonus.find(id, race);

                cost.reset();
                cost.bind(1, id).bind(2, profession);
                if (cost.next()) {
                    const std::string text = cost.getText("Cost");
                    if (!model::IsRankCostText(text))
                        throw BadRulesRow(
                            "Skill_Costs", CategoryRowName(id) + ", IDProfession " + std::to_string(profession),
                            "Cost \"" + text + "\" is not a rank cost (one to three numbers joined by \"/\")");
                    entry.RankCost = model::ParseRankCost(text);
                }
                categories.push_back(std::move(entry));
                prompts.progress.setProgress(static_cast<int>(categories.size()));
            }
        }
        character.Categories = std::move(categories);
        if (model::WeaponCategoryCount(character) != model::kWeaponGroupCount)
            throw BadRulesRow("Skill_Categories", "IDSkillCat 51 to 57",
                              "the seven weapon categories must all be present");
        prompts.weaponCosts.assignWeaponCosts(character);
    });
}

void BuildSkillTable(model::Character& character, const model::CataloguePrompts& prompts) {
    WithProgress(prompts.progress, [&] {
        {
            Database db(DatabasePath(), OpenMode::ReadOnly);
            const int rowCount = CountRows(db, "SELECT COUNT(*) AS n FROM Skills", "Skills");
            prompts.progress.beginPhase("Reading Skills...", rowCount);

            Statement rows(
                db, "SELECT IDSkill, Skill_Category, Skill_Name, Multiple, Restricted FROM Skills ORDER BY IDSkill",
                "Skills");
            BonusLookup professionBonus(
                db, "SELECT Bonus FROM Skill_Bonus_Profession WHERE IDSkill = ? AND IDProfession = ? LIMIT 1",
                "Skill_Bonus_Profession", "IDSkill", "IDProfession");
            BonusLookup raceBonus(db, "SELECT Bonus FROM Skill_Bonus_Race WHERE IDSkill = ? AND IDRace = ? LIMIT 1",
                                  "Skill_Bonus_Race", "IDSkill", "IDRace");
            const int32_t profession = character.Profession.IDProfession;
            const int32_t race = character.Race.IDRace;

            // The first category entry of each key, as a skill finds its category.
            std::unordered_map<int32_t, size_t> categoryIndex;
            for (size_t i = 0; i < character.Categories.size(); ++i)
                categoryIndex.emplace(character.Categories[i].IDSkillCat, i);

            std::vector<model::Skill> skills;
            skills.reserve(static_cast<size_t>(rowCount) + 64);
            while (rows.next()) {
                model::Skill entry;
                const int32_t id = rows.getInt32("IDSkill");
                try {
                    entry.IDSkill = id;
                    entry.IDSkillCat = rows.getInt32("Skill_Category");
                    entry.Name = rows.getText("Skill_Name");
                    entry.Qualifier = rows.getYesNo("Multiple") ? "" : model::kNotMultiple;
                    entry.SkillType = rows.getYesNo("Restricted") ? model::kRestricted : model::kNoSkillType;
                } catch (const DbError& error) {
                    throw BadRulesRow("Skills", "IDSkill " + std::to_string(id), error.what());
                }
                const auto category = categoryIndex.find(entry.IDSkillCat);
                if (category == categoryIndex.end())
                    throw BadRulesRow("Skills", "IDSkill " + std::to_string(id) + " (" + entry.Name + ")",
                                      "its Skill_Category " + std::to_string(entry.IDSkillCat) +
                                          " is not a category of Skill_Categories");
                const model::SkillCategory& owner = character.Categories[category->second];
                entry.ProgSkill = owner.ProgSkill;
                entry.RankCost = owner.RankCost;
                entry.BonusRank = model::RankBonus(entry.ProgSkill, 0);
                entry.BonusProf = professionBonus.find(id, profession);
                entry.BonusRace = raceBonus.find(id, race);
                skills.push_back(std::move(entry));
                prompts.progress.setProgress(static_cast<int>(skills.size()));
            }
            character.Skills = std::move(skills);
            AddSpellListSkills(db, character);
        }
        ApplySkillTypes(character, prompts.specificSkill, prompts.skillSelection);
        prompts.progress.finish();
    });
}

}  // namespace varnholt::db
