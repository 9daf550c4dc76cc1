#pragma once
// The background options step without its windows: the prices of the options, spending them,
// the count kept or reset when the window loads, and the special item and extra money tables.

#include <cstdint>
#include <span>
#include <string>

#include "model/character.h"

namespace varnholt::model {

// The buttons of the background options window, each with the options it needs.
enum class BackgroundOption {
    SpecialItemsRoll,
    SpecialItemsChoose,
    ExtraLanguages,
    ExtraMoneyRoll,
    ExtraMoneyChoose,
    ExtraStatGains,
    SpecialBonuses,
    TalentsAndFlaws,
};

// Options a button needs before it acts (Talents & Flaws: 1 to open; the dialog has its own prices).
int16_t OptionPrice(BackgroundOption option);

// Whether price options are left (a price above 0 that the count covers).
bool CanSpend(const Character& character, int16_t price);
// Takes price options when the count covers it; false (nothing taken) otherwise.
bool Spend(Character& character, int16_t price);

// How the background options window is entered: by Previous from the name window, or any
// other way (Next from the adolescence window, which has rebuilt the tables).
enum class BackgroundEntry { Afresh, BackFromName };

// What the background options window does when it loads. Coming back from the name window keeps
// the count and the special-bonus lists as they were left, so options bought there cannot be
// bought again; any other load starts again from the race's BG_Options with empty lists, and
// forgets the talents, flaws, money and items the options gave before.
void EnterBackgroundOptions(Character& character, BackgroundEntry entry);

// Extra Languages: takes 1 option and offers 20 language ranks. False (nothing changed) when no
// option is left; the option stays spent whatever the language window then does.
bool BeginExtraLanguages(Character& character);

// After the stat gain or special bonus dialog: takes 1 option when it closed with OK (taken).
// Returns whether an option was taken.
bool SpendAfterDialog(Character& character, bool taken);

// The special item and extra money tables: a text for each range of a percentage roll.
enum class TableMode { Roll, Choose };
// 1 to roll, 2 to choose.
int16_t TablePrice(TableMode mode);

struct OptionTableRow {
    int16_t Low;
    int16_t High;
    const char* Text;
};

std::span<const OptionTableRow> SpecialItemTable();
std::span<const OptionTableRow> ExtraMoneyTable();

enum class OptionTable { SpecialItems, ExtraMoney };
std::span<const OptionTableRow> OptionTableRows(OptionTable table);
// OK with row of a table: spends the price and the character keeps the item or the money;
// false (nothing changed) when the options left do not cover the price.
bool TakeTableRow(Character& character, OptionTable table, TableMode mode, int row);

// Index of the row whose range holds roll, or -1.
int RowForRoll(std::span<const OptionTableRow> table, int16_t roll);
// Rolls 1 to 100 (UniformRoll) and returns the row it lands on.
int RollTableRow(std::span<const OptionTableRow> table);

}  // namespace varnholt::model
