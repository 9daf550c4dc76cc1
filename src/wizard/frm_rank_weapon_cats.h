#pragma once
// The weapon-cost dialog: the player hands the profession's seven weapon costs to the seven
// weapon groups by click or number key. Shown modally by construction; OK writes the costs.

#include <array>

#include "model/character.h"
#include "model/weapon_costs.h"
#include "ui/dialog_base.h"

class QLabel;
class QPushButton;

namespace varnholt::wizard {

class frmRankWeaponCats : public ui::DialogBase {
    Q_OBJECT
public:
    explicit frmRankWeaponCats(model::Character& character, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void start();
    void assignGroup(int group);
    void refresh();
    void keep();

    model::Character& character_;
    model::WeaponCostAssignment assignment_;
    QLabel* lblInstruction_;
    std::array<QPushButton*, model::kWeaponGroupCount> lblWeaponGroup_{};
    std::array<QLabel*, model::kWeaponGroupCount> lblAssigned_{};
    std::array<QLabel*, model::kWeaponGroupCount> lblCost_{};
    QPushButton* cmdOK_;
    QPushButton* cmdRedo_;
};

}  // namespace varnholt::wizard
