#pragma once
// The last generation window: the player names the character and Done saves it.
// Created by ShowName over the application's Character; its Previous returns to the background options.

#include <QDialog>

#include "model/character.h"

class QLineEdit;
class QPushButton;

namespace varnholt::wizard {

class frmName : public QDialog {
public:
    explicit frmName(model::Character& character, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void doneClicked();
    void previousClicked();

    model::Character& character_;
    QLineEdit* txtName_;
    QPushButton* cmdPrevious_;
    QPushButton* cmdOK_;
    bool centred_ = false;
};

}  // namespace varnholt::wizard
