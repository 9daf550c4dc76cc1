#include "print/page_one_gains.h"

#include <QFontMetricsF>

#include "print/fitted_text.h"

namespace varnholt::print {

namespace {

// The listing pages' text size, the smallest the sheet prints its figures at.
constexpr qreal kSmallestPoints = 8;
constexpr qreal kStepPoints = 0.5;
// Continuation lines stand this many average characters right of the paragraph's first.
constexpr qreal kIndentCharacters = 3;

}  // namespace

QStringList GainsParagraphs(const std::vector<GainsSection>& sections) {
    QStringList paragraphs;
    for (const GainsSection& section : sections) {
        QStringList entries;
        for (const QString& entry : section.entries)
            if (!entry.trimmed().isEmpty()) entries << entry.simplified();
        if (entries.isEmpty()) continue;
        // A heading that carries a figure ("Money: 155 gp") is set off from its entries by a dash,
        // and entries run on after a semicolon, or a blank where one ends a sentence (lines of notes).
        QString text = section.heading + QStringLiteral(": ") +
                       (section.figure.isEmpty() ? QString() : section.figure + QString::fromUtf8(" \u2014 ")) +
                       entries.front();
        for (qsizetype e = 1; e < entries.size(); ++e) {
            const QChar last = entries[e - 1].back();
            text += (last == u'.' || last == u'!' || last == u'?' ? QStringLiteral(" ") : QStringLiteral("; ")) +
                    entries[e];
        }
        paragraphs << text;
    }
    return paragraphs;
}

std::optional<FittedGains> FitGains(const QStringList& paragraphs, const QFont& font, const QPaintDevice& device,
                                    qreal width, qreal height) {
    if (paragraphs.isEmpty()) return std::nullopt;
    for (qreal size = font.pointSizeF(); size >= kSmallestPoints - kStepPoints / 2; size -= kStepPoints) {
        FittedGains fitted;
        fitted.font = font;
        fitted.font.setPointSizeF(size);
        const QFontMetricsF metrics(fitted.font, &device);
        fitted.lineSpacing = metrics.lineSpacing();
        fitted.ascent = metrics.ascent();
        fitted.indent = kIndentCharacters * metrics.averageCharWidth();
        for (const QString& paragraph : paragraphs) {
            const QStringList first = WrapText(paragraph, metrics, width);
            fitted.lines.push_back({false, first.front()});
            const QString rest = paragraph.mid(first.front().size()).trimmed();
            if (rest.isEmpty()) continue;
            for (const QString& line : WrapText(rest, metrics, width - fitted.indent))
                fitted.lines.push_back({true, line});
        }
        const auto breaks = static_cast<qreal>(fitted.lines.size() - 1);
        if (breaks * fitted.lineSpacing + metrics.height() <= height) return fitted;
    }
    return std::nullopt;
}

}  // namespace varnholt::print
