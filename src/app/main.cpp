// Varnholt: entry point. Starts the application and shows the splash window.
#include <QApplication>

#include "app/application.h"

int main(int argc, char** argv) {
    QApplication qtApp(argc, argv);
    return varnholt::app::RunApplication(qtApp);
}
