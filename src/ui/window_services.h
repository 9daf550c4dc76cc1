#pragma once
// Services every window uses: centring, the wizard's exit question and the hourglass pointer.
// The dialog look, Esc and the close request are DialogBase's (ui/dialog_base.h).

class QDialog;
class QSize;
class QString;
class QWidget;

namespace varnholt::ui {

// Places the window in the middle of the screen.
void CenterForm(QWidget& window);

// The largest size a window may take on the screen it opens on: the screen's free area less room
// for the window manager's frame (a title bar and borders).
QSize RoomOnScreen(const QWidget& window);

// The least width of a window whose caption is title: the caption in the title bar's font and
// room for the title bar's buttons, so the window manager never cuts the caption.
int CaptionWidth(const QString& title);

// Asks "Exit character generation?"; on Yes closes the given wizard window (ending the chain).
// Returns true when the window was closed.
bool ConfirmExitGeneration(QDialog& wizardWindow);

// The hourglass pointer over the application while it lives, restored however the work ends.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace varnholt::ui
