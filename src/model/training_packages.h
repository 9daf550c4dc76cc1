#pragma once
// The training package offer without its window: which packages of PackageList are on offer
// for the development points left, their list lines, and what buying one changes.

#include <cstdint>
#include <string>
#include <vector>

#include "model/character.h"

namespace varnholt::model {

inline constexpr int kPackageNameWidth = 25;

// The package's Name cut to 25 characters, blanks to 25, then its Cost.
std::string PackageLine(const PackageRecord& package);

// Within the points left, and either vocational or no non-vocational package bought yet.
bool PackageOnOffer(const PackageRecord& package, int16_t dpsLeft, bool nonVocationalBought);

// A line of the package list: its text and the package's IDPackage as item data, and what a
// screen reader says for it.
struct PackageOfferLine {
    int32_t IDPackage = 0;
    std::string text;
    std::string reading;
};

// The packages of character.PackageList on offer, their lines sorted as the list shows them
// (case-insensitive, ties in PackageList order).
std::vector<PackageOfferLine> PackageOffer(const Character& character, int16_t dpsLeft);

// OK on the line of idPackage: ChosenPackage becomes its index, its Cost is taken from dpsLeft
// and a non-vocational package sets NonVocationalBought. Refused (false, nothing changed) when
// the package is not in PackageList or not on offer.
bool BuyPackage(Character& character, int32_t idPackage, int16_t& dpsLeft);

// The package being bought, or nullptr when ChosenPackage names none.
const PackageRecord* ChosenPackageRecord(const Character& character);

}  // namespace varnholt::model
