/*
 * Breaks text into lines of a given width and looks for the largest font size at which those lines
 * fit a box. FitText wraps the text again at each size, because a smaller font moves the line
 * breaks. Widths and heights come from metrics of the target device, so they hold for that device
 * only.
 */
#include "print/fitted_text.h"

#include <QFontMetricsF>
#include <QTextBoundaryFinder>

namespace varnholt::print {

namespace {

constexpr qreal kSmallestPoints = 3;
constexpr qreal kStepPoints = 0.25;

// The longest start of word, whole characters, no wider than width (one character at least).
int FittingPrefix(const QString& word, const QFontMetricsF& metrics, qreal width) {
    // Cuts fall between graphemes, so a letter is never parted from its combining accent.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, word);
    // The first grapheme is accepted unmeasured. WrapText relies on this: its loop ends only
    // because each cut shortens the word.
    int fitting = static_cast<int>(graphemes.toNextBoundary());
    for (int end = static_cast<int>(graphemes.toNextBoundary()); end > 0;
         end = static_cast<int>(graphemes.toNextBoundary())) {
        if (metrics.horizontalAdvance(word.left(end)) > width) break;
        fitting = end;
    }
    return fitting;
}

}  // namespace

QStringList WrapText(const QString& text, const QFontMetricsF& metrics, qreal width) {
    QStringList lines;
    QString line;
    for (QString word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString joined = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (metrics.horizontalAdvance(joined) <= width) {
            line = joined;
            continue;
        }
        if (!line.isEmpty()) lines << line;
        while (metrics.horizontalAdvance(word) > width) {
            const int cut = FittingPrefix(word, metrics, width);
            lines << word.left(cut);
            word.remove(0, cut);
        }
        // The unplaced rest opens the next line, so following words can still join it.
        line = word;
    }
    if (!line.isEmpty() || lines.isEmpty()) lines << line;
    return lines;
}

FittedText FitText(const QString& text, const QFont& font, const QPaintDevice& device, qreal width, qreal height) {
    FittedText fitted;
    // The half step of tolerance keeps rounding from losing the last size. The font needs a size
    // in points, since pointSizeF() is -1 for one set in pixels and the loop would not run.
    for (qreal size = font.pointSizeF(); size >= kSmallestPoints - kStepPoints / 2; size -= kStepPoints) {
        fitted.font = font;
        fitted.font.setPointSizeF(size);
        // Measured at the device's resolution, as the sheet's own text is.
        const QFontMetricsF metrics(fitted.font, &device);
        fitted.lines = WrapText(text, metrics, width);
        fitted.lineSpacing = metrics.lineSpacing();
        fitted.ascent = metrics.ascent();
        const auto breaks = static_cast<qreal>(fitted.lines.size() - 1);
        // Three lines with spacing 12 and height 11 need 2 * 12 + 11 = 35.
        const qreal needed = breaks * fitted.lineSpacing + metrics.height();
        if (needed <= height) break;
    }
    return fitted;
}

}  // namespace varnholt::print
