#pragma once
// Push buttons as the program's dialogs build them, and the centred row that holds them.

#include <initializer_list>

class QHBoxLayout;
class QPushButton;
class QString;
class QWidget;

namespace varnholt::ui {

// A named button that never takes Enter over from the dialog's default button.
QPushButton* MakeButton(const QString& text, const QString& name, QWidget* parent);

// A named button that answers Enter.
QPushButton* MakeDefaultButton(const QString& text, const QString& name, QWidget* parent);

// The buttons side by side in the middle of a row.
QHBoxLayout* CentredButtonRow(std::initializer_list<QPushButton*> buttons);

}  // namespace varnholt::ui
