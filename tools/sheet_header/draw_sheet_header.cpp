// Draws the header picture of the printed character sheet: 308 x 46 pixels, 16 grey levels,
// white lettering on black. Run once; the result is checked in as src/print/images/sheet_header.png.
//
// Build and run (from the repository root):
//   g++ -std=c++20 -fPIC tools/sheet_header/draw_sheet_header.cpp -o /tmp/draw_sheet_header \
//       $(pkg-config --cflags --libs Qt6Gui)
//   QT_QPA_PLATFORM=offscreen /tmp/draw_sheet_header src/print/images/sheet_header.png

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QVector>
#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_sheet_header <output.png>\n");
        return 2;
    }
    constexpr int kWidth = 308;
    constexpr int kHeight = 46;

    QImage canvas(kWidth, kHeight, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::white);

        // The title word, large serif, vertically centred at the left.
        QFont title("Liberation Serif");
        title.setPixelSize(38);
        title.setBold(true);
        title.setLetterSpacing(QFont::AbsoluteSpacing, 1.0);
        painter.setFont(title);
        const QFontMetricsF titleMetrics(title);
        const qreal titleBaseline = (kHeight + titleMetrics.capHeight()) / 2.0;
        painter.drawText(QPointF(6, titleBaseline), QStringLiteral("Varnholt"));
        const qreal titleRight = 6 + titleMetrics.horizontalAdvance(QStringLiteral("Varnholt"));

        // A thin vertical stroke between the two parts.
        painter.setPen(QPen(Qt::white, 1));
        painter.drawLine(QPointF(titleRight + 10.5, 7), QPointF(titleRight + 10.5, kHeight - 7));

        // "Character Record Sheet" on two lines, smaller sans-serif, centred right of the stroke.
        QFont caption("Liberation Sans");
        caption.setPixelSize(14);
        caption.setBold(true);
        caption.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
        painter.setFont(caption);
        const QFontMetricsF captionMetrics(caption);
        const qreal areaLeft = titleRight + 14;
        const qreal areaCentre = (areaLeft + kWidth - 4) / 2.0;
        const QString first = QStringLiteral("Character");
        const QString second = QStringLiteral("Record Sheet");
        painter.drawText(QPointF(areaCentre - captionMetrics.horizontalAdvance(first) / 2.0, 20), first);
        painter.drawText(QPointF(areaCentre - captionMetrics.horizontalAdvance(second) / 2.0, 37), second);
    }

    // Sixteen grey levels from black to white.
    QVector<QRgb> palette;
    for (int i = 0; i < 16; ++i) palette << qRgb(i * 17, i * 17, i * 17);
    const QImage indexed = canvas.convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither);
    if (!indexed.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
