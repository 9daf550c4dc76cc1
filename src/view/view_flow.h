#pragma once
// The character window, shown modally over the loaded Character.

#include <QWidget>

#include "model/character.h"
#include "session/campaign.h"

namespace varnholt::view {

void ShowView(session::Campaign& campaign, model::Character& character, QWidget* parent = nullptr);

}  // namespace varnholt::view
