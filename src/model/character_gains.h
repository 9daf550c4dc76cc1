#pragma once
// What a character gains beyond its figures: the talents and flaws it takes, money and special
// items with where they came from. Kept on the Character, shown, printed and exchanged.

#include <cstdint>
#include <string>
#include <vector>

#include "model/character.h"

namespace varnholt::model {

// "Lesser", "Minor", "Major", "Greater" for TalentDegree 0..3; "" for any other.
std::string TalentDegreeName(int degree);

// Where a gain came from, as the window and the sheet say it: "background option" or
// "Caravan Guard, level 3".
std::string GainSourceText(const GainSource& source);

// A talent or flaw as one line: "Talent (Lesser): Steady Hands".
std::string TraitHeading(const TraitRecord& trait);

// Every amount added up, in gold pieces (a package's coins are gold pieces too): "155 gp";
// "none" without money.
std::string MoneyTotalText(const Character& character);
// One amount with its unit: "35 gp".
std::string MoneyAmountText(const MoneyRecord& money);

// A row of the background options' money table ("35 gp") as money gained there; nothing for a
// text that holds no amount.
void AddBackgroundMoney(Character& character, const std::string& tableText);
void AddBackgroundItem(Character& character, const std::string& description);
// What a training package gave, at the character's current level.
void AddPackageMoney(Character& character, int32_t coins, const std::string& package);
void AddPackageItems(Character& character, const std::vector<std::string>& descriptions, const std::string& package);

// Background options taken again from the start: the talents, flaws, money and items they gave
// are forgotten (what packages gave stays).
void ForgetBackgroundGains(Character& character);

}  // namespace varnholt::model
