#pragma once
// Every message box and input box of the program goes through these functions, so the texts,
// buttons and titles follow one convention and tests can answer them without a window.

#include <QString>
#include <QWidget>
#include <exception>
#include <optional>

namespace varnholt::ui {

// "OK" only, no icon; the title defaults to the application's title "Varnholt".
void ShowMessage(QWidget* parent, const QString& text, const QString& title = QString());
// A warning with an icon, for failures (database errors and the like).
void ShowError(QWidget* parent, const QString& text, const QString& title = QString());
// The text of a failure message: lead says what could not be done ("The character Aldo could not
// be saved."); a database error adds plain words naming the file and what happened, with the
// engine's words as detail; any other error adds its own text.
QString FailureText(const QString& lead, const std::exception& error);
// ShowError with FailureText: how every caught failure reaches the player.
void ShowFailure(QWidget* parent, const QString& lead, const std::exception& error, const QString& title = QString());
// Yes and No, no icon; true for Yes. Enter answers defaultAnswer; Esc and closing the box No.
// No is the default, so an Enter meant for the window behind never deletes, discards or moves
// on: only a question whose Yes loses nothing and leaves nothing undone says Yes.
enum class DefaultAnswer { Yes, No };
bool AskYesNo(QWidget* parent, const QString& text, const QString& title = QString(),
              DefaultAnswer defaultAnswer = DefaultAnswer::No);
// A question with its own buttons, no icon; Enter presses the button of defaultIndex, and the
// last answers Esc. Returns the index of the button pressed.
int AskChoice(QWidget* parent, const QString& text, const QString& title, const QStringList& buttons,
              int defaultIndex = 0);
// A text input box; Cancel gives empty text. The box takes at most kMaxAskTextLength characters
// (the longest name the database holds).
inline constexpr int kMaxAskTextLength = 128;
QString AskText(QWidget* parent, const QString& prompt, const QString& title, const QString& defaultText = QString());

// Test hooks: the next question is answered without showing a window.
namespace test_hooks {
void SetNextAnswer(bool yes);
// The next AskChoice answers with this button index.
void SetNextChoice(int index);
// Drops the answers queued and not asked for, so one test's leftovers do not answer the next.
void ClearNextAnswers();
void SetNextText(const QString& text);
// Messages shown since the last call (text of each), for tests to check and clear.
QStringList TakeShownMessages();
// When on, ShowMessage/ShowError only record their text instead of opening a window.
void SetRecordMessagesOnly(bool on);
}  // namespace test_hooks

}  // namespace varnholt::ui
