#pragma once
// Page one of the character sheet: the header data, stats, resistance rolls and race/stat
// fixed information with the blanks filled in by hand, under a ruled frame.

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QStringList>

#include "print/page_one_values.h"

namespace varnholt::print {

// The area page one's frame covers, in twips from the top-left corner of its drawing.
QRectF PageOneExtent();

// The header picture shipped with the program (308 x 46 pixels).
QImage SheetHeaderPicture();

// Draws page one on the current page of the painter's device: every label, rule and box, and the
// values (or, on a blank sheet, write-in lines in their place). A character's gains paragraphs
// (see GainsParagraphs) take the equipment block when they fit there; returns whether they did.
bool DrawSheetPageOne(QPainter& painter, const PageOneValues& values, const QImage& header, const QStringList& gains);

}  // namespace varnholt::print
