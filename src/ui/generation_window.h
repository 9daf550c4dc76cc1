#pragma once
// The base of the generation windows: builds Cancel, "<< Previous" and "Next >>" (those the
// window has), answers Cancel, Esc and the close request with the wizard's exit question, and
// closes the window with the move the player made; the generation flow opens the neighbour.

#include <QFlags>

#include "ui/dialog_base.h"

class QHBoxLayout;
class QPushButton;

namespace varnholt::ui {

class GenerationWindow : public DialogBase {
    Q_OBJECT
public:
    enum class Button { Cancel = 1, Previous = 2, Next = 4 };
    Q_DECLARE_FLAGS(Buttons, Button)

    // How the window was left. Cancel is also every other way a window closes (the exit
    // question's Yes, a window closed from outside); Next from the name window is its Done.
    enum class Move { Cancel = QDialog::Rejected, Next = QDialog::Accepted, Previous = 2 };

    GenerationWindow(QWidget* parent, Frame frame, Buttons buttons);

    // Shows the window modally and returns how the player left it.
    Move run();
    // How the window was last closed.
    Move move() const;

protected:
    // Builds the window's navigation buttons and returns their row: Cancel at the left, then
    // after a stretch Previous and Next (a window may add its own buttons after them). Call it
    // once the window's own controls are in the window (in its layout), so the buttons follow
    // them in the keyboard's order and do not take the first focus. None of them answers Enter.
    QHBoxLayout* navigationRow();
    // The buttons the window has, once navigationRow() has built them; nullptr for the others.
    QPushButton* cmdCancel() const { return cmdCancel_; }
    QPushButton* cmdPrevious() const { return cmdPrevious_; }
    QPushButton* cmdNext() const { return cmdNext_; }

    // What Previous and Next do: by default leave() with that move; a window with checks of its
    // own overrides them and leaves once the checks pass.
    virtual void previousClicked() { leave(Move::Previous); }
    virtual void nextClicked() { leave(Move::Next); }

    // Closes the window with this move.
    void leave(Move move);

    // With Cancel: the wizard's exit question; Yes ends generation. Without Cancel: nothing, so
    // a window that cannot be cancelled is not lost to Esc or a close request.
    void leaveRequested() override;

private:
    Buttons buttons_;
    QPushButton* cmdCancel_ = nullptr;
    QPushButton* cmdPrevious_ = nullptr;
    QPushButton* cmdNext_ = nullptr;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(GenerationWindow::Buttons)

}  // namespace varnholt::ui
