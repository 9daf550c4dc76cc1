#pragma once
// The fonts the program's windows share.

#include <QFont>

namespace varnholt::ui {

// The fixed-pitch font of the program's lists: Courier New (or its stand-in) at the point size of
// the application's font, so the lists grow with the desktop font as the rest of the window does.
QFont FixedPitchFont();

// FixedPitchFont(), or as much smaller as a line of characters needs to be at most width pixels
// wide (a large desktop font on a small screen), down to 7 points.
QFont FixedPitchFontWithin(int characters, int width);

}  // namespace varnholt::ui
