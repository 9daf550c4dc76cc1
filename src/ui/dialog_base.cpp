#include "ui/dialog_base.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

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
        QSize wanted = sizeHint().expandedTo(size()).expandedTo(QSize(CaptionWidth(windowTitle()), 0));
        const QSize room = RoomOnScreen(*this);
        if (layout() && (wanted.width() > room.width() || wanted.height() > room.height()))
            wanted = fitTo(wanted, room);
        setFixedSize(wanted);
    }
    const bool hiding = !visible && isVisible();
    QDialog::setVisible(visible);
    // Qt hands the focus back to the window under a closing one only when the closing one is
    // active. Closed straight after a question box over it closed (the language window's OK
    // after "Ranks Left to Allocate"), it is not yet active again, and the focus went nowhere:
    // no key reached any window until the player clicked one.
    if (QWidget* under = parentWidget() ? parentWidget()->window() : nullptr; hiding && under && under->isVisible()) {
        const QWidget* active = QApplication::activeWindow();
        if (!active || active == this || !active->isVisible()) under->activateWindow();
    }
}

// A window larger than the screen (a large desktop font on a small screen) takes the room there
// is when its layout can do with that (texts that wrap, lists that show fewer lines); otherwise it
// shows its layout in a scroll area the size of the screen, and Tab scrolls to the control it
// reaches.
QSize DialogBase::fitTo(QSize wanted, QSize room) {
    const QSize least = layout()->totalMinimumSize();
    QSize squeezed = wanted.boundedTo(room).expandedTo(least);
    if (layout()->hasHeightForWidth())
        squeezed.setHeight(std::max(least.height(), layout()->totalHeightForWidth(squeezed.width())));
    if (squeezed.width() <= room.width() && squeezed.height() <= room.height()) return squeezed;
    return scrollContent(wanted, room);
}

QSize DialogBase::scrollContent(QSize wanted, QSize room) {
    // Moving the controls into the scroll area would put them at the end of the focus chain in
    // layout order: the window's own order is taken down first and put back.
    QList<QWidget*> chain;
    for (QWidget* widget = nextInFocusChain(); widget && widget != this; widget = widget->nextInFocusChain())
        chain << widget;
    auto* area = new QScrollArea(this);
    area->setObjectName(QStringLiteral("scrollArea"));
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);  // Tab goes through to the controls
    area->horizontalScrollBar()->setAccessibleName(QStringLiteral("Scroll the window sideways"));
    area->verticalScrollBar()->setAccessibleName(QStringLiteral("Scroll the window up and down"));
    area->setWidgetResizable(true);
    QWidget* part = scrolledPart();
    // replaceWidget hands back the layout item that held the part; it is ours to delete.
    if (std::unique_ptr<QLayoutItem> replaced(part ? layout()->replaceWidget(part, area) : nullptr); replaced) {
        area->setWidget(part);  // the rest of the window (its buttons) stays in view
    } else {
        auto* content = new QWidget;
        content->setObjectName(QStringLiteral("scrolledContent"));
        content->setLayout(layout());  // takes the layout, and the controls in it, from the window
        area->setWidget(content);
        auto* outer = new QVBoxLayout(this);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->addWidget(area);
    }
    for (qsizetype i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);
    // Room for the bar of the direction that scrolls, so the other one is not needed too.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
    if (wanted.height() > room.height()) wanted.rwidth() += bar;
    if (wanted.width() > room.width()) wanted.rheight() += bar;
    return wanted.boundedTo(room);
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
