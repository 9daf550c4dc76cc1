#pragma once
// Test helpers for whole window chains: a script of steps per modal window, run as each window
// appears.

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <map>
#include <vector>

class QDialog;

namespace varnholt::testing {

// While it lives, watches the active modal window. When a window appears that has not been seen
// yet, the next step queued for its name runs (or its standing step, when one was given); the
// step runs from a queued call, so the watch goes on inside the modal loops the step opens.
// A window with no step is recorded as unexpected and ended (its Cancel answered Yes, or it is
// rejected), so a wrong turn in the chain fails the test instead of hanging it.
class ModalScript {
public:
    using Step = std::function<void(QWidget*)>;

    ModalScript();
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

    // Every window that appeared, in order; those that had no step; those still open after their
    // step returned (each is then ended as an unexpected one is); names of steps never run.
    const QStringList& seen() const { return seen_; }
    const QStringList& unexpected() const { return unexpected_; }
    const QStringList& stalled() const { return stalled_; }
    QStringList pending() const;
    // Everything above that went wrong, as one text (empty when the chain ran as scripted).
    QString faults() const;

private:
    void poll();

    QTimer timer_;
    std::map<QString, std::deque<Step>> steps_;
    std::map<QString, Step> standing_;
    Step otherwise_;
    QStringList ignored_;
    std::vector<QPointer<QWidget>> handled_;
    QStringList seen_;
    QStringList unexpected_;
    QStringList stalled_;
};

// For a shown generation window whose Cancel and Esc ask "Exit character generation?": Cancel
// answered No keeps it open, then Esc answered Yes closes it, each after the question. Fails the
// current test otherwise.
void CheckCancelAndEscAskBeforeExit(QDialog& window);

// Answers frmSkillSelection as a player taking the first lines would: selects as many skills as
// its "Select n skill(s)" text asks (or all, when fewer are listed) and presses OK.
void SelectFirstAskedSkills(QWidget* window);

// A standing step for the "Select Specific Skill" input box: types text and accepts.
ModalScript::Step AnswerInputBox(const QString& text);

}  // namespace varnholt::testing
