/*
 * Records the money, items and traits a character gains and turns them into display text. Each
 * money or item entry carries a source whose empty package name marks a background gain; the Add
 * functions set that mark, GainSourceText words it, and ForgetBackgroundGains uses it to choose
 * what to remove.
 */
#include "model/character_gains.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "model/browser_logic.h"
#include "model/trait_bonuses.h"

namespace varnholt::model {

std::string TalentDegreeName(int degree) {
    static const char* const kNames[] = {"Lesser", "Minor", "Major", "Greater"};
    // A degree outside 0 to 3 gives an empty string rather than reading past the table.
    return degree >= 0 && degree < 4 ? kNames[degree] : "";
}

std::string GainSourceText(const GainSource& source) {
    if (source.Package.empty()) return "background option";
    return source.Package + ", level " + std::to_string(source.Level);
}

std::string TraitHeading(const TraitRecord& trait) {
    std::string heading = trait.Flaw ? "Flaw" : "Talent";
    if (!trait.Degree.empty()) heading += " (" + trait.Degree + ")";
    return heading + ": " + trait.Name;
}

namespace {

// "1 coin", not "1 coins"; other units ("gp") are abbreviations and stay as they are.
std::string AmountText(int64_t amount, const std::string& unit) {
    if (unit.empty()) return std::to_string(amount);
    return std::to_string(amount) + " " + (amount == 1 && unit == "coins" ? std::string("coin") : unit);
}

}  // namespace

std::string MoneyAmountText(const MoneyRecord& money) { return AmountText(money.Amount, money.Unit); }

// An empty list reads "none", while entries that add up to zero read "0 gp".
std::string MoneyTotalText(const Character& character) {
    if (character.Money.empty()) return "none";
    int64_t total = 0;
    for (const MoneyRecord& money : character.Money) total += money.Amount;
    return std::to_string(total) + " gp";
}

void AddBackgroundMoney(Character& character, const std::string& tableText) {
    // "35 gp": the amount, then the unit.
    size_t end = 0;
    while (end < tableText.size() && std::isdigit(static_cast<unsigned char>(tableText[end]))) ++end;
    // Text without a leading number adds nothing. Nine digits at most, 999999999, keeps std::stoi
    // within a 32-bit int, so it cannot throw.
    if (end == 0 || end > 9) return;
    // For "35 gp", end is 2 and unit is 3, which stores 35 and "gp"; a bare "35" stores an empty
    // unit.
    const size_t unit = tableText.find_first_not_of(' ', end);
    character.Money.push_back(
        {std::stoi(tableText.substr(0, end)), unit == std::string::npos ? "" : tableText.substr(unit), {}});
}

void AddBackgroundItem(Character& character, const std::string& description) {
    character.Items.push_back({description, {}});
}

// The source takes character.Level as it stands at the call, so the level must be set beforehand.
// An empty package name would make the entry count as a background gain.
void AddPackageMoney(Character& character, int32_t coins, const std::string& package) {
    character.Money.push_back({coins, "coins", {package, character.Level}});
}

void AddPackageItems(Character& character, const std::vector<std::string>& descriptions, const std::string& package) {
    for (const std::string& description : descriptions)
        character.Items.push_back({description, {package, character.Level}});
}

// Traits go regardless of source, while package money and items stay. ApplyTraitBonuses comes
// after the clearing so that it works from the emptied trait list.
void ForgetBackgroundGains(Character& character) {
    character.Traits.clear();
    const auto fromBackground = [](const auto& gain) { return gain.Source.Package.empty(); };
    std::erase_if(character.Money, fromBackground);
    std::erase_if(character.Items, fromBackground);
    ApplyTraitBonuses(character);
}

}  // namespace varnholt::model
