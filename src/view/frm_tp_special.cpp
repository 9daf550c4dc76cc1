/*
 * Shows a package's rolled items in a modal dialog and gives the character the last roll. The
 * constructor ends with a first roll, so the dialog opens with a result, and each Re-roll replaces
 * it both on screen and in the stored items. The character is untouched until exec returns, when
 * ShowTPSpecial hands the items on display to AddPackageItems.
 */
#include "view/frm_tp_special.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "model/character_gains.h"
#include "model/training_packages.h"
#include "session/package_purchase.h"
#include "ui/dialog_buttons.h"
#include "ui/message_box.h"

namespace varnholt::view {

// Esc and a close request do nothing; OK closes.
frmTPSpecial::frmTPSpecial(std::vector<model::SpecialItemRow> rows, QWidget* parent)
    : DialogBase(parent, ui::Frame::NoCloseBox, ui::Leaving::Ignored), rows_(std::move(rows)) {
    setObjectName(QStringLiteral("frmTPSpecial"));
    setWindowTitle(QStringLiteral("Special Items from Package"));

    lstSpecial_ = new QListWidget(this);
    lstSpecial_->setObjectName(QStringLiteral("lstSpecial"));
    lstSpecial_->setAccessibleName(QStringLiteral("Special items"));
    // The width is measured over every row that can be rolled, not over one roll, so it stays the
    // same across re-rolls. A widest text of 400 pixels gives 440; one of 200 gives the minimum of
    // 320.
    int widest = 0;
    for (const model::SpecialItemRow& row : rows_)
        widest =
            std::max(widest, lstSpecial_->fontMetrics().horizontalAdvance(QString::fromStdString(row.Description)));
    lstSpecial_->setMinimumWidth(std::max(widest + 40, 320));
    lstSpecial_->setMinimumHeight(lstSpecial_->fontMetrics().lineSpacing() * 8);

    auto* cmdOK = ui::MakeDefaultButton(QStringLiteral("&OK"), QStringLiteral("cmdOK"), this);
    auto* cmdRedo = ui::MakeButton(QStringLiteral("&Re-roll"), QStringLiteral("cmdRedo"), this);
    QHBoxLayout* buttons = ui::CentredButtonRow({cmdOK, cmdRedo});

    // What the window is for: the list alone does not say.
    auto* lblInstruction = new QLabel(
        QStringLiteral("Your training package gives you these items. Re-roll rolls for them again; OK keeps them."),
        this);
    lblInstruction->setObjectName(QStringLiteral("lblInstruction"));
    lblInstruction->setTextFormat(Qt::PlainText);
    lblInstruction->setWordWrap(true);
    lblInstruction->setBuddy(lstSpecial_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblInstruction);
    layout->addWidget(lstSpecial_);
    layout->addLayout(buttons);

    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdRedo, &QPushButton::clicked, this, &frmTPSpecial::roll);

    // Must follow the creation of lstSpecial_, which roll() fills. Without this first roll, OK
    // would keep an empty item list.
    roll();
}

void frmTPSpecial::roll() {
    // The list and items_ are replaced together, so items() matches what the player sees when OK
    // is pressed.
    lstSpecial_->clear();
    items_ = model::RollSpecialItems(rows_);
    for (const std::string& item : items_) lstSpecial_->addItem(QString::fromStdString(item));
}

void ShowTPSpecial(model::Character& character, const session::PackagePurchase& purchase, QWidget* parent) {
    if (const auto& error = purchase.specialItemsError()) {
        ui::ShowFailure(parent, QStringLiteral("The special items of the training package could not be read."), *error);
        return;
    }
    frmTPSpecial dialog(purchase.specialItems(), parent);
    dialog.exec();
    model::AddPackageItems(character, dialog.items(), purchase.package().Name);
}

}  // namespace varnholt::view
