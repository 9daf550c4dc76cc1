#pragma once
// The stat gain rolls of a bought training package: one stat from the first set, then one from
// the second; each roll is shown, Re-roll replaces it, OK takes it. No Cancel.

#include "model/character.h"
#include "model/package_stat_gains.h"
#include "shared_windows/stat_gain_parts.h"
#include "ui/dialog_base.h"

namespace varnholt::session {
class PackagePurchase;
}

class QButtonGroup;

namespace varnholt::view {

class frmTPStatGains : public ui::DialogBase {
    Q_OBJECT
public:
    frmTPStatGains(model::Character& character, const model::StatGainSets& sets, QWidget* parent = nullptr);

private:
    void showPhase();
    void showRoll();
    void reroll();
    void take();

    model::Character& character_;
    model::PackageStatGainRolls rolls_;
    QButtonGroup* optStat_ = nullptr;
    shared_windows::StatValues values_;
};

// Shows frmTPStatGains for the purchase's stat gains; nothing when its StatGains begins with
// "0". A StatGains text that cannot be read is reported (naming table and package) and gives no
// rolls.
void ShowTPStatGains(model::Character& character, const session::PackagePurchase& purchase, QWidget* parent = nullptr);

}  // namespace varnholt::view
