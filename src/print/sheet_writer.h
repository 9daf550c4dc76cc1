#pragma once
// Drawing a whole sheet on a paged device, fitted to its paper, and writing it as a PDF file.
// No window is needed: the character window, the roster and a command line all go through it.

#include <QPageSize>
#include <QPagedPaintDevice>
#include <QString>
#include <vector>

#include "model/character.h"
#include "print/gains_page.h"
#include "print/page_one_values.h"
#include "print/skill_listing_pages.h"

namespace varnholt::print {

// What a sheet prints: page one's values, the listing's blocks and the page of talents and
// flaws, money, items and notes, under a document title.
struct SheetContent {
    QString title;
    PageOneValues pageOne;
    std::vector<ListingBlock> listing;
    std::vector<GainsSection> gains;
};

// The sheet of a character, with the figures the character window shows.
SheetContent CharacterSheetContent(const model::Character& character);

// The blank sheet for players who write by hand: page one with every label, rule and box and
// write-in lines for the values, and one listing page of blocks of empty lines.
SheetContent BlankSheetContent();

// Draws the sheet on the device as one job, in portrait: page one, the listing pages, then the
// gains pages unless the gains fit on page one (or the character has none), each scaled down
// uniformly where the paper's printable area is smaller than its frame, and centred.
// Throws SheetPrintError when the device fails.
void WriteSheet(const SheetContent& sheet, QPagedPaintDevice& device);

// Writes the sheet to a PDF file on this paper. Returns an empty text, or what went wrong.
QString SaveSheetPdf(const SheetContent& sheet, const QString& path, QPageSize::PageSizeId paper);

}  // namespace varnholt::print
