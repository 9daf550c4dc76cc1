#pragma once
// The character window: shows one saved character on two tabs and advances it a level at a
// time (Update), with the skill browser spending the level's development points.

#include <vector>

#include "model/character.h"
#include "model/level_advancement.h"
#include "session/campaign.h"
#include "session/data_error.h"
#include "ui/dialog_base.h"

class QLabel;
class QPushButton;
class QTabWidget;

namespace varnholt::shared_windows {
class SkillBrowser;
}

namespace varnholt::view {

class GainsTab;
class GeneralInfoTab;

class frmView : public ui::DialogBase {
    Q_OBJECT
public:
    frmView(session::Campaign& campaign, model::Character& character, QWidget* parent = nullptr);

    // Recomputes and shows the caption and everything on the "General Information" tab.
    void viewRefresh();

    model::LevelAdvancement& advancement() { return advancement_; }
    shared_windows::SkillBrowser& browser() { return *browser_; }

protected:
    // Cancel takes the focus: it answers Enter.
    void firstShown() override;
    // On a screen too small for the window, the tabs scroll and the buttons under them stay.
    QWidget* scrolledPart() const override;
    // Cancel, Enter, Esc and the close request: "Discard the changes to <name>?" first when the
    // window holds unsaved changes; closes without saving.
    void leaveRequested() override;

private:
    void onTabChanged(int index);
    void onChangeName();
    void onUpdate();
    void onBuyStatGain();
    void onBuyTrainingPackage();
    void onPrint();
    // Copy as Text: the stat block on the clipboard.
    void onCopyText();
    void onSave();
    // Save refused because another copy of the program changed or deleted the character: the
    // player reloads it, saves this one as a copy under another name, or goes back.
    void onSaveConflict(const session::CharacterConflict& conflict);

public:
    // Whether the window closed for Reload: the caller loads the character and shows it afresh.
    bool reloadRequested() const { return reloadRequested_; }

private:
    // Shows or hides the level-up controls of the skills tab (not Buy Stat Gain Roll).
    void setLevelControlsVisible(bool visible);
    // Every control that Update shows (Buy Stat Gain Roll included).
    std::vector<QWidget*> levelControls() const;
    void showPointsLeft();
    // After stats or ranks changed outside the browser: the figures, the category stat
    // bonuses, the points left and the shown category.
    void afterPurchase();

    session::Campaign& campaign_;
    model::Character& character_;
    model::LevelAdvancement advancement_;
    QTabWidget* SSTab1_ = nullptr;
    GeneralInfoTab* generalTab_ = nullptr;
    GainsTab* gainsTab_ = nullptr;
    shared_windows::SkillBrowser* browser_ = nullptr;
    QLabel* lblDPsRemaining_ = nullptr;
    QLabel* lblNumDPsLeft_ = nullptr;
    QPushButton* cmdBuyTP_ = nullptr;
    QPushButton* cmdBuyStatGain_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    bool reloadRequested_ = false;
};

}  // namespace varnholt::view
