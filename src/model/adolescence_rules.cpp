/*
 * Decides which skills may take hobby ranks, keeps the pool those ranks are paid from, and lets
 * language ranks be shared out in a working copy. A purchase goes through paySkillRank, which
 * checks and takes from the pool, and addSkillRank, which changes the skill; taking back reverses
 * both through takeBackSkillRank and refundSkillRank. RanksNew ties these together, since it sets
 * how many cost parts the next check adds up. LanguageAllocation works on its own rows, and the
 * character changes only in write.
 */
#include "model/adolescence_rules.h"

#include <algorithm>

#include "model/line_readings.h"
#include "model/progression.h"
#include "model/skill_rules.h"

namespace varnholt::model {

bool IsHobbySkill(const Character& character, int s) {
    const auto& hobbies = character.HobbySkills;
    return std::find(hobbies.begin(), hobbies.end(), s) != hobbies.end();
}

bool HobbyRankAllowed(const Character& character, int s, const std::string& costText) {
    const Skill& skill = character.Skills[static_cast<size_t>(s)];
    if (skill.IDSkill == kLanguageSkill) {
        const auto& choices = character.LanguageChoices;
        const auto entry = std::find_if(choices.begin(), choices.end(),
                                        [s](const LanguageChoice& choice) { return choice.SkillIndex == s; });
        // RanksCurrent counts ranks from before this step too, so a language with 4 ranks and a
        // limit of 5 can take just one more.
        if (entry == choices.end() || skill.RanksCurrent >= entry->Ranks) return false;
    }
    // Part k prices rank k + 1, so the loop covers the ranks already bought and the one asked for.
    // With parts of 20 and 20 the first rank passes at 20 and the second is refused at 40. No part
    // past the third is read, so from RanksNew 2 upwards the sum stays the same.
    int sum = 0;
    for (int k = 0; k <= skill.RanksNew && k < 3; ++k) sum += RankCostPart(costText, k);
    return sum <= kHobbyCostLimit;
}

void AdolescenceHost::grant(int16_t hobbyRanks) {
    granted_ = hobbyRanks;
    left_ = hobbyRanks;
}

bool AdolescenceHost::mayDevelopSkill(const Character& character, int s) const { return IsHobbySkill(character, s); }

std::string AdolescenceHost::skillMark(const Character& character, int s) const {
    return IsHobbySkill(character, s) ? kHobbySkillMark : std::string();
}

// Adding the new variant to HobbySkills is what lets it pass IsHobbySkill, and so be developed,
// marked and taken back.
void AdolescenceHost::variantNamed(Character& character, int v) { character.HobbySkills.push_back(v); }

bool AdolescenceHost::paySkillRank(Character& character, int s, const std::string& costText) {
    if (!HobbyRankAllowed(character, s, costText)) return false;
    --left_;
    return true;
}

// RanksNew and the skill's rank totals must move together: the first drives the next cost check,
// the second the language limit.
void AdolescenceHost::addSkillRank(Skill& skill) {
    ++skill.RanksNew;
    AddWholeRank(skill);
}

bool AdolescenceHost::mayTakeBackSkillRank(const Character& character, int s) const {
    return IsHobbySkill(character, s);
}

void AdolescenceHost::takeBackSkillRank(Skill& skill) {
    --skill.RanksNew;
    AddWholeRank(skill, -1);
}

// One rank comes back whatever the cost text says, because paySkillRank took exactly one.
void AdolescenceHost::refundSkillRank(Character&, int, const std::string&) { ++left_; }

std::string LanguageLine(const std::string& languageName, int ranks, int limit) {
    std::string line = TextPrefix(languageName, 26);
    PadToColumn(line, 28);
    line += std::to_string(ranks);
    PadToColumn(line, 35);
    line += std::to_string(limit);
    return line;
}

LanguageAllocation::LanguageAllocation(const Character& character) : ranksLeft_(character.LanguageRanksLeft) {
    for (const LanguageChoice& choice : character.LanguageChoices) {
        // Choices without a valid skill index get no row, which lets write index Skills without
        // checking again.
        if (choice.SkillIndex < 0 || choice.SkillIndex >= static_cast<int>(character.Skills.size())) continue;
        const Skill& skill = character.Skills[static_cast<size_t>(choice.SkillIndex)];
        rows_.push_back({choice.SkillIndex, skill.Qualifier, skill.RanksCurrent, skill.RanksCurrent, choice.Ranks});
    }
}

std::string LanguageAllocation::line(int j) const {
    const Row& row = rows_[static_cast<size_t>(j)];
    return LanguageLine(row.name, row.current, row.limit);
}

std::string LanguageAllocation::reading(int j) const {
    const Row& row = rows_[static_cast<size_t>(j)];
    return LanguageLineReading(row.name, row.current, row.limit);
}

// Sorts row indices and leaves rows_ alone, so an index from this list still fits plus, minus and
// line. Rows with equal text keep their row order. The text includes the ranks, so the order can
// change after plus or minus.
std::vector<int> LanguageAllocation::listOrder() const {
    std::vector<int> order(rows_.size());
    for (size_t j = 0; j < rows_.size(); ++j) order[j] = static_cast<int>(j);
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) { return ListTextLess(line(a), line(b)); });
    return order;
}

bool LanguageAllocation::plus(int j) {
    if (j < 0 || j >= static_cast<int>(rows_.size())) return false;
    Row& row = rows_[static_cast<size_t>(j)];
    // Every rank added here leaves ranksLeft_ and minus returns it, so the sum of the rows' ranks
    // and ranksLeft_ stays constant.
    if (row.current >= row.limit || ranksLeft_ <= 0) return false;
    ++row.current;
    --ranksLeft_;
    return true;
}

bool LanguageAllocation::minus(int j) {
    if (j < 0 || j >= static_cast<int>(rows_.size())) return false;
    Row& row = rows_[static_cast<size_t>(j)];
    // Stopping at lowest keeps ranks held before the window opened from being turned into ranks
    // for another language.
    if (row.current <= row.lowest) return false;
    --row.current;
    ++ranksLeft_;
    return true;
}

void LanguageAllocation::write(Character& character) const {
    for (const Row& row : rows_) {
        Skill& skill = character.Skills[static_cast<size_t>(row.skillIndex)];
        // AddWholeRank takes a difference, not a total: a skill at 3 whose row stands at 5 gets 2,
        // and an untouched row gets 0.
        AddWholeRank(skill, static_cast<int16_t>(row.current - skill.RanksCurrent));
    }
}

std::string AdolescenceRankPrompt(const std::string& skillName, int16_t ranks) {
    return "Select a specific skill for " + skillName + " to gain " + std::to_string(ranks) +
           " rank(s) in (due to Adolescence Ranks).";
}

}  // namespace varnholt::model
