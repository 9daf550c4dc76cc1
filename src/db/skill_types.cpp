/*
 * Steps through the race's type rows and then the profession's, acting on each by the kind of its
 * Modifier: it sets the type of a skill, finds or adds a specific skill, or puts the row into a
 * choice group. A group is settled by the player once the phase has read its last row. Both phases
 * use the character's Choice fields for this, so each clears the list before it starts. The
 * character's skills must be loaded beforehand, as a row naming an unknown skill throws.
 */
#include "db/skill_types.h"

#include <stdexcept>

#include "db/database.h"
#include "db/skill_catalogue.h"
#include "model/skill_rules.h"
#include "model/skill_type_rules.h"

namespace varnholt::db {

namespace {

using model::TypeModifierKind;

// Filled by ReadTypeRow, which returns it only after its checks, so the phases can use the type,
// text and skill id without testing them again.
struct TypeRow {
    int32_t idSkill = 0;
    int16_t type = 0;
    std::string modifier;
};

// Reads one type row (columns: owner key, IDSkill, Type, Modifier); a value that cannot be used,
// or a skill the rules do not have, is reported with the row.
TypeRow ReadTypeRow(const Statement& rows, const std::string& table, const std::string& ownerColumn,
                    const model::Character& character) {
    enum { kOwner, kSkill, kType, kModifier };
    // Called only when an error is thrown. It takes the columns as text because a number may be
    // the very value that failed to convert.
    const auto rowName = [&] {
        return ownerColumn + " " + rows.getText(kOwner) + ", IDSkill " + rows.getText(kSkill) + ", Modifier \"" +
               rows.getText(kModifier) + "\"";
    };
    TypeRow row;
    try {
        row.idSkill = rows.getInt32(kSkill);
        row.type = rows.getInt16(kType);
        row.modifier = rows.getText(kModifier);
    } catch (const DbError& error) {
        throw BadRulesRow(table, rowName(), error.what());
    }
    // The range check also protects the later casts to uint8_t, where a type of -1 would turn into
    // 255.
    if (row.type < model::kOccupational || row.type > model::kNoSkillType)
        throw BadRulesRow(table, rowName(), "Type " + std::to_string(row.type) + " is not a skill type (0 to 3)");
    // rfind with position 0 can match only at the start, so this is a prefix test. A text that
    // begins like a specific skill but is malformed stops the build here and never reaches
    // ClassifyTypeModifier.
    if (row.modifier.rfind("Sp", 0) == 0 && !model::IsSpecificSkillText(row.modifier))
        throw BadRulesRow(table, rowName(), "the Modifier is not a specific-skill text (Sp:\"name\")");
    if (row.modifier.rfind('C', 0) == 0 && !model::ChoiceGroupSize(row.modifier))
        throw BadRulesRow(table, rowName(), "the Modifier is not a choice-group text (C, a number, F)");
    if (model::FindSkillIndex(character, row.idSkill) < 0)
        throw BadRulesRow(table, rowName(),
                          "IDSkill " + std::to_string(row.idSkill) + " names no skill of table Skills");
    return row;
}

void SetFirstSkillType(model::Character& character, int32_t idSkill, int16_t type) {
    // A negative index means no such skill and changes nothing; ReadTypeRow has already refused
    // such rows.
    const int index = model::FindSkillIndex(character, idSkill);
    if (index >= 0) character.Skills[static_cast<size_t>(index)].SkillType = static_cast<uint8_t>(type);
}

void JoinChoiceGroup(model::Character& character, const TypeRow& row) {
    // All choice rows of a phase join one group. The ids add up while type and modifier are
    // overwritten, so three rows leave three ids with the type and modifier of the third.
    character.ChoiceSkills.push_back(row.idSkill);
    character.ChoiceType = row.type;
    character.ChoiceModifier = row.modifier;
}

void OfferChoice(model::Character& character, bool byRace, model::SkillSelectionPrompt& skillSelection) {
    // Must be set before the SkillChoice is made, as that is built from the character.
    character.ChoiceByRace = byRace;
    const model::SkillChoice choice(character);
    const std::vector<int32_t> selected = skillSelection.selectSkills(choice);
    // The prompt has to return a number of skills the choice accepts. Any other number is a
    // programming error, not bad rules data, hence logic_error and not DbError, and nothing is
    // applied.
    if (choice.check(static_cast<int>(selected.size())) != model::SelectionVerdict::Accepted)
        throw std::logic_error("the skill selection returned a refused number of skills");
    model::ApplySkillChoice(character, choice.type(), selected);
}

void RacePhase(Database& db, model::Character& character, model::SkillSelectionPrompt& skillSelection) {
    // Drops ids left by an earlier build, which would otherwise be offered again.
    character.ChoiceSkills.clear();
    {
        Statement rows(db,
                       "SELECT IDRace, IDSkill, Type, Modifier FROM Skill_Type_Race WHERE IDRace = ? ORDER BY rowid",
                       "Skill_Type_Race");
        rows.bind(1, character.Race.IDRace);
        while (rows.next()) {
            const TypeRow row = ReadTypeRow(rows, "Skill_Type_Race", "IDRace", character);
            // The second argument is true for race rows and false for profession rows. Kinds
            // without a case here are passed over by the default.
            switch (model::ClassifyTypeModifier(row.modifier, true)) {
                case TypeModifierKind::Plain:
                    SetFirstSkillType(character, row.idSkill, row.type);
                    break;
                case TypeModifierKind::Specific:
                    model::FindOrAddSpecificSkill(character, row.idSkill, static_cast<uint8_t>(row.type), row.modifier);
                    break;
                case TypeModifierKind::ChoiceGroup:
                    JoinChoiceGroup(character, row);
                    break;
                default:
                    break;
            }
        }
    }
    // Offered after the loop because only then is the group complete; without choice rows the
    // player is not asked.
    if (!character.ChoiceSkills.empty()) OfferChoice(character, true, skillSelection);
}

void ProfessionPhase(Database& db, model::Character& character, model::SpecificSkillPrompt& specificSkill,
                     model::SkillSelectionPrompt& skillSelection) {
    // Empties the race's group, so that only the profession's own rows can bring up the second
    // choice.
    character.ChoiceSkills.clear();
    {
        Statement rows(db,
                       "SELECT IDProfession, IDSkill, Type, Modifier FROM Skill_Type_Profession "
                       "WHERE IDProfession = ? ORDER BY rowid",
                       "Skill_Type_Profession");
        rows.bind(1, character.Profession.IDProfession);
        while (rows.next()) {
            const TypeRow row = ReadTypeRow(rows, "Skill_Type_Profession", "IDProfession", character);
            switch (model::ClassifyTypeModifier(row.modifier, false)) {
                case TypeModifierKind::NotChannelling:
                    // This break leaves the switch, not the loop: for a Channelling character the
                    // row is skipped and the next one read. Any other realm falls through and is
                    // treated as Plain.
                    if (character.Profession.Realm == model::realm_code::kChannelling) break;
                    [[fallthrough]];
                case TypeModifierKind::Plain:
                    SetFirstSkillType(character, row.idSkill, row.type);
                    break;
                case TypeModifierKind::Specific:
                    model::FindOrAddSpecificSkill(character, row.idSkill, static_cast<uint8_t>(row.type), row.modifier);
                    break;
                case TypeModifierKind::SpecificAny: {
                    // The question is put while the rows are still being read, so several such
                    // rows ask one after another in rowid order.
                    const std::string prompt =
                        model::SpecificSkillPromptText(model::SkillNameById(character, row.idSkill), row.type);
                    // The answer is wrapped in the form a Modifier has in the table, so Harp
                    // becomes Sp:"Harp" and is handled like a Specific row.
                    const std::string answer = specificSkill.askSpecificSkill(prompt, model::kSpecificSkillTitle,
                                                                              model::kSpecificSkillDefault);
                    // An empty answer names the template itself, which is found and left as it is.
                    model::FindOrAddSpecificSkill(character, row.idSkill, static_cast<uint8_t>(row.type),
                                                  "Sp:\"" + answer + "\"");
                    break;
                }
                case TypeModifierKind::ChoiceGroup:
                    JoinChoiceGroup(character, row);
                    break;
                case TypeModifierKind::Ignored:
                    break;
            }
        }
    }
    if (!character.ChoiceSkills.empty()) OfferChoice(character, false, skillSelection);
}

}  // namespace

void ApplySkillTypes(Database& db, model::Character& character, model::SpecificSkillPrompt& specificSkill,
                     model::SkillSelectionPrompt& skillSelection) {
    // The race must go first: a Plain row overwrites the type, so a skill given 2 by the race and
    // 0 by the profession ends with 0.
    RacePhase(db, character, skillSelection);
    ProfessionPhase(db, character, specificSkill, skillSelection);
}

}  // namespace varnholt::db
