// Talents and flaws by degree: every talent or flaw weighs at least what the lighter degrees weigh
// in the same kind (skills, resistance rolls, rolls made again), by the guide's weighing.
#include <cstdio>
#include <map>
#include <vector>

#include "rules/effect_weight.h"
#include "rules/validator_internal.h"

namespace varnholt::rules::validation {

namespace {

// Reports talents and flaws whose description weighs less than a lower-degree entry of the same
// effect kind. CheckTalentDegrees builds one set of skill and category names from the rules data,
// then runs CheckDegrees on Talents and on Flaws separately, so a talent is never compared with a
// flaw. CheckDegrees first collects the rows it can weigh, then compares each with the heaviest of
// the lighter degrees.
constexpr const char* kDegrees[] = {"", "Lesser", "Minor", "Major", "Greater"};

const char* KindText(EffectKind kind) {
    switch (kind) {
        case EffectKind::Skills:
            return "a bonus to skills";
        case EffectKind::ResistanceRolls:
            return "a bonus to resistance rolls";
        case EffectKind::Rerolls:
            return "a roll made again";
    }
    return "";
}

EffectNames NamesOf(const RulesData& data) {
    EffectNames names;
    std::map<std::string, int> skillsOf;  // IDSkillCat text -> skills
    for (const Row& row : data["Skills"].rows) {
        names.skills.insert(row["Skill_Name"].text);
        ++skillsOf[row["Skill_Category"].text];
    }
    // The counts must be complete before this loop reads them. A category that no skill points to
    // gets 0, because operator[] creates the missing entry.
    for (const Row& row : data["Skill_Categories"].rows)
        names.categorySkills[CategoryDisplayName(row["Skill_Cat_Name_A"].text, row["Skill_Cat_Name_B"].text)] =
            skillsOf[row["IDSkillCat"].text];
    return names;
}

void CheckDegrees(const TableRows& table, const EffectNames& names, Report& report) {
    struct Weighed {
        const Row* row;
        int degree;
        EffectWeight weight;
    };
    std::vector<Weighed> weighed;
    for (const Row& row : table.rows) {
        const std::optional<int64_t> degree = ParseWhole(row["Type"].text);
        // The range test also keeps the later index into kDegrees valid: degrees 1 to 4 match its
        // slots, and slot 0 only fills the gap.
        if (!degree || *degree < 1 || *degree > 4) continue;  // the formats report it
        if (const auto weight = WeighEffect(row["Description"].text, names))
            weighed.push_back({&row, static_cast<int>(*degree), *weight});
    }
    // With a Lesser of 10, a Minor of 15 and a Major of 12, only the Major is reported, against
    // the Minor's 15.
    for (const Weighed& heavier : weighed) {
        const Weighed* heaviest = nullptr;  // the heaviest of a lighter degree, same kind
        for (const Weighed& lighter : weighed)
            if (lighter.degree < heavier.degree && lighter.weight.kind == heavier.weight.kind &&
                (!heaviest || lighter.weight.weight > heaviest->weight.weight))
                heaviest = &lighter;
        // Equal weights pass, and a row with nothing lighter of its kind has no bound.
        if (!heaviest || heaviest->weight.weight <= heavier.weight.weight) continue;
        char weights[64];
        std::snprintf(weights, sizeof weights, "%g against %g", heavier.weight.weight, heaviest->weight.weight);
        report.add(table, *heavier.row, "Description",
                   std::string("as ") + KindText(heavier.weight.kind) + " it weighs less than the " +
                       kDegrees[heaviest->degree] + " \"" + (*heaviest->row)["Name"].text + "\" (" + weights + "); a " +
                       kDegrees[heavier.degree] + " one is never milder than one of a lower degree");
    }
}

}  // namespace

void CheckTalentDegrees(const RulesData& data, Report& report) {
    const EffectNames names = NamesOf(data);
    CheckDegrees(data["Talents"], names, report);
    CheckDegrees(data["Flaws"], names, report);
}

}  // namespace varnholt::rules::validation
