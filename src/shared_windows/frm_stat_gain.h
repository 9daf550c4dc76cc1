#pragma once
// The ten-stat gain dialog: rolls every stat from its temporary value towards its potential,
// Re-roll as often as wanted, and only OK writes TempStats. Owned by whoever shows it.

#include <array>

#include "model/character.h"
#include "model/stat_gain_rules.h"
#include "ui/dialog_base.h"

class QLabel;
class QPushButton;

namespace varnholt::shared_windows {

class frmStatGain : public ui::DialogBase {
    Q_OBJECT
public:
    // Rolls all ten stats at once; caption "Extra Stat Gain Rolls", with Cancel.
    explicit frmStatGain(model::Character& character, QWidget* parent = nullptr);

    // For level advancement: caption "Stat Gain Rolls", Cancel hidden, and Esc or closing the
    // window does nothing, so the ten rolls are always taken. Call before showing.
    void setLevelAdvancementMode();

private:
    void roll();
    void take();

    model::Character& character_;
    model::StatGainRolls rolls_;
    std::array<QLabel*, model::kStatCount> lblOrig_{};
    std::array<QLabel*, model::kStatCount> lblTemp_{};
    std::array<QLabel*, model::kStatCount> lblPot_{};
    QPushButton* cmdCancel_ = nullptr;
};

// The background option: shows frmStatGain modally; true when it closed with OK (then TempStats
// holds the results), false after Cancel, Esc or the close request (TempStats unchanged).
bool ShowStatGain(model::Character& character, QWidget* parent = nullptr);

// Level advancement: shows frmStatGain modally as "Stat Gain Rolls" without Cancel; TempStats
// always receives the ten results.
void ShowLevelStatGains(model::Character& character, QWidget* parent = nullptr);

}  // namespace varnholt::shared_windows
