#pragma once
// The program's file dialogs, with a test hook that answers the next one without a window.

#include <QString>
#include <QStringList>

class QWidget;

namespace varnholt::ui {

// What the player chose in a save dialog: the path ("" = Cancel) and the file type taken.
struct SaveFileChoice {
    QString path;
    int filter = 0;  // index into the filters offered
};

// Asks where to save. filters name the file types ("PDF on A4 paper (*.pdf)"); the one at
// shownFilter is offered first. A name without a suffix gets the suffix of the chosen type.
SaveFileChoice AskSaveFileName(QWidget* parent, const QString& caption, const QString& suggestedPath,
                               const QStringList& filters, int shownFilter = 0);

namespace test_hooks {
// The next save dialog answers with this path ("" = Cancel) and this file type (-1: the one
// offered first).
void SetNextSaveFileName(const QString& path, int filter = -1);
}  // namespace test_hooks

}  // namespace varnholt::ui
