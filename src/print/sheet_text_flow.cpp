#include "print/sheet_text_flow.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace varnholt::print {

namespace {

// The average character width of a font as its classic definition has it: the widths of the
// small letters and the space weighted by how often they occur in English text (per 1000).
// Qt's averageCharWidth reports the plain mean over every glyph of the font, which for the
// stand-in serif font is a third wider than the figure the sheet's columns are laid out in.
qreal WeightedAverageCharWidth(const QFontMetricsF& metrics) {
    static constexpr int kWeights[26] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3,  6, 35, 20,
                                         56, 56, 17, 4,  49,  56, 71, 31, 10, 18, 3, 18, 2};
    static constexpr int kSpaceWeight = 166;
    qreal sum = kSpaceWeight * metrics.horizontalAdvance(QLatin1Char(' '));
    for (int i = 0; i < 26; ++i)
        sum += kWeights[i] * metrics.horizontalAdvance(QLatin1Char(static_cast<char>('a' + i)));
    const qreal average = sum / 1000.0;
    return average > 0 ? average : metrics.averageCharWidth();
}

}  // namespace

qreal TwipsToDevice(const QPaintDevice& device, qreal twips) { return twips * device.logicalDpiY() / 1440.0; }

QPointF TwipsPoint(const QPaintDevice& device, qreal x, qreal y) {
    return QPointF(x * device.logicalDpiX() / 1440.0, y * device.logicalDpiY() / 1440.0);
}

SheetTextFlow::SheetTextFlow(QPainter& painter, const QFont& font, qreal pitchTwips) : painter_(painter) {
    setFont(font, pitchTwips);
}

SheetTextFlow::~SheetTextFlow() {
    if (painter_.isActive()) flush();
}

void SheetTextFlow::setFont(const QFont& font, qreal pitchTwips) {
    flush();
    font_ = font;
    drawFont_ = font;
    italic_ = false;
    for (std::optional<QFontMetricsF>& metrics : metrics_) metrics.reset();
    for (QHash<QString, Shaped>& texts : shaped_) texts.clear();
    painter_.setFont(font_);
    // Measured at the device's resolution, not the screen's.
    const QFontMetricsF metrics(font_, painter_.device());
    columnWidth_ = WeightedAverageCharWidth(metrics);
    ascent_ = metrics.ascent();
    lineHeight_ = pitchTwips > 0 ? TwipsToDevice(*painter_.device(), pitchTwips) : metrics.lineSpacing();
}

void SheetTextFlow::setItalic(bool italic) {
    italic_ = italic;
    drawFont_ = font_;
    drawFont_.setItalic(italic);
    painter_.setFont(drawFont_);
}

const SheetTextFlow::Shaped& SheetTextFlow::shaped(const QString& text) {
    QHash<QString, Shaped>& texts = shaped_[italic_ ? 1 : 0];
    if (const auto found = texts.constFind(text); found != texts.cend()) return found.value();
    std::optional<QFontMetricsF>& metrics = metrics_[italic_ ? 1 : 0];
    if (!metrics) metrics.emplace(drawFont_, painter_.device());
    // One line holding the whole text, its blanks at either end included, as drawText draws it.
    QTextLayout layout(text, drawFont_, painter_.device());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    Shaped shape;
    shape.runs = layout.glyphRuns();
    for (QGlyphRun& run : shape.runs) {
        QList<QPointF> positions = run.positions();
        for (QPointF& position : positions) position.ry() -= line.ascent();
        run.setPositions(positions);
    }
    shape.advance = metrics->horizontalAdvance(text);
    return texts.insert(text, shape).value();
}

qreal SheetTextFlow::columnX(int column) const { return origin_ + (column - 1) * columnWidth_; }

void SheetTextFlow::at(int column, const QString& text) {
    const qreal target = columnX(column);
    if (target < x_) endLine();
    x_ = target;
    append(text);
}

void SheetTextFlow::append(const QString& text) {
    if (text.isEmpty()) return;
    const Shaped& shape = shaped(text);
    const QPointF baseline(x_, y_ + ascent_);
    for (const QGlyphRun& run : shape.runs) {
        const QRawFont font = run.rawFont();
        auto pending =
            std::find_if(pending_.begin(), pending_.end(), [&](const PendingRun& open) { return open.font == font; });
        if (pending == pending_.end()) pending = pending_.insert(pending_.end(), PendingRun{font, {}, {}});
        pending->glyphs.append(run.glyphIndexes());
        for (const QPointF& position : run.positions()) pending->positions.append(baseline + position);
    }
    x_ += shape.advance;
}

void SheetTextFlow::flush() {
    for (const PendingRun& pending : pending_) {
        QGlyphRun run;
        run.setRawFont(pending.font);
        run.setGlyphIndexes(pending.glyphs);
        run.setPositions(pending.positions);
        painter_.drawGlyphRun(QPointF(0, 0), run);
    }
    pending_.clear();
}

void SheetTextFlow::endLine() {
    flush();
    x_ = 0;
    y_ += lineHeight_;
}

void SheetTextFlow::home() {
    flush();
    x_ = 0;
    y_ = 0;
}

int SheetTextFlow::lineIndex() const { return static_cast<int>(std::lround(y_ / lineHeight_)); }

}  // namespace varnholt::print
