#pragma once
// The pure parts of granting skill types: reading modifier texts, the "Select Specific Skill"
// prompt text, and the choice-group selection that frmSkillSelection shows and checks.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/character.h"

namespace varnholt::model {

// How a Skill_Type_Race / Skill_Type_Profession row's Modifier is applied.
enum class TypeModifierKind {
    Plain,           // empty: the first entry with the IDSkill takes the type
    Specific,        // Sp:"name": that variant (created when missing)
    SpecificAny,     // Sp:"Any" in a profession row: the player names the variant
    ChoiceGroup,     // C<n>F...: the skill joins the choice group
    NotChannelling,  // ?Rlm<>Chan: plain unless the realm is Channelling (4)
    Ignored,         // anything else
};
// Classifies a modifier; byRace is true for race rows (where Sp:"Any" names a variant "Any").
TypeModifierKind ClassifyTypeModifier(const std::string& modifier, bool byRace);

// Whether a text has the specific-skill form: Sp:"name" (the name may be empty).
bool IsSpecificSkillText(const std::string& text);

// n of a choice-group text "C" + n + "F" ...; nullopt when the text cannot be read.
std::optional<int> ChoiceGroupSize(const std::string& modifier);

// Prompt of the "Select Specific Skill" input box for a skill name and a SkillType.
std::string SpecificSkillPromptText(const std::string& skillName, int16_t type);
inline constexpr const char* kSpecificSkillTitle = "Select Specific Skill";
inline constexpr const char* kSpecificSkillDefault = "Whatever";

// "Occupational", "Everyman", "Restricted", or "" for any other type.
std::string SkillTypeWord(int16_t type);

// One line of the choice list: an entry of Skills offered for the group (item data IDSkill).
struct SkillChoiceItem {
    std::string name;
    int32_t idSkill = 0;
};

enum class SelectionVerdict { Accepted, TooFew, TooMany };

// The current choice group (Character.Choice* fields) as the selection dialog presents it.
class SkillChoice {
public:
    // Reads ChoiceSkills, ChoiceModifier, ChoiceType and ChoiceByRace; the modifier must be readable.
    explicit SkillChoice(const Character& character);

    // The number of selections asked for: n, or every listed line when the list is shorter than
    // n (so the player is never left without a valid answer).
    int required() const { return required_; }
    int16_t type() const { return type_; }
    const std::vector<SkillChoiceItem>& items() const { return items_; }
    // "Select n skill(s) to be <type> based on your race." / "... profession."
    const std::string& instruction() const { return instruction_; }

    SelectionVerdict check(int selectedCount) const;
    // Message and title shown when a selection is refused.
    std::string refusalText(SelectionVerdict verdict) const;
    static std::string refusalTitle(SelectionVerdict verdict);

private:
    int required_ = 0;
    int16_t type_ = 0;
    std::vector<SkillChoiceItem> items_;
    std::string instruction_;
};

// Gives every entry of Skills whose IDSkill is one of the selected items' data the choice type.
void ApplySkillChoice(Character& character, int16_t type, const std::vector<int32_t>& selectedIds);

}  // namespace varnholt::model
