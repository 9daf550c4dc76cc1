#pragma once
// Option buttons in exclusive groups, as the keyboard meets them.

class QButtonGroup;

namespace varnholt::ui {

// Makes the group one Tab stop that Tab always reaches: the focused button, else the checked
// one, else the first enabled one, so a group whose checked or first button was disabled is not
// skipped. Call it whenever the buttons' checked or enabled state changes.
void KeepOneTabStop(QButtonGroup& group);

// The arrow keys move to the next (Down, Right) or previous (Up, Left) enabled button of the
// group, wrapping round, and check it, whether or not the button they leave was checked.
void CheckWithArrows(QButtonGroup& group);

}  // namespace varnholt::ui
