/*
 * Lists the packages on offer to a character and buys the selected one. The constructor reads the
 * profession's packages into the character's PackageList, then turns each line of PackageOffer
 * into a list item carrying its package id. OK and a double click both run buy(), which passes
 * that id to BuyPackage and closes the dialog on success. The character and the point count are
 * references to the caller's own, so both must outlive the dialog.
 */
#include "view/frm_training_package.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/training_packages.h"
#include "session/data_error.h"
#include "session/rules_reads.h"
#include "shared_windows/skill_browser.h"
#include "ui/column_heading.h"
#include "ui/dialog_buttons.h"
#include "ui/fonts.h"
#include "ui/message_box.h"

namespace varnholt::view {

frmTrainingPackage::frmTrainingPackage(session::Campaign& campaign, model::Character& character, int16_t& dpsLeft,
                                       QWidget* parent)
    : DialogBase(parent, ui::Frame::NoCloseBox), character_(character), dpsLeft_(dpsLeft) {
    setObjectName(QStringLiteral("frmTrainingPackage"));
    setWindowTitle(QStringLiteral("Select Training Package"));

    auto* label = new QLabel(QStringLiteral("Select a training package:"), this);
    label->setTextFormat(Qt::PlainText);
    label->setObjectName(QStringLiteral("Label1"));
    lstPackages_ = new QListWidget(this);
    lstPackages_->setObjectName(QStringLiteral("lstPackages"));
    lstPackages_->setAccessibleName(QStringLiteral("Training packages"));
    lstPackages_->setFont(ui::FixedPitchFont());
    // The font is fixed pitch, so a width can be counted in characters. The six beyond the name
    // column leave room for the cost: at 8 pixels a character they add 48, on top of the fixed 40.
    const QFontMetrics metrics(lstPackages_->font());
    lstPackages_->setMinimumWidth(metrics.horizontalAdvance(QString(model::kPackageNameWidth + 6, QLatin1Char('M'))) +
                                  40);
    lstPackages_->setMinimumHeight(metrics.lineSpacing() * 14);
    label->setBuddy(lstPackages_);
    // The two columns of the lines: the package and what it costs.
    auto* heading = new ui::ColumnHeading(QStringLiteral("Package Cost"), lstPackages_->font(), this);
    heading->setObjectName(QStringLiteral("lblPackageHeadings"));
    heading->setIndent(lstPackages_->frameWidth() + 3);
    // Positions are in characters of the list's font, so Cost stands where the name column ends. A
    // change to the line format or the font has to be matched here.
    heading->setWords({{0, QStringLiteral("Package")}, {double(model::kPackageNameWidth), QStringLiteral("Cost")}});

    auto* cmdOK = ui::MakeDefaultButton(QStringLiteral("&OK"), QStringLiteral("cmdOK"), this);
    auto* cmdCancel = ui::MakeButton(QStringLiteral("&Cancel"), QStringLiteral("cmdCancel"), this);
    QHBoxLayout* buttons = ui::CentredButtonRow({cmdOK, cmdCancel});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(heading);
    layout->addWidget(lstPackages_);
    layout->addLayout(buttons);

    connect(cmdOK, &QPushButton::clicked, this, &frmTrainingPackage::buy);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(lstPackages_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem*) { buy(); });

    // Cleared before anything can fail or be cancelled: ShowTrainingPackage judges by the
    // character, so a choice left from an earlier purchase could pass for a new one.
    character_.ChosenPackage = -1;
    character_.PackageList.clear();
    try {
        character_.PackageList = session::ReadPackageList(campaign, character_.Profession.IDProfession);
    } catch (const session::DataError& error) {
        // PackageList is still empty here, since the throw comes before the assignment, and the
        // dialog goes on to open after the message. The message belongs to parent because this
        // dialog is not on screen yet.
        ui::ShowFailure(parent, QStringLiteral("The training packages could not be read."), error);
    }
    for (const model::PackageOfferLine& line : model::PackageOffer(character_, dpsLeft_)) {
        auto* item = new QListWidgetItem(QString::fromStdString(line.text), lstPackages_);
        // buy() identifies the package by this id, not by its row, so the order of the offer does
        // not matter.
        item->setData(Qt::UserRole, line.IDPackage);
        item->setData(Qt::AccessibleTextRole, QString::fromStdString(line.reading));
    }
    // The list marks its first line as current when it takes the focus; selecting it makes what
    // looks chosen the package OK buys.
    if (lstPackages_->count() > 0) lstPackages_->setCurrentRow(0);
}

void frmTrainingPackage::buy() {
    QListWidgetItem* item = lstPackages_->currentItem();
    // The current item is null for an empty list, and an item can be current without being
    // selected. Neither case buys anything.
    if (!item || !item->isSelected()) return;
    // When BuyPackage returns false the dialog stays open, so the player can pick another package
    // or cancel.
    if (model::BuyPackage(character_, item->data(Qt::UserRole).toInt(), dpsLeft_)) accept();
}

bool ShowTrainingPackage(session::Campaign& campaign, model::Character& character, int16_t& dpsLeft, QWidget* parent) {
    frmTrainingPackage dialog(campaign, character, dpsLeft, parent);
    dialog.exec();
    // The result of exec is not used; the purchase is read from the character, where the
    // constructor's reset and buy() leave it.
    return model::ChosenPackageRecord(character) != nullptr;
}

}  // namespace varnholt::view
