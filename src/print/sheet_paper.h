#pragma once
// The paper the sheet is printed on: the local paper size for PDF files, and the page set-up
// (portrait, narrow margins) of every device the sheet is drawn on.

#include <QLocale>
#include <QPageSize>
#include <QPagedPaintDevice>

namespace varnholt::print {

// The locale whose paper is the local one, as the C library chooses it for LC_PAPER: the first
// of the environment's LC_ALL, LC_PAPER and LANG that is set ("en_US.UTF-8"); C when none is.
QLocale PaperLocale();

// US Letter in the territories where it is the usual paper (the United States, Canada, Mexico,
// the Philippines and a few more in the Americas), A4 everywhere else.
QPageSize::PageSizeId LocalPaperSize(const QLocale& locale = PaperLocale());

// The margins the sheet leaves on each side of the paper: a quarter inch.
inline constexpr qreal kSheetMarginInch = 0.25;

// Portrait, with the sheet's margins, or a printer's least margins where those are wider.
void SetUpPage(QPagedPaintDevice& device);

}  // namespace varnholt::print
