#pragma once
// The bought stat gain roll: the player picks one of the ten stats, sees its roll, may re-roll,
// and OK raises the stat for 8 development points. Shown by the character window.

#include <array>
#include <cstdint>

#include "model/bought_stat_gain.h"
#include "model/character.h"
#include "shared_windows/stat_gain_parts.h"
#include "ui/dialog_base.h"

class QButtonGroup;

namespace varnholt::view {

class frmBuyStatGain : public ui::DialogBase {
    Q_OBJECT
public:
    // pointsLeft is the level's remaining development points; OK takes 8 of them.
    frmBuyStatGain(model::Character& character, int16_t& pointsLeft, QWidget* parent = nullptr);

private:
    void showRoll();
    void take();

    model::Character& character_;
    int16_t& pointsLeft_;
    model::BoughtStatGain gain_;
    QButtonGroup* optStat_ = nullptr;
    shared_windows::StatValues values_;
};

// Shows frmBuyStatGain modally. True when OK took the roll (the stat raised, 8 points spent).
bool ShowBuyStatGain(model::Character& character, int16_t& pointsLeft, QWidget* parent = nullptr);

}  // namespace varnholt::view
