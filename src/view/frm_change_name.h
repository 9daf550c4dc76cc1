#pragma once
// The rename dialog of the character window: renames the saved character at once.
// Created by ShowChangeName over the application's Character.

#include <QDialog>

#include "model/character.h"

class QLineEdit;
class QPushButton;

namespace varnholt::view {

class frmChangeName : public QDialog {
public:
    explicit frmChangeName(model::Character& character, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void okClicked();

    model::Character& character_;
    QLineEdit* txtName_;
    QPushButton* cmdOK_;
    QPushButton* cmdCancel_;
    bool centred_ = false;
};

// Shows the rename dialog. On OK the stored row and character.Name take the new name and the
// parent window's caption becomes character.Name. Returns whether the name changed.
bool ShowChangeName(model::Character& character, QWidget* parent = nullptr);

}  // namespace varnholt::view
