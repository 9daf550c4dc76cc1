#pragma once
// The special items of a bought training package: rolls which items are gained, Re-roll
// replaces the roll, OK closes; the character keeps the items shown. No Cancel.

#include <vector>

#include "model/character.h"
#include "model/package_benefits.h"
#include "ui/dialog_base.h"

namespace varnholt::session {
class PackagePurchase;
}

class QListWidget;

namespace varnholt::view {

class frmTPSpecial : public ui::DialogBase {
    Q_OBJECT
public:
    frmTPSpecial(std::vector<model::SpecialItemRow> rows, QWidget* parent = nullptr);

    // The items shown.
    const std::vector<std::string>& items() const { return items_; }

private:
    void roll();

    std::vector<model::SpecialItemRow> rows_;
    std::vector<std::string> items_;
    QListWidget* lstSpecial_ = nullptr;
};

// Shows frmTPSpecial over the purchase's special items. A failed read of them is reported and
// the package gives no items.
// The character keeps the items, from the package at its level.
void ShowTPSpecial(model::Character& character, const session::PackagePurchase& purchase, QWidget* parent = nullptr);

}  // namespace varnholt::view
