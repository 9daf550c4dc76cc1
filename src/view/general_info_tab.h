#pragma once
// The "General Information" tab of the character window: header, stats with their bonus
// columns, resistance rolls and the race/stat fixed information. Owned by frmView.

#include <QWidget>
#include <array>

#include "model/character.h"

class QFrame;
class QGroupBox;
class QLabel;

namespace varnholt::view {

class GeneralInfoTab : public QWidget {
    Q_OBJECT
public:
    explicit GeneralInfoTab(QWidget* parent = nullptr);

    // The view refresh of the tab: every label from the character's figures. The realm and
    // power-point progression labels keep their text when the realm has none.
    void refresh(const model::Character& character);

private:
    // The four frames the constructor lays out: header and stats on the left, resistance rolls
    // and the race/stat fixed information on the right.
    QFrame* buildHeader();
    QFrame* buildStats();
    QGroupBox* buildResistanceRolls();
    QGroupBox* buildFixedInfo();

    QLabel* lblRace_ = nullptr;
    QLabel* lblProf_ = nullptr;
    QLabel* lblRealm_ = nullptr;
    QLabel* lblLevel_ = nullptr;
    QLabel* lblEvil_ = nullptr;
    std::array<QLabel*, model::kStatCount> lblTemp_{};
    std::array<QLabel*, model::kStatCount> lblPot_{};
    std::array<QLabel*, model::kStatCount> lblBonusBasic_{};
    std::array<QLabel*, model::kStatCount> lblBonusRacial_{};
    std::array<QLabel*, model::kStatCount> lblBonusSpecial_{};
    std::array<QLabel*, model::kStatCount> lblBonusStat_{};
    QLabel* lblAppearance_ = nullptr;
    QLabel* lblRRChanneling_ = nullptr;
    QLabel* lblRREssence_ = nullptr;
    QLabel* lblRRMentalism_ = nullptr;
    QLabel* lblRRChanEss_ = nullptr;
    QLabel* lblRRChanMent_ = nullptr;
    QLabel* lblRREssMent_ = nullptr;
    QLabel* lblRRArcane_ = nullptr;
    QLabel* lblRRPoison_ = nullptr;
    QLabel* lblRRFear_ = nullptr;
    QLabel* lblSoulDeparture_ = nullptr;
    QLabel* lblRecMulti_ = nullptr;
    QLabel* lblBodyDevProg_ = nullptr;
    QLabel* lblPPDevProg_ = nullptr;
    QLabel* lblPointsBody_ = nullptr;
    QLabel* lblPointsPower_ = nullptr;
    QLabel* lblPointsExhaustion_ = nullptr;
};

}  // namespace varnholt::view
