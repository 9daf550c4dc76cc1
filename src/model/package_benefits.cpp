/*
 * Turns a training package's benefits into changes on a Character: coins, bonus ranks and special
 * items. A money text is parsed into a rule first and rolled afterwards. Rows of bonus ranks that
 * need no decision are applied at once, while the others come back as choices, each of which is
 * resolved to a category and then worked through line by line in a BonusSkillAllocation. The
 * allocation raises its category when it is constructed, but skill ranks stay in its own lines
 * until apply writes them. Random results come from UniformRoll, so an installed dice source
 * decides them.
 */
#include "model/package_benefits.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "model/browser_logic.h"
#include "model/dice.h"
#include "model/rules_codes.h"
#include "model/skill_rules.h"
#include "model/stat_rules.h"

namespace varnholt::model {

namespace {

// The whole text as a decimal number (optional sign, digits, optional fraction); empty otherwise.
std::optional<double> ReadNumber(const std::string& text) {
    // Scans by hand before converting because strtod alone would also take leading blanks,
    // exponents, hex and "inf", and would ignore trailing text. "+2.5", "5." and ".5" pass; ".",
    // "-" and "3x" do not.
    if (text.empty()) return std::nullopt;
    size_t at = 0;
    if (text[at] == '+' || text[at] == '-') ++at;
    bool digits = false;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at, digits = true;
    if (at < text.size() && text[at] == '.') {
        ++at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at, digits = true;
    }
    // Rejects a sign or point without digits as well as leftover characters.
    if (!digits || at != text.size()) return std::nullopt;
    return std::strtod(text.c_str(), nullptr);
}

// Adds a roll without overflowing: the test subtracts from the maximum instead of adding first.
// This needs a roll that is not negative, as the dice here give.
int32_t AddCapped(int32_t total, int16_t roll) {
    if (total > std::numeric_limits<int32_t>::max() - roll) return std::numeric_limits<int32_t>::max();
    return total + roll;
}

}  // namespace

// Three forms are told apart: exactly "0-" means no money, a number followed by "-" means one even
// roll from 1 up to it, and a number followed by two more characters means an open-ended roll.
// "35-" gives Uniform with highest 35. An empty result means the text fits none of them.
std::optional<MoneyRule> ParseMoney(const std::string& text) {
    if (text == "0-") return MoneyRule{MoneyRule::Kind::None, 0};
    if (!text.empty() && text.back() == '-') {
        const std::optional<double> n = ReadNumber(text.substr(0, text.size() - 1));
        // The range is checked before rounding so that the result fits the 16-bit highest.
        if (!n || *n < 0.5 || *n > 32767.0) return std::nullopt;
        const int16_t highest = RoundHalfEven(*n);
        // A value close to the lower bound can still round to 0, which would leave UniformRoll
        // with its low end above its high end.
        if (highest < 1) return std::nullopt;
        return MoneyRule{MoneyRule::Kind::Uniform, highest};
    }
    if (text.size() < 3) return std::nullopt;
    const std::optional<double> n = ReadNumber(text.substr(0, text.size() - 2));
    if (!n) return std::nullopt;
    // Only a number equal to 10 selects the ten-sided roll; other numbers select the percentile
    // one. The highest of 0 is a filler, since RollMoney does not read it for the open kinds.
    return MoneyRule{*n == 10.0 ? MoneyRule::Kind::OpenTen : MoneyRule::Kind::OpenPercentile, 0};
}

// The open-ended kinds roll again and add up as long as the last roll is high enough: 10 on the
// ten-sided roll, 96 or more on the percentile one. Rolls of 10, 10 and 4 give 24; rolls of 97, 96
// and 12 give 205. Reaching the largest int32_t also ends the loop.
int32_t RollMoney(const MoneyRule& rule) {
    int32_t amount = 0;
    int16_t roll = 0;
    switch (rule.kind) {
        case MoneyRule::Kind::None:
            return 0;
        case MoneyRule::Kind::Uniform:
            return UniformRoll(1, rule.highest);
        case MoneyRule::Kind::OpenTen:
            do {
                roll = UniformRoll(1, 10);
                amount = AddCapped(amount, roll);
            } while (roll == 10 && amount < std::numeric_limits<int32_t>::max());
            return amount;
        case MoneyRule::Kind::OpenPercentile:
            do {
                roll = UniformRoll(1, 100);
                amount = AddCapped(amount, roll);
            } while (roll >= 96 && amount < std::numeric_limits<int32_t>::max());
            return amount;
    }
    return amount;
}

std::string MoneyText(int32_t amount) {
    return "Extra money from your training package: " + std::to_string(amount) + (amount == 1 ? " coin" : " coins");
}

// The limit is tested before the ranks are added and does not trim them: a skill one rank below it
// still receives the full amount, while one at the limit gets nothing.
void GiveBonusRanks(Skill& skill, int16_t ranks) {
    if (skill.RanksCurrent < kBonusRankLimit) AddWholeRank(skill, ranks);
}

void GiveBonusRanks(SkillCategory& category, int16_t ranks) {
    if (category.RanksCurrent < kBonusRankLimit) AddCategoryRank(category, ranks);
}

// Applies the rows that leave nothing to decide and returns the rest, in row order, for the player
// to settle.
std::vector<BonusChoice> GiveDirectBonusRanks(Character& character, const std::vector<BonusRankRow>& rows) {
    std::vector<BonusChoice> choices;
    for (const BonusRankRow& row : rows) {
        if (!row.SkillCategory) {
            // The loop does not stop at the first match, because a template and its specific
            // variants share one IDSkill and each of them gains.
            for (Skill& skill : character.Skills)
                if (skill.IDSkill == row.IDRelevant) GiveBonusRanks(skill, row.BonusRanks);
        } else if (row.NumSkillChoices == 0) {
            // A category the character does not have is passed over.
            const int c = FindCategoryIndex(character, row.IDRelevant);
            if (c >= 0) GiveBonusRanks(character.Categories[static_cast<size_t>(c)], row.BonusRanks);
        } else {
            choices.push_back({row.IDRelevant, row.BonusRanks, row.NumSkillChoices, row.NumSkillBonusRanks});
        }
    }
    return choices;
}

bool IsWeaponOrderCode(int32_t code) {
    return code >= package_choice_code::kFirstWeaponOrder && code <= package_choice_code::kLastWeaponOrder;
}

// The code's distance from the first weapon order code picks a digit of the order, and that digit
// gives a category id from 51 to 57. With the order "3142567", the second code reads "1" and gives
// 51. The result is 0 when the code, position or digit is out of range.
int32_t WeaponOrderCategory(const std::string& weaponOrder, int32_t code) {
    if (!IsWeaponOrderCode(code)) return 0;
    const size_t n = static_cast<size_t>(code - package_choice_code::kFirstWeaponOrder);
    if (n >= weaponOrder.size()) return 0;
    const char digit = weaponOrder[n];
    if (digit < '1' || digit > '7') return 0;
    return 50 + (digit - '0');
}

// A code either leaves the player a pick among several categories or names a single one, through
// the weapon order or as the category id itself. A single category that cannot be found has a
// negative index, which must be checked before a BonusSkillAllocation is made from it.
ChoiceCategory ResolveChoiceCategory(const Character& character, int32_t code) {
    std::vector<int32_t> ids;
    switch (code) {
        case package_choice_code::kPickMissileOrThrown:
            ids = {54, 57};
            break;
        case package_choice_code::kPickMelee:
            ids = {51, 52, 53, 56};
            break;
        case package_choice_code::kPickWeapon:
            ids = {51, 52, 53, 54, 55, 56, 57};
            break;
        case package_choice_code::kPickWeaponOrUnarmed:
            ids = {22, 23, 51, 52, 53, 54, 55, 56, 57};
            break;
        default: {
            const int32_t id = IsWeaponOrderCode(code) ? WeaponOrderCategory(character.WeaponOrder, code) : code;
            ChoiceCategory single;
            single.category = id == 0 ? -1 : FindCategoryIndex(character, id);
            return single;
        }
    }
    // Candidates are indices into Categories in the character's own order, not the order of ids.
    // The list can be empty if the character has none of them.
    ChoiceCategory pick;
    pick.pick = true;
    for (size_t c = 0; c < character.Categories.size(); ++c)
        if (std::find(ids.begin(), ids.end(), character.Categories[c].IDSkillCat) != ids.end())
            pick.candidates.push_back(static_cast<int>(c));
    return pick;
}

std::string SelectCategoryPrompt(int16_t bonusRanks) {
    // The package's own wording, with one rank named as one; a choice that raises only the
    // category's skills says so instead of "increased 0 ranks".
    if (bonusRanks == 0) return "Select a category whose skills gain ranks due to your training package.";
    return "Select a category to be increased " + std::to_string(bonusRanks) + (bonusRanks == 1 ? " rank" : " ranks") +
           " due to your training package.";
}

std::string BonusSkillName(const Skill& skill) {
    // A template ends in " *" here, with a blank the browser's lines do not have.
    if (skill.Qualifier.empty()) return skill.Name + " *";
    return SkillDisplayName(skill);
}

// The column layout matters beyond display: raise and minus recover the name from the first 33
// columns of a finished line, which works because the ranks start only after them.
std::string BonusSkillLine(const std::string& name, int16_t ranks) {
    std::string line = TextPrefix(name, 30);
    PadToColumn(line, 33);
    line += std::to_string(ranks);
    PadToColumn(line, 38);
    if (ranks >= kBonusRankLimit) line += "Y";
    return line;
}

// The category takes its ranks here, not in apply, so constructing a second allocation for the
// same choice would raise it again. An index outside Categories throws from at().
BonusSkillAllocation::BonusSkillAllocation(Character& character, const BonusChoice& choice, int category)
    : character_(character), choice_(choice), category_(category), ranksLeft_(choice.NumSkillBonusRanks) {
    SkillCategory& resolved = character_.Categories.at(static_cast<size_t>(category));
    GiveBonusRanks(resolved, choice.BonusRanks);
    for (size_t s = 0; s < character_.Skills.size(); ++s) {
        const Skill& skill = character_.Skills[s];
        if (skill.IDSkillCat == resolved.IDSkillCat)
            lines_.push_back(makeLine(static_cast<int>(s), skill.RanksCurrent, BonusSkillName(skill)));
    }
}

BonusSkillAllocation::Line BonusSkillAllocation::makeLine(int skill, int16_t ranks, const std::string& name) const {
    return {skill, ranks, BonusSkillLine(name, ranks)};
}

int BonusSkillAllocation::lineOfSkill(int skill) const {
    for (size_t i = 0; i < lines_.size(); ++i)
        if (lines_[i].skill == skill) return static_cast<int>(i);
    return -1;
}

// Gives one rank to a line without checking limits, which is the task of plus. A skill counts as
// chosen while its line shows more than RanksCurrent, so the count grows only with its first added
// rank.
void BonusSkillAllocation::raise(int i) {
    Line& line = lines_[static_cast<size_t>(i)];
    const Skill& skill = character_.Skills[static_cast<size_t>(line.skill)];
    if (line.ranksShown == skill.RanksCurrent) ++skillsChosen_;
    ++line.ranksShown;
    --ranksLeft_;
    line.text = BonusSkillLine(TextPrefix(line.text, 33), line.ranksShown);
}

// Returns the line that gained the rank, which differs from i when a template was picked, or -1
// when no rank was given. A template's own line never rises; the rank goes to the variant the
// player names.
int BonusSkillAllocation::plus(int i, SpecificSkillPrompt& prompt) {
    if (i < 0 || static_cast<size_t>(i) >= lines_.size()) return -1;
    const Line& line = lines_[static_cast<size_t>(i)];
    if (line.ranksShown >= kBonusRankLimit || ranksLeft_ <= 0) return -1;
    int target = i;
    const Skill& picked = character_.Skills[static_cast<size_t>(line.skill)];
    if (picked.Qualifier.empty()) {
        // The same question as the skill browser's for a template.
        const std::string answer =
            prompt.askSpecificSkill(EnterSpecificSkillPrompt(picked.Name), kEnterSpecificSkillTitle, "");
        if (answer.empty()) return -1;
        // An existing variant takes the rank on its own line, from its own ranks.
        int existing = -1;
        for (size_t s = 0; s < character_.Skills.size(); ++s) {
            const Skill& skill = character_.Skills[s];
            if (skill.IDSkill == picked.IDSkill && skill.Qualifier == answer) {
                existing = static_cast<int>(s);
                break;
            }
        }
        if (existing >= 0) {
            target = lineOfSkill(existing);
            // The variant has no line yet if it was not among the category's skills at
            // construction, so one is added.
            if (target < 0) {
                const Skill& variant = character_.Skills[static_cast<size_t>(existing)];
                lines_.push_back(makeLine(existing, variant.RanksCurrent, BonusSkillName(variant)));
                target = static_cast<int>(lines_.size()) - 1;
            }
            // Looked up by index only now, because the push_back above may have moved the lines.
            const Line& own = lines_[static_cast<size_t>(target)];
            const Skill& variant = character_.Skills[static_cast<size_t>(existing)];
            if (own.ranksShown >= kBonusRankLimit) return -1;
            // Once all choices are used, a variant that already gained a rank here may still rise,
            // but an untouched one may not.
            if (skillsChosen_ >= choice_.NumSkillChoices && own.ranksShown == variant.RanksCurrent) return -1;
        } else {
            // A new variant would be a further skill: refused before it is made.
            if (skillsChosen_ >= choice_.NumSkillChoices) return -1;
            // Copied out first: adding a skill can reallocate Skills and leave picked dangling.
            const int16_t templateRanks = line.ranksShown;
            const uint8_t type = picked.SkillType;
            const int32_t id = picked.IDSkill;
            const std::string name = picked.Name;
            const int added = FindOrAddSpecificSkill(character_, id, type, "Sp:\"" + answer + "\"");
            if (added < 0) return -1;
            lines_.push_back(makeLine(added, templateRanks, name + " (" + answer + ")"));
            target = static_cast<int>(lines_.size()) - 1;
        }
    } else if (skillsChosen_ >= choice_.NumSkillChoices && line.ranksShown == picked.RanksCurrent) {
        return -1;
    }
    raise(target);
    return target;
}

// Takes back only ranks given in this allocation, never those the skill already had. With 5 ranks
// of its own, a line showing 6 drops to 5 and frees one skill choice; the test therefore precedes
// the decrement.
bool BonusSkillAllocation::minus(int i) {
    if (i < 0 || static_cast<size_t>(i) >= lines_.size()) return false;
    Line& line = lines_[static_cast<size_t>(i)];
    const Skill& skill = character_.Skills[static_cast<size_t>(line.skill)];
    if (line.ranksShown <= skill.RanksCurrent) return false;
    if (line.ranksShown == skill.RanksCurrent + 1) --skillsChosen_;
    --line.ranksShown;
    ++ranksLeft_;
    line.text = BonusSkillLine(TextPrefix(line.text, 33), line.ranksShown);
    return true;
}

// Adds the difference between shown and current ranks, so 3 current and 5 shown adds 2.
// RanksCurrent must not change elsewhere between construction and this call, or the difference
// would be wrong.
void BonusSkillAllocation::apply() const {
    for (const Line& line : lines_) {
        Skill& skill = character_.Skills[static_cast<size_t>(line.skill)];
        AddWholeRank(skill, static_cast<int16_t>(line.ranksShown - skill.RanksCurrent));
    }
}

// Rolls for each row but the last, which is given without a roll, so a non-empty table yields at
// least one item. Each item won by a roll halves the later chances: a Chance of 30 needs a roll of
// 71 or more at first, and 86 or more after one item.
std::vector<std::string> RollSpecialItems(const std::vector<SpecialItemRow>& rows) {
    std::vector<std::string> gained;
    if (rows.empty()) return gained;
    double divisor = 1.0;
    for (size_t r = 0; r + 1 < rows.size(); ++r) {
        const int16_t roll = UniformRoll(1, 100);
        if (RoundHalfEven(rows[r].Chance / divisor + roll) > 100) {
            gained.push_back(rows[r].Description);
            divisor *= 2.0;
        }
    }
    gained.push_back(rows.back().Description);
    return gained;
}

}  // namespace varnholt::model
