#include "model/stat_block.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "model/browser_logic.h"
#include "model/level_advancement.h"
#include "model/skill_rules.h"
#include "model/view_figures.h"

namespace varnholt::model {

namespace {

// text padded on the right, or cut, to exactly width characters.
std::string Left(const std::string& text, int width) {
    std::string cell = TextPrefix(text, width);
    PadToColumn(cell, width);
    return cell;
}

// text right-aligned in width characters (a longer one is kept whole).
std::string Right(const std::string& text, int width) {
    const int length = TextLength(text);
    return length >= width ? text : std::string(static_cast<size_t>(width - length), ' ') + text;
}

std::string Right(int value, int width) { return Right(std::to_string(value), width); }

void TrimRight(std::string& line) {
    while (!line.empty() && line.back() == ' ') line.pop_back();
}

void AddLine(std::string& out, std::string line) {
    TrimRight(line);
    out += line + "\n";
}

// Three "label value" pairs to a line, each in a column of 24 characters.
void AddRollLine(std::string& out, const std::vector<std::pair<std::string, std::string>>& pairs) {
    std::string line = "  ";
    for (const auto& [label, value] : pairs) line += Left(label, 13) + Right(value, 6) + "     ";
    AddLine(out, line);
}

constexpr int kNameColumn = kStatBlockWidth - 14;  // then ranks (7) and total (7)

void AddEntryLine(std::string& out, const std::string& name, int ranks, int total) {
    AddLine(out, Left(name, kNameColumn) + Right(ranks, 7) + Right(total, 7));
}

}  // namespace

std::string StatBlockText(const Character& character) {
    const ViewFigures figures = ComputeViewFigures(character);
    std::string out;
    AddLine(out, TextPrefix(character.Name, kStatBlockWidth));
    AddLine(out, std::string(static_cast<size_t>(kStatBlockWidth), '='));
    // Names cut to their column; level, realm and the evil mark in a second column.
    AddLine(out, Left("Race:", 12) + Left(character.Race.Name, 29) + " Level: " + std::to_string(character.Level));
    AddLine(out, Left("Profession:", 12) + Left(character.Profession.Name, 29) +
                     " Realm: " + figures.realmText.value_or("-"));
    if (character.Evil) AddLine(out, std::string(42, ' ') + "Evil");
    AddLine(out, "");

    AddLine(out, Left("Stat", 18) + Right("Temp", 6) + Right("Pot", 6) + Right("Basic", 7) + Right("Racial", 7) +
                     Right("Spec.", 7) + Right("Total", 7));
    for (size_t i = 0; i < kStatCount; ++i) {
        const StatFigures& stat = figures.stats[i];
        AddLine(out, Left(kStatNames[i], 18) + Right(stat.temp, 6) + Right(stat.potential, 6) + Right(stat.basic, 7) +
                         Right(stat.racial, 7) + Right(stat.special, 7) + Right(stat.total, 7));
    }
    AddLine(out, Left("Appearance", 18) + Right(character.Appearance, 6));
    AddLine(out, "");

    AddLine(out, "Resistance rolls");
    const auto n = [](int value) { return std::to_string(value); };
    AddRollLine(out, {{"Channelling", n(figures.rrChanneling)},
                      {"Essence", n(figures.rrEssence)},
                      {"Mentalism", n(figures.rrMentalism)}});
    AddRollLine(
        out,
        {{"Chan/Ess", n(figures.rrChanEss)}, {"Chan/Ment", n(figures.rrChanMent)}, {"Ess/Ment", n(figures.rrEssMent)}});
    AddRollLine(
        out,
        {{"Arcane", n(figures.rrArcane)}, {"Poison/Dis.", figures.poisonDiseaseText}, {"Fear", n(figures.rrFear)}});
    AddLine(out, "");

    AddLine(out, "Hits: " + n(figures.concussionHits) + "    Exhaustion points: " + n(figures.exhaustionPoints) +
                     "    Power points: " + n(figures.powerPoints));
    AddLine(out, "Development points per level: " + n(DevelopmentPointsForLevel(character)));
    AddLine(out, "");

    AddLine(out, Left("Skill categories and skills", kNameColumn) + Right("Ranks", 7) + Right("Total", 7));
    for (const SkillCategory& category : character.Categories) {
        const int16_t categoryTotal = CategoryTotalBonus(category);
        AddEntryLine(out, CategoryDisplayName(category), category.RanksCurrent, categoryTotal);
        // The category's skills as the browser lists them: sorted by their shown names.
        std::vector<std::pair<std::string, const Skill*>> skills;
        for (const Skill& skill : character.Skills)
            if (skill.IDSkillCat == category.IDSkillCat && !skill.Qualifier.empty())
                skills.emplace_back(SkillDisplayName(skill), &skill);
        std::stable_sort(skills.begin(), skills.end(),
                         [](const auto& a, const auto& b) { return ListTextLess(a.first, b.first); });
        for (const auto& [name, skill] : skills)
            AddEntryLine(out, "  " + name, skill->RanksCurrent, SkillTotalBonus(*skill, categoryTotal));
    }
    return out;
}

}  // namespace varnholt::model
