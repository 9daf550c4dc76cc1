#pragma once
// The questions and the progress display of catalogue construction. The model calls these
// interfaces; src/app implements them with the real windows, tests with scripted answers.

#include <string>
#include <vector>

#include "model/character.h"
#include "model/skill_type_rules.h"

namespace varnholt::model {

// The progress window: a phase caption and a bar from 0 to a maximum.
class ProgressReporter {
public:
    virtual ~ProgressReporter() = default;
    // Hides the window if shown, sets the caption and the bar (0 of maximum), shows it and repaints.
    virtual void beginPhase(const std::string& caption, int maximum) = 0;
    // Sets the bar to value and repaints.
    virtual void setProgress(int value) = 0;
    // Closes the window (also safe when it is not shown).
    virtual void finish() = 0;
};

// The weapon-cost dialog: given the finished category table, rewrites the rank costs of the
// seven weapon categories (51..57) and sets WeaponOrder.
class WeaponCostAssigner {
public:
    virtual ~WeaponCostAssigner() = default;
    virtual void assignWeaponCosts(Character& character) = 0;
};

// A text input box; an empty answer (also what Cancel gives) is returned as "".
class SpecificSkillPrompt {
public:
    virtual ~SpecificSkillPrompt() = default;
    virtual std::string askSpecificSkill(const std::string& prompt, const std::string& title,
                                         const std::string& defaultText) = 0;
};

// The choice dialog: returns the item data (IDSkill) of the selected lines, one per line, in
// list order; the selection is one that choice.check() accepts.
class SkillSelectionPrompt {
public:
    virtual ~SkillSelectionPrompt() = default;
    virtual std::vector<int32_t> selectSkills(const SkillChoice& choice) = 0;
};

// Everything construction may ask, passed together.
struct CataloguePrompts {
    ProgressReporter& progress;
    WeaponCostAssigner& weaponCosts;
    SpecificSkillPrompt& specificSkill;
    SkillSelectionPrompt& skillSelection;
};

}  // namespace varnholt::model
