// Specific-skill texts (Sp:"name"): any text is classified without fault, and finding or adding
// a variant never corrupts the skill table.
#include <cstdint>
#include <string>

#include "model/skill_rules.h"
#include "model/skill_type_rules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace varnholt::model;
    const std::string text(reinterpret_cast<const char*>(data), size);
    (void)ClassifyTypeModifier(text, true);
    (void)ClassifyTypeModifier(text, false);
    if (!IsSpecificSkillText(text)) return 0;
    Character character;
    Skill language;
    language.IDSkill = 68;
    language.Name = "Language";
    language.Qualifier = "";
    character.Skills.push_back(language);
    const int first = FindOrAddSpecificSkill(character, 68, kOccupational, text);
    const int again = FindOrAddSpecificSkill(character, 68, kOccupational, text);
    if (first < 0 || first != again || character.Skills.size() > 2) __builtin_trap();
    if (FindOrAddSpecificSkill(character, 99, kOccupational, text) != -1) __builtin_trap();
    return 0;
}
