#pragma once
// Whole-process timing from inside a Qt program: calls a handler once a named window's first
// paint has been flushed to the screen, and reads the monotonic clock that the process which
// started this one reads too, so it can tell the time from its exec to that paint.

#include <QEvent>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <ctime>
#include <functional>

namespace varnholt::bench {

inline int64_t MonotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t{now.tv_sec} * 1000000000 + now.tv_nsec;
}

// Install on the application (qApp->installEventFilter). A window is known by its objectName.
class FirstPaint : public QObject {
public:
    void on(const QString& windowName, std::function<void(QWidget*)> handler) { handlers_[windowName] = handler; }

    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != QEvent::Paint || !object->isWidgetType()) return false;
        QWidget* window = static_cast<QWidget*>(object)->window();
        const QString name = window->objectName();
        if (!handlers_.contains(name) || painted_.contains(name)) return false;
        painted_.insert(name);
        // A window's widgets are painted and flushed in one pass: a zero timer runs after it.
        std::function<void(QWidget*)> handler = handlers_[name];
        QTimer::singleShot(0, window, [handler, window] { handler(window); });
        return false;
    }

private:
    QHash<QString, std::function<void(QWidget*)>> handlers_;
    QSet<QString> painted_;
};

}  // namespace varnholt::bench
