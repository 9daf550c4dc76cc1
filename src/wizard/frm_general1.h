#pragma once
// The first generation window: race, profession, realm, additional base spell lists and Evil.
// Created by ShowGeneral1 for one pass over the application's Character; its Next opens the stat window.

#include <QDialog>

#include "model/character.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace varnholt::wizard {

class frmGeneral1 : public QDialog {
public:
    explicit frmGeneral1(model::Character& character, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void loadLists();
    void raceChosen(int index);
    void professionChosen(int index);
    void evilClicked();
    void fillAddBase();
    void nextClicked();

    model::Character& character_;
    QComboBox* cmbRace_;
    QComboBox* cmbProfession_;
    QLabel* lblRealmPower_;
    QComboBox* cmbRealm_;
    QLabel* lblAddBase_;
    QListWidget* lstAddBase_;
    QCheckBox* chkEvil_;
    QPushButton* cmdNext_;
    QPushButton* cmdCancel_;
    bool centred_ = false;
};

}  // namespace varnholt::wizard
