// Varnholt: entry point. With command-line actions it does them without a window (on the
// offscreen platform); otherwise it shows the splash window.
#include <QApplication>

#include "app/application.h"
#include "app/command_line.h"

int main(int argc, char** argv) {
    const bool commandLine = varnholt::app::WantsCommandLine(argc, argv);
    if (commandLine) varnholt::app::PrepareCommandLinePlatform();
    QApplication qtApp(argc, argv);
    return commandLine ? varnholt::app::RunCommandLine(qtApp) : varnholt::app::RunApplication(qtApp);
}
