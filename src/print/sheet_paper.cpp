/*
 * Chooses a paper size from the environment's locale and gives a paged device its portrait layout
 * and margins. PaperLocale supplies the default argument of LocalPaperSize, whereas SetUpPage
 * works on its own and leaves the paper size alone.
 */
#include "print/sheet_paper.h"

#include <QMarginsF>
#include <algorithm>

namespace varnholt::print {

QLocale PaperLocale() {
    for (const char* variable : {"LC_ALL", "LC_PAPER", "LANG"}) {
        QString name = QString::fromLocal8Bit(qgetenv(variable));
        // A variable set to nothing counts as unset, but "C" does not: LC_ALL=C ends the search,
        // and its locale leads to A4.
        if (name.isEmpty()) continue;
        // "de_DE.UTF-8@euro": the language and territory only.
        name = name.section(QLatin1Char('@'), 0, 0).section(QLatin1Char('.'), 0, 0);
        return name == QLatin1String("POSIX") ? QLocale::c() : QLocale(name);
    }
    return QLocale::c();
}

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
    layout.setUnits(QPageLayout::Inch);
    // Read after the switch to inches, so that the comparison with kSheetMarginInch is in one
    // unit; a least margin of 0.5 wins over 0.25 on its side alone.
    const QMarginsF least = layout.minimumMargins();
    const QMarginsF margins(std::max(kSheetMarginInch, least.left()), std::max(kSheetMarginInch, least.top()),
                            std::max(kSheetMarginInch, least.right()), std::max(kSheetMarginInch, least.bottom()));
    device.setPageMargins(margins, QPageLayout::Inch);
}

}  // namespace varnholt::print
