#pragma once
// The base of the generation windows: builds Cancel, "<< Previous" and "Next >>" (those the
// window has), answers Cancel, Esc and the close request with the wizard's exit question, and
// moves on to a neighbour window of the chain in one place.

#include <QFlags>
#include <functional>

#include "ui/dialog_base.h"

class QHBoxLayout;
class QPushButton;

namespace varnholt::ui {

class GenerationWindow : public DialogBase {
    Q_OBJECT
public:
    enum class Button { Cancel = 1, Previous = 2, Next = 4 };
    Q_DECLARE_FLAGS(Buttons, Button)

    GenerationWindow(QWidget* parent, Frame frame, Buttons buttons);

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

    // What Previous and Next do: the window's own checks, then moveTo() its neighbour.
    virtual void previousClicked() {}
    virtual void nextClicked() {}

    // Leaves for a neighbour window: hides this one, shows the neighbour modally from inside the
    // current handler (showNeighbour is given this window's parent) and closes this one when the
    // neighbour returns; so the chain's first call returns only when its last window has closed.
    void moveTo(const std::function<void(QWidget* parent)>& showNeighbour);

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
