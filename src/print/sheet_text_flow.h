#pragma once
// Line-by-line text placement on a printed page: items go to character columns of the current
// font, and an item whose column lies left of the print position starts the next line.

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QPainter>
#include <QRawFont>
#include <QString>
#include <optional>
#include <vector>

namespace varnholt::print {

// Twips (1/1440 inch) in device units of the painter's device.
qreal TwipsToDevice(const QPaintDevice& device, qreal twips);
// A point given in twips from the top-left corner, in device units.
QPointF TwipsPoint(const QPaintDevice& device, qreal x, qreal y);

// The print position and font of one page being drawn. Owned by the routine drawing the page.
class SheetTextFlow {
public:
    // Starts at the top-left corner of the page in the given font (see setFont).
    SheetTextFlow(QPainter& painter, const QFont& font, qreal pitchTwips = 0);
    ~SheetTextFlow();
    SheetTextFlow(const SheetTextFlow&) = delete;
    SheetTextFlow& operator=(const SheetTextFlow&) = delete;

    // Sets the font; a column is then its average character width (small letters and space
    // weighted by frequency) at the device's resolution.
    // pitchTwips > 0 fixes the line height; 0 takes the font's line spacing.
    void setFont(const QFont& font, qreal pitchTwips = 0);
    const QFont& font() const { return font_; }
    // Italic on or off for the text drawn next; the columns stay those of the font set last, so
    // italic headings line up with the upright values under them.
    void setItalic(bool italic);

    // Prints text from column (1 = left edge); a column left of the print position goes to the
    // next line first. The print position moves to the end of the text.
    void at(int column, const QString& text);
    // Prints text at the print position.
    void append(const QString& text);
    // Ends the line: its text is drawn, and the print position moves to the left edge of the
    // next line.
    void endLine();
    // Draws the text of the line so far; due before the painter draws anything over it.
    void flush();
    // Back to the top-left corner of the page.
    void home();

    // Moves column 1 to this device x (0 = the left edge of the page); the line breaks and the
    // print position stay relative to the page.
    void setColumnOrigin(qreal deviceX) { origin_ = deviceX; }

    // Device x of a column of the current font.
    qreal columnX(int column) const;
    qreal x() const { return x_; }
    qreal y() const { return y_; }
    qreal lineHeight() const { return lineHeight_; }
    // The line the print position is on, counted from 0 at the top of the page.
    int lineIndex() const;

private:
    // A text laid out in the font drawn with, once per text and font: a sheet repeats its labels
    // and figures hundreds of times. The glyphs stand on a baseline at y 0.
    struct Shaped {
        QList<QGlyphRun> runs;
        qreal advance = 0;
    };
    const Shaped& shaped(const QString& text);

    // The glyphs of the line being printed, one run per font, drawn together when it ends: one
    // text object a line and font instead of one an item.
    struct PendingRun {
        QRawFont font;
        QList<quint32> glyphs;
        QList<QPointF> positions;
    };
    std::vector<PendingRun> pending_;

    QPainter& painter_;
    QFont font_;
    QFont drawFont_;
    bool italic_ = false;
    std::optional<QFontMetricsF> metrics_[2];  // of font_, upright and italic, made when first needed
    QHash<QString, Shaped> shaped_[2];
    qreal columnWidth_ = 1;
    qreal lineHeight_ = 1;
    qreal ascent_ = 0;
    qreal origin_ = 0;
    qreal x_ = 0;
    qreal y_ = 0;
};

}  // namespace varnholt::print
