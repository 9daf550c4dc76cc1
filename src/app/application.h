#pragma once
// Start-up: checks the rules database, then shows the splash and the roster.

class QApplication;

namespace varnholt::app {

// Runs the program until its last window closes; returns the exit status. Sets the database
// path beside the program (or, for an installed copy, in the user's data folder) first.
int RunApplication(QApplication& qtApp);

// Checks the database at DatabasePath(); when it is unusable shows what is wrong and returns 1.
// Otherwise shows the splash, then the roster until the program ends, and returns 0.
int RunFromSplash(QApplication& qtApp);

}  // namespace varnholt::app
