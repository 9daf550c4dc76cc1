/*
 * Runs a level-up in two stages around the stat gain rolls: beginLevel resets the development step
 * and raises the level, then grantLevelPoints fills the host's pool from the stats as they stand
 * after the rolls. From there each purchase lowers the pool and pushes its price on a list kept
 * per skill or category, and each refund pops that list.
 */
#include "model/level_advancement.h"

#include <limits>

#include "model/category_rules.h"
#include "model/progression.h"
#include "model/skill_rules.h"
#include "model/stat_rules.h"

namespace varnholt::model {

int16_t DevelopmentPointsForLevel(const Character& character) {
    int sum = 0;
    for (size_t i = 0; i < 5; ++i) sum += character.TempStats[i];
    return RoundByTenths(static_cast<float>(sum) / 5.0f);
}

void LevelDevelopmentHost::grant(int16_t dps) {
    granted_ = dps;
    left_ = dps;
    skillPrices_.clear();
    categoryPrices_.clear();
}

bool LevelDevelopmentHost::pay(std::vector<int16_t>& paid, int16_t price) {
    // A rank is never handed out for nothing, nor bought on credit.
    if (price <= 0 || price > left_) return false;
    // The test above keeps the pool from going below zero.
    left_ = static_cast<int16_t>(left_ - price);
    paid.push_back(price);
    return true;
}

void LevelDevelopmentHost::refund(std::vector<int16_t>& paid, int16_t price) {
    if (!paid.empty()) {
        // The recorded price overrides the argument: after paying 3 and then 5 from a pool of 10,
        // the first refund gives back 5 and leaves 7, even if the cost text now says otherwise.
        price = paid.back();
        paid.pop_back();
    }
    left_ = static_cast<int16_t>(left_ + price);
}

bool LevelDevelopmentHost::paySkillRank(Character& character, int s, const std::string& costText) {
    const Skill& skill = character.Skills[static_cast<size_t>(s)];
    // RanksNew is read as it stands now, so paying must come before the rank is added.
    return pay(skillPrices_[s], RankCostPart(costText, skill.RanksNew));
}

void LevelDevelopmentHost::addSkillRank(Skill& skill) { AddPurchasedRank(skill); }

void LevelDevelopmentHost::takeBackSkillRank(Skill& skill) { TakeBackPurchasedRank(skill); }

void LevelDevelopmentHost::refundSkillRank(Character& character, int s, const std::string& costText) {
    const Skill& skill = character.Skills[static_cast<size_t>(s)];
    refund(skillPrices_[s], RankCostPart(costText, skill.RanksNew));
}

bool LevelDevelopmentHost::payCategoryRank(Character& character, int c, const std::string& costText) {
    const SkillCategory& category = character.Categories[static_cast<size_t>(c)];
    return pay(categoryPrices_[c], RankCostPart(costText, category.RanksNew));
}

void LevelDevelopmentHost::refundCategoryRank(Character& character, int c, const std::string& costText) {
    const SkillCategory& category = character.Categories[static_cast<size_t>(c)];
    refund(categoryPrices_[c], RankCostPart(costText, category.RanksNew));
}

std::array<bool, 3> LevelDevelopmentHost::visibleSquares(const SkillCategory& category) const {
    return {true, category.RankCost[1] != 0, category.RankCost[2] != 0};
}

int LevelDevelopmentHost::developmentCount(const Skill& skill) const {
    return skill.RanksNew + (skill.HalfRank ? 1 : 0);
}

bool LevelAdvancement::canBeginLevel() const { return character_.Level < std::numeric_limits<int16_t>::max(); }

bool LevelAdvancement::beginLevel() {
    BeginNewDevelopmentStep(character_);
    character_.NonVocationalBought = false;
    // At 32767 the level stays put, yet the new step has still begun and the mode is active.
    if (canBeginLevel()) character_.Level = static_cast<int16_t>(character_.Level + 1);
    active_ = true;
    unsaved_ = true;
    return character_.Level >= 2;
}

void LevelAdvancement::grantLevelPoints() {
    // Run before the gain rolls, this would work from the old temporary stats.
    RefreshCategoryStatBonuses(character_);
    host_.grant(DevelopmentPointsForLevel(character_));
}

}  // namespace varnholt::model
