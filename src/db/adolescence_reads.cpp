/*
 * Turns a race's rows in the rules tables into ranks, language choices and hobby skills on a
 * character in memory. Each reader first collects its rows into a local list in a scope of their
 * own, so the statement is gone before the character changes or a prompt opens. Variants of a
 * skill are found or added by their Sp:"name" text. LanguageChoices and HobbySkills hold positions
 * in character.Skills, not IDSkill values, so they hold good only while the order of that table
 * stays as it is.
 */
#include "db/adolescence_reads.h"

#include "db/database.h"
#include "db/rules_rows.h"
#include "db/skill_catalogue.h"
#include "model/skill_rules.h"

namespace varnholt::db {

namespace {

std::string SpecificText(const std::string& name) { return "Sp:\"" + name + "\""; }

// Sp:"name": the three characters Sp:, the name in double quotes.
bool IsSpecificText(const std::string& text) {
    // The length of 5 keeps one quote from counting as both the opening and the closing one: Sp:"
    // has 4 characters and fails, while Sp:"" passes with an empty name.
    return text.size() >= 5 && text.compare(0, 4, "Sp:\"") == 0 && text.back() == '"';
}

struct AdolescenceRow {
    int32_t idSkillCat = 0;
    int32_t idSkill = 0;
    int16_t rank = 0;
};

struct LanguageRow {
    std::string modifier;
    int16_t rank = 0;
    bool known = false;  // Time 0: granted outright
};

// "IDRace 3, IDSkillCat 0, IDSkill 68": a race's row named by its columns, as they are stored.
std::string RaceRowName(const model::Character& character, const Statement& row) {
    return "IDRace " + std::to_string(character.Race.IDRace) + ", IDSkillCat " + row.getText("IDSkillCat") +
           ", IDSkill " + row.getText("IDSkill");
}

struct HobbyRow {
    int32_t idSkill = 0;
    std::string qualifier;
};

}  // namespace

void ApplyAdolescenceRanks(Database& database, model::Character& character, model::SpecificSkillPrompt& prompt) {
    std::vector<AdolescenceRow> rows;
    {
        Statement select(database,
                         "SELECT IDSkillCat, IDSkill, Rank FROM Adolescence_Ranks WHERE IDRace = ? ORDER BY rowid",
                         "Adolescence_Ranks");
        select.bind(1, character.Race.IDRace);
        rows = ReadRulesRows(
            select,
            [](const Statement& row) {
                return AdolescenceRow{row.getInt32("IDSkillCat"), row.getInt32("IDSkill"), row.getInt16("Rank")};
            },
            [&](const Statement& row) { return RaceRowName(character, row); });
    }

    // Reset first, so a race without a "Language" row ends with 0 rather than an earlier value.
    character.LanguageRanksLeft = 0;
    for (const AdolescenceRow& row : rows) {
        // A row with a category number goes to that category and its IDSkill is not looked at;
        // only IDSkillCat 0 makes it a skill row. Categories or skills the character lacks are
        // skipped without an error.
        if (row.idSkillCat != 0) {
            const int c = model::FindCategoryIndex(character, row.idSkillCat);
            if (c >= 0) model::AddCategoryRank(character.Categories[static_cast<size_t>(c)], row.rank);
            continue;
        }
        const int entry = model::FindSkillIndex(character, row.idSkill);
        if (entry < 0) continue;
        const model::Skill& skill = character.Skills[static_cast<size_t>(entry)];
        if (skill.Name == "Language") {
            // These ranks are not put on the "Language" skill itself but kept as a number still to
            // be spent. The value is assigned, not added.
            character.LanguageRanksLeft = row.rank;
            continue;
        }
        // The ranks stay on the skill's own entry unless a variant is named: an empty answer, or a
        // variant that could not be found or added, falls back to it.
        int target = entry;
        if (skill.Qualifier != model::kNotMultiple) {
            const std::string answer =
                prompt.askSpecificSkill(model::AdolescenceRankPrompt(skill.Name, row.rank),
                                        model::kAdolescenceRankTitle, model::kAdolescenceRankDefault);
            if (!answer.empty()) {
                const int variant =
                    model::FindOrAddSpecificSkill(character, skill.IDSkill, skill.SkillType, SpecificText(answer));
                if (variant >= 0) target = variant;
            }
        }
        // Looked up again by index, because adding a variant can grow Skills and leave the
        // reference skill dangling.
        model::AddWholeRank(character.Skills[static_cast<size_t>(target)], row.rank);
    }
}

void ReadRaceLanguages(Database& database, model::Character& character) {
    std::vector<LanguageRow> rows;
    {
        Statement select(database, "SELECT Modifier, Rank, Time FROM Language_Race WHERE IDRace = ? ORDER BY rowid",
                         "Language_Race");
        select.bind(1, character.Race.IDRace);
        rows = ReadRulesRows(
            select,
            [](const Statement& row) {
                // Time 0 means known from birth; a NULL Time is tested first and counts as
                // learnable, like any other value such as 0.5.
                const bool known = !row.isNull("Time") && row.getSingle("Time") == 0.0f;
                return LanguageRow{row.getText("Modifier"), row.getInt16("Rank"), known};
            },
            [&](const Statement& row) {
                return "IDRace " + std::to_string(character.Race.IDRace) + ", Modifier \"" + row.getText("Modifier") +
                       "\"";
            });
    }

    character.LanguageChoices.clear();
    for (const LanguageRow& row : rows) {
        // Modifier holds the bare name, so it is wrapped here: a language Foo is looked for as
        // Sp:"Foo" among the variants of kLanguageSkill.
        const int i = model::FindOrAddSpecificSkill(character, model::kLanguageSkill, model::kNoSkillType,
                                                    SpecificText(row.modifier));
        if (i < 0) continue;
        if (row.known)
            model::AddWholeRank(character.Skills[static_cast<size_t>(i)], row.rank);
        else
            character.LanguageChoices.push_back({static_cast<int16_t>(i), row.rank});
    }
}

void PrepareLanguages(Database& database, model::Character& character, model::LanguageWindow& window) {
    ReadRaceLanguages(database, character);
    window.showLanguages(character);
}

void BuildHobbySkills(Database& database, model::Character& character) {
    std::vector<HobbyRow> rows;
    {
        Statement select(database,
                         "SELECT rowid AS RowNumber, IDSkill, Qualifier FROM Skill_Hobby_Race WHERE IDRace = ? "
                         "ORDER BY rowid",
                         "Skill_Hobby_Race");
        select.bind(1, character.Race.IDRace);
        while (select.next()) {
            HobbyRow row{select.getInt32("IDSkill"),
                         select.isNull("Qualifier") ? std::string() : select.getText("Qualifier")};
            // A malformed qualifier throws while the rows are still being read, so HobbySkills
            // keeps its former content and no skill has been added.
            if (!row.qualifier.empty() && !IsSpecificText(row.qualifier))
                throw BadRulesRow("Skill_Hobby_Race",
                                  std::to_string(select.getInt64("RowNumber")) + " (IDRace " +
                                      std::to_string(character.Race.IDRace) + ", IDSkill " +
                                      std::to_string(row.idSkill) + ")",
                                  "Qualifier \"" + row.qualifier + "\" is not a specific-skill text (Sp:\"name\")");
            rows.push_back(std::move(row));
        }
    }

    character.HobbySkills.clear();
    for (const HobbyRow& row : rows) {
        if (row.qualifier.empty()) {
            const int s = model::FindSkillIndex(character, row.idSkill);
            if (s >= 0) character.HobbySkills.push_back(s);
        } else if (row.qualifier == SpecificText("Any")) {
            // Sp:"Any" takes in the variants present at this moment, including those added by
            // earlier rows; one added by a later row comes in only through that row.
            for (size_t s = 0; s < character.Skills.size(); ++s)
                if (character.Skills[s].IDSkill == row.idSkill)
                    character.HobbySkills.push_back(static_cast<int32_t>(s));
        } else {
            // A named variant is added to Skills when the character lacks it, whereas a row
            // without a qualifier only finds an existing skill.
            const int s = model::FindOrAddSpecificSkill(character, row.idSkill, model::kNoSkillType, row.qualifier);
            if (s >= 0) character.HobbySkills.push_back(s);
        }
    }
}

}  // namespace varnholt::db
