#include "model/stat_block.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "model/browser_logic.h"
#include "model/character_gains.h"
#include "model/level_advancement.h"
#include "model/skill_rules.h"
#include "model/trait_bonuses.h"
#include "model/view_figures.h"

namespace varnholt::model {

namespace {

constexpr int kWidth = kStatBlockWidth;

std::string Blanks(int count) { return std::string(static_cast<size_t>(std::max(count, 0)), ' '); }

// text padded on the right to at least width characters.
std::string Left(const std::string& text, int width) {
    std::string cell = text;
    PadToColumn(cell, width);
    return cell;
}

// text right-aligned in width characters, with at least one blank before it, so that figures
// never run together.
std::string Right(const std::string& text, int width) { return Blanks(std::max(width - TextLength(text), 1)) + text; }

std::string Right(int value, int width) { return Right(std::to_string(value), width); }

void TrimRight(std::string& line) {
    while (!line.empty() && line.back() == ' ') line.pop_back();
}

void AddLine(std::string& out, std::string line) {
    // Padding of the last cell would leave spaces at the line end. The parameter is a copy, so
    // trimming does not touch the caller's text. An empty line comes out as a bare line break.
    TrimRight(line);
    out += line + "\n";
}

// text in lines of at most firstWidth characters, then nextWidth, broken at blanks and inside a
// word longer than a line: nothing of the text is lost but the blanks where it breaks.
std::vector<std::string> Wrapped(std::string text, int firstWidth, int nextWidth) {
    std::vector<std::string> lines;
    for (int width = firstWidth; TextLength(text) > width; width = nextWidth) {
        const std::string head = TextPrefix(text, width + 1);
        const size_t blank = head.find_last_of(' ');
        if (blank == std::string::npos || head.find_first_not_of(' ') >= blank) {
            lines.push_back(TextPrefix(text, width));
            text.erase(0, lines.back().size());
        } else {
            lines.push_back(text.substr(0, blank));
            TrimRight(lines.back());
            text.erase(0, blank + 1);
        }
    }
    lines.push_back(text);
    return lines;
}

// A label and a value that wraps under itself, then a note (the level, the realm) in the column
// kNoteColumn, or after the value, or on a line of its own when neither has room.
constexpr int kLabelWidth = 12;
constexpr int kNoteColumn = 42;
void AddLabelled(std::string& out, const std::string& label, const std::string& value, const std::string& note) {
    std::vector<std::string> lines = Wrapped(value, kWidth - kLabelWidth, kWidth - kLabelWidth);
    for (size_t i = 0; i < lines.size(); ++i) lines[i] = Left(i == 0 ? label : "", kLabelWidth) + lines[i];
    std::string& last = lines.back();
    if (TextLength(last) < kNoteColumn)
        last = Left(last, kNoteColumn) + note;
    else if (TextLength(last) + 1 + TextLength(note) <= kWidth)
        last += " " + note;
    else
        lines.push_back(Blanks(kNoteColumn) + note);
    for (const std::string& line : lines) AddLine(out, line);
}

// "label value" pairs, three to a line in columns of 24 characters; a pair too wide for its
// column takes more and the line breaks before a pair it has no room for.
void AddPairs(std::string& out, const std::vector<std::pair<std::string, std::string>>& pairs) {
    constexpr int kIndent = 2, kColumn = 24;
    std::string line = Blanks(kIndent);
    for (const auto& [label, value] : pairs) {
        const std::string cell = Left(label, 13) + Right(value, 6);
        if (TextLength(line) > kIndent && TextLength(line) + TextLength(cell) > kWidth) {
            AddLine(out, line);
            line = Blanks(kIndent);
        }
        line += cell;
        const int used = TextLength(line) - kIndent;
        PadToColumn(line, kIndent + (used + 1 + kColumn - 1) / kColumn * kColumn);
    }
    AddLine(out, line);
}

// Texts joined by four blanks, the line breaking between them when it would grow too wide.
void AddParts(std::string& out, const std::vector<std::string>& parts) {
    std::string line;
    for (const std::string& part : parts) {
        if (!line.empty() && TextLength(line) + 4 + TextLength(part) > kWidth) {
            AddLine(out, line);
            line.clear();
        }
        line += (line.empty() ? "" : "    ") + part;
    }
    AddLine(out, line);
}

constexpr int kNameColumn = kWidth - 14;  // then ranks (7) and total (7)

// An entry's name in the name column (continued on the lines below, two blanks further in), and
// its ranks and total on its first line.
void AddEntryLine(std::string& out, int indent, const std::string& name, const std::string& ranks, int total) {
    const std::vector<std::string> lines = Wrapped(name, kNameColumn - indent, kNameColumn - indent - 2);
    AddLine(out, Left(Blanks(indent) + lines.front(), kNameColumn) + Right(ranks, 7) + Right(total, 7));
    for (size_t i = 1; i < lines.size(); ++i) AddLine(out, Blanks(indent + 2) + lines[i]);
}

// Ranks as held; a restricted skill's half rank as "½".
std::string RanksText(int ranks, bool halfRank) { return std::to_string(ranks) + (halfRank ? "\u00bd" : ""); }

// Text wrapped to the block's width, each line after indent; its own line breaks kept.
void AddWrapped(std::string& out, const std::string& text, const std::string& indent) {
    const int width = kWidth - TextLength(indent);
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        for (const std::string& line : Wrapped(text.substr(start, end - start), width, width))
            AddLine(out, indent + line);
        start = end + 1;
    }
}

// Talents and flaws with their effects, money with its sources, items, notes.
void AddGains(std::string& out, const Character& character) {
    if (!character.Traits.empty()) {
        AddLine(out, "");
        AddLine(out, "Talents and flaws");
        for (const TraitRecord& trait : character.Traits) {
            AddWrapped(out, TraitHeading(trait), "  ");
            AddWrapped(out, trait.Effect, "    ");
            if (const auto bonuses = PlainTraitBonuses(character, trait.Effect))
                AddWrapped(out, "Counted: " + TraitBonusText(*bonuses), "    ");
        }
    }
    if (!character.Money.empty()) {
        AddLine(out, "");
        AddWrapped(out, "Money: " + MoneyTotalText(character), "");
        for (const MoneyRecord& money : character.Money)
            AddWrapped(out, MoneyAmountText(money) + " (" + GainSourceText(money.Source) + ")", "  ");
    }
    if (!character.Items.empty()) {
        AddLine(out, "");
        AddLine(out, "Items");
        for (const ItemRecord& item : character.Items)
            AddWrapped(out, item.Description + " (" + GainSourceText(item.Source) + ")", "  ");
    }
    if (!character.Notes.empty()) {
        AddLine(out, "");
        AddLine(out, "Notes");
        AddWrapped(out, character.Notes, "  ");
    }
}

}  // namespace

std::string StatBlockText(const Character& character) {
    const ViewFigures figures = ComputeViewFigures(character);
    std::string out;
    for (const std::string& line : Wrapped(character.Name, kWidth, kWidth)) AddLine(out, line);
    AddLine(out, std::string(static_cast<size_t>(kWidth), '='));
    // Level, realm and the evil mark in a second column.
    AddLabelled(out, "Race:", character.Race.Name, "Level: " + std::to_string(character.Level));
    AddLabelled(out, "Profession:", character.Profession.Name, "Realm: " + figures.realmText.value_or("-"));
    if (character.Evil) AddLine(out, Blanks(kNoteColumn) + "Evil");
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
    AddPairs(out, {{"Channelling", n(figures.rrChanneling)},
                   {"Essence", n(figures.rrEssence)},
                   {"Mentalism", n(figures.rrMentalism)}});
    AddPairs(
        out,
        {{"Chan/Ess", n(figures.rrChanEss)}, {"Chan/Ment", n(figures.rrChanMent)}, {"Ess/Ment", n(figures.rrEssMent)}});
    AddPairs(
        out,
        {{"Arcane", n(figures.rrArcane)}, {"Poison/Dis.", figures.poisonDiseaseText}, {"Fear", n(figures.rrFear)}});
    AddLine(out, "");

    AddParts(out, {"Hits: " + n(figures.concussionHits), "Exhaustion points: " + n(figures.exhaustionPoints),
                   "Power points: " + n(figures.powerPoints)});
    AddLine(out, "Development points per level: " + n(DevelopmentPointsForLevel(character)));
    AddLine(out, "");

    AddLine(out, Left("Skill categories and skills", kNameColumn) + Right("Ranks", 7) + Right("Total", 7));
    for (const SkillCategory& category : character.Categories) {
        const int16_t categoryTotal = CategoryTotalBonus(category);
        AddEntryLine(out, 0, CategoryDisplayName(category), std::to_string(category.RanksCurrent), categoryTotal);
        // The category's skills as the browser lists them (a template marked "*"), sorted by
        // their shown names.
        std::vector<std::pair<std::string, const Skill*>> skills;
        for (const Skill& skill : character.Skills)
            if (skill.IDSkillCat == category.IDSkillCat) skills.emplace_back(SkillDisplayName(skill), &skill);
        std::stable_sort(skills.begin(), skills.end(),
                         [](const auto& a, const auto& b) { return ListTextLess(a.first, b.first); });
        for (const auto& [name, skill] : skills) {
            const bool half = HalfRankAsStored(*skill);
            AddEntryLine(out, 2, name, RanksText(skill->RanksCurrent, half), SkillTotalBonus(*skill, categoryTotal));
        }
    }
    AddGains(out, character);
    return out;
}

}  // namespace varnholt::model
