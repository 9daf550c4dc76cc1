#pragma once
// The first generation window: race, profession, realm, additional base spell lists and Evil.
// One pass over the application's Character; Next, once the choices are complete, leads to the stats.

#include "model/character.h"
#include "session/campaign.h"
#include "ui/generation_window.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;

namespace varnholt::wizard {

class frmGeneral1 : public ui::GenerationWindow {
    Q_OBJECT
public:
    frmGeneral1(session::Campaign& campaign, model::Character& character, QWidget* parent = nullptr);

private:
    void loadLists();
    void raceChosen(int index);
    void professionChosen(int index);
    void evilClicked();
    void fillAddBase();
    void nextClicked() override;

    session::Campaign& campaign_;
    model::Character& character_;
    QComboBox* cmbRace_;
    QComboBox* cmbProfession_;
    QLabel* lblRealmPower_;
    QComboBox* cmbRealm_;
    QLabel* lblAddBase_;
    QListWidget* lstAddBase_;
    QCheckBox* chkEvil_;
};

}  // namespace varnholt::wizard
