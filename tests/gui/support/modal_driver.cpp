#include "support/modal_driver.h"

#include <QAbstractButton>
#include <QDialog>
#include <QMetaObject>
#include <QTest>
#include <algorithm>
#include <set>
#include <utility>

namespace varnholt::testing {

namespace {

// Ends a window without asking anything: its modal loop returns as if it had been cancelled.
void End(QWidget* window) {
    if (auto* dialog = qobject_cast<QDialog*>(window)) dialog->done(QDialog::Rejected);
    if (window->isVisible()) window->hide();
}

// The timeout of a watch that must see its window: the test fails, and the modal window that
// came instead is ended so that the test does not hang in it.
std::function<void(const QStringList&)> FailNeverAppeared() {
    return [](const QStringList& never) {
        QWidget* modal = QApplication::activeModalWidget();
        const QString names = never.join(", ");
        qWarning("expected window %s never appeared (active modal: %s)", qPrintable(names),
                 modal ? qPrintable(modal->objectName()) : "none");
        QTest::qFail(qPrintable("window " + names + " never appeared"), __FILE__, __LINE__);
        if (modal) End(modal);
    };
}

std::unique_ptr<ModalScript> OneStep(const QString& windowName, ModalScript::Step action) {
    auto script = std::make_unique<ModalScript>(ModalScript::Others::Leave);
    script->then(windowName, std::move(action));
    return script;
}

// Queues the front step; when it runs, it first queues the one after it, then acts.
void QueueNext(ModalScript* script, const std::shared_ptr<std::deque<ModalStep>>& steps) {
    if (steps->empty()) return;
    ModalStep step = steps->front();
    steps->pop_front();
    script->then(step.window, [script, steps, action = step.action](QWidget* window) {
        QueueNext(script, steps);
        action(window);
    });
}

}  // namespace

ModalScript::ModalScript(Others others) : others_(others) {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    timer_.start();
}

namespace {

// Scripts that own themselves and have not yet ended; those still waiting when the application
// ends (a watch whose window never came in the last test) are deleted with it.
std::set<ModalScript*>& OwnScripts() {
    static std::set<ModalScript*> scripts;
    return scripts;
}

void DeleteOwnScripts() {
    const std::set<ModalScript*> left = std::exchange(OwnScripts(), {});
    for (ModalScript* script : left) delete script;
}

}  // namespace

ModalScript::~ModalScript() {
    timer_.stop();
    OwnScripts().erase(this);
}

void ModalScript::then(const QString& window, Step step) { steps_[window].push_back(std::move(step)); }

void ModalScript::always(const QString& window, Step step) { standing_[window] = std::move(step); }

void ModalScript::ignore(const QString& window) { ignored_ << window; }

void ModalScript::otherwise(Step step) { otherwise_ = std::move(step); }

void ModalScript::watchTopLevelWindows() { topLevels_ = true; }

QStringList ModalScript::pending() const {
    QStringList names;
    for (const auto& [name, steps] : steps_)
        for (size_t i = 0; i < steps.size(); ++i) names << name;
    return names;
}

QWidget* ModalScript::nextWindow() const {
    if (!topLevels_) {
        QWidget* modal = QApplication::activeModalWidget();
        return modal && modal->isVisible() ? modal : nullptr;
    }
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const auto queued = steps_.find(window->objectName());
        if (window->isVisible() && queued != steps_.end() && !queued->second.empty() &&
            std::none_of(handled_.begin(), handled_.end(),
                         [window](const QPointer<QWidget>& w) { return w == window; }))
            return window;
    }
    return nullptr;
}

void ModalScript::poll() {
    if (ownsItself_ && sinceStep_.elapsed() > timeoutMs_ && !pending().isEmpty()) {
        timer_.stop();
        if (onTimeout_) onTimeout_(pending());
        steps_.clear();
        // Not deleted here, inside its own timer's signal: by a queued call, or by the step
        // still running when that one returns.
        if (active_ == 0)
            QMetaObject::invokeMethod(
                qApp, [this] { delete this; }, Qt::QueuedConnection);
        return;
    }
    QWidget* window = nextWindow();
    if (!window) return;
    const QString name = window->objectName();
    if (ignored_.contains(name)) return;
    // A window hidden since its step counts as new when it is shown again (a dialog run twice).
    std::erase_if(handled_, [](const QPointer<QWidget>& widget) { return widget.isNull() || !widget->isVisible(); });
    if (std::any_of(handled_.begin(), handled_.end(), [window](const QPointer<QWidget>& w) { return w == window; }))
        return;

    Step step;
    if (auto queued = steps_.find(name); queued != steps_.end() && !queued->second.empty()) {
        step = std::move(queued->second.front());
        queued->second.pop_front();
    } else if (auto standing = standing_.find(name); standing != standing_.end()) {
        step = standing->second;
    } else if (otherwise_) {
        step = otherwise_;
    } else if (others_ == Others::Leave) {
        return;
    } else {
        unexpected_ << name;
        qWarning("unexpected window %s", qPrintable(name));
        step = End;
    }
    handled_.emplace_back(window);
    seen_ << name;
    sinceStep_.start();
    ++active_;
    QMetaObject::invokeMethod(
        qApp,
        [this, alive = std::weak_ptr<int>(alive_), target = QPointer<QWidget>(window), step, name] {
            if (!alive.expired()) run(target, step, name);
        },
        Qt::QueuedConnection);
}

void ModalScript::run(const QPointer<QWidget>& target, const Step& step, const QString& name) {
    if (target) {
        step(target);
        if (target && target->isVisible() && others_ == Others::End) {
            stalled_ << name;
            qWarning("window %s still open after its step", qPrintable(name));
            End(target);
        } else if (others_ == Others::Leave) {
            // Still open (a window of several phases): free for the next step queued for it.
            std::erase_if(handled_, [&target](const QPointer<QWidget>& w) { return w.isNull() || w == target; });
        }
    }
    --active_;
    if (ownsItself_ && active_ == 0 && pending().isEmpty()) delete this;
}

void ModalScript::RunOnItsOwn(std::unique_ptr<ModalScript> script, int timeoutMs,
                              std::function<void(const QStringList& never)> onTimeout) {
    ModalScript* own = script.release();
    own->ownsItself_ = true;
    static const bool registered = (qAddPostRoutine(DeleteOwnScripts), true);
    (void)registered;
    OwnScripts().insert(own);
    own->timeoutMs_ = timeoutMs;
    own->onTimeout_ = std::move(onTimeout);
    own->sinceStep_.start();
}

QString ModalScript::faults() const {
    QStringList faults;
    if (!unexpected_.isEmpty()) faults << "unexpected: " + unexpected_.join(", ");
    if (!stalled_.isEmpty()) faults << "still open after their step: " + stalled_.join(", ");
    if (const QStringList left = pending(); !left.isEmpty()) faults << "never appeared: " + left.join(", ");
    return faults.join("; ");
}

void WhenModalAppears(const QString& windowName, ModalScript::Step action, int timeoutMs) {
    ModalScript::RunOnItsOwn(OneStep(windowName, std::move(action)), timeoutMs, FailNeverAppeared());
}

void WhenWindowAppears(const QString& windowName, ModalScript::Step action, int timeoutMs) {
    auto script = OneStep(windowName, std::move(action));
    script->watchTopLevelWindows();
    ModalScript::RunOnItsOwn(std::move(script), timeoutMs, FailNeverAppeared());
}

void CloseModalIfAppears(const QString& windowName, int timeoutMs) {
    ModalScript::RunOnItsOwn(OneStep(windowName, [](QWidget* window) { window->close(); }), timeoutMs, nullptr);
}

void RunModalSteps(std::shared_ptr<std::deque<ModalStep>> steps) {
    auto script = std::make_unique<ModalScript>(ModalScript::Others::Leave);
    QueueNext(script.get(), steps);
    ModalScript::RunOnItsOwn(std::move(script), 5000, FailNeverAppeared());
}

void ReportMissingChild(QWidget* window, const QString& name) {
    const QString what = "widget " + name + " not found in " + (window ? window->objectName() : QString("(none)"));
    QTest::qFail(qPrintable(what), __FILE__, __LINE__);
}

void ClickButton(QWidget* window, const QString& name) {
    auto* button = Child<QAbstractButton>(window, name);
    if (button) button->click();
}

}  // namespace varnholt::testing
