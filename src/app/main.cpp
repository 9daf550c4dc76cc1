// Varnholt: entry point. With command-line actions it does them without a window (on the
// offscreen platform); otherwise it shows the splash window, on the --database file if given.
#include <QApplication>

#include "app/application.h"
#include "app/command_line.h"

int main(int argc, char** argv) {
    const bool commandLine = varnholt::app::WantsCommandLine(argc, argv);
    if (commandLine) varnholt::app::PrepareCommandLinePlatform();
    QApplication qtApp(argc, argv);
    if (commandLine) return varnholt::app::RunCommandLine(qtApp);
    return varnholt::app::RunApplication(qtApp, varnholt::app::WindowsDatabaseFile(argc, argv));
}
