/*
 * Runs one purchase from the package choice through four benefit dialogs, all working from a
 * single PackagePurchase.
 */
#include "view/training_package_purchase.h"

#include "model/training_packages.h"
#include "session/package_purchase.h"
#include "view/frm_tp_bonus_skills.h"
#include "view/frm_tp_extra_money.h"
#include "view/frm_tp_special.h"
#include "view/frm_tp_stat_gains.h"
#include "view/frm_training_package.h"

namespace varnholt::view {

bool BuyTrainingPackage(session::Campaign& campaign, model::Character& character, int16_t& dpsLeft, QWidget* parent,
                        const std::function<void()>& pointsSpent) {
    // Declining the choice ends the purchase before any callback or benefit dialog.
    if (!ShowTrainingPackage(campaign, character, dpsLeft, parent)) return false;
    const model::PackageRecord* chosen = model::ChosenPackageRecord(character);
    if (!chosen) return false;
    // Built once, ahead of the callback, and const, so each dialog below receives the same
    // purchase.
    const session::PackagePurchase purchase(campaign, character, *chosen);
    // The callback is optional; calling an empty std::function would throw.
    if (pointsSpent) pointsSpent();
    // The points are spent: every benefit follows, in this order, and none can cancel.
    ShowTPExtraMoney(character, purchase, parent);
    ShowTPStatGains(character, purchase, parent);
    ShowTPBonusSkills(character, purchase, parent);
    ShowTPSpecial(character, purchase, parent);
    return true;
}

}  // namespace varnholt::view
