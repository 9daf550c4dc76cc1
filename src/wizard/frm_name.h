#pragma once
// The last generation window: the player names the character and Done saves it.
// Done leaves the window as its Next; Previous returns to the background options.

#include "model/character.h"
#include "session/campaign.h"
#include "ui/generation_window.h"

class QLineEdit;
class QPushButton;

namespace varnholt::wizard {

class frmName : public ui::GenerationWindow {
    Q_OBJECT
public:
    frmName(session::Campaign& campaign, model::Character& character, QWidget* parent = nullptr);

private:
    void doneClicked();

    session::Campaign& campaign_;
    model::Character& character_;
    QLineEdit* txtName_;
    QPushButton* cmdOK_;
};

}  // namespace varnholt::wizard
