#pragma once
// The fonts the program's windows share.

#include <QFont>

namespace varnholt::ui {

// The fixed-pitch font of the program's lists (Courier New 9 points, or its stand-in).
QFont FixedPitchFont();

}  // namespace varnholt::ui
