#pragma once
// The skill listing pages of the character sheet: one block per skill category with the
// category's figures and its skill rows, two columns to a page.

#include <QPagedPaintDevice>
#include <QPainter>
#include <QRectF>
#include <QTransform>
#include <cstdint>
#include <string>
#include <vector>

#include "model/character.h"
#include "model/listing_width.h"

namespace varnholt::print {

// Lines a column holds before a block's skill rows no longer fit (its eight further lines are
// not counted).
inline constexpr int kColumnCapacity = 75;
inline constexpr int kBlockExtraLines = 8;

// One printed skill row: the figures of the skill's line in the browser, as printed.
struct ListingRow {
    std::string name;  // the display name, cut at model::kListedNameWidth characters
    std::string ranks;
    std::string classMark;  // "O", "E", "R" or empty
    std::string rankBonus, itemBonus, categoryBonus, specialBonus, totalBonus;
};

// One category's block, as the browser shows the category, its figures as printed.
struct ListingBlock {
    int categoryIndex = -1;       // index into Categories; -1 on a blank sheet
    std::string group, category;  // in capitals; category empty when the category has no second name
    std::string appStatsText, rankCostText, ranksText, progressionCatText, progressionSkillText;
    std::string bonusProf, bonusStat, bonusRank, bonusSpecial, categoryTotal;
    std::vector<ListingRow> rows;  // printable rows in the browser's list order
};

// The blocks of every listed category, in table order. A row is printed for every skill the
// browser lists, except a template (a skill with variants, still unnamed) that holds no ranks.
std::vector<ListingBlock> BuildSkillListing(const model::Character& character);

// One listing page of a blank sheet: blocks whose labels stand over write-in lines, as many as
// the page holds.
std::vector<ListingBlock> BlankListing();

// Where a block goes: listing page (0 = the first page after page one), column (0 left, 1 right)
// and the lines already used in that column before it.
struct BlockPlacement {
    int page = 0;
    int column = 0;
    int linesBefore = 0;
};
// Places blocks with the given printable-row counts: a block starts the next column when the
// lines used plus its rows exceed the capacity.
std::vector<BlockPlacement> PlaceBlocks(const std::vector<int>& printableRows);

// The area a listing page's frame covers, in twips from the top-left corner of its drawing.
QRectF ListingPageExtent();

// Draws the listing, starting with a new page of the painter's device, each page drawn through
// pageTransform; the job ends on the last page drawn. Throws SheetPrintError when the device
// refuses a new page.
void DrawSkillListingPages(QPainter& painter, QPagedPaintDevice& device, const std::vector<ListingBlock>& blocks,
                           const QTransform& pageTransform);

}  // namespace varnholt::print
