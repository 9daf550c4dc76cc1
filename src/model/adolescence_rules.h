#pragma once
// The adolescence step's rules: hobby ranks in the browser (hobby skills only, language limits,
// costs summing to at most 39, one hobby rank per purchase) and the language allocation.

#include <cstdint>
#include <string>
#include <vector>

#include "model/browser_logic.h"
#include "model/character.h"

namespace varnholt::model {

// The highest sum of cost parts that the ranks of one skill may reach through hobby ranks.
inline constexpr int kHobbyCostLimit = 39;

// True if skill s is in HobbySkills.
bool IsHobbySkill(const Character& character, int s);

// Whether the next hobby rank of skill s is allowed, priced by costText: a language needs an
// entry in LanguageChoices and must stay below its limit; the cost parts of this rank and of the
// ranks already bought in the step must not add up to more than 39.
bool HobbyRankAllowed(const Character& character, int s, const std::string& costText);

// What the browser says of a skill that takes hobby ranks.
inline constexpr const char* kHobbySkillMark = "takes hobby ranks";

// The browser's rules in the adolescence window: the pool is the race's hobby ranks, one hobby
// rank buys one rank whatever the skill type; categories take no ranks.
class AdolescenceHost final : public BrowserHost {
public:
    explicit AdolescenceHost(int16_t hobbyRanksGranted = 0) { grant(hobbyRanksGranted); }
    // Starts the pool again at the race's hobby ranks.
    void grant(int16_t hobbyRanks);

    int poolLeft() const override { return left_; }
    int poolGranted() const override { return granted_; }
    bool mayDevelopSkill(const Character& character, int s) const override;
    // Hobby skills are marked "takes hobby ranks".
    std::string skillMark(const Character& character, int s) const override;
    void variantNamed(Character& character, int v) override;
    bool paySkillRank(Character& character, int s, const std::string& costText) override;
    void addSkillRank(Skill& skill) override;
    bool mayTakeBackSkillRank(const Character& character, int s) const override;
    void takeBackSkillRank(Skill& skill) override;
    void refundSkillRank(Character& character, int s, const std::string& costText) override;

private:
    int granted_ = 0;
    int left_ = 0;
};

// Where the language window is shown from PrepareLanguages; the wizard implements it with
// frmLanguages, tests with scripted allocations.
class LanguageWindow {
public:
    virtual ~LanguageWindow() = default;
    virtual void showLanguages(Character& character) = 0;
};

// One line of the language window: name (26 characters), ranks from column 28, limit from 35.
std::string LanguageLine(const std::string& languageName, int ranks, int limit);

// The language window's working table over LanguageChoices with LanguageRanksLeft to allocate.
// Each language starts, and bottoms out, at the ranks it has when the window opens.
class LanguageAllocation {
public:
    struct Row {
        int16_t skillIndex = 0;
        std::string name;  // the variant's Qualifier
        int16_t current = 0;
        int16_t lowest = 0;
        int16_t limit = 0;
    };

    explicit LanguageAllocation(const Character& character);

    int16_t ranksLeft() const { return ranksLeft_; }
    const std::vector<Row>& rows() const { return rows_; }
    // The line of row j (its item data is j), and what a screen reader says for it.
    std::string line(int j) const;
    std::string reading(int j) const;
    // The rows' indices in list order (sorted by line text).
    std::vector<int> listOrder() const;

    // A rank more or less for row j; false when refused (nothing changes).
    bool plus(int j);
    bool minus(int j);

    // OK asks "You still have ranks left. Continue?" first when ranks are left.
    bool asksBeforeWriting() const { return ranksLeft_ > 0; }
    // Sets every language's RanksCurrent to its row's ranks (BonusRank recomputed).
    void write(Character& character) const;

private:
    std::vector<Row> rows_;
    int16_t ranksLeft_ = 0;
};

inline constexpr const char* kRanksLeftQuestion = "You still have ranks left. Continue?";
inline constexpr const char* kRanksLeftTitle = "Ranks Left to Allocate";
// Asked by Next of the adolescence window while hobby ranks are left.
inline constexpr const char* kHobbyRanksLeftQuestion = "You still have hobby ranks left. Continue?";

// "Select a specific skill for <Name> to gain <Rank> rank(s) in (due to Adolescence Ranks)."
std::string AdolescenceRankPrompt(const std::string& skillName, int16_t ranks);
inline constexpr const char* kAdolescenceRankTitle = "Select Specific Skill";
inline constexpr const char* kAdolescenceRankDefault = "Whatever";

}  // namespace varnholt::model
