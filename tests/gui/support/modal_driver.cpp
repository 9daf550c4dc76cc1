#include "support/modal_driver.h"

#include <QAbstractButton>
#include <QDialog>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <memory>

namespace varnholt::testing {

namespace {

// Ends a window the test gave up on; a window that ignores the close request is ended too.
void GiveUp(QWidget* window) {
    if (auto* dialog = qobject_cast<QDialog*>(window))
        dialog->done(QDialog::Rejected);
    else
        window->close();
}

}  // namespace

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
            if (modal) GiveUp(modal);
        }
    });
    timer->start();
}

namespace {

// Polls every 10 ms for a visible widget found by find(); runs action on it, or onTimeout.
void pollFor(std::function<QWidget*()> find, std::function<void(QWidget*)> action, std::function<void()> onTimeout,
             int timeoutMs) {
    auto* timer = new QTimer(qApp);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [=]() {
        if (QWidget* widget = find()) {
            timer->stop();
            timer->deleteLater();
            action(widget);
            return;
        }
        if (clock->elapsed() > timeoutMs) {
            timer->stop();
            timer->deleteLater();
            onTimeout();
        }
    });
    timer->start();
}

}  // namespace

void WhenWindowAppears(const QString& windowName, std::function<void(QWidget*)> action, int timeoutMs) {
    pollFor(
        [windowName]() -> QWidget* {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (widget->objectName() == windowName && widget->isVisible()) return widget;
            return nullptr;
        },
        std::move(action),
        [windowName]() {
            qWarning("expected window %s never appeared", qPrintable(windowName));
            QTest::qFail(qPrintable("window " + windowName + " never appeared"), __FILE__, __LINE__);
            if (QWidget* modal = QApplication::activeModalWidget()) GiveUp(modal);
        },
        timeoutMs);
}

void CloseModalIfAppears(const QString& windowName, int timeoutMs) {
    pollFor(
        [windowName]() -> QWidget* {
            QWidget* modal = QApplication::activeModalWidget();
            return modal && modal->objectName() == windowName && modal->isVisible() ? modal : nullptr;
        },
        [](QWidget* window) { window->close(); }, [] {}, timeoutMs);
}

void ClickButton(QWidget* window, const QString& name) {
    auto* button = Child<QAbstractButton>(window, name);
    if (button) button->click();
}

void RunModalSteps(std::shared_ptr<std::deque<ModalStep>> steps) {
    if (steps->empty()) return;
    ModalStep step = steps->front();
    steps->pop_front();
    WhenModalAppears(step.window, [steps, step](QWidget* window) {
        RunModalSteps(steps);
        step.action(window);
    });
}

}  // namespace varnholt::testing
