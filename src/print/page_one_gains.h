#pragma once
// A character's talents, flaws, money, items and notes on page one, in its equipment block, when
// they fit there at a size no smaller than the listing's text: one paragraph a part.

#include <QFont>
#include <QPaintDevice>
#include <QStringList>
#include <optional>
#include <vector>

#include "print/gains_page.h"

namespace varnholt::print {

// One paragraph for each section that has entries: its heading, then the entries; none when the
// character gained nothing and has no notes.
QStringList GainsParagraphs(const std::vector<GainsSection>& sections);

// The paragraphs set in lines, the first line of each at the left edge and the rest indented.
struct FittedGains {
    QFont font;
    struct Line {
        bool indented = false;
        QString text;
    };
    std::vector<Line> lines;
    qreal lineSpacing = 0;  // device units, baseline to baseline
    qreal ascent = 0;
    qreal indent = 0;  // device units
};

// The paragraphs at the largest size, from the font's own down to the listing's, at which they
// fit a box of width and height device units on the device; nothing when they fit at none of
// them or there are no paragraphs.
std::optional<FittedGains> FitGains(const QStringList& paragraphs, const QFont& font, const QPaintDevice& device,
                                    qreal width, qreal height);

}  // namespace varnholt::print
