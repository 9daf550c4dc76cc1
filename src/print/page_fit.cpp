/*
 * Converts page extents from twips to device units, then shrinks and centres them. FitScale finds
 * one scale that suits all the extents given; FitTransform takes a scale as it is and does not
 * check that the page fits.
 */
#include "print/page_fit.h"

#include <algorithm>

namespace varnholt::print {

namespace {

// An inch has 1440 twips: at 600 dpi, 720 twips become 300 units.
QRectF InDeviceUnits(const QPaintDevice& device, const QRectF& twips) {
    const qreal sx = device.logicalDpiX() / 1440.0, sy = device.logicalDpiY() / 1440.0;
    return QRectF(twips.left() * sx, twips.top() * sy, twips.width() * sx, twips.height() * sy);
}

}  // namespace

qreal FitScale(const QPaintDevice& device, std::initializer_list<QRectF> extentsTwips) {
    qreal scale = 1;
    for (const QRectF& twips : extentsTwips) {
        const QRectF extent = InDeviceUnits(device, twips);
        if (extent.width() > device.width()) scale = std::min(scale, device.width() / extent.width());
        if (extent.height() > device.height()) scale = std::min(scale, device.height() / extent.height());
    }
    return scale;
}

QTransform FitTransform(const QPaintDevice& device, const QRectF& extentTwips, qreal scale) {
    const QRectF extent = InDeviceUnits(device, extentTwips);
    // Subtracting the scaled left edge centres extents that do not start at 0.
    const qreal dx = (device.width() - scale * extent.width()) / 2 - scale * extent.left();
    const qreal dy = (device.height() - scale * extent.height()) / 2 - scale * extent.top();
    return QTransform(scale, 0, 0, scale, dx, dy);
}

}  // namespace varnholt::print
