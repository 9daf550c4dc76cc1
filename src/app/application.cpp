#include "app/application.h"

#include <QApplication>

namespace varnholt::app {

int RunApplication(QApplication& qtApp) {
    qtApp.setApplicationName("Varnholt");
    return 0;
}

}  // namespace varnholt::app
