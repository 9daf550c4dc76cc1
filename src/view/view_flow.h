#pragma once
// The character window, shown modally over the loaded Character.

#include <QWidget>

#include "model/character.h"

namespace varnholt::view {

void ShowView(model::Character& character, QWidget* parent = nullptr);

}  // namespace varnholt::view
