/*
 * Draws a label's words at chosen character columns instead of as running text. wordRects() turns
 * columns and rows into pixels, and both sizeHint() and paintEvent() work from it, so the space
 * asked for and the drawing agree. Until setWords() supplies words, both fall back to the plain
 * QLabel behaviour.
 */
#include "ui/column_heading.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace varnholt::ui {

// The width is kept as a fraction so that rounding does not add up along the line: at 7.2 pixels a
// character, column 40 starts at 288, where a width rounded to 7 would give 280.
ColumnHeading::ColumnHeading(const QString& caption, const QFont& listFont, QWidget* parent)
    : QLabel(caption, parent), charWidth_(QFontMetricsF(listFont).horizontalAdvance(QLatin1Char('0'))) {
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The words take the size of the list's font, so a large desktop font does not run them
    // into each other.
    QFont heading = font();
    heading.setPointSizeF(listFont.pointSizeF());
    setFont(heading);
}

void ColumnHeading::setWords(std::vector<Word> words, double pointSizeOffset) {
    QFont heading = font();
    heading.setPointSizeF(heading.pointSizeF() + pointSizeOffset);
    setFont(heading);
    words_ = std::move(words);
    updateGeometry();
    update();
}

void ColumnHeading::setLineWidth(int characters) {
    lineWidth_ = characters;
    updateGeometry();
}

QFont ColumnHeading::wordFont(const Word& word) const {
    QFont shown = font();
    shown.setItalic(word.italic);
    return shown;
}

int ColumnHeading::rowCount() const {
    int rows = 1;
    for (const Word& word : words_) rows = std::max(rows, word.row + 1);
    return rows;
}

std::vector<QRect> ColumnHeading::wordRects() const {
    std::vector<QRect> rects;
    const int rowHeight = fontMetrics().height();
    // Centres the block of rows vertically: two rows of 15 pixels in a height of 40 start at 5.
    const int top = (height() - rowCount() * rowHeight) / 2;
    for (const Word& word : words_) {
        const QFontMetrics metrics(wordFont(word));
        rects.emplace_back(indent() + static_cast<int>(word.column * charWidth_), top + word.row * rowHeight,
                           metrics.horizontalAdvance(word.text), rowHeight);
    }
    return rects;
}

QSize ColumnHeading::sizeHint() const {
    if (words_.empty()) return QLabel::sizeHint();
    int right = indent() + static_cast<int>(lineWidth_ * charWidth_);
    // A last word that runs past the list's line widens the heading, with 2 pixels to spare, so it
    // is not cut off.
    for (const QRect& rect : wordRects()) right = std::max(right, rect.left() + rect.width() + 2);
    return {right, rowCount() * fontMetrics().height() + (rowCount() > 1 ? 2 : 0)};
}

void ColumnHeading::paintEvent(QPaintEvent* event) {
    if (words_.empty()) return QLabel::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const std::vector<QRect> rects = wordRects();
    for (size_t i = 0; i < words_.size(); ++i) {
        painter.setFont(wordFont(words_[i]));
        // drawText places text by its baseline, so the ascent is added to the top of the
        // rectangle; rects[i] belongs to words_[i].
        painter.drawText(rects[i].left(), rects[i].top() + QFontMetrics(painter.font()).ascent(), words_[i].text);
    }
}

}  // namespace varnholt::ui
