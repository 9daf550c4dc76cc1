/*
 * Keeps the account of a character's background options and carries out what they buy. The count
 * lives in BackgroundOptionsLeft: EnterBackgroundOptions fills it from the race, and the purchases
 * here draw on it through Spend, which refuses a price the count does not cover. For the two
 * tables, a row index comes from RollTableRow or from a choice, and TakeTableRow then charges for
 * it and records the row's text on the character.
 */
#include "model/background_options.h"

#include <array>

#include "model/character_gains.h"
#include "model/dice.h"

namespace varnholt::model {

namespace {

// The ranges here and in kExtraMoney are inclusive and run from 1 to 100 without gap or overlap. A
// gap would let RollTableRow return -1, which TakeTableRow refuses.
constexpr std::array<OptionTableRow, 15> kSpecialItems{{
    {1, 5, "Choice of the following: a +1 spell adder OR one special bread/poison/herb"},
    {6, 10, "Choice of the following: a +1 spell adder OR two +5 non-magic items"},
    {11, 20, "Choice of the following: a +1 spell adder OR one +10 non-magic item"},
    {21, 30, "Choice of the following: a +1 spell adder OR two +5 magic items"},
    {31, 65, "Choice of the following: a +1 spell adder OR one +10 magic item"},
    {66, 66,
     "Choice of the following: a +3 spell adder OR a loyal domesticated animal (e.g., a dog) OR one +20 non-magic "
     "item"},
    {67, 75,
     "Choice of the following: a Daily III spell item OR a +2 spell adder OR three +5 non-magic items OR three doses "
     "of a potion (with a level 1-5 spell)"},
    {76, 80,
     "Choice of the following: Daily III spell item OR a +2 spell adder OR one +15 non-magic item OR three doses of a "
     "potion (with a level 1-5 spell)"},
    {81, 85,
     "Choice of the following: Daily IV spell item OR a +2 spell adder OR three +5 magic items OR five doses of a "
     "potion (with a level 1-5 spell)"},
    {86, 90,
     "Choice of the following: Daily IV spell item OR a +2 spell adder OR one +15 magic item OR five doses of a potion "
     "(with a level 1-5 spell)"},
    {91, 95, "Choice of the following: a +3 spell adder OR two +10 magic items OR two Daily III items"},
    {96, 97, "Choice of the following: a +3 spell adder OR one +20 magic item OR a Daily IV item"},
    {98, 98, "Choice of the following: a +3 spell adder OR a Daily VI item OR three +10 magic items"},
    {99, 99, "Choice of the following: a +3 spell adder OR a Daily VII item OR two +20 magic items"},
    {100, 100,
     "Choice of the following: a +3 spell adder OR a Daily VIII item OR a loyal unusual creature (e.g.; a monster"},
}};

constexpr std::array<OptionTableRow, 17> kExtraMoney{{
    {1, 2, "1 gp"},
    {3, 5, "2 gp"},
    {6, 15, "5 gp"},
    {16, 25, "10 gp"},
    {26, 35, "15 gp"},
    {36, 45, "20 gp"},
    {46, 55, "30 gp"},
    {56, 65, "35 gp"},
    {66, 70, "40 gp"},
    {71, 75, "50 gp"},
    {76, 80, "60 gp"},
    {81, 85, "70 gp"},
    {86, 90, "80 gp"},
    {91, 94, "100 gp"},
    {95, 97, "125 gp"},
    {98, 99, "150 gp"},
    {100, 100, "200 gp"},
}};

}  // namespace

// The prices for rolling and choosing must agree with TablePrice, which is what TakeTableRow
// charges. An option without its own case costs 1.
int16_t OptionPrice(BackgroundOption option) {
    switch (option) {
        case BackgroundOption::SpecialItemsChoose:
        case BackgroundOption::ExtraMoneyChoose:
            return 2;
        default:
            return 1;
    }
}

// Refusing a price of 0 or less matters to Spend, where subtracting a negative price would add
// options.
bool CanSpend(const Character& character, int16_t price) {
    return price > 0 && character.BackgroundOptionsLeft >= price;
}

bool Spend(Character& character, int16_t price) {
    if (!CanSpend(character, price)) return false;
    character.BackgroundOptionsLeft = static_cast<int16_t>(character.BackgroundOptionsLeft - price);
    return true;
}

void EnterBackgroundOptions(Character& character, BackgroundEntry entry) {
    if (entry == BackgroundEntry::BackFromName) return;
    // The race must already be set on the character, since the count is copied from it, replacing
    // whatever was left.
    character.BackgroundOptionsLeft = character.Race.BG_Options;
    ForgetBackgroundGains(character);
    character.SpecialBonusCategories.clear();
    character.SpecialBonusSkills.clear();
}

// Sets the language ranks to 20 rather than adding to them, so ranks still unallocated are
// replaced.
bool BeginExtraLanguages(Character& character) {
    if (!Spend(character, OptionPrice(BackgroundOption::ExtraLanguages))) return false;
    character.LanguageRanksLeft = 20;
    return true;
}

// The && stops a cancelled dialog from reaching Spend, so it costs nothing.
bool SpendAfterDialog(Character& character, bool taken) { return taken && Spend(character, 1); }

int16_t TablePrice(TableMode mode) { return mode == TableMode::Roll ? 1 : 2; }

std::span<const OptionTableRow> OptionTableRows(OptionTable table) {
    return table == OptionTable::SpecialItems ? SpecialItemTable() : ExtraMoneyTable();
}

bool TakeTableRow(Character& character, OptionTable table, TableMode mode, int row) {
    const std::span<const OptionTableRow> rows = OptionTableRows(table);
    // The row is checked before paying, so an index of -1 or one past the end costs no options.
    if (row < 0 || row >= static_cast<int>(rows.size())) return false;
    if (!Spend(character, TablePrice(mode))) return false;
    const std::string text = rows[static_cast<size_t>(row)].Text;
    if (table == OptionTable::SpecialItems)
        AddBackgroundItem(character, text);
    else
        AddBackgroundMoney(character, text);
    return true;
}

std::span<const OptionTableRow> SpecialItemTable() { return kSpecialItems; }
std::span<const OptionTableRow> ExtraMoneyTable() { return kExtraMoney; }

// Both ends of a range count: a roll of 66 gives index 5 in the special item table and index 8,
// "40 gp", in the money table. A roll of 0 or 101 matches no row.
int RowForRoll(std::span<const OptionTableRow> table, int16_t roll) {
    for (size_t i = 0; i < table.size(); ++i) {
        if (table[i].Low <= roll && roll <= table[i].High) return static_cast<int>(i);
    }
    return -1;
}

int RollTableRow(std::span<const OptionTableRow> table) { return RowForRoll(table, UniformRoll(1, 100)); }

}  // namespace varnholt::model
