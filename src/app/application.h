#pragma once
// Start-up: checks the rules database, then shows the splash and the roster.

class QApplication;

namespace varnholt::app {

// Runs the program until its last window closes; returns the exit status.
int RunApplication(QApplication& qtApp);

}  // namespace varnholt::app
