#include "ui/file_dialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <deque>

namespace varnholt::ui {

namespace {

std::deque<SaveFileChoice> nextSaveFiles;

// The suffix of a filter such as "PDF on A4 paper (*.pdf)": "pdf".
QString FilterSuffix(const QString& filter) {
    const QRegularExpressionMatch match = QRegularExpression(R"(\*\.(\w+))").match(filter);
    return match.hasMatch() ? match.captured(1) : QString();
}

}  // namespace

SaveFileChoice AskSaveFileName(QWidget* parent, const QString& caption, const QString& suggestedPath,
                               const QStringList& filters, int shownFilter) {
    SaveFileChoice choice;
    if (!nextSaveFiles.empty()) {
        choice = nextSaveFiles.front();
        nextSaveFiles.pop_front();
        if (choice.filter < 0 || choice.filter >= filters.size()) choice.filter = shownFilter;
    } else {
        QString selected = filters.value(shownFilter);
        choice.path = QFileDialog::getSaveFileName(parent, caption, suggestedPath, filters.join(";;"), &selected);
        choice.filter = std::max(0, static_cast<int>(filters.indexOf(selected)));
    }
    const QString suffix = FilterSuffix(filters.value(choice.filter));
    if (!choice.path.isEmpty() && !suffix.isEmpty() && QFileInfo(choice.path).suffix().isEmpty())
        choice.path += "." + suffix;
    return choice;
}

namespace test_hooks {
void SetNextSaveFileName(const QString& path, int filter) { nextSaveFiles.push_back({path, filter}); }
}  // namespace test_hooks

}  // namespace varnholt::ui
