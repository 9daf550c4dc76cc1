#pragma once
// Services every window uses: centring, the dialog look, and the wizard's Cancel question.

class QWidget;
class QDialog;

namespace varnholt::app {

// Places the window in the middle of the screen.
void CenterForm(QWidget& window);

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

}  // namespace varnholt::app
