/*
 * Builds the lists' font at the application's point size, and can shrink it in half-point steps
 * until a line of zeros fits.
 */
#include "ui/fonts.h"

#include <QApplication>
#include <QFontMetricsF>

namespace varnholt::ui {

QFont FixedPitchFont() {
    QFont font(QStringLiteral("Courier New"), 9);
    font.setPointSizeF(QApplication::font().pointSizeF());
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

QFont FixedPitchFontWithin(int characters, int width) {
    QFont font = FixedPitchFont();
    const QString line(characters, QLatin1Char('0'));
    // A font already at 7 points or less is returned unshrunk, even if too wide.
    while (font.pointSizeF() > 7 && QFontMetricsF(font).horizontalAdvance(line) > width)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    return font;
}

}  // namespace varnholt::ui
