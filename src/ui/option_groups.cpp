/*
 * Shapes how the keyboard moves through a QButtonGroup. One function hands out focus policies so
 * that a single button takes Tab; the other installs a shared event filter that turns arrow
 * presses into focus moves and clicks. Both work on the buttons the group holds at the time of the
 * call, so one added later has neither.
 */
#include "ui/option_groups.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>
#include <QKeyEvent>

namespace varnholt::ui {

namespace {

bool Usable(const QAbstractButton* button) { return button->isEnabled() && !button->isHidden(); }

class ArrowKeys final : public QObject {
public:
    explicit ArrowKeys(QButtonGroup& group) : QObject(&group), group_(group) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // The keypad flag is let through because arrows on the numeric pad carry it; with Shift,
        // Ctrl or Alt held the key goes on to the button.
        if (key->modifiers() & ~Qt::KeypadModifier) return false;
        int step = 0;
        if (key->key() == Qt::Key_Down || key->key() == Qt::Key_Right) step = 1;
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Left) step = -1;
        const QList<QAbstractButton*> buttons = group_.buttons();
        const auto from = static_cast<int>(buttons.indexOf(qobject_cast<QAbstractButton*>(watched)));
        if (step == 0 || from < 0) return false;
        const auto count = static_cast<int>(buttons.size());
        for (int n = 1; n < count; ++n) {
            // Adding count keeps the index from going negative: with 4 buttons, from 0 and step
            // -1, n = 1 gives (-1 + 4) % 4 = 3, the last button.
            QAbstractButton* next = buttons[((from + step * n) % count + count) % count];
            if (!Usable(next)) continue;
            next->setFocus(Qt::TabFocusReason);
            // Unlike setChecked(), click() also emits clicked.
            if (!next->isChecked()) next->click();
            return true;
        }
        // No other button is usable; the key is still consumed, so the button's own arrow handling
        // does not run.
        return true;
    }

private:
    QButtonGroup& group_;
};

}  // namespace

void KeepOneTabStop(QButtonGroup& group) {
    const QList<QAbstractButton*> buttons = group.buttons();
    QAbstractButton* stop = nullptr;
    for (QAbstractButton* button : buttons)
        if (Usable(button) && button->hasFocus()) stop = button;
    if (!stop)
        for (QAbstractButton* button : buttons)
            if (Usable(button) && button->isChecked()) stop = button;
    if (!stop)
        for (QAbstractButton* button : buttons)
            if (Usable(button)) {
                stop = button;
                break;
            }
    // ClickFocus buttons still take the mouse and setFocus() from the arrow filter. With no usable
    // button stop is null and none takes Tab.
    for (QAbstractButton* button : buttons) button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

void CheckWithArrows(QButtonGroup& group) {
    // The group owns the filter as its child, so it goes away with the group.
    auto* keys = new ArrowKeys(group);
    for (QAbstractButton* button : group.buttons()) button->installEventFilter(keys);
}

}  // namespace varnholt::ui
