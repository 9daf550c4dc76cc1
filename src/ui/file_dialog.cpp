/*
 * Asks for paths through Qt's static file dialogs unless a test has queued an answer. Each
 * question first records its caption, then takes the oldest answer from the queue of its own kind,
 * and opens a dialog only when that queue is empty. The queues and the caption list are shared by
 * the whole process without a lock, so calls belong on the GUI thread.
 */
#include "ui/file_dialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <deque>

namespace varnholt::ui {

namespace {

std::deque<SaveFileChoice> nextSaveFiles;
std::deque<QStringList> nextOpenFiles;
std::deque<QString> nextFolders;
QStringList askedDialogs;

// The suffix of a filter such as "PDF on A4 paper (*.pdf)": "pdf"; "varnholt.json" for
// "(*.varnholt.json)".
QString FilterSuffix(const QString& filter) {
    // Only the first "*." pattern counts: "Images (*.png *.jpg)" gives "png", while "All files
    // (*)" matches nothing and gives an empty suffix.
    const QRegularExpressionMatch match = QRegularExpression(R"(\*\.([\w.]*\w))").match(filter);
    return match.hasMatch() ? match.captured(1) : QString();
}

}  // namespace

SaveFileChoice AskSaveFileName(QWidget* parent, const QString& caption, const QString& suggestedPath,
                               const QStringList& filters, int shownFilter) {
    SaveFileChoice choice;
    askedDialogs << caption;
    if (!nextSaveFiles.empty()) {
        choice = nextSaveFiles.front();
        nextSaveFiles.pop_front();
        // A queued -1, or an index past the end of filters, falls back to the type offered first.
        if (choice.filter < 0 || choice.filter >= filters.size()) choice.filter = shownFilter;
    } else {
        QString selected = filters.value(shownFilter);
        choice.path = QFileDialog::getSaveFileName(parent, caption, suggestedPath, filters.join(";;"), &selected);
        // The dialog reports the chosen type as text. Text that is not in filters gives -1, which
        // becomes 0.
        choice.filter = std::max(0, static_cast<int>(filters.indexOf(selected)));
    }
    const QString suffix = FilterSuffix(filters.value(choice.filter));
    // A cancelled dialog keeps its empty path. With the suffix "pdf", "aldo" becomes "aldo.pdf",
    // but "aldo.txt" stays, since it already has a suffix.
    if (!choice.path.isEmpty() && !suffix.isEmpty() && QFileInfo(choice.path).suffix().isEmpty())
        choice.path += "." + suffix;
    return choice;
}

QStringList AskOpenFileNames(QWidget* parent, const QString& caption, const QString& folder,
                             const QStringList& filters) {
    askedDialogs << caption;
    if (!nextOpenFiles.empty()) {
        QStringList paths = nextOpenFiles.front();
        nextOpenFiles.pop_front();
        return paths;
    }
    return QFileDialog::getOpenFileNames(parent, caption, folder, filters.join(";;"));
}

QString AskFolder(QWidget* parent, const QString& caption, const QString& folder) {
    askedDialogs << caption;
    if (!nextFolders.empty()) {
        QString path = nextFolders.front();
        nextFolders.pop_front();
        return path;
    }
    return QFileDialog::getExistingDirectory(parent, caption, folder);
}

namespace test_hooks {
void SetNextSaveFileName(const QString& path, int filter) { nextSaveFiles.push_back({path, filter}); }
void SetNextOpenFileNames(const QStringList& paths) { nextOpenFiles.push_back(paths); }
void SetNextFolder(const QString& path) { nextFolders.push_back(path); }
QStringList TakeAskedFileDialogs() {
    QStringList asked = askedDialogs;
    askedDialogs.clear();
    return asked;
}
}  // namespace test_hooks

}  // namespace varnholt::ui
