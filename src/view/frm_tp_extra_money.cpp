/*
 * Rolls the money a training package brings, lets the player re-roll and adds the last sum to the
 * character. ShowTPExtraMoney() deals with an unreadable rule and with one that gives nothing
 * before a window opens. The dialog only rolls and shows; the character is changed after exec()
 * returns.
 */
#include "view/frm_tp_extra_money.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/character_gains.h"
#include "model/training_packages.h"
#include "session/package_purchase.h"
#include "ui/dialog_buttons.h"
#include "ui/message_box.h"

namespace varnholt::view {

// No Cancel: Esc and a close request do nothing.
frmTPExtraMoney::frmTPExtraMoney(const model::MoneyRule& rule, QWidget* parent)
    : DialogBase(parent, ui::Frame::NoCloseBox, ui::Leaving::Ignored), rule_(rule) {
    setObjectName(QStringLiteral("frmTPExtraMoney"));
    setWindowTitle(QStringLiteral("Extra Money from Package"));

    // Filler text: the roll() that ends the constructor replaces it before the window is shown.
    lblExtraMoney_ = new QLabel(QStringLiteral("Extra money from your training package: XXXX gold"), this);
    lblExtraMoney_->setTextFormat(Qt::PlainText);
    lblExtraMoney_->setObjectName(QStringLiteral("lblExtraMoney"));
    lblExtraMoney_->setAlignment(Qt::AlignCenter);
    // Measured with a six-digit sum, so the label need not widen when a re-roll gives a longer
    // number.
    lblExtraMoney_->setMinimumWidth(lblExtraMoney_->fontMetrics().horizontalAdvance(
                                        QStringLiteral("Extra money from your training package: 000000 coins")) +
                                    24);

    auto* cmdOK = ui::MakeDefaultButton(QStringLiteral("&OK"), QStringLiteral("cmdOK"), this);
    auto* cmdRedo = ui::MakeButton(QStringLiteral("&Re-roll"), QStringLiteral("cmdRedo"), this);
    QHBoxLayout* buttons = ui::CentredButtonRow({cmdOK, cmdRedo});

    auto* layout = new QVBoxLayout(this);
    layout->addSpacing(8);
    layout->addWidget(lblExtraMoney_);
    layout->addSpacing(8);
    layout->addLayout(buttons);

    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdRedo, &QPushButton::clicked, this, &frmTPExtraMoney::roll);

    roll();
}

// Each roll replaces the last one, so a better sum is lost on a re-roll.
void frmTPExtraMoney::roll() {
    amount_ = model::RollMoney(rule_);
    lblExtraMoney_->setText(QString::fromStdString(model::MoneyText(amount_)));
}

QString BadPackageTextMessage(const model::PackageRecord& package, const QString& column, const QString& text,
                              const QString& what) {
    // One arg() call with all five strings fills the places in a single pass; in chained calls a
    // "%3" inside the package's own text would be replaced too.
    return QStringLiteral(
               "The %1 text \"%2\" of training package %3 (%4) in table Training_Packages cannot be "
               "read; the package gives no %5.")
        .arg(column, text, QString::number(package.IDPackage), QString::fromStdString(package.Name), what);
}

void ShowTPExtraMoney(model::Character& character, const session::PackagePurchase& purchase, QWidget* parent) {
    const model::PackageRecord& package = purchase.package();
    const std::optional<model::MoneyRule>& rule = purchase.money();
    // An empty optional is a text that could not be read and is reported; Kind::None is a valid
    // rule without money and ends quietly.
    if (!rule) {
        ui::ShowError(parent, BadPackageTextMessage(package, QStringLiteral("Money"),
                                                    QString::fromStdString(package.Money), QStringLiteral("money")));
        return;
    }
    if (rule->kind == model::MoneyRule::Kind::None) return;
    frmTPExtraMoney dialog(*rule, parent);
    dialog.exec();
    // The result of exec() is not needed: Esc and close requests are ignored, so the dialog ends
    // with OK and amount() is the sum last shown.
    model::AddPackageMoney(character, dialog.amount(), package.Name);
}

}  // namespace varnholt::view
