#pragma once
// The roster's House Rules... window: shows the rules in force in the open campaign, applies a
// game master's house-rules set from its folder, or puts the shipped rules back. Problems that
// refuse a set are listed in the window with their file, line and column.

#include "session/campaign.h"
#include "ui/dialog_base.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace varnholt::app {

class HouseRulesDialog : public ui::DialogBase {
    Q_OBJECT
public:
    HouseRulesDialog(session::Campaign& campaign, QWidget* parent = nullptr);

private:
    void applySet();
    void removeSet();
    void showRulesInForce();
    void showProblems(const QString& lead, const QStringList& problems);

    session::Campaign& campaign_;
    QLabel* lblRulesInForce_;
    QPlainTextEdit* txtProblems_;
    QPushButton* cmdRemove_;
};

// The rules in force in the campaign as one line for the roster, or a word that they could not be read.
QString RulesInForceText(session::Campaign& campaign);

}  // namespace varnholt::app
