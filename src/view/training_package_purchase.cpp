#include "view/training_package_purchase.h"

#include "view/frm_tp_bonus_skills.h"
#include "view/frm_tp_extra_money.h"
#include "view/frm_tp_special.h"
#include "view/frm_tp_stat_gains.h"
#include "view/frm_training_package.h"

namespace varnholt::view {

bool BuyTrainingPackage(model::Character& character, int16_t& dpsLeft, QWidget* parent,
                        const std::function<void()>& pointsSpent) {
    if (!ShowTrainingPackage(character, dpsLeft, parent)) return false;
    if (pointsSpent) pointsSpent();
    // The points are spent: every benefit follows, in this order, and none can cancel.
    ShowTPExtraMoney(character, parent);
    ShowTPStatGains(character, parent);
    ShowTPBonusSkills(character, parent);
    ShowTPSpecial(character, parent);
    return true;
}

}  // namespace varnholt::view
