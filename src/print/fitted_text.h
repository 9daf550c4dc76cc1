#pragma once
// A text fitted into a box of the printed page: as large as it may be, on as many lines as the
// box holds, so that a long value (a name of 128 characters) stays inside its field.

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QStringList>

namespace varnholt::print {

struct FittedText {
    QFont font;
    QStringList lines;
    qreal lineSpacing = 0;  // device units, baseline to baseline
    qreal ascent = 0;
};

// The text in lines no wider than width, measured with metrics: broken at blanks, and inside a
// word wider than a line. An empty text is one empty line.
QStringList WrapText(const QString& text, const QFontMetricsF& metrics, qreal width);

// The largest size of font, at most its own and down to a quarter point steps, at which the
// text, broken at blanks (and inside a word wider than the box), fits width and, line by line
// from the top, height; measured on the device. At the smallest size the lines are kept even if
// they do not fit.
FittedText FitText(const QString& text, const QFont& font, const QPaintDevice& device, qreal width, qreal height);

}  // namespace varnholt::print
