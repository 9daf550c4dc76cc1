#pragma once
// The fonts of the printed sheet. Every property is set here, so nothing of the desktop's font
// (family, size, weight, spacing) reaches the page; sizes are in points of the printed page.

#include <QFont>

namespace varnholt::print {

// "Times New Roman" (Liberation Serif stands in) at the given size, all styles off.
QFont SheetFont(int pointSize);

// The font of page one's placeholder line, which only moves the text below the header picture:
// "Arial" (Liberation Sans stands in) 9 point.
QFont PlaceholderFont();

}  // namespace varnholt::print
