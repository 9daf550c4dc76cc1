#pragma once
// The training package purchase started by the character window's "Buy TP" button: the package
// choice, then the package's benefits in their fixed order. The character window refreshes itself.

#include <cstdint>
#include <functional>

#include "model/character.h"
#include "session/campaign.h"

class QWidget;

namespace varnholt::view {

// Shows the package choice and, when one is bought, every benefit dialog the package calls for,
// each over its part of one session::PackagePurchase.
// dpsLeft is the level's remaining development points, lowered by the package's cost.
// pointsSpent, when given, is called as soon as the cost is taken, before the benefit dialogs,
// so the window's count shows what is left while they are open. Returns whether one was bought.
bool BuyTrainingPackage(session::Campaign& campaign, model::Character& character, int16_t& dpsLeft,
                        QWidget* parent = nullptr, const std::function<void()>& pointsSpent = {});

}  // namespace varnholt::view
