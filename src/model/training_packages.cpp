/*
 * Filters the character's packages down to those that can be bought, turns them into sorted list
 * lines and records a purchase. PackageOffer and BuyPackage share the PackageOnOffer test, so the
 * list and the purchase follow one rule. A purchase is stored as an index into PackageList, so
 * ChosenPackageRecord finds the right package only while that list keeps its order.
 */
#include "model/training_packages.h"

#include <algorithm>

#include "model/browser_logic.h"
#include "model/line_readings.h"

namespace varnholt::model {

std::string PackageLine(const PackageRecord& package) {
    std::string line = TextPrefix(package.Name, kPackageNameWidth);
    PadToColumn(line, kPackageNameWidth);
    return line + std::to_string(package.Cost);
}

bool PackageOnOffer(const PackageRecord& package, int16_t dpsLeft, bool nonVocationalBought) {
    return package.Cost <= dpsLeft && (package.Vocation || !nonVocationalBought);
}

std::vector<PackageOfferLine> PackageOffer(const Character& character, int16_t dpsLeft) {
    std::vector<PackageOfferLine> lines;
    for (const PackageRecord& package : character.PackageList)
        if (PackageOnOffer(package, dpsLeft, character.NonVocationalBought))
            lines.push_back({package.IDPackage, PackageLine(package), PackageLineReading(package)});
    // The sort has to be stable for packages with equal text to keep their PackageList order.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const PackageOfferLine& a, const PackageOfferLine& b) { return ListTextLess(a.text, b.text); });
    return lines;
}

bool BuyPackage(Character& character, int32_t idPackage, int16_t& dpsLeft) {
    for (size_t i = 0; i < character.PackageList.size(); ++i) {
        const PackageRecord& package = character.PackageList[i];
        if (package.IDPackage != idPackage) continue;
        // Tested again against the current points and flag, before anything is written. If an ID
        // occurs twice, the first record decides.
        if (!PackageOnOffer(package, dpsLeft, character.NonVocationalBought)) return false;
        character.ChosenPackage = static_cast<int16_t>(i);
        dpsLeft = static_cast<int16_t>(dpsLeft - package.Cost);
        if (!package.Vocation) character.NonVocationalBought = true;
        return true;
    }
    return false;
}

// The pointer refers into PackageList and is valid only until that vector is changed.
const PackageRecord* ChosenPackageRecord(const Character& character) {
    if (character.ChosenPackage < 0 || static_cast<size_t>(character.ChosenPackage) >= character.PackageList.size())
        return nullptr;
    return &character.PackageList[static_cast<size_t>(character.ChosenPackage)];
}

}  // namespace varnholt::model
