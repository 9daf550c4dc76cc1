#include "ui/message_box.h"

#include <QApplication>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QStringList>
#include <algorithm>
#include <deque>
#include <vector>

#include "session/failure_detail.h"
#include "ui/window_services.h"

namespace varnholt::ui {

namespace {
std::deque<bool> nextAnswers;
std::deque<int> nextChoices;
std::deque<QString> nextTexts;
QStringList shownMessages;
bool recordOnly = false;

QString titleOr(const QString& title) { return title.isEmpty() ? QStringLiteral("Varnholt") : title; }

// What every box of the program shares: its object name (what tests find it by), plain text
// (names are data: markup in one is shown as typed), and at least the width of its caption
// ("Points Left to Distribute" over a one-line question): a spacer of that width under its texts,
// which the box's own sizing then takes in.
void Prepare(QMessageBox& box, const char* objectName) {
    box.setObjectName(objectName);
    box.setTextFormat(Qt::PlainText);
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(CaptionWidth(box.windowTitle()), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
}

// A box is placed over its parent's window. A window still loading (not shown yet) has no place
// on the screen, so the box goes over the nearest shown window instead, or mid-screen.
QWidget* shownParent(QWidget* parent) {
    for (QWidget* widget = parent; widget; widget = widget->window()->parentWidget())
        if (widget->window()->isVisible()) return widget->window();
    return nullptr;
}

void show(QWidget* parent, const QString& text, const QString& title, QMessageBox::Icon icon) {
    shownMessages << text;
    if (recordOnly) return;
    QMessageBox box(icon, titleOr(title), text, QMessageBox::Ok, shownParent(parent));
    Prepare(box, "messageBox");
    box.exec();
}
}  // namespace

void ShowMessage(QWidget* parent, const QString& text, const QString& title) {
    show(parent, text, title, QMessageBox::NoIcon);
}

void ShowError(QWidget* parent, const QString& text, const QString& title) {
    show(parent, text, title, QMessageBox::Warning);
}

QString FailureText(const QString& lead, const std::exception& error) {
    return lead + "\n\n" + QString::fromStdString(session::FailureDetail(error));
}

void ShowFailure(QWidget* parent, const QString& lead, const std::exception& error, const QString& title) {
    ShowError(parent, FailureText(lead, error), title);
}

bool AskYesNo(QWidget* parent, const QString& text, const QString& title, DefaultAnswer defaultAnswer) {
    shownMessages << text;
    if (!nextAnswers.empty()) {
        const bool answer = nextAnswers.front();
        nextAnswers.pop_front();
        return answer;
    }
    QMessageBox box(QMessageBox::NoIcon, titleOr(title), text, QMessageBox::Yes | QMessageBox::No, shownParent(parent));
    Prepare(box, "questionBox");
    box.setDefaultButton(defaultAnswer == DefaultAnswer::Yes ? QMessageBox::Yes : QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

int AskChoice(QWidget* parent, const QString& text, const QString& title, const QStringList& buttons,
              int defaultIndex) {
    shownMessages << text;
    if (!nextChoices.empty()) {
        const int answer = nextChoices.front();
        nextChoices.pop_front();
        return answer;
    }
    QMessageBox box(QMessageBox::NoIcon, titleOr(title), text, QMessageBox::NoButton, shownParent(parent));
    Prepare(box, "choiceBox");
    std::vector<QAbstractButton*> added;
    added.reserve(static_cast<size_t>(buttons.size()));
    for (int i = 0; i < buttons.size(); ++i)
        added.push_back(
            box.addButton(buttons[i], i + 1 == buttons.size() ? QMessageBox::RejectRole : QMessageBox::AcceptRole));
    if (!added.empty()) {
        const auto chosen = static_cast<size_t>(std::clamp(defaultIndex, 0, static_cast<int>(added.size()) - 1));
        box.setDefaultButton(qobject_cast<QPushButton*>(added[chosen]));
        box.setEscapeButton(added.back());
    }
    box.exec();
    for (size_t i = 0; i < added.size(); ++i)
        if (box.clickedButton() == added[i]) return static_cast<int>(i);
    return static_cast<int>(added.size()) - 1;
}

QString AskText(QWidget* parent, const QString& prompt, const QString& title, const QString& defaultText) {
    shownMessages << prompt;
    if (!nextTexts.empty()) {
        QString text = nextTexts.front().left(kMaxAskTextLength);  // as much as the box takes
        nextTexts.pop_front();
        return text;
    }
    QInputDialog dialog(shownParent(parent));
    dialog.setObjectName("inputBox");
    dialog.setWindowTitle(titleOr(title));
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    if (auto* edit = dialog.findChild<QLineEdit*>()) edit->setMaxLength(kMaxAskTextLength);
    if (auto* label = dialog.findChild<QLabel*>()) {
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);  // a long prompt wraps rather than running off the screen
    }
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

namespace test_hooks {
void SetNextAnswer(bool yes) { nextAnswers.push_back(yes); }
void SetNextChoice(int index) { nextChoices.push_back(index); }
void ClearNextAnswers() { nextAnswers.clear(); }
void SetNextText(const QString& text) { nextTexts.push_back(text); }
QStringList TakeShownMessages() {
    QStringList messages = shownMessages;
    shownMessages.clear();
    return messages;
}
void SetRecordMessagesOnly(bool on) { recordOnly = on; }
}  // namespace test_hooks

}  // namespace varnholt::ui
