// Legibility under a dark desktop theme and on high-DPI screens: drawn squares, bordered labels
// and painted headings contrast with what lies behind them at device pixel ratios 1, 1.5 and 2,
// and headings over fixed-pitch columns keep apart under a large desktop font. The program runs
// at scale factor 2 here, so grabs take the screen's own high-DPI path.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "model/character.h"
#include "shared_windows/skill_browser.h"
#include "support/test_database.h"
#include "support/window_test.h"
#include "ui/column_heading.h"
#include "ui/fonts.h"
#include "wizard/frm_adolescence.h"
#include "wizard/frm_languages.h"

using namespace varnholt;

namespace {

// A dark theme as desktop environments give it: light text on dark windows and lists.
QPalette DarkPalette() {
    QPalette p;
    const QColor window(53, 53, 53), base(35, 35, 35), text(230, 230, 230), muted(127, 127, 127);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Light, QColor(80, 80, 80));
    p.setColor(QPalette::Midlight, QColor(66, 66, 66));
    p.setColor(QPalette::Mid, QColor(40, 40, 40));
    p.setColor(QPalette::Dark, QColor(30, 30, 30));
    p.setColor(QPalette::Shadow, QColor(20, 20, 20));
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::black);
    for (auto role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
        p.setColor(QPalette::Disabled, role, muted);
    return p;
}

double Luminance(QRgb rgb) {
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

// The contrast ratio of two colours, from 1 (the same) to 21 (black on white).
double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Paints widget as the screen would at this device pixel ratio.
QImage Render(QWidget* widget, qreal dpr) {
    QImage image(widget->size() * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::magenta);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return image;
}

// The strongest contrast against background within a rectangle of device pixels.
double StrongestContrast(const QImage& image, QRect area, QRgb background) {
    area = area.intersected(image.rect());
    double strongest = 1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            strongest = std::max(strongest, Contrast(image.pixel(x, y), background));
    return strongest;
}

// The background of a widget's image: the colour most of its edge pixels have.
QRgb Background(const QImage& image) {
    QHash<QRgb, int> counts;
    for (int x = 0; x < image.width(); ++x) {
        ++counts[image.pixel(x, 0)];
        ++counts[image.pixel(x, image.height() - 1)];
    }
    for (int y = 0; y < image.height(); ++y) {
        ++counts[image.pixel(0, y)];
        ++counts[image.pixel(image.width() - 1, y)];
    }
    QRgb most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(most)) most = it.key();
    return most;
}

// Each stretch of ink along the width of an image: where some pixel of the column contrasts
// with the background. Stretches closer than minGap device pixels count as one.
int InkStretches(const QImage& image, QRgb background, int minGap) {
    int stretches = 0, gap = minGap;
    for (int x = 0; x < image.width(); ++x) {
        bool ink = false;
        for (int y = 0; y < image.height() && !ink; ++y) ink = Contrast(image.pixel(x, y), background) > 2;
        if (ink) {
            if (gap >= minGap) ++stretches;
            gap = 0;
        } else {
            ++gap;
        }
    }
    return stretches;
}

// Sets the desktop font for one test and restores it after.
class DesktopFont {
public:
    explicit DesktopFont(qreal points) : saved_(QApplication::font()) {
        QFont font = saved_;
        font.setPointSizeF(points);
        QApplication::setFont(font);
    }
    ~DesktopFont() { QApplication::setFont(saved_); }

private:
    QFont saved_;
};

}  // namespace

class DisplayTest : public varnholt::testing::WindowTest {
    Q_OBJECT

public:
    DisplayTest() : WindowTest(Messages::Shown) {}

private slots:
    void initTestCase() {
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
        QVERIFY(Luminance(qApp->palette().color(QPalette::Window).rgb()) < 0.1);
    }

    void rankSquaresStandOut_data() {
        QTest::addColumn<qreal>("dpr");
        QTest::addColumn<bool>("filled");
        QTest::addColumn<int>("offset");
        // An odd offset puts the square between device pixels at a fractional ratio.
        for (qreal dpr : {1.0, 1.5, 2.0})
            for (bool filled : {false, true})
                for (int offset : {5, 6})
                    QTest::addRow("%s at %.1f, offset %d", filled ? "filled" : "empty", dpr, offset)
                        << dpr << filled << offset;
    }

    // A filled square is solid ink; an empty one shows all four sides and its background inside.
    void rankSquaresStandOut() {
        QFETCH(qreal, dpr);
        QFETCH(bool, filled);
        QFETCH(int, offset);
        QWidget host;
        host.setAutoFillBackground(true);
        shared_windows::RankSquare square(0, &host);
        square.setFilled(filled);
        square.resize(square.sizeHint());
        square.move(offset, offset);
        host.resize(square.width() + 2 * offset, square.height() + 2 * offset);
        const QImage image = Render(&host, dpr);
        const QRgb background = image.pixel(1, 1);
        const QRect box(QPoint(qRound(offset * dpr), qRound(offset * dpr)), square.size() * dpr);
        const QRgb centre = image.pixel(box.center());
        if (filled) {
            QVERIFY2(Contrast(centre, background) >= 3, "the filled square blends into the window");
            return;
        }
        QVERIFY2(Contrast(centre, background) < 1.1, "an empty square is not empty inside");
        const int band = static_cast<int>(std::ceil(dpr)) + 1;
        const QRect sides[] = {{box.left() - 1, box.center().y(), band, 1},
                               {box.right() - band + 2, box.center().y(), band, 1},
                               {box.center().x(), box.top() - 1, 1, band},
                               {box.center().x(), box.bottom() - band + 2, 1, band}};
        for (const QRect& side : sides)
            QVERIFY2(StrongestContrast(image, side, background) >= 3, "a side of the empty square is missing");
    }

    // The screen's own path at scale 2: a grab has twice the pixels and the square still shows.
    void grabAtScaleTwo() {
        QWidget host;
        auto* square = new shared_windows::RankSquare(0, &host);
        square->setFilled(true);
        square->resize(square->sizeHint());
        square->move(4, 4);
        host.resize(square->width() + 8, square->height() + 8);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        const QPixmap grab = host.grab();
        QCOMPARE(grab.devicePixelRatio(), 2.0);
        QCOMPARE(grab.size(), host.size() * 2);
        const QImage image = grab.toImage();
        QVERIFY(Contrast(image.pixel(square->geometry().center() * 2), image.pixel(1, 1)) >= 3);
    }

    void bordersAndTextContrast_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        QTest::newRow("language ranks left") << "frmLanguages"
                                             << "lblNumRanksLeft"
                                             << "14";
        QTest::newRow("language headings") << "frmLanguages"
                                           << "Label2" << QString();
        QTest::newRow("hobby ranks left") << "frmAdolescence"
                                          << "lblNumRanksLeft"
                                          << "14";
        QTest::newRow("hobby ranks caption") << "frmAdolescence"
                                             << "lblRanksRemaining" << QString();
        QTest::newRow("category to adjust") << "frmAdolescence"
                                            << "lblSkillCatAdj" << QString();
        QTest::newRow("skill to adjust") << "frmAdolescence"
                                         << "lblSkillAdj"
                                         << "Riding";
    }

    // Labels, their borders and painted headings stand out from the window behind them.
    void bordersAndTextContrast() {
        QFETCH(QString, window);
        QFETCH(QString, label);
        QFETCH(QString, text);
        model::Character character;
        std::unique_ptr<QDialog> dialog;
        if (window == "frmLanguages")
            dialog = std::make_unique<wizard::frmLanguages>(character);
        else
            dialog = std::make_unique<wizard::frmAdolescence>(testing::TestCampaign(), character);
        auto* shown = dialog->findChild<QLabel*>(label);
        QVERIFY(shown);
        if (!text.isEmpty()) shown->setText(text);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        const QImage image = Render(shown, 2);
        const QRgb background = shown->palette().color(shown->backgroundRole()).rgb();
        if (shown->frameShape() == QFrame::Box)
            QVERIFY2(StrongestContrast(image, QRect(0, image.height() / 2, 2, 1), background) >= 3,
                     "the label's border blends into the window");
        QVERIFY2(StrongestContrast(image, image.rect().adjusted(4, 4, -4, -4), background) >= 4.5,
                 "the label's text is hard to read on its background");
    }

    // Under a light theme the adolescence window keeps its light grey; under the dark one it
    // takes a lighter shade of the theme's window, which the theme's light text reads on.
    void adolescenceGreyFollowsTheTheme() {
        model::Character character;
        const QPalette dark = QApplication::palette();
        QApplication::setPalette(QApplication::style()->standardPalette());
        const QColor light =
            wizard::frmAdolescence(testing::TestCampaign(), character).palette().color(QPalette::Window);
        QApplication::setPalette(dark);
        QCOMPARE(light, QColor(0xC0, 0xC0, 0xC0));
        const QColor shade =
            wizard::frmAdolescence(testing::TestCampaign(), character).palette().color(QPalette::Window);
        QVERIFY(shade.lightness() > dark.color(QPalette::Window).lightness());
        QVERIFY(Contrast(shade.rgb(), dark.color(QPalette::WindowText).rgb()) >= 4.5);
    }

    // The headings over fixed-pitch columns follow the columns' font, so a large desktop font
    // does not run them into each other.
    void headingsKeepApartUnderLargeFont() {
        DesktopFont large(14);
        model::Character character;
        wizard::frmAdolescence adolescence(testing::TestCampaign(), character);
        auto* headings = adolescence.findChild<ui::ColumnHeading*>("fraSkillHeadings");
        QVERIFY(headings);
        const std::vector<QRect> words = headings->wordRects();
        QStringList texts = headings->text().split(' ');
        texts.replace(2, "# Ranks");  // one heading of two words
        texts.removeAt(3);
        QCOMPARE(texts.size(), static_cast<qsizetype>(words.size()));
        std::vector<std::pair<QRect, QString>> row;
        for (size_t i = 0; i < words.size(); ++i)
            if (words[i].y() == words.back().y()) row.emplace_back(words[i], texts[static_cast<qsizetype>(i)]);
        QCOMPARE(row.size(), size_t{9});
        // At least half a blank between neighbours ("Class." and "Rank" once touched).
        const double blank = QFontMetricsF(ui::FixedPitchFont()).horizontalAdvance(QLatin1Char(' '));
        for (size_t i = 1; i < row.size(); ++i)
            QVERIFY2(row[i].first.left() - row[i - 1].first.right() >= blank / 2,
                     qPrintable(row[i - 1].second + " runs into " + row[i].second));

        wizard::frmLanguages languages(character);
        // The fixed-pitch lists take the desktop's point size, not one of their own.
        QCOMPARE(ui::FixedPitchFont().pointSizeF(), 14.0);
        QCOMPARE(languages.findChild<QListWidget*>("lstLanguages")->font().pointSizeF(), 14.0);
        auto* heading = languages.findChild<QLabel*>("Label2");
        QVERIFY(heading);
        languages.show();
        QVERIFY(QTest::qWaitForWindowExposed(&languages));
        const QImage image = Render(heading, 1);
        QCOMPARE(InkStretches(image, Background(image), 4), 3);  // Language, Ranks, Maximum
    }
};

int main(int argc, char** argv) {
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setPalette(DarkPalette());
    DisplayTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "display_test.moc"
