#pragma once
// Labels as the program's windows build them.

class QLabel;
class QString;
class QWidget;

namespace varnholt::ui {

// A label with its object name (none when name is empty).
QLabel* MakeLabel(const QString& text, const QString& name, QWidget* parent);

// The boxed, bold, centred count of the points or ranks left, beside its caption (the buddy).
QLabel* MakePoolCountLabel(const QString& name, QLabel& caption, QWidget* parent);

}  // namespace varnholt::ui
