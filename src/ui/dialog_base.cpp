#include "ui/dialog_base.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>

#include "ui/window_services.h"

namespace varnholt::ui {

namespace {

Qt::WindowFlags FlagsOf(Frame frame) {
    const Qt::WindowFlags fixed = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint;
    switch (frame) {
        case Frame::Normal:
            return fixed | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        case Frame::NoCloseBox:
            return fixed | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
        case Frame::NoControlBox:
            return fixed | Qt::WindowTitleHint;
        case Frame::NoCaption:
            return fixed;
        case Frame::Frameless:
            return Qt::Dialog | Qt::FramelessWindowHint;
    }
    return fixed;
}

}  // namespace

DialogBase::DialogBase(QWidget* parent, Frame frame, Leaving leaving) : QDialog(parent), leaving_(leaving) {
    setWindowFlags(FlagsOf(frame));
    setSizeGripEnabled(false);
}

void DialogBase::setVisible(bool visible) {
    if (visible && !sized_) {
        sized_ = true;
        adjustSize();
        // Wide enough for the caption and the title bar's buttons, so the caption is never cut.
        setFixedSize(sizeHint().expandedTo(size()).expandedTo(QSize(CaptionWidth(windowTitle()), 0)));
    }
    QDialog::setVisible(visible);
}

void DialogBase::leaveRequested() {
    if (leaving_ == Leaving::Cancels) reject();
}

void DialogBase::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous()) return;
    // The focus is drawn from the start, not only after the first Tab: a player who opened the
    // window by a key sees where the next key goes.
    setAttribute(Qt::WA_KeyboardFocusChange);
    CenterForm(*this);
    if (!shownOnce_) {
        shownOnce_ = true;
        firstShown();
    }
}

void DialogBase::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        leaveRequested();
        return;
    }
    const bool enter = (event->key() == Qt::Key_Return && event->modifiers() == Qt::NoModifier) ||
                       (event->key() == Qt::Key_Enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier);
    // Enter on a push button presses that button, as Space does; elsewhere it goes to the
    // window's default button. (The program's buttons are not auto-default, so Qt alone would
    // press the default button whatever had the focus.)
    if (enter) {
        if (auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
            button && button->window() == this && button->isEnabled() && button->isVisible()) {
            event->accept();
            button->click();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

void DialogBase::closeEvent(QCloseEvent* event) {
    if (!isVisible()) {
        event->accept();
        return;
    }
    const QPointer<DialogBase> self(this);
    leaveRequested();
    if (self && isVisible())
        event->ignore();
    else
        event->accept();
}

}  // namespace varnholt::ui
