/*
 * Converts rules from twips to device units for drawing, and adds up in twips the area they cover.
 */
#include "print/sheet_rules.h"

#include "print/sheet_text_flow.h"

namespace varnholt::print {

QPen RulePen(const QPaintDevice& device, int widthTwips) {
    // Square caps lengthen each end by half the pen width; RulesExtent counts on this, so the two
    // must change together.
    return QPen(Qt::black, TwipsToDevice(device, widthTwips), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

void DrawRule(QPainter& painter, const Rule& rule) {
    const QPaintDevice& device = *painter.device();
    painter.setPen(RulePen(device, rule.width));
    painter.drawLine(TwipsPoint(device, rule.x1, rule.y1), TwipsPoint(device, rule.x2, rule.y2));
}

QRectF RulesExtent(std::span<const Rule> rules) {
    QRectF extent;
    for (const Rule& rule : rules) {
        // A square end reaches half the pen width past the end point, as the sides do across.
        const qreal half = rule.width / 2.0;
        // normalized() allows end points in either order. A 16 twip rule from (8, 0) to (8, 15000)
        // covers (0, -8) to (16, 15008).
        const QRectF covered = QRectF(QPointF(rule.x1, rule.y1), QPointF(rule.x2, rule.y2))
                                   .normalized()
                                   .adjusted(-half, -half, half, half);
        extent = extent.isNull() ? covered : extent.united(covered);
    }
    return extent;
}

}  // namespace varnholt::print
