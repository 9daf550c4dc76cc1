#include "support/wizard_driver.h"

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMetaObject>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>

#include "support/modal_driver.h"
#include "ui/message_box.h"

namespace varnholt::testing {

namespace {

// Ends a window without asking anything: its modal loop returns as if it had been cancelled.
void End(QWidget* window) {
    if (auto* dialog = qobject_cast<QDialog*>(window)) dialog->done(QDialog::Rejected);
    if (window->isVisible()) window->hide();
}

}  // namespace

ModalScript::ModalScript() {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    timer_.start();
}

ModalScript::~ModalScript() { timer_.stop(); }

void ModalScript::then(const QString& window, Step step) { steps_[window].push_back(std::move(step)); }

void ModalScript::always(const QString& window, Step step) { standing_[window] = std::move(step); }

void ModalScript::ignore(const QString& window) { ignored_ << window; }

void ModalScript::otherwise(Step step) { otherwise_ = std::move(step); }

QStringList ModalScript::pending() const {
    QStringList names;
    for (const auto& [name, steps] : steps_)
        for (size_t i = 0; i < steps.size(); ++i) names << name;
    return names;
}

void ModalScript::poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    const QString name = modal->objectName();
    if (ignored_.contains(name)) return;
    std::erase_if(handled_, [](const QPointer<QWidget>& widget) { return widget.isNull(); });
    if (std::any_of(handled_.begin(), handled_.end(), [modal](const QPointer<QWidget>& w) { return w == modal; }))
        return;
    handled_.emplace_back(modal);
    seen_ << name;

    Step step;
    if (auto queued = steps_.find(name); queued != steps_.end() && !queued->second.empty()) {
        step = std::move(queued->second.front());
        queued->second.pop_front();
    } else if (auto standing = standing_.find(name); standing != standing_.end()) {
        step = standing->second;
    } else if (otherwise_) {
        step = otherwise_;
    } else {
        unexpected_ << name;
        qWarning("unexpected window %s", qPrintable(name));
        step = End;
    }
    QPointer<QWidget> target(modal);
    QMetaObject::invokeMethod(
        qApp,
        [this, target, step, name] {
            if (!target) return;
            step(target);
            if (target && target->isVisible()) {
                stalled_ << name;
                qWarning("window %s still open after its step", qPrintable(name));
                End(target);
            }
        },
        Qt::QueuedConnection);
}

QString ModalScript::faults() const {
    QStringList faults;
    if (!unexpected_.isEmpty()) faults << "unexpected: " + unexpected_.join(", ");
    if (!stalled_.isEmpty()) faults << "still open after their step: " + stalled_.join(", ");
    if (const QStringList left = pending(); !left.isEmpty()) faults << "never appeared: " + left.join(", ");
    return faults.join("; ");
}

void CheckCancelAndEscAskBeforeExit(QDialog& window) {
    ui::test_hooks::SetNextAnswer(false);
    ClickButton(&window, "cmdCancel");
    QVERIFY(window.isVisible());
    ui::test_hooks::SetNextAnswer(true);
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(!window.isVisible());
    QCOMPARE(ui::test_hooks::TakeShownMessages(),
             QStringList({"Exit character generation?", "Exit character generation?"}));
}

void SelectFirstAskedSkills(QWidget* window) {
    auto* label = Child<QLabel>(window, "lblSelection");
    auto* list = Child<QListWidget>(window, "lstSkills");
    QVERIFY(label && list);
    const QRegularExpressionMatch count = QRegularExpression("Select (\\d+) skill").match(label->text());
    QVERIFY2(count.hasMatch(), qPrintable(label->text()));
    for (int row = 0; row < count.captured(1).toInt() && row < list->count(); ++row) list->item(row)->setSelected(true);
    ClickButton(window, "cmdOK");
}

ModalScript::Step AnswerInputBox(const QString& text) {
    return [text](QWidget* window) {
        auto* box = qobject_cast<QInputDialog*>(window);
        QVERIFY(box);
        box->setTextValue(text);
        box->accept();
    };
}

}  // namespace varnholt::testing
