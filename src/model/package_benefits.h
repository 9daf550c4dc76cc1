#pragma once
// The benefits of a bought training package without their windows: the money roll, the bonus
// ranks (direct ranks and the choices left to allocate), the category a choice code names, the
// sharing of a choice's skill ranks, and the special items.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/catalogue_prompts.h"
#include "model/character.h"

namespace varnholt::model {

// ---- Money ----

// How a Money text rolls: "N-" 1 to N; a number followed by two characters, 10 for an
// open-ended ten-sided roll and any other for an open-ended percentile roll.
struct MoneyRule {
    enum class Kind { None, Uniform, OpenTen, OpenPercentile };
    Kind kind = Kind::None;
    int16_t highest = 0;  // N of "N-"
};

// "0-" gives Kind::None. Empty when the text does not parse (or N is not from 1 to 32767).
std::optional<MoneyRule> ParseMoney(const std::string& text);
// The amount of one roll (0 for Kind::None).
int32_t RollMoney(const MoneyRule& rule);
// "Extra money from your training package: " amount " coins".
std::string MoneyText(int32_t amount);

// ---- Bonus ranks ----

// A row of Training_Packages_Bonus_Ranks.
struct BonusRankRow {
    bool SkillCategory = false;
    int32_t IDRelevant = 0;
    int16_t BonusRanks = 0;
    int16_t NumSkillChoices = 0;
    int16_t NumSkillBonusRanks = 0;
};

// A category row whose skill ranks the player shares out.
struct BonusChoice {
    int32_t IDRelevant = 0;  // an IDSkillCat or a choice code
    int16_t BonusRanks = 0;
    int16_t NumSkillChoices = 0;
    int16_t NumSkillBonusRanks = 0;
};

inline constexpr int16_t kBonusRankLimit = 10;

// Bonus ranks go only to an entry below 10 ranks, which then takes all of them.
void GiveBonusRanks(Skill& skill, int16_t ranks);
void GiveBonusRanks(SkillCategory& category, int16_t ranks);

// Gives the ranks of skill rows (every entry of the skill, template and variants) and of
// category rows without skill choices; returns the other category rows, in row order.
std::vector<BonusChoice> GiveDirectBonusRanks(Character& character, const std::vector<BonusRankRow>& rows);

// What a choice code asks for: the player's pick among candidate categories, or one category.
struct ChoiceCategory {
    bool pick = false;
    std::vector<int> candidates;  // indices into Categories, in table order (pick only)
    int category = -1;            // index into Categories (no pick); -1 when there is none
};

// 8880, 8881, 9998, 9999 are picks; 9991 to 9997 take the N-th digit d of WeaponOrder as
// category 50 + d; any other code is that IDSkillCat.
ChoiceCategory ResolveChoiceCategory(const Character& character, int32_t code);
// The category for codes 9991 to 9997 from WeaponOrder, or 0 when WeaponOrder lacks that digit.
int32_t WeaponOrderCategory(const std::string& weaponOrder, int32_t code);
bool IsWeaponOrderCode(int32_t code);
// "Select a category to be increased " ranks " ranks due to your training package."
std::string SelectCategoryPrompt(int16_t bonusRanks);

// One current BonusChoice in the allocation dialog: its category's skills with the ranks shown,
// the ranks left and SkillsChosen. Skill ranks are written only by apply().
class BonusSkillAllocation {
public:
    struct Line {
        int skill = 0;           // index into Skills
        int16_t ranksShown = 0;  // the skill's ranks with what this choice gave it so far
        std::string text;        // the fixed-pitch line
    };

    // Gives the category (an index into Categories) its BonusRanks and lists its skills.
    BonusSkillAllocation(Character& character, const BonusChoice& choice, int category);

    int category() const { return category_; }
    const std::vector<Line>& lines() const { return lines_; }
    int16_t ranksLeft() const { return ranksLeft_; }
    int16_t skillsChosen() const { return skillsChosen_; }

    // "+" on line i. A template asks for the variant's name (prompt "You must select a specific
    // skill for " Name ".", title "Enter Specific Skill"); the rank then goes to that variant's
    // line, a new line for a new variant. Returns the line that took the rank, or -1 (refused).
    int plus(int i, SpecificSkillPrompt& prompt);
    // "-" on line i; false when refused (the line holds only the skill's own ranks).
    bool minus(int i);
    // Writes every line's ranks into its skill.
    void apply() const;

private:
    Line makeLine(int skill, int16_t ranks, const std::string& name) const;
    int lineOfSkill(int skill) const;
    void raise(int i);

    Character& character_;
    BonusChoice choice_;
    int category_;
    std::vector<Line> lines_;
    int16_t ranksLeft_ = 0;
    int16_t skillsChosen_ = 0;
};

// The skill line: name text cut to 30 characters, blanks to 33, the ranks, blanks to 38, "Y"
// at 10 ranks or more.
std::string BonusSkillLine(const std::string& name, int16_t ranks);
// Name, "Name (Qualifier)" for a variant, "Name *" for a template.
std::string BonusSkillName(const Skill& skill);

// ---- Special items ----

// A row of Training_Packages_Special.
struct SpecialItemRow {
    std::string Description;
    uint8_t Chance = 0;
};

// Every row but the last is gained when Chance / divisor + a 1-100 roll, rounded half to even,
// is above 100 (the divisor doubles after each gain); the last row is always gained.
std::vector<std::string> RollSpecialItems(const std::vector<SpecialItemRow>& rows);

}  // namespace varnholt::model
