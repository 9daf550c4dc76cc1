/*
 * Prices talents and flaws, rolls them from percentage tables and keeps the state of the dialog
 * that sells them. One price table drives the rules: a price of 0 marks a combination as not
 * allowed, and both the affordability check and the flaw lookup go through it. Choosing a degree
 * or mode wipes the shown texts and prices the combination again. Picking or generating fills the
 * texts, and confirming charges the displayed price and stores the texts as traits.
 */
#include "model/talent_rules.h"

#include "model/character_gains.h"
#include "model/trait_bonuses.h"

#include <utility>

#include "model/dice.h"

namespace varnholt::model {

namespace {

// Rows are degrees, columns are modes 0 to 5. The zeros must match what ModeEnabledFor turns off:
// modes 0 and 3 for degree 0, mode 2 for degrees 0 and 1.
constexpr int16_t kPrices[kDegreeCount][kModeCount] = {
    {0, 1, 0, 0, 2, 1},  // Lesser
    {1, 2, 0, 2, 3, 1},  // Minor
    {2, 3, 1, 3, 4, 2},  // Major
    {3, 4, 2, 4, 5, 3},  // Greater
};

bool validDegree(int degree) { return degree >= 0 && degree < kDegreeCount; }
bool validMode(int mode) { return mode >= 0 && mode < kModeCount; }

}  // namespace

int16_t TalentPrice(int degree, int mode) {
    if (!validDegree(degree) || !validMode(mode)) return 0;
    return kPrices[degree][mode];
}

bool TalentAllowed(int degree, int mode, int16_t optionsLeft) {
    const int16_t price = TalentPrice(degree, mode);
    return price != 0 && price <= optionsLeft;
}

int FlawType(int degree, int mode) {
    // Degree 0 with mode 0 or 3 leaves here, so the first case below returns 1 to 3. For degree 2,
    // mode 0 gives type 2 and mode 2 gives type 3.
    if (TalentPrice(degree, mode) == 0) return 0;
    switch (mode) {
        case 0:
        case 3:
            return degree;  // one degree below the talent (Type = degree index)
        case 2:
        case 5:
            return degree + 1;  // the talent's own degree
        default:
            return 0;
    }
}

bool ModeEnabledFor(int degree, int mode) {
    switch (mode) {
        case 0:
        case 3:
            return degree != 0;
        case 2:
            return degree != 0 && degree != 1;
        default:
            return true;
    }
}

bool IsSelectedMode(int mode) { return mode >= 3 && mode < kModeCount; }

int FindTalentEntry(const std::vector<TalentEntry>& entries, int16_t roll) {
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].LowerBound <= roll && roll <= entries[i].UpperBound) return static_cast<int>(i);
    }
    return -1;
}

TalentChoice::TalentChoice(TalentTables tables, int16_t optionsLeft)
    : tables_(std::move(tables)), optionsLeft_(optionsLeft) {}

bool TalentChoice::showPrice() {
    costText_ = std::to_string(TalentPrice(degree_, mode_));
    return TalentAllowed(degree_, mode_, optionsLeft_);
}

void TalentChoice::fillList() {
    listNames_.clear();
    listEntries_.clear();
    if (!validDegree(degree_)) return;
    listEntries_ = tables_.Talents[static_cast<size_t>(degree_)];
    for (const TalentEntry& entry : listEntries_) listNames_.push_back(entry.Name);
}

void TalentChoice::clearShown() {
    talentText_.clear();
    flawText_.clear();
    talentEffect_.clear();
    flawEffect_.clear();
}

void TalentChoice::chooseDegree(int degree) {
    if (!validDegree(degree)) return;
    clearShown();
    degree_ = degree;
    for (int m = 0; m < kModeCount; ++m) modeEnabled_[static_cast<size_t>(m)] = ModeEnabledFor(degree, m);
    if (validMode(mode_) && !modeEnabled_[static_cast<size_t>(mode_)]) {
        // The chosen mode is no longer offered: the selection is cleared, and so is its price,
        // so OK cannot charge for a combination that is no longer chosen.
        mode_ = kNoMode;
        listVisible_ = false;
        generateEnabled_ = false;
        costText_.clear();
    }
    // A mode chosen before any degree was priced 0 and left generation off; a degree that allows
    // the mode turns it on here, subject to the price check below.
    if (validMode(mode_)) generateEnabled_ = true;
    if (IsSelectedMode(mode_)) fillList();
    if (generateEnabled_ && !showPrice()) generateEnabled_ = false;  // the price stays shown
}

void TalentChoice::chooseMode(int mode) {
    if (!validMode(mode) || !modeEnabled_[static_cast<size_t>(mode)]) return;
    clearShown();
    mode_ = mode;
    generateEnabled_ = true;
    listVisible_ = IsSelectedMode(mode);
    if (listVisible_) fillList();
    if (!showPrice()) {
        generateEnabled_ = false;
        // An empty cost text counts as 0 in confirm, so OK charges nothing for this combination.
        costText_.clear();
    }
}

void TalentChoice::pickTalent(int index) {
    if (index < 0 || index >= static_cast<int>(listNames_.size())) return;
    const TalentEntry& entry = listEntries_[static_cast<size_t>(index)];
    talentText_ = entry.Name;
    talentEffect_ = entry.Description;
}

void TalentChoice::generate() {
    if (!generateEnabled_ || !validDegree(degree_) || !validMode(mode_)) return;
    // In the Selected modes the picked talent stays, and at most a flaw is rolled.
    if (!IsSelectedMode(mode_)) {
        const auto& talents = tables_.Talents[static_cast<size_t>(degree_)];
        const int found = FindTalentEntry(talents, UniformRoll(1, 100));
        if (found >= 0) {
            talentText_ = talents[static_cast<size_t>(found)].Name;
            talentEffect_ = talents[static_cast<size_t>(found)].Description;
        }
    }
    const int flawType = FlawType(degree_, mode_);
    if (flawType == 0) return;
    // Flaw types count from 1, the lists from 0. A Major talent in mode 0 has flaw type 2 and
    // rolls on Flaws[1], the Minor list.
    const auto& flaws = tables_.Flaws[static_cast<size_t>(flawType - 1)];
    const int found = FindTalentEntry(flaws, UniformRoll(1, 100));
    if (found >= 0) {
        flawText_ = flaws[static_cast<size_t>(found)].Name;
        flawEffect_ = flaws[static_cast<size_t>(found)].Description;
    }
}

TalentChoice::Outcome TalentChoice::confirm(Character& character) const {
    // The cost text is either empty or a number written by showPrice, so stoi gets digits.
    const int16_t cost = costText_.empty() ? int16_t{0} : static_cast<int16_t>(std::stoi(costText_));
    if (character.BackgroundOptionsLeft < cost) return Outcome::NotEnoughOptions;
    if (cost == 0) return Outcome::Nothing;
    character.BackgroundOptionsLeft = static_cast<int16_t>(character.BackgroundOptionsLeft - cost);
    // What was shown is what the character keeps.
    if (!talentText_.empty())
        character.Traits.push_back({false, talentText_, TalentDegreeName(degree_), talentEffect_});
    // A flaw text exists only after generate found a flaw type above 0, and a new degree or mode
    // clears it, so the index passed here is 0 to 3.
    if (!flawText_.empty())
        character.Traits.push_back({true, flawText_, TalentDegreeName(FlawType(degree_, mode_) - 1), flawEffect_});
    // Must follow the additions above, because the bonuses are rebuilt from the Traits list.
    ApplyTraitBonuses(character);
    return Outcome::Paid;
}

}  // namespace varnholt::model
