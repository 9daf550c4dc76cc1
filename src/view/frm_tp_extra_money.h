#pragma once
// The money a bought training package gives: shows one roll, Re-roll replaces it, OK closes.
// The character keeps the amount shown at OK. Shown by the training package purchase.

#include "model/character.h"
#include "model/package_benefits.h"
#include "ui/dialog_base.h"

namespace varnholt::session {
class PackagePurchase;
}

class QLabel;

namespace varnholt::view {

class frmTPExtraMoney : public ui::DialogBase {
    Q_OBJECT
public:
    frmTPExtraMoney(const model::MoneyRule& rule, QWidget* parent = nullptr);

    // The amount shown.
    int32_t amount() const { return amount_; }

private:
    void roll();

    model::MoneyRule rule_;
    int32_t amount_ = 0;
    QLabel* lblExtraMoney_ = nullptr;
};

// Shows frmTPExtraMoney for the purchase's money; nothing for "0-". A Money text that cannot be
// read is reported (naming table and package) and gives no money.
// The character keeps the amount, from the package at its level.
void ShowTPExtraMoney(model::Character& character, const session::PackagePurchase& purchase, QWidget* parent = nullptr);

// "The <column> text "<text>" of training package <id> (<name>) in table Training_Packages
// cannot be read; the package gives no <what>."
QString BadPackageTextMessage(const model::PackageRecord& package, const QString& column, const QString& text,
                              const QString& what);

}  // namespace varnholt::view
