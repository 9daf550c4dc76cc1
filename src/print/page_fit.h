#pragma once
// Fitting the sheet to the paper: a page's drawing (given in twips) is scaled uniformly to the
// printable area of the device when it is wider or taller than that area, and centred in it.

#include <QPaintDevice>
#include <QRectF>
#include <QTransform>
#include <initializer_list>

namespace varnholt::print {

// The one scale (at most 1) at which every one of the drawings fits the device's printable area.
qreal FitScale(const QPaintDevice& device, std::initializer_list<QRectF> extentsTwips);

// The painter transform that draws a page of this extent at this scale, centred in the printable
// area (the painter's coordinates start at its top-left corner).
QTransform FitTransform(const QPaintDevice& device, const QRectF& extentTwips, qreal scale);

}  // namespace varnholt::print
