#pragma once
// The one driver of modal windows in the window tests: a script of steps per window, run as each
// window appears, and the one-step watches built on it; finds widgets by object name.

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace varnholt::testing {

// While it lives, watches the active modal window. When a window appears that has not been seen
// yet, the next step queued for its name runs (or its standing step, when one was given); the
// step runs from a queued call, so the watch goes on inside the modal loops the step opens.
// Others::End: a window with no step is recorded as unexpected and ended (rejected, or hidden),
// and so is a window still open after its step, so a wrong turn in the chain fails the test
// instead of hanging it. Others::Leave: a window with no step is left alone, and one still open
// after its step takes the next step for it (a window of several phases), for watches that wait
// for one window while others come and go.
class ModalScript {
public:
    using Step = std::function<void(QWidget*)>;
    enum class Others { End, Leave };

    explicit ModalScript(Others others = Others::End);
    ~ModalScript();
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

    // Runs step on the next appearance of window (steps for one window run in the order given).
    void then(const QString& window, Step step);
    // Runs step on every appearance of window that has no queued step left.
    void always(const QString& window, Step step);
    // Windows that may appear without a step and are left alone (the progress window).
    void ignore(const QString& window);
    // Runs step on every window that has no step of its own, instead of ending it as unexpected.
    void otherwise(Step step);
    // Watches the visible top-level windows that have a queued step, modal or not (the roster).
    void watchTopLevelWindows();

    // Every window that appeared, in order; those that had no step; those still open after their
    // step returned (each is then ended as an unexpected one is); names of steps never run.
    const QStringList& seen() const { return seen_; }
    const QStringList& unexpected() const { return unexpected_; }
    const QStringList& stalled() const { return stalled_; }
    QStringList pending() const;
    // Everything above that went wrong, as one text (empty when the chain ran as scripted).
    QString faults() const;

    // Lets the script run on after the caller returns: it deletes itself once its queued steps
    // have run, or when timeoutMs pass without a step starting while some are queued; then
    // onTimeout (when given) gets the windows that never appeared.
    static void RunOnItsOwn(std::unique_ptr<ModalScript> script, int timeoutMs,
                            std::function<void(const QStringList& never)> onTimeout);

private:
    QWidget* nextWindow() const;
    void poll();
    void run(const QPointer<QWidget>& target, const Step& step, const QString& name);

    Others others_;
    bool topLevels_ = false;
    QTimer timer_;
    std::map<QString, std::deque<Step>> steps_;
    std::map<QString, Step> standing_;
    Step otherwise_;
    QStringList ignored_;
    std::vector<QPointer<QWidget>> handled_;
    QStringList seen_;
    QStringList unexpected_;
    QStringList stalled_;
    // Expires with the script: a step queued for after it is dropped.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    int active_ = 0;  // steps queued or running

    // Set by RunOnItsOwn.
    bool ownsItself_ = false;
    int timeoutMs_ = 0;
    QElapsedTimer sinceStep_;
    std::function<void(const QStringList&)> onTimeout_;
};

// Calls action(window) once, as soon as a modal widget whose objectName is windowName is active
// (other windows are left alone). When it does not appear within timeoutMs, records a failure
// and ends the active modal window.
void WhenModalAppears(const QString& windowName, ModalScript::Step action, int timeoutMs = 5000);

// Like WhenModalAppears, for an ordinary (non-modal) top-level window such as the roster.
void WhenWindowAppears(const QString& windowName, ModalScript::Step action, int timeoutMs = 5000);

// Closes the modal window named windowName if it appears within timeoutMs; no failure if it
// does not (for windows another part of the program may or may not show).
void CloseModalIfAppears(const QString& windowName, int timeoutMs = 2000);

// One modal window expected next and what the player does in it.
struct ModalStep {
    QString window;
    ModalScript::Step action;
};

// Runs the steps in this order, as WhenModalAppears would, each armed just before the previous
// one acts (an action's OK may open the next window from inside its own handler).
void RunModalSteps(std::shared_ptr<std::deque<ModalStep>> steps);

// Fails the current test: window has no child of that name.
void ReportMissingChild(QWidget* window, const QString& name);

// Finds a child widget by object name; fails the current test when it is missing.
template <typename T>
T* Child(QWidget* window, const QString& name) {
    T* widget = window ? window->findChild<T*>(name) : nullptr;
    if (!widget) ReportMissingChild(window, name);
    return widget;
}

// Clicks the button with this object name in window.
void ClickButton(QWidget* window, const QString& name);

}  // namespace varnholt::testing
