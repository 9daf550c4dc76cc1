#pragma once
// Test support: answers every question of catalogue construction the same way, for fixtures
// and benchmarks that build a character's tables without a player.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/catalogue_prompts.h"

namespace varnholt::testing {

// Weapon costs in table order, the first lines of each choice, one name for every variant;
// the progress display shows nothing.
class FirstChoicePrompts : public model::ProgressReporter,
                           public model::WeaponCostAssigner,
                           public model::SpecificSkillPrompt,
                           public model::SkillSelectionPrompt {
public:
    explicit FirstChoicePrompts(std::string variantName) : variantName_(std::move(variantName)) {}

    model::CataloguePrompts prompts() { return {*this, *this, *this, *this}; }

    void beginPhase(const std::string&, int) override {}
    void setProgress(int) override {}
    void finish() override {}
    void assignWeaponCosts(model::Character& character) override;
    std::string askSpecificSkill(const std::string&, const std::string&, const std::string&) override {
        return variantName_;
    }
    std::vector<int32_t> selectSkills(const model::SkillChoice& choice) override;

private:
    std::string variantName_;
};

}  // namespace varnholt::testing
