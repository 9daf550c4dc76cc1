/*
 * Runs a wizard window modally: by default Previous and Next pass through their virtual handlers
 * to leave(), which stores the move as the dialog's result code, and run() reads it back through
 * move() once exec() returns. The button flags decide both what navigationRow() builds and whether
 * leaveRequested() does anything.
 */
#include "ui/generation_window.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "ui/dialog_buttons.h"
#include "ui/window_services.h"

namespace varnholt::ui {

GenerationWindow::GenerationWindow(QWidget* parent, Frame frame, Buttons buttons)
    : DialogBase(parent, frame, buttons.testFlag(Button::Cancel) ? Leaving::Cancels : Leaving::Ignored),
      buttons_(buttons) {}

QHBoxLayout* GenerationWindow::navigationRow() {
    auto* row = new QHBoxLayout;
    if (buttons_.testFlag(Button::Cancel)) {
        cmdCancel_ = MakeButton(QStringLiteral("&Cancel"), QStringLiteral("cmdCancel"), this);
        // Cancel shares the path of Esc and the close request, so an override of leaveRequested()
        // covers all three.
        connect(cmdCancel_, &QPushButton::clicked, this, [this] { leaveRequested(); });
        row->addWidget(cmdCancel_);
    }
    row->addStretch(1);
    if (buttons_.testFlag(Button::Previous)) {
        cmdPrevious_ = MakeButton(QStringLiteral("<< &Previous"), QStringLiteral("cmdPrevious"), this);
        connect(cmdPrevious_, &QPushButton::clicked, this, [this] { previousClicked(); });
        row->addWidget(cmdPrevious_);
    }
    if (buttons_.testFlag(Button::Next)) {
        cmdNext_ = MakeButton(QStringLiteral("&Next >>"), QStringLiteral("cmdNext"), this);
        connect(cmdNext_, &QPushButton::clicked, this, [this] { nextClicked(); });
        row->addWidget(cmdNext_);
    }
    return row;
}

GenerationWindow::Move GenerationWindow::run() {
    exec();
    return move();
}

GenerationWindow::Move GenerationWindow::move() const {
    switch (result()) {
        case int(Move::Next):
            return Move::Next;
        case int(Move::Previous):
            return Move::Previous;
        // A result other than 1 (Next) or 2 (Previous) counts as Cancel.
        default:
            return Move::Cancel;
    }
}

void GenerationWindow::leave(Move move) { QDialog::done(int(move)); }

void GenerationWindow::leaveRequested() {
    if (buttons_.testFlag(Button::Cancel)) ConfirmExitGeneration(*this);
}

}  // namespace varnholt::ui
