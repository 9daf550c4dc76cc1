#pragma once
// The drop-down list of the program's windows: named for screen readers by its caption, never
// by its choice, and showing at most 20 lines at a time whatever the style.

#include <QComboBox>

namespace varnholt::ui {

// A QComboBox whose accessible name is its accessibleName, else its caption (the label whose
// buddy it is, without access mark and closing colon), and whose value and text (what AT-SPI
// readers read) are its current text.
// (Qt's own combo box on Linux reads its current text as its name.) Its list drops down as a
// scrolling list of at most kDropDownLines lines, also in styles whose own popup is as tall as
// the screen (Fusion).
class DropDown : public QComboBox {
    Q_OBJECT
public:
    explicit DropDown(QWidget* parent = nullptr);
};

inline constexpr int kDropDownLines = 20;

}  // namespace varnholt::ui
