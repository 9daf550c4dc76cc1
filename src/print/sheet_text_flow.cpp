#include "print/sheet_text_flow.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <cmath>

namespace varnholt::print {

qreal TwipsToDevice(const QPaintDevice& device, qreal twips) { return twips * device.logicalDpiY() / 1440.0; }

QPointF TwipsPoint(const QPaintDevice& device, qreal x, qreal y) {
    return QPointF(x * device.logicalDpiX() / 1440.0, y * device.logicalDpiY() / 1440.0);
}

SheetTextFlow::SheetTextFlow(QPainter& painter) : painter_(painter) { setFont(painter.font()); }

void SheetTextFlow::setFont(const QFont& font, qreal pitchTwips) {
    font_ = font;
    drawFont_ = font;
    painter_.setFont(font_);
    // Measured at the device's resolution, not the screen's.
    const QFontMetricsF metrics(font_, painter_.device());
    columnWidth_ = metrics.averageCharWidth();
    ascent_ = metrics.ascent();
    lineHeight_ = pitchTwips > 0 ? TwipsToDevice(*painter_.device(), pitchTwips) : metrics.lineSpacing();
}

void SheetTextFlow::setItalic(bool italic) {
    drawFont_ = font_;
    drawFont_.setItalic(italic);
    painter_.setFont(drawFont_);
}

qreal SheetTextFlow::columnX(int column) const { return (column - 1) * columnWidth_; }

void SheetTextFlow::at(int column, const QString& text) {
    const qreal target = columnX(column);
    if (target < x_) endLine();
    x_ = target;
    append(text);
}

void SheetTextFlow::append(const QString& text) {
    if (text.isEmpty()) return;
    painter_.drawText(QPointF(x_, y_ + ascent_), text);
    x_ += QFontMetricsF(drawFont_, painter_.device()).horizontalAdvance(text);
}

void SheetTextFlow::endLine() {
    x_ = 0;
    y_ += lineHeight_;
}

void SheetTextFlow::home() {
    x_ = 0;
    y_ = 0;
}

int SheetTextFlow::lineIndex() const { return static_cast<int>(std::lround(y_ / lineHeight_)); }

}  // namespace varnholt::print
