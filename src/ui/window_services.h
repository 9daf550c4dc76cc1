#pragma once
// Services every window uses: centring, the dialog look, and the wizard's Cancel question.

class QAbstractButton;
class QDialog;
class QKeyEvent;
class QWidget;

namespace varnholt::ui {

// Places the window in the middle of the screen.
void CenterForm(QWidget& window);

// For showEvent: centres the window the first time it is shown only (centred remembers it).
// True that first time.
bool CenterOnFirstShow(QWidget& window, bool& centred);

// For keyPressEvent of a window whose Esc is its Cancel button, question included: clicks the
// button when the key is Esc without modifiers. True when it did.
bool EscapeClicks(const QKeyEvent& event, QAbstractButton& button);

// Gives a dialog the program's look: fixed border, no minimise or maximise button, no task-bar
// entry. Call from the constructor after the layout is set; centre it when it is shown.
void PrepareDialog(QDialog& dialog);

// PrepareDialog for a dialog that is left only through its buttons: no close box.
void PrepareDialogWithoutCloseBox(QDialog& dialog);

// PrepareDialogWithoutCloseBox, and no system menu either: the caption alone.
void PrepareDialogWithoutControlBox(QDialog& dialog);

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
