/*
 * Builds the list font, with hints that steer Qt to a typewriter-like substitute.
 */
#include "ui/fonts.h"

namespace varnholt::ui {

QFont FixedPitchFont() {
    QFont font(QStringLiteral("Courier New"), 9);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

}  // namespace varnholt::ui
