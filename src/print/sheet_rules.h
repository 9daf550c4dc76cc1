#pragma once
// The ruled lines of the sheet: straight, solid lines given in twips with a pen width in twips,
// drawn with square ends.

#include <QPainter>
#include <QPen>
#include <QRectF>
#include <span>

namespace varnholt::print {

struct Rule {
    int width;  // pen width, twips
    int x1, y1, x2, y2;
};

// A solid black pen of the given width in twips on the painter's device.
QPen RulePen(const QPaintDevice& device, int widthTwips);

void DrawRule(QPainter& painter, const Rule& rule);

// The area the rules cover in twips, their pen widths and square ends included.
QRectF RulesExtent(std::span<const Rule> rules);

}  // namespace varnholt::print
