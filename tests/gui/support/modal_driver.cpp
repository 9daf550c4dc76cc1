#include "support/modal_driver.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

namespace varnholt::testing {

void WhenModalAppears(const QString& windowName, std::function<void(QWidget*)> action, int timeoutMs) {
    auto* timer = new QTimer(qApp);
    auto* clock = new QElapsedTimer;
    clock->start();
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [=]() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->objectName() == windowName && modal->isVisible()) {
            timer->stop();
            timer->deleteLater();
            delete clock;
            action(modal);
            return;
        }
        if (clock->elapsed() > timeoutMs) {
            timer->stop();
            timer->deleteLater();
            delete clock;
            qWarning("expected window %s never appeared (active modal: %s)", qPrintable(windowName),
                     modal ? qPrintable(modal->objectName()) : "none");
            QTest::qFail(qPrintable("window " + windowName + " never appeared"), __FILE__, __LINE__);
            if (modal) modal->close();
        }
    });
    timer->start();
}

void ClickButton(QWidget* window, const QString& name) {
    auto* button = Child<QAbstractButton>(window, name);
    if (button) button->click();
}

}  // namespace varnholt::testing
