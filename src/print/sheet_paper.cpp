/*
 * Chooses a paper size from the locale's territory and gives a paged device its portrait layout
 * and margins.
 */
#include "print/sheet_paper.h"

#include <QMarginsF>
#include <algorithm>

namespace varnholt::print {

QPageSize::PageSizeId LocalPaperSize(const QLocale& locale) {
    switch (locale.territory()) {
        case QLocale::UnitedStates:
        case QLocale::Canada:
        case QLocale::Mexico:
        case QLocale::Philippines:
        case QLocale::PuertoRico:
        case QLocale::Bolivia:
        case QLocale::Chile:
        case QLocale::Colombia:
        case QLocale::CostaRica:
        case QLocale::ElSalvador:
        case QLocale::Guatemala:
        case QLocale::Nicaragua:
        case QLocale::Panama:
        case QLocale::Venezuela:
            return QPageSize::Letter;
        default:
            return QPageSize::A4;
    }
}

void SetUpPage(QPagedPaintDevice& device) {
    device.setPageOrientation(QPageLayout::Portrait);
    QPageLayout layout = device.pageLayout();
    // The units are set on this copy first, because minimumMargins() answers in the layout's units
    // and is compared with inches below.
    layout.setUnits(QPageLayout::Inch);
    const QMarginsF least = layout.minimumMargins();
    // Each side is decided separately: a device minimum of 0.17 inch gives 0.25, one of 0.3 inch
    // stays 0.3.
    const QMarginsF margins(std::max(kSheetMarginInch, least.left()), std::max(kSheetMarginInch, least.top()),
                            std::max(kSheetMarginInch, least.right()), std::max(kSheetMarginInch, least.bottom()));
    device.setPageMargins(margins, QPageLayout::Inch);
}

}  // namespace varnholt::print
