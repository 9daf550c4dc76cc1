#pragma once
// How the program's controls get the names screen readers speak.

class QLabel;
class QString;
class QWidget;

namespace varnholt::ui {

// The control's accessible name if it has one, else the text of its caption (the label whose
// buddy it is) without its access mark and closing colon; empty when it has neither.
QString AccessibleCaptionName(const QWidget& control);

// Makes caption the control's caption: the caption labels it for readers (its buddy, which
// also lets the caption's access key move the focus to it) and names it.
void NameAfterCaption(QWidget& control, QLabel& caption);

}  // namespace varnholt::ui
