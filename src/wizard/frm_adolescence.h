#pragma once
// The adolescence step of the wizard: builds the character's skill tables and what the race
// grants in youth, then lets the player spend the race's hobby ranks in the skill browser.

#include <QDialog>

#include "model/adolescence_rules.h"
#include "model/character.h"

class QLabel;
class QPushButton;

namespace varnholt::shared_windows {
class SkillBrowser;
}

namespace varnholt::wizard {

class frmAdolescence : public QDialog {
    Q_OBJECT
public:
    explicit frmAdolescence(model::Character& character, QWidget* parent = nullptr);

    // The window's Load: restores the generated stats, builds the category and skill tables,
    // applies adolescence ranks, shows the language window, builds the hobby list and shows the
    // first category. False when the rules could not be read (the error has been shown).
    bool load();

    shared_windows::SkillBrowser& browser() { return *browser_; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showRanksLeft();
    void onNext();
    void onPrevious();

    model::Character& character_;
    model::AdolescenceHost host_;
    shared_windows::SkillBrowser* browser_ = nullptr;
    QLabel* lblNumRanksLeft_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
};

}  // namespace varnholt::wizard
