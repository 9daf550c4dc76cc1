/*
 * Asks for a new character name, checks it and stores it. okClicked() runs the name check first
 * and the session's rename second, and accepts the dialog only after both; a refused name or a
 * DataError leaves it open with the typed text. ShowChangeName() runs it modally and compares the
 * names before and after.
 */
#include "view/frm_change_name.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/name_rules.h"
#include "session/character_session.h"
#include "shared_windows/name_check.h"
#include "ui/message_box.h"

namespace varnholt::view {

// No control box; Esc and a close request do what Cancel does: nothing changes.
frmChangeName::frmChangeName(session::Campaign& campaign, model::Character& character, QWidget* parent)
    : DialogBase(parent, ui::Frame::NoControlBox), campaign_(campaign), character_(character) {
    setObjectName("frmChangeName");
    setWindowTitle("Change Character's Name");

    auto* prompt = new QLabel("Enter character's name:");
    prompt->setTextFormat(Qt::PlainText);
    prompt->setObjectName("Label1");
    txtName_ = new QLineEdit;
    txtName_->setObjectName("txtName");
    // A stored name longer than this is cut in the box, and the cut form is what OK submits.
    txtName_->setMaxLength(model::kNameMaxLength);
    txtName_->setMinimumWidth(300);
    txtName_->setAccessibleName("Name");
    txtName_->setText(QString::fromStdString(character_.Name));
    txtName_->selectAll();
    prompt->setBuddy(txtName_);

    cmdOK_ = new QPushButton("&OK");
    cmdOK_->setObjectName("cmdOK");
    cmdOK_->setDefault(true);
    cmdCancel_ = new QPushButton("&Cancel");
    cmdCancel_->setObjectName("cmdCancel");
    // Buttons in a dialog are auto-default, so Enter on a focused Cancel would press it; with this
    // off Enter goes to OK.
    cmdCancel_->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK_);
    buttons->addWidget(cmdCancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(txtName_);
    layout->addSpacing(6);
    layout->addLayout(buttons);

    connect(cmdOK_, &QPushButton::clicked, this, &frmChangeName::okClicked);
    connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void frmChangeName::firstShown() {
    txtName_->setFocus();
    txtName_->selectAll();
}

void frmChangeName::okClicked() {
    const QString name = txtName_->text();
    // The check is inside the try as well, so a DataError from it is reported like one from the
    // rename.
    try {
        if (!shared_windows::AcceptableName(this, campaign_, name, character_.IDCharacter)) {
            txtName_->setFocus();
            return;
        }
        session::CharacterSession(campaign_).rename(character_, name.toStdString());
    } catch (const session::DataError& error) {
        ui::ShowFailure(this, "The character could not be renamed.", error);
        return;
    }
    accept();
}

bool ShowChangeName(session::Campaign& campaign, model::Character& character, QWidget* parent) {
    // A copy, because the dialog works on the caller's Character itself; a reference would compare
    // equal to the new name.
    const std::string before = character.Name;
    frmChangeName dialog(campaign, character, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    // The caption belongs to the top-level window, which parent may only be a part of.
    if (parent) parent->window()->setWindowTitle(QString::fromStdString(character.Name));
    // OK on an unchanged name is accepted too, yet returns false here.
    return character.Name != before;
}

}  // namespace varnholt::view
