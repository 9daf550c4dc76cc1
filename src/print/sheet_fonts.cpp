#include "print/sheet_fonts.h"

#include <QStringList>

namespace varnholt::print {

namespace {

// A font with every property given, so that none is taken from the application font when the
// painter resolves it.
QFont PageFont(const QStringList& families, QFont::StyleHint hint, int pointSize) {
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(hint, QFont::PreferDefault);
    font.setPointSize(pointSize);
    font.setWeight(QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    font.setUnderline(false);
    font.setOverline(false);
    font.setStrikeOut(false);
    font.setFixedPitch(false);
    font.setStretch(QFont::Unstretched);
    font.setLetterSpacing(QFont::PercentageSpacing, 100);
    font.setWordSpacing(0);
    font.setCapitalization(QFont::MixedCase);
    font.setKerning(true);
    font.setHintingPreference(QFont::PreferDefaultHinting);
    return font;
}

}  // namespace

QFont SheetFont(int pointSize) {
    return PageFont({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")}, QFont::Serif, pointSize);
}

QFont PlaceholderFont() {
    return PageFont({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")}, QFont::SansSerif, 9);
}

}  // namespace varnholt::print
