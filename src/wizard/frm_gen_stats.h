#pragma once
// The stat generation window: spends the temporary-point pool with ten scroll bars, generates
// potentials and shows each stat's bonus, over the application's Character.

#include <array>

#include "model/character.h"
#include "model/stat_generation.h"
#include "ui/generation_window.h"

class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace varnholt::wizard {

class frmGenStats : public ui::GenerationWindow {
    Q_OBJECT
public:
    explicit frmGenStats(model::Character& character, QWidget* parent = nullptr);

private:
    struct StatRow {
        QLabel* lblStat;
        QLabel* lblTemp;
        QScrollBar* vscrTemp;
        QLabel* lblPot;
        QLabel* lblBonusBasic;
        QLabel* lblBonusRacial;
        QLabel* lblBonusSpecial;
        QLabel* lblBonusStat;
    };

    // The constructor's steps: the two option frames and the stat table, then their signals.
    QGroupBox* buildTempPoints();
    QGroupBox* buildPotentials();
    QGridLayout* buildStatTable();
    void connectControls();

    void assignInitial(int16_t points);
    void scrolled(int statIndex, int value);
    void showStats();
    void showPotentials();
    void nextClicked() override;

    model::Character& character_;
    model::StatPool pool_;
    model::PotentialMode potentialMode_ = model::PotentialMode::Random;
    std::array<StatRow, model::kStatCount> rows_{};
    std::array<QRadioButton*, 2> optTempPointAssign_{};
    std::array<QRadioButton*, 2> optPotPointAssign_{};
    QLabel* lblTempPoints_;
    QPushButton* cmdCalculate_;
};

}  // namespace varnholt::wizard
