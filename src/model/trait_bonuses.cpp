/*
 * Turns the effect texts of talents and flaws into numbers on the character. An effect counts when
 * the whole sentence reads as one signed amount and its targets; the parser takes the target names
 * and looks them up as resistances, or among the character's categories and skills and the stats.
 * One unknown name rejects the whole effect, so it is never applied in part. Applying starts from
 * zero, walks the traits, adds the parsed bonuses to their targets and then refreshes the category
 * stat bonuses.
 */
#include "model/trait_bonuses.h"

#include <algorithm>
#include <cctype>

#include "model/browser_logic.h"
#include "model/category_rules.h"

namespace varnholt::model {

namespace {

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// For "+5 to Strength." a start of 6 and a cut of 1 leave "Strength".
std::string Stripped(const std::string& text, size_t start, size_t cut) {
    return text.substr(start, text.size() - start - cut);
}

// "A, B and C" as its names.
std::vector<std::string> NamesOf(const std::string& list) {
    std::vector<std::string> names;
    size_t start = 0;
    while (start <= list.size()) {
        size_t end = list.size();
        size_t next = end;
        // The nearest separator ends the name. In "A, B and C" the comma at 1 beats " and " at 4,
        // so the next name starts at 3; the second pass finds " and " at 4 and goes on at 9.
        for (const char* separator : {", ", " and "}) {
            const size_t at = list.find(separator, start);
            if (at != std::string::npos && at < end) {
                end = at;
                next = at + std::string(separator).size();
            }
        }
        names.push_back(list.substr(start, end - start));
        // With no separator left, end is still the list's length and this was the last name. An
        // empty list gives one empty name.
        if (end == list.size()) break;
        start = next;
    }
    return names;
}

std::optional<Resistance> ResistanceNamed(std::string name) {
    // Lowercasing makes "Fear" and "fear" match alike. The cast to unsigned char is needed because
    // tolower is undefined for negative char values.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (name == "channelling" || name == "channeling") return Resistance::Channelling;
    if (name == "essence") return Resistance::Essence;
    if (name == "mentalism") return Resistance::Mentalism;
    if (name == "poison") return Resistance::Poison;
    if (name == "disease") return Resistance::Disease;
    if (name == "fear") return Resistance::Fear;
    return std::nullopt;
}

const char* ResistanceName(Resistance resistance) {
    // Indexed by the enumerator's value, so the order must follow Resistance.
    static const char* const kNames[] = {"Channelling", "Essence", "Mentalism", "Poison", "Disease", "Fear"};
    return kNames[static_cast<int>(resistance)];
}

// A skill, category or stat by the name the effect gives it.
std::optional<TraitBonus> NamedTarget(const Character& character, const std::string& name, int16_t amount) {
    // Names must match exactly, including case. Categories are tried before skills and skills
    // before stats, so a name shared by two kinds goes to the earlier one.
    for (const SkillCategory& category : character.Categories)
        if (CategoryDisplayName(category) == name)
            return TraitBonus{TraitBonus::Target::Category, category.IDSkillCat, name, amount};
    for (const Skill& skill : character.Skills)
        if (skill.Name == name) return TraitBonus{TraitBonus::Target::Skill, skill.IDSkill, name, amount};
    for (int i = 0; i < kStatCount; ++i)
        if (name == kStatNames[static_cast<size_t>(i)]) return TraitBonus{TraitBonus::Target::Stat, i, name, amount};
    return std::nullopt;
}

}  // namespace

std::optional<std::vector<TraitBonus>> PlainTraitBonuses(const Character& character, const std::string& effect) {
    // "+N to <targets>." and nothing else: no condition after a semicolon, no second sentence.
    if (effect.size() < 6 || (effect[0] != '+' && effect[0] != '-') || effect.back() != '.') return std::nullopt;
    size_t digits = 1;
    while (digits < effect.size() && std::isdigit(static_cast<unsigned char>(effect[digits]))) ++digits;
    // The count includes the sign, so 1 means no digit and above 4 means more than three digits.
    // The amount thus lies within -999 to 999 and fits int16_t. For "+10 to Strength." digits is 3
    // and the targets start at 7.
    if (digits == 1 || digits > 4 || effect.compare(digits, 4, " to ") != 0) return std::nullopt;
    const std::string targets = Stripped(effect, digits + 4, 1);
    if (targets.find_first_of(";.:()") != std::string::npos) return std::nullopt;
    const auto amount = static_cast<int16_t>(std::stoi(effect.substr(0, digits)));

    std::vector<TraitBonus> bonuses;
    // When a name is unknown, bonuses for earlier names may already be in the list; both callers
    // then return nothing, which discards them.
    const auto resistances = [&](const std::string& list) {
        for (const std::string& name : NamesOf(list)) {
            const std::optional<Resistance> resistance = ResistanceNamed(name);
            if (!resistance) return false;
            bonuses.push_back({TraitBonus::Target::Resistance, static_cast<int32_t>(*resistance),
                               std::string(ResistanceName(*resistance)) + " resistance", amount});
        }
        return true;
    };
    if (targets == "every resistance roll") {
        bonuses.push_back({TraitBonus::Target::EveryResistance, 0, "every resistance roll", amount});
    } else if (targets.rfind("resistance rolls against ", 0) == 0) {
        if (!resistances(targets.substr(std::string("resistance rolls against ").size()))) return std::nullopt;
    } else if (EndsWith(targets, " resistance rolls")) {
        if (!resistances(Stripped(targets, 0, std::string(" resistance rolls").size()))) return std::nullopt;
    } else if (targets.rfind("every ", 0) == 0 && EndsWith(targets, " skill")) {
        // "every Athletics · Grace skill": the category, which counts for each of its skills.
        const std::string name = Stripped(targets, 6, 6);
        // The name is looked up whole, without NamesOf, so it may itself contain ", " or " and ".
        const std::optional<TraitBonus> target = NamedTarget(character, name, amount);
        if (!target || target->target != TraitBonus::Target::Category) return std::nullopt;
        bonuses.push_back(*target);
    } else {
        for (const std::string& name : NamesOf(targets)) {
            const std::optional<TraitBonus> target = NamedTarget(character, name, amount);
            if (!target) return std::nullopt;
            bonuses.push_back(*target);
        }
    }
    return bonuses;
}

std::string TraitBonusText(const std::vector<TraitBonus>& bonuses) {
    std::string text;
    // Only the plus has to be added, since to_string writes the minus itself; an amount of 0 reads
    // "+0".
    for (const TraitBonus& bonus : bonuses)
        text += (text.empty() ? "" : ", ") + std::string(bonus.amount >= 0 ? "+" : "") + std::to_string(bonus.amount) +
                " " + bonus.targetName;
    return text;
}

void ApplyTraitBonuses(Character& character) {
    // The old totals are cleared first, so calling this again does not count a trait twice.
    for (SkillCategory& category : character.Categories) category.BonusTrait = 0;
    for (Skill& skill : character.Skills) skill.BonusTrait = 0;
    character.TraitBonuses = {};
    // Bonuses from several traits add up: +5 and -10 on one skill leave -5.
    const auto add = [](int16_t& to, int16_t amount) { to = static_cast<int16_t>(to + amount); };
    for (const TraitRecord& trait : character.Traits) {
        const auto bonuses = PlainTraitBonuses(character, trait.Effect);
        if (!bonuses) continue;
        for (const TraitBonus& bonus : *bonuses) {
            switch (bonus.target) {
                case TraitBonus::Target::Category:
                    for (SkillCategory& category : character.Categories)
                        if (category.IDSkillCat == bonus.id) add(category.BonusTrait, bonus.amount);
                    break;
                case TraitBonus::Target::Skill:
                    // Matched by name, not by id, so every skill row with that name gets the
                    // bonus, though the lookup stopped at the first.
                    for (Skill& skill : character.Skills)
                        if (skill.Name == bonus.targetName) add(skill.BonusTrait, bonus.amount);
                    break;
                case TraitBonus::Target::Stat:
                    add(character.TraitBonuses.Stats[static_cast<size_t>(bonus.id)], bonus.amount);
                    break;
                case TraitBonus::Target::Resistance:
                    add(character.TraitBonuses.Resistances[static_cast<size_t>(bonus.id)], bonus.amount);
                    break;
                case TraitBonus::Target::EveryResistance:
                    add(character.TraitBonuses.EveryResistance, bonus.amount);
                    break;
            }
        }
    }
    // Comes last so that the refresh runs with the new stat totals in place.
    RefreshCategoryStatBonuses(character);
}

}  // namespace varnholt::model
