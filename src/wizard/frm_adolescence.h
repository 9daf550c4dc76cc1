#pragma once
// The adolescence step of the wizard: builds the character's skill tables and what the race
// grants in youth, then lets the player spend the race's hobby ranks in the skill browser.

#include "model/adolescence_rules.h"
#include "model/character.h"
#include "session/campaign.h"
#include "ui/generation_window.h"

class QLabel;

namespace varnholt::shared_windows {
class SkillBrowser;
}

namespace varnholt::wizard {

class frmAdolescence : public ui::GenerationWindow {
    Q_OBJECT
public:
    frmAdolescence(session::Campaign& campaign, model::Character& character, QWidget* parent = nullptr);

    // The window's Load: puts back the stats the stat window generated, builds the category and
    // skill tables, applies adolescence ranks, shows the language window, builds the hobby list
    // and shows the first category. False when the rules could not be read (the error has been
    // shown).
    bool load(const model::StatArray& generatedStats);

    shared_windows::SkillBrowser& browser() { return *browser_; }

private:
    void showRanksLeft();
    void nextClicked() override;

    session::Campaign& campaign_;
    model::Character& character_;
    model::AdolescenceHost host_;
    shared_windows::SkillBrowser* browser_ = nullptr;
    QLabel* lblNumRanksLeft_ = nullptr;
};

}  // namespace varnholt::wizard
