/*
 * Reads the short modifier texts that say how a skill type is granted, and runs the choice a
 * player makes when a type goes to some skills of a group. ClassifyTypeModifier decides which way
 * a text is applied, and ChoiceGroupSize reads how many skills a group text asks for. SkillChoice
 * takes a snapshot of the character's choice fields at construction; check compares a selection
 * count with it, and the refusal functions turn the verdict into messages. ApplySkillChoice then
 * writes the type to the character and does no count check itself.
 */
#include "model/skill_type_rules.h"

#include <algorithm>
#include <cctype>

namespace varnholt::model {

namespace {

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

// The tests go from the empty text through prefixes to one exact text. The prefix tests look only
// at the start, so a malformed Sp or C text still gets its kind here; IsSpecificSkillText and
// ChoiceGroupSize do the stricter reading.
TypeModifierKind ClassifyTypeModifier(const std::string& modifier, bool byRace) {
    if (modifier.empty()) return TypeModifierKind::Plain;
    if (StartsWith(modifier, "Sp")) {
        // Characters 5 to 7 of Sp:"Any" name the open choice.
        if (!byRace && modifier.size() >= 7 && modifier.compare(4, 3, "Any") == 0) return TypeModifierKind::SpecificAny;
        return TypeModifierKind::Specific;
    }
    if (StartsWith(modifier, "C")) return TypeModifierKind::ChoiceGroup;
    if (!byRace && modifier == "?Rlm<>Chan") return TypeModifierKind::NotChannelling;
    return TypeModifierKind::Ignored;
}

bool IsSpecificSkillText(const std::string& text) {
    // The length test matters: in a text of just Sp:" the single quote would pass as both the
    // opening and the closing one.
    return text.size() >= 5 && StartsWith(text, "Sp:\"") && text.back() == '"';
}

std::optional<int> ChoiceGroupSize(const std::string& modifier) {
    if (!StartsWith(modifier, "C")) return std::nullopt;
    const size_t f = modifier.find('F', 1);
    // F must come after one to four digits, which also keeps n at 9999 or less, so it cannot
    // overflow. C2F gives 2; CF has no digits and gives nullopt.
    if (f == std::string::npos || f == 1 || f > 5) return std::nullopt;
    int n = 0;
    for (size_t i = 1; i < f; ++i) {
        // isdigit is undefined for negative values, which a plain char can hold, hence the cast.
        if (!std::isdigit(static_cast<unsigned char>(modifier[i]))) return std::nullopt;
        n = n * 10 + (modifier[i] - '0');
    }
    return n;
}

std::string SkillTypeWord(int16_t type) {
    switch (type) {
        case kOccupational:
            return "Occupational";
        case kEveryman:
            return "Everyman";
        case kRestricted:
            return "Restricted";
        default:
            return {};
    }
}

std::string SpecificSkillPromptText(const std::string& skillName, int16_t type) {
    std::string text = "You may select a specific skill from " + skillName + " to be";
    const std::string word = SkillTypeWord(type);
    if (!word.empty()) text += " " + word + ". Please enter below.";
    return text;
}

SkillChoice::SkillChoice(const Character& character) : type_(character.ChoiceType) {
    const int asked = ChoiceGroupSize(character.ChoiceModifier).value_or(0);
    // Lines follow the order of ChoiceSkills, and each entry of Skills with a listed id gets its
    // own line, so one id can appear several times.
    for (int32_t id : character.ChoiceSkills)
        for (const Skill& skill : character.Skills)
            if (skill.IDSkill == id) items_.push_back({skill.Name, id});
    // Needs the finished list: a group asking for 3 with 2 lines requires 2. The instruction below
    // quotes this lowered number.
    required_ = std::min(asked, static_cast<int>(items_.size()));
    instruction_ = "Select " + std::to_string(required_) + " skill(s) to be " + SkillTypeWord(type_) +
                   (character.ChoiceByRace ? " based on your race." : " based on your profession.");
}

SelectionVerdict SkillChoice::check(int selectedCount) const {
    if (selectedCount < required_) return SelectionVerdict::TooFew;
    if (selectedCount > required_) return SelectionVerdict::TooMany;
    return SelectionVerdict::Accepted;
}

std::string SkillChoice::refusalText(SelectionVerdict verdict) const {
    const std::string n = std::to_string(required_);
    switch (verdict) {
        case SelectionVerdict::TooFew:
            return "You must select " + n + " skill(s).";
        case SelectionVerdict::TooMany:
            return "You may only select " + n + " skill(s).";
        case SelectionVerdict::Accepted:
            break;
    }
    return {};
}

std::string SkillChoice::refusalTitle(SelectionVerdict verdict) {
    switch (verdict) {
        case SelectionVerdict::TooFew:
            return "Too Few Selections";
        case SelectionVerdict::TooMany:
            return "Too Many Selections";
        case SelectionVerdict::Accepted:
            break;
    }
    return {};
}

void ApplySkillChoice(Character& character, int16_t type, const std::vector<int32_t>& selectedIds) {
    // The type goes to all entries sharing a selected id, named variants included; an id without
    // an entry changes nothing.
    for (int32_t id : selectedIds)
        for (Skill& skill : character.Skills)
            if (skill.IDSkill == id) skill.SkillType = static_cast<uint8_t>(type);
}

}  // namespace varnholt::model
