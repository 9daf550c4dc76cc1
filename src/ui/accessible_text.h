#pragma once
// The accessible interface of a control that shows one line of text a player reads but does not
// type: a screen reader gets the line through the text interface (as AT-SPI's Text), which is
// where it looks for what a drop-down or a read-only field shows.

#include <QAccessibleWidget>

namespace varnholt::ui {

class ReadOnlyTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    ReadOnlyTextAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    // The line the control shows now.
    virtual QString shownText() const = 0;

    // The name is the control's caption (the label whose buddy it is), the value its line.
    QString text(QAccessible::Text t) const override;

    void* interface_cast(QAccessible::InterfaceType type) override;

    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override { return static_cast<int>(shownText().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;
};

// Tells readers that control's shown text changed from before (its text interface's line).
void NotifyShownTextChanged(QWidget& control, const QString& before, const QString& now);

}  // namespace varnholt::ui
