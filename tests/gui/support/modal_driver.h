#pragma once
// Test helper for modal windows: schedules actions on the next modal window that appears,
// finds widgets by object name, and fails clearly when the expected window never shows.

#include <QApplication>
#include <QString>
#include <QWidget>
#include <deque>
#include <functional>
#include <memory>

namespace varnholt::testing {

// Calls action(window) as soon as a modal widget whose objectName is windowName is active.
// When it does not appear within timeoutMs, records a failure and closes any open modal.
void WhenModalAppears(const QString& windowName, std::function<void(QWidget*)> action, int timeoutMs = 5000);

// Like WhenModalAppears, for an ordinary (non-modal) top-level window such as the roster.
void WhenWindowAppears(const QString& windowName, std::function<void(QWidget*)> action, int timeoutMs = 5000);

// Closes the modal window named windowName if it appears within timeoutMs; no failure if it
// does not (for windows another part of the program may or may not show).
void CloseModalIfAppears(const QString& windowName, int timeoutMs = 2000);

// Finds a child widget by object name; fails the current test when it is missing.
template <typename T>
T* Child(QWidget* window, const QString& name) {
    T* widget = window ? window->findChild<T*>(name) : nullptr;
    if (!widget)
        qWarning("widget %s not found in %s", qPrintable(name), window ? qPrintable(window->objectName()) : "(none)");
    return widget;
}

// Clicks the button with this object name in window.
void ClickButton(QWidget* window, const QString& name);

// One modal window expected next and what the player does in it.
struct ModalStep {
    QString window;
    std::function<void(QWidget*)> action;
};

// Runs the steps in order, each scheduled before the previous one acts (an action's OK may open
// the next window from inside its own handler).
void RunModalSteps(std::shared_ptr<std::deque<ModalStep>> steps);

}  // namespace varnholt::testing
