#pragma once
// Talents and flaws without their window: the price of each degree and selection mode, the
// flaw that comes with it, which modes a degree allows, the rolls, and the dialog's state.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/character.h"

namespace varnholt::model {

// One row of Talents or Flaws: a percentage range, a name and what it does at the table.
struct TalentEntry {
    int16_t LowerBound = 0;
    int16_t UpperBound = 0;
    std::string Name;
    std::string Description{};  // what it does at the table
};

// The eight lists, in the order the tables hold their rows; index = Type - 1 = TalentDegree.
struct TalentTables {
    std::array<std::vector<TalentEntry>, 4> Talents;
    std::array<std::vector<TalentEntry>, 4> Flaws;
};

// TalentDegree: 0 Lesser, 1 Minor, 2 Major, 3 Greater. SelectionMode 0..5 as the option buttons
// ("Random w/ Flaw", "Random w/ no Flaw", "Random w/ Flaw+1", then the three "Selected" ones).
inline constexpr int kNoDegree = -1;
inline constexpr int kNoMode = -1;
inline constexpr int kDegreeCount = 4;
inline constexpr int kModeCount = 6;

// Price in background options; 0 for a combination that is not allowed, or with none chosen.
int16_t TalentPrice(int degree, int mode);
// Allowed: a price above 0 that optionsLeft covers.
bool TalentAllowed(int degree, int mode, int16_t optionsLeft);
// Type (1..4) of the flaw rolled with a combination; 0 when it carries none.
int FlawType(int degree, int mode);
// Whether a degree leaves a mode's option button enabled (modes 1, 4 and 5 always are).
bool ModeEnabledFor(int degree, int mode);
// Modes 3 to 5: the talent is picked from the list instead of rolled.
bool IsSelectedMode(int mode);

// First entry, in list order, whose range holds roll; -1 when none does.
int FindTalentEntry(const std::vector<TalentEntry>& entries, int16_t roll);

// The talents and flaws dialog as plain state: the window shows these values and forwards the
// player's clicks. Built for each showing of the dialog; pays its price from the Character.
class TalentChoice {
public:
    TalentChoice(TalentTables tables, int16_t optionsLeft);

    void chooseDegree(int degree);
    void chooseMode(int mode);
    // The player picks talent i of the shown list (Selected modes).
    void pickTalent(int index);
    // Rolls the talent (Random modes) and the flaw (modes that carry one); any number of times.
    void generate();

    enum class Outcome { NotEnoughOptions, Paid, Nothing };
    // OK: pays the price shown when the options cover it, and the character keeps the talent and
    // the flaw shown.
    Outcome confirm(Character& character) const;

    int degree() const { return degree_; }
    int mode() const { return mode_; }
    bool modeEnabled(int mode) const { return modeEnabled_[static_cast<size_t>(mode)]; }
    bool generateEnabled() const { return generateEnabled_; }
    bool listVisible() const { return listVisible_; }
    // Names of the talents of the current degree, in table order (the Selected modes' list).
    const std::vector<std::string>& listNames() const { return listNames_; }
    const std::string& costText() const { return costText_; }
    const std::string& talentText() const { return talentText_; }
    const std::string& flawText() const { return flawText_; }
    // What the talent and the flaw shown do; empty while none is shown.
    const std::string& talentEffect() const { return talentEffect_; }
    const std::string& flawEffect() const { return flawEffect_; }

private:
    // Writes the price into the cost text; returns whether the combination is allowed.
    bool showPrice();
    void fillList();
    void clearShown();

    TalentTables tables_;
    int16_t optionsLeft_;
    int degree_ = kNoDegree;
    int mode_ = kNoMode;
    std::array<bool, kModeCount> modeEnabled_{true, true, true, true, true, true};
    bool generateEnabled_ = false;
    bool listVisible_ = false;
    std::vector<std::string> listNames_;
    std::vector<TalentEntry> listEntries_;  // the entries behind listNames_
    std::string costText_;
    std::string talentText_;
    std::string flawText_;
    std::string talentEffect_;
    std::string flawEffect_;
};

}  // namespace varnholt::model
