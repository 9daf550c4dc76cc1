#include "wizard/frm_name.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/name_rules.h"
#include "session/character_session.h"
#include "shared_windows/name_check.h"
#include "ui/dialog_buttons.h"
#include "ui/message_box.h"

namespace varnholt::wizard {

// No control box and no Cancel: Esc and a close request must not end the wizard and lose the
// finished character, so they do nothing.
frmName::frmName(session::Campaign& campaign, model::Character& character, QWidget* parent)
    : GenerationWindow(parent, ui::Frame::NoControlBox, Button::Previous), campaign_(campaign), character_(character) {
    setObjectName("frmName");
    setWindowTitle("The Final Step...");

    auto* prompt = new QLabel("By what name would thee be known?");
    prompt->setTextFormat(Qt::PlainText);
    prompt->setObjectName("Label1");
    prompt->setAlignment(Qt::AlignCenter);
    txtName_ = new QLineEdit;
    txtName_->setObjectName("txtName");
    txtName_->setMaxLength(model::kNameMaxLength);
    txtName_->setMinimumWidth(300);
    txtName_->setAccessibleName("Name");
    prompt->setBuddy(txtName_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(txtName_);
    layout->addSpacing(6);
    // The buttons after the name in the keyboard's order: the name box takes the focus.
    QHBoxLayout* buttons = navigationRow();
    cmdOK_ = ui::MakeDefaultButton("&Done", "cmdOK", this);
    buttons->addWidget(cmdOK_);
    layout->addLayout(buttons);

    connect(cmdOK_, &QPushButton::clicked, this, &frmName::doneClicked);
}

void frmName::doneClicked() {
    const QString name = txtName_->text();
    try {
        if (!shared_windows::AcceptableName(this, campaign_, name, 0)) {
            txtName_->setFocus();
            return;
        }
        character_.Name = model::NormalizeName(name.toStdString());
        // Hobby ranks were whole ranks whatever the skill type, so the finished adolescence step is
        // saved with no ranks pending: no restricted skill keeps a half rank it never bought.
        model::Character finished = character_;
        for (model::Skill& skill : finished.Skills) skill.RanksNew = 0;
        session::CharacterSession(campaign_).saveNew(finished);
        character_.IDCharacter = finished.IDCharacter;
        character_.Revision = finished.Revision;
    } catch (const session::DataError& error) {
        // Nothing was written; the window stays open with the name, so the player can try again.
        ui::ShowFailure(this, "The character could not be saved.", error);
        return;
    }
    leave(Move::Next);
}

}  // namespace varnholt::wizard
