#pragma once
// The rename dialog of the character window: renames the saved character at once.
// Created by ShowChangeName over the application's Character.

#include "model/character.h"
#include "session/campaign.h"
#include "ui/dialog_base.h"

class QLineEdit;
class QPushButton;

namespace varnholt::view {

class frmChangeName : public ui::DialogBase {
    Q_OBJECT
public:
    frmChangeName(session::Campaign& campaign, model::Character& character, QWidget* parent = nullptr);

protected:
    // The name takes the focus, all of it selected, so typing replaces it.
    void firstShown() override;

private:
    void okClicked();

    session::Campaign& campaign_;
    model::Character& character_;
    QLineEdit* txtName_;
    QPushButton* cmdOK_;
    QPushButton* cmdCancel_;
};

// Shows the rename dialog. On OK the stored row and character.Name take the new name and the
// parent window's caption becomes character.Name. Returns whether the name changed.
bool ShowChangeName(session::Campaign& campaign, model::Character& character, QWidget* parent = nullptr);

}  // namespace varnholt::view
