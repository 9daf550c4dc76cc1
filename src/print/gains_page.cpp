/*
 * Collects what a character gained into headed sections and draws them on framed pages of their
 * own. GainsSections and BlankGainsSections return the same four headings in the same order, so
 * DrawGainsPages needs no knowledge of which sheet it draws. Drawing moves a single position y
 * down the page; before each heading, entry and ruled line it checks the room left and starts
 * another framed page when needed. Measures are given in twips and converted for the device before
 * use.
 */
#include "print/gains_page.h"

#include <QFontMetricsF>

#include "model/character_gains.h"
#include "model/trait_bonuses.h"
#include "print/sheet_fonts.h"
#include "print/sheet_print_error.h"
#include "print/sheet_text_flow.h"
#include "print/skill_listing_pages.h"

namespace varnholt::print {

namespace {

// The page is framed as a listing page is; the text keeps this far inside the frame.
constexpr qreal kFramePenTwips = 16;
// Twips are 1440 to the inch, so the inset is a sixth of an inch and the write-in lines are a
// quarter of an inch apart.
constexpr qreal kInsetTwips = 240;
constexpr qreal kWriteInPitchTwips = 360;
constexpr qreal kSectionGapTwips = 240;
constexpr int kHeadingPoints = 11;
constexpr int kTextPoints = 9;

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

std::vector<GainsSection> GainsSections(const model::Character& character) {
    GainsSection traits{QStringLiteral("Talents and Flaws"), {}, 2, {}};
    for (const model::TraitRecord& trait : character.Traits) {
        QString entry = Q(model::TraitHeading(trait)) + QStringLiteral(": ") + Q(trait.Effect);
        // The note appears only for effects that yield bonuses, so the reader can tell which are
        // already in the printed figures.
        if (const auto bonuses = model::PlainTraitBonuses(character, trait.Effect))
            entry += QStringLiteral(" (counted in the figures: ") + Q(model::TraitBonusText(*bonuses)) + ")";
        traits.entries << entry;
    }
    GainsSection money{QStringLiteral("Money"), {}, 3, Q(model::MoneyTotalText(character))};
    for (const model::MoneyRecord& gain : character.Money)
        money.entries << Q(model::MoneyAmountText(gain) + " (" + model::GainSourceText(gain.Source) + ")");
    GainsSection items{QStringLiteral("Items"), {}, 6, {}};
    for (const model::ItemRecord& item : character.Items)
        items.entries << Q(item.Description + " (" + model::GainSourceText(item.Source) + ")");
    GainsSection notes{QStringLiteral("Notes"), {}, 6, {}};
    // The check matters because splitting an empty text gives one empty entry. Blank lines within
    // the notes stay as empty entries.
    if (!character.Notes.empty()) notes.entries = Q(character.Notes).split(QLatin1Char('\n'));
    return {traits, money, items, notes};
}

// More write-in lines than on a character's sheet, as no entries are printed above them.
std::vector<GainsSection> BlankGainsSections() {
    return {{QStringLiteral("Talents and Flaws"), {}, 5, {}},
            {QStringLiteral("Money"), {}, 4, {}},
            {QStringLiteral("Items"), {}, 10, {}},
            {QStringLiteral("Notes"), {}, 12, {}}};
}

QRectF GainsPageExtent() { return ListingPageExtent(); }

void DrawGainsPages(QPainter& painter, QPagedPaintDevice& device, const std::vector<GainsSection>& sections,
                    const QTransform& pageTransform) {
    // Sets the transform with each page, so that all pages share the same scale and position.
    const auto newPage = [&]() {
        if (!device.newPage()) throw SheetPrintError("The printer could not start a new page.");
        painter.setTransform(pageTransform);
    };
    const QRectF extent = GainsPageExtent();
    const qreal left = TwipsToDevice(device, extent.left() + kInsetTwips);
    const qreal width = TwipsToDevice(device, extent.width() - 2 * kInsetTwips);
    const qreal top = TwipsToDevice(device, extent.top() + kInsetTwips);
    const qreal bottom = TwipsToDevice(device, extent.bottom() - kInsetTwips);
    const qreal pitch = TwipsToDevice(device, kWriteInPitchTwips);
    QFont heading = SheetFont(kHeadingPoints);
    heading.setBold(true);
    const QFont text = SheetFont(kTextPoints);
    QPen rule = painter.pen();
    rule.setWidthF(TwipsToDevice(device, 8));

    QPen framePen = painter.pen();
    framePen.setWidthF(TwipsToDevice(device, kFramePenTwips));
    framePen.setJoinStyle(Qt::MiterJoin);
    // A pen stroke is centred on its path. Moving the rectangle in by half the pen width, 8 twips,
    // puts the outer edge of the frame on the page extent.
    const qreal half = kFramePenTwips / 2;
    const QRectF frame(TwipsPoint(device, extent.left() + half, extent.top() + half),
                       TwipsPoint(device, extent.right() - half, extent.bottom() - half));
    const auto framedPage = [&] {
        newPage();
        painter.save();
        painter.setPen(framePen);
        painter.drawRect(frame);
        painter.restore();
    };
    // Starts with a new page, so the sections never land on what the device's current page already
    // holds.
    framedPage();
    qreal y = top;
    // Starts a new page when the next height does not fit on this one.
    const auto room = [&](qreal height) {
        // At the top of a page nothing is moved, since an entry taller than the page would fit no
        // better on the next one and would leave an empty frame behind.
        if (y > top && y + height > bottom) {
            framedPage();
            y = top;
        }
    };
    for (const GainsSection& section : sections) {
        painter.setFont(heading);
        const qreal headingHeight = QFontMetricsF(heading, &device).height();
        // Asks for one pitch more than the heading needs, so that a heading does not stand alone
        // at the foot of a page.
        room(headingHeight + pitch);
        painter.drawText(QRectF(left, y, width, headingHeight), Qt::AlignLeft | Qt::TextSingleLine,
                         section.figure.isEmpty() ? section.heading : section.heading + ": " + section.figure);
        y += headingHeight * 1.2;
        painter.setFont(text);
        for (const QString& entry : section.entries) {
            // Measured with the same width and wrapping flags as the drawing below, so that the
            // height reserved is the height used.
            const QRectF bounds =
                painter.boundingRect(QRectF(0, 0, width, bottom), Qt::AlignLeft | Qt::TextWordWrap, entry);
            room(bounds.height());
            painter.drawText(QRectF(left, y, width, bounds.height()), Qt::AlignLeft | Qt::TextWordWrap, entry);
            y += bounds.height() + QFontMetricsF(text, &device).leading();
        }
        // The rule pen applies to the write-in lines only. A page started among them saves and
        // restores the painter itself, so the pen is back for the next line.
        painter.save();
        painter.setPen(rule);
        for (int line = 0; line < section.writeInLines; ++line) {
            room(pitch);
            // Moves down before drawing, which leaves the writing space above the rule.
            y += pitch;
            painter.drawLine(QPointF(left, y), QPointF(left + width, y));
        }
        painter.restore();
        // The gap may carry y past the bottom; the next section's room check then starts a new
        // page.
        y += TwipsToDevice(device, kSectionGapTwips);
    }
}

}  // namespace varnholt::print
