#include "print/sheet_page_one.h"

#include <QFontMetricsF>
#include <QPen>
#include <QRectF>
#include <optional>

#include "print/fitted_text.h"
#include "print/page_one_gains.h"
#include "print/page_one_table.h"
#include "print/sheet_fonts.h"
#include "print/sheet_rules.h"
#include "print/sheet_text_flow.h"

namespace varnholt::print {

namespace {

QString ItemText(const PageOneItem& item, const PageOneValues& values) {
    switch (item.kind) {
        case PageOneItem::Kind::Label:
            return QString::fromLatin1(item.text);
        case PageOneItem::Kind::Blank:
            return QString(item.length, QLatin1Char('_'));
        case PageOneItem::Kind::Value:
            // On a blank sheet item.length sets the number of underscores; a character's text
            // prints whole, neither cut nor padded to that length.
            return values.blank() ? QString(item.length, QLatin1Char('_')) : values.text(item.field, item.index);
    }
    return QString();
}

// The frame's right border and top border in twips (the middle of their rules), and the room
// text keeps from a border.
constexpr qreal kRightBorderTwips = 11250;
constexpr qreal kTopBorderTwips = 8;
constexpr qreal kBorderRoomTwips = 60;

// The character's name, which may hold 128 characters: from its column to the right border, on
// its line at the sheet's size when it fits there; else smaller, and on more lines reaching up
// into the empty space above, its last line on the line of its label.
void DrawName(QPainter& painter, SheetTextFlow& flow, int column, const QString& name) {
    const QPaintDevice& device = *painter.device();
    const qreal left = flow.columnX(column);
    const qreal right = TwipsPoint(device, kRightBorderTwips - kBorderRoomTwips, 0).x();
    const qreal top = TwipsPoint(device, 0, kTopBorderTwips + kBorderRoomTwips).y();
    const QFontMetricsF metrics(flow.font(), &device);
    const qreal bottom = flow.y() + metrics.height();
    const FittedText fitted = FitText(name, flow.font(), device, right - left, bottom - top);
    const qreal lastBaseline = flow.y() + metrics.ascent();
    painter.save();
    painter.setFont(fitted.font);
    qreal baseline = lastBaseline - static_cast<qreal>(fitted.lines.size() - 1) * fitted.lineSpacing;
    for (const QString& text : fitted.lines) {
        painter.drawText(QPointF(left, baseline), text);
        baseline += fitted.lineSpacing;
    }
    painter.restore();
}

// Page one's lines; with gains placed, the equipment block's items are left out and the gains'
// heading takes the place of its own.
void DrawText(QPainter& painter, SheetTextFlow& flow, const PageOneValues& values, bool gainsPlaced) {
    const PageOneGainsArea area = GainsArea();
    const std::vector<PageOneLine>& lines = PageOneLines();
    for (size_t l = 0; l < lines.size(); ++l) {
        for (const PageOneItem& item : lines[l]) {
            if (item.equipment && gainsPlaced) continue;
            if (item.kind == PageOneItem::Kind::Value && item.field == PageOneField::Name && !values.blank())
                DrawName(painter, flow, item.column, values.text(item.field));
            else if (item.column == 0)
                flow.append(ItemText(item, values));
            else
                flow.at(item.column, ItemText(item, values));
        }
        if (gainsPlaced && static_cast<int>(l) == area.headingLine)
            flow.at(area.headingColumn, QStringLiteral("TALENTS, FLAWS, MONEY, ITEMS AND NOTES"));
        flow.endLine();
    }
}

// The gains set in the equipment block, from its column headings' line down to the line above
// the hits line and from its left edge to the right border; nothing when they do not fit.
std::optional<FittedGains> FitGainsOnPageOne(const QPaintDevice& device, const SheetTextFlow& flow,
                                             const QStringList& gains, QRectF& box) {
    const PageOneGainsArea area = GainsArea();
    const qreal top = flow.y() + area.firstLine * flow.lineHeight();
    const qreal bottom = flow.y() + (area.lastLine + 1) * flow.lineHeight();
    const qreal left = flow.columnX(area.column);
    const qreal right = TwipsPoint(device, kRightBorderTwips - kBorderRoomTwips, 0).x();
    box = QRectF(left, top, right - left, bottom - top);
    return FitGains(gains, flow.font(), device, box.width(), box.height());
}

void DrawGains(QPainter& painter, const FittedGains& gains, const QRectF& box) {
    painter.save();
    painter.setFont(gains.font);
    qreal baseline = box.top() + gains.ascent;
    for (const FittedGains::Line& line : gains.lines) {
        painter.drawText(QPointF(box.left() + (line.indented ? gains.indent : 0), baseline), line.text);
        baseline += gains.lineSpacing;
    }
    painter.restore();
}

// The rules of page one in twips: borders, block dividers and the finer lines inside them.
constexpr Rule kRules[] = {
    {16, 8, 0, 8, 15000},           {16, 11250, 0, 11250, 15000},  {16, 8, 8, 11258, 8},
    {16, 0, 15000, 11250, 15000},   {8, 0, 1125, 11250, 1125},     {8, 3500, 1125, 3500, 15000},
    {8, 3500, 4250, 11250, 4250},   {8, 3500, 8450, 11250, 8450},  {8, 0, 10500, 11250, 10500},
    {8, 3500, 12800, 11250, 12800}, {8, 6084, 12800, 6084, 15000}, {8, 8667, 12800, 8667, 15000},
    {8, 0, 5125, 3500, 5125},       {8, 0, 7750, 3500, 7750},      {4, 4620, 0, 4620, 1125},
    {4, 2400, 690, 2400, 1125},     {4, 0, 2450, 3500, 2450},      {4, 0, 3600, 3500, 3600},
    {4, 0, 13250, 3500, 13250},     {4, 9500, 1125, 9500, 4250},   {4, 3500, 2875, 9500, 2875},
};

}  // namespace

// Derived from the rules alone, so text has no influence on it. With the pen widths included it
// runs from -8 to 11266 across and from -8 to 15008 down.
QRectF PageOneExtent() { return RulesExtent(kRules); }

QImage SheetHeaderPicture() { return QImage(QStringLiteral(":/images/sheet_header.png")); }

bool DrawSheetPageOne(QPainter& painter, const PageOneValues& values, const QImage& header, const QStringList& gains) {
    const QPaintDevice& device = *painter.device();
    painter.setPen(QPen(Qt::black));

    // A placeholder word moves the text below the header picture, which covers it. Its font is
    // the page's own, whatever the desktop's font.
    SheetTextFlow flow(painter, PlaceholderFont());
    flow.at(1, QStringLiteral("Header"));
    flow.endLine();
    flow.setFont(SheetFont(10));
    QRectF gainsBox;
    const std::optional<FittedGains> fitted =
        values.blank() ? std::nullopt : FitGainsOnPageOne(device, flow, gains, gainsBox);
    DrawText(painter, flow, values, fitted.has_value());
    if (fitted) DrawGains(painter, *fitted, gainsBox);

    // The header picture at its natural size (15 twips to the pixel), over the placeholder.
    const QRectF headerRect(TwipsPoint(device, 0, 0), TwipsPoint(device, 4620, 690));
    if (header.isNull())
        painter.fillRect(headerRect, Qt::white);
    else
        painter.drawImage(headerRect, header);

    for (const Rule& rule : kRules) DrawRule(painter, rule);
    painter.setPen(RulePen(device, 8));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(TwipsPoint(device, 10000, 1625), TwipsPoint(device, 10750, 2375)));
    painter.drawRect(QRectF(TwipsPoint(device, 10000, 3125), TwipsPoint(device, 10750, 3875)));
    painter.setPen(QPen(Qt::black));
    return fitted.has_value();
}

}  // namespace varnholt::print
