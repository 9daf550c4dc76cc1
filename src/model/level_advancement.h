#pragma once
// Level advancement in the character window: the development points of a level, the pool they
// fill, and the rules the skill browser follows there (prices by rank cost, ranks by skill type).

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "model/browser_logic.h"
#include "model/character.h"

namespace varnholt::model {

// Development points of a level: the mean of the temporary Ag, Co, Me, Re and SD, rounded
// (RoundByTenths; a fifth of a whole number never ends in .5).
int16_t DevelopmentPointsForLevel(const Character& character);

// The browser's rules in the character window: a rank costs RankCostPart(cost, RanksNew)
// development points and adds ranks by the skill's type; categories take ranks; minus gives
// back what the rank cost. Owned by the character window's LevelAdvancement.
class LevelDevelopmentHost final : public BrowserHost {
public:
    // Starts a level's pool: LevelDPs and the points left both become dps; the prices paid in
    // the previous step are forgotten.
    void grant(int16_t dps);

    int poolLeft() const override { return left_; }
    int poolGranted() const override { return granted_; }
    int16_t levelDPs() const { return granted_; }
    // The points left, which training packages and bought stat gain rolls lower as well.
    int16_t& pointsLeft() { return left_; }

    bool paySkillRank(Character& character, int s, const std::string& costText) override;
    void addSkillRank(Skill& skill) override;
    void takeBackSkillRank(Skill& skill) override;
    void refundSkillRank(Character& character, int s, const std::string& costText) override;

    bool categoryRanksAllowed() const override { return true; }
    bool payCategoryRank(Character& character, int c, const std::string& costText) override;
    void refundCategoryRank(Character& character, int c, const std::string& costText) override;

    // Square 0 always; squares 1 and 2 only when the cost has those parts.
    std::array<bool, 3> visibleSquares(const SkillCategory& category) const override;
    // RanksNew, plus one for a half rank carried from an earlier level.
    int developmentCount(const Skill& skill) const override;

private:
    // Takes price from the points left when there are enough; records it for the refund.
    bool pay(std::vector<int16_t>& paid, int16_t price);
    // Gives back the last price paid for the entry (or the given price if none was recorded).
    void refund(std::vector<int16_t>& paid, int16_t price);

    int16_t granted_ = 0;
    int16_t left_ = 0;
    // Prices paid in this step, per index into Skills and into Categories, in purchase order.
    // A spell list's price depends on how many lists the step has developed, which changes as
    // other lists are bought or taken back; minus returns what was paid, never more or less.
    std::map<int, std::vector<int16_t>> skillPrices_;
    std::map<int, std::vector<int16_t>> categoryPrices_;
};

// The level-up mode of one character window over the shared Character.
class LevelAdvancement {
public:
    explicit LevelAdvancement(Character& character) : character_(character) {}

    // Update, before the stat gain rolls: begins a new development step exactly as saving and
    // reopening would (each restricted skill's HalfRank turned over where RanksNew is odd, every
    // RanksNew 0, no spell lists developed), so a level's limits, prices and refunds never come
    // from an earlier level's purchases; clears NonVocationalBought and raises Level. True when
    // the new level takes stat gain rolls (level 2 and up).
    bool beginLevel();
    // Whether Update can raise the level: not at the largest level the Level column holds
    // (32767), where a raise would wrap to a negative level.
    bool canBeginLevel() const;
    // Update, after the stat gain rolls: recomputes the categories' stat bonuses and fills the
    // pool with the level's development points, replacing what was left.
    void grantLevelPoints();

    // Whether an Update has begun the level-up mode.
    bool active() const { return active_; }

    // Whether the window holds changes that only Save writes: a level begun, a rank or category
    // bought or taken back, a package or a stat gain roll bought. A rename is saved at once and
    // is none of them.
    bool hasUnsavedChanges() const { return unsaved_; }
    // A purchase or a return made in the level-up (beginLevel records its own).
    void recordChange() { unsaved_ = true; }
    LevelDevelopmentHost& host() { return host_; }
    const LevelDevelopmentHost& host() const { return host_; }

private:
    Character& character_;
    LevelDevelopmentHost host_;
    bool active_ = false;
    bool unsaved_ = false;
};

}  // namespace varnholt::model
