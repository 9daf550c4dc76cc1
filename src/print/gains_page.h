#pragma once
// The sheet's page of what the character gained beyond its figures: talents and flaws with
// their effects, the money with its total and sources, the items and the notes, after the
// listing pages. The blank sheet has the same page with write-in lines.

#include <QPagedPaintDevice>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTransform>
#include <vector>

#include "model/character.h"

namespace varnholt::print {

// A heading, its entries (each a paragraph), then ruled lines to write on.
struct GainsSection {
    QString heading;
    QStringList entries;
    int writeInLines = 0;
    // A figure that stands with the heading ("155 gp" for Money: 155 gp), or none.
    QString figure;
};

// The character's sections; each also leaves a few lines to write on what comes in play.
std::vector<GainsSection> GainsSections(const model::Character& character);
// The same headings with write-in lines only.
std::vector<GainsSection> BlankGainsSections();

// The area the page's drawing covers, in twips from its top-left corner.
QRectF GainsPageExtent();

// Draws the sections from a new page of the device, each page through pageTransform, onto
// further pages where they do not fit. Throws SheetPrintError when the device refuses a page.
void DrawGainsPages(QPainter& painter, QPagedPaintDevice& device, const std::vector<GainsSection>& sections,
                    const QTransform& pageTransform);

}  // namespace varnholt::print
