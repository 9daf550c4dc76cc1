#pragma once
// The stat generation window: spends the temporary-point pool with ten scroll bars, generates
// potentials and shows each stat's bonus. Created by ShowGenStats over the application's Character.

#include <QDialog>
#include <array>

#include "model/character.h"
#include "model/stat_generation.h"

class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace varnholt::wizard {

class frmGenStats : public QDialog {
public:
    explicit frmGenStats(model::Character& character, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct StatRow {
        QLabel* lblTemp;
        QScrollBar* vscrTemp;
        QLabel* lblPot;
        QLabel* lblBonusBasic;
        QLabel* lblBonusRacial;
        QLabel* lblBonusSpecial;
        QLabel* lblBonusStat;
    };

    void assignInitial(int16_t points);
    void scrolled(int statIndex, int value);
    void showStats();
    void showPotentials();
    void nextClicked();
    void previousClicked();

    model::Character& character_;
    model::StatPool pool_;
    model::PotentialMode potentialMode_ = model::PotentialMode::Random;
    std::array<StatRow, model::kStatCount> rows_{};
    std::array<QRadioButton*, 2> optTempPointAssign_{};
    std::array<QRadioButton*, 2> optPotPointAssign_{};
    QLabel* lblTempPoints_;
    QPushButton* cmdCalculate_;
    QPushButton* cmdPrevious_;
    QPushButton* cmdNext_;
    QPushButton* cmdCancel_;
    bool centred_ = false;
};

}  // namespace varnholt::wizard
