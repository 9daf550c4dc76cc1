#pragma once
// The talents and flaws dialog of the background options: a degree and a selection mode give a
// price; Generate rolls as the mode says, and the effect of the talent and flaw shown is written
// under them; OK pays the price, Cancel pays nothing.

#include <array>

#include "model/character.h"
#include "model/talent_rules.h"
#include "session/campaign.h"
#include "ui/dialog_base.h"

class QButtonGroup;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace varnholt::wizard {

class frmTalents : public ui::DialogBase {
    Q_OBJECT
public:
    frmTalents(model::Character& character, model::TalentTables tables, QWidget* parent = nullptr);

private:
    // The constructor's steps: the controls and their layout, then their signals.
    void build();
    QGridLayout* buildBoxes();
    QGroupBox* buildDegrees();
    QGroupBox* buildModes();
    void connectControls();
    // Shows the state of the choice; refillList also rebuilds the talent list.
    void refresh(bool refillList);
    void confirm();

    model::Character& character_;
    model::TalentChoice choice_;
    bool syncing_ = false;
    QListWidget* lstTalentsFlaws_ = nullptr;
    QLineEdit* txtTalent_ = nullptr;
    QLineEdit* txtFlaw_ = nullptr;
    QLabel* lblTalentEffect_ = nullptr;  // what the talent shown does
    QLabel* lblFlawEffect_ = nullptr;    // what the flaw shown does
    QLineEdit* txtCost_ = nullptr;
    QButtonGroup* degreeGroup_ = nullptr;
    QButtonGroup* modeGroup_ = nullptr;
    std::array<QRadioButton*, model::kDegreeCount> optDegree_{};
    std::array<QRadioButton*, model::kModeCount> optSelection_{};
    QPushButton* cmdGenerate_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
};

// Reads the talents and flaws and shows frmTalents modally. A read failure is shown as an error
// and nothing is paid. True when a price was paid.
bool ShowTalents(session::Campaign& campaign, model::Character& character, QWidget* parent = nullptr);

}  // namespace varnholt::wizard
