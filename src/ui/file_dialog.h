#pragma once
// The program's file dialogs (the desktop's own), with test hooks that answer the next one
// without a window.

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

// Asks for one or more existing files to open; empty on Cancel.
QStringList AskOpenFileNames(QWidget* parent, const QString& caption, const QString& folder,
                             const QStringList& filters);

// Asks for a folder; empty on Cancel.
QString AskFolder(QWidget* parent, const QString& caption, const QString& folder);

namespace test_hooks {
// The next save dialog answers with this path ("" = Cancel) and this file type (-1: the one
// offered first).
void SetNextSaveFileName(const QString& path, int filter = -1);
// The next open dialog answers these files (none = Cancel).
void SetNextOpenFileNames(const QStringList& paths);
// The next folder dialog answers this folder ("" = Cancel).
void SetNextFolder(const QString& path);
// Captions of the file dialogs asked since the last call, answered by a hook or not.
QStringList TakeAskedFileDialogs();
}  // namespace test_hooks

}  // namespace varnholt::ui
