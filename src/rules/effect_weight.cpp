#include "rules/effect_weight.h"

#include <regex>
#include <string_view>

namespace varnholt::rules::validation {

namespace {

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// A name ends where a word does.
bool EndsName(std::string_view rest) { return rest.empty() || rest.front() == ' ' || rest.front() == ','; }

struct Target {
    size_t length = 0;  // of the name, 0 when none matches
    int skills = 0;
    bool category = false;
};

// The longest category or skill name at the start of text (categories win a tie: Body Development).
Target NameAt(std::string_view text, const EffectNames& names) {
    Target best;
    for (const auto& [name, skills] : names.categorySkills)
        if (name.size() > best.length && StartsWith(text, name) && EndsName(text.substr(name.size())))
            best = {name.size(), skills, true};
    for (const std::string& name : names.skills)
        if (name.size() > best.length && StartsWith(text, name) && EndsName(text.substr(name.size())))
            best = {name.size(), 1, false};
    return best;
}

// Skips the words that may stand before a target: "to ", "every ".
std::string_view SkipLead(std::string_view text, bool& every) {
    if (StartsWith(text, "to ")) text.remove_prefix(3);
    every = StartsWith(text, "every ");
    if (every) text.remove_prefix(6);
    return text;
}

// The skills the targets of a bonus reach: "A", "A and B", "A, B and C", "every C skill",
// "C except S"; words after a target that name nothing (a condition) end the list.
std::optional<int> SkillsReached(std::string_view text, const EffectNames& names) {
    static constexpr std::string_view kSeparators[] = {", and ", " and ", ", "};
    int total = 0;
    while (true) {
        bool every = false;
        text = SkipLead(text, every);
        const Target target = NameAt(text, names);
        if (target.length == 0 || (every && !target.category)) return std::nullopt;
        text.remove_prefix(target.length);
        int skills = target.skills;
        if (every && StartsWith(text, " skill")) text.remove_prefix(StartsWith(text, " skills") ? 7 : 6);
        if (target.category && StartsWith(text, " except ")) {
            bool unused = false;
            const std::string_view excepted = SkipLead(text.substr(8), unused);
            if (const Target skill = NameAt(excepted, names); skill.length > 0 && !skill.category) {
                --skills;
                text = excepted.substr(skill.length);
            }
        }
        total += skills;
        // The next target: the first separator followed by a name.
        size_t next = std::string_view::npos, skip = 0;
        for (size_t at = 0; at < text.size() && next == std::string_view::npos; ++at)
            for (const std::string_view separator : kSeparators) {
                if (!StartsWith(text.substr(at), separator)) continue;
                bool nextEvery = false;
                if (NameAt(SkipLead(text.substr(at + separator.size()), nextEvery), names).length == 0) continue;
                next = at;
                skip = separator.size();
                break;
            }
        if (next == std::string_view::npos) return total;
        text.remove_prefix(next + skip);
    }
}

// "every resistance roll", "Mentalism and Fear resistance rolls", "resistance rolls against poison
// and disease taken by mouth": how many rolls.
int ResistanceRollsReached(const std::string& targets) {
    if (StartsWith(targets, "every resistance roll")) return kResistanceRolls;
    static const std::string kAgainst = "resistance rolls against ";
    const std::string listed = StartsWith(targets, kAgainst) ? targets.substr(kAgainst.size())
                                                             : targets.substr(0, targets.find(" resistance roll"));
    int rolls = 1;
    for (size_t at = listed.find(" and "); at != std::string::npos; at = listed.find(" and ", at + 1)) ++rolls;
    for (size_t at = listed.find(", "); at != std::string::npos; at = listed.find(", ", at + 1)) ++rolls;
    return rolls;
}

}  // namespace

std::optional<EffectWeight> WeighEffect(const std::string& description, const EffectNames& names) {
    std::string clause = description.substr(0, description.find(';'));
    if (!clause.empty() && clause.back() == '.') clause.pop_back();
    static const std::regex reroll(R"(^(Once|Twice) a (session|level)\b)");
    static const std::regex bonus(R"(^[+-](\d+) to (.+)$)");
    std::smatch match;
    if (std::regex_search(clause, match, reroll)) {
        const double times = match[1] == "Twice" ? 2 : 1;
        return EffectWeight{EffectKind::Rerolls, times / (match[2] == "level" ? kSessionsPerLevel : 1)};
    }
    if (!std::regex_match(clause, match, bonus)) return std::nullopt;
    const double size = std::stod(match[1]);
    const std::string targets = match[2];
    if (targets.find("resistance roll") != std::string::npos)
        return EffectWeight{EffectKind::ResistanceRolls, size * ResistanceRollsReached(targets)};
    const std::optional<int> skills = SkillsReached(targets, names);
    if (!skills) return std::nullopt;
    return EffectWeight{EffectKind::Skills, size * *skills};
}

}  // namespace varnholt::rules::validation
