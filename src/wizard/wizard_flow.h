#pragma once
// The generation chain. Each function shows its window modally over the Character and returns
// when that window has closed. A window's Next or Previous hides it, calls the neighbour's
// function from inside its handler, and closes itself when that returns, so the roster's call
// of ShowGeneral1 returns only when the whole chain has ended.

#include <QWidget>

#include "model/character.h"

namespace varnholt::wizard {

void ShowGeneral1(model::Character& character, QWidget* parent = nullptr);
void ShowGenStats(model::Character& character, QWidget* parent = nullptr);
void ShowAdolescence(model::Character& character, QWidget* parent = nullptr);
void ShowBGOptions(model::Character& character, QWidget* parent = nullptr);
void ShowName(model::Character& character, QWidget* parent = nullptr);

// The language window: offers LanguageChoices with LanguageRanksLeft ranks to allocate.
void ShowLanguages(model::Character& character, QWidget* parent = nullptr);

}  // namespace varnholt::wizard
