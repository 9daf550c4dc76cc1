#pragma once
// The special items of a bought training package: rolls which items are gained, Re-roll
// replaces the roll, OK closes. Items are shown, not kept. No Cancel.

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

private:
    void roll();

    std::vector<model::SpecialItemRow> rows_;
    QListWidget* lstSpecial_ = nullptr;
};

// Shows frmTPSpecial over the purchase's special items. A failed read of them is reported and
// the package gives no items.
void ShowTPSpecial(const session::PackagePurchase& purchase, QWidget* parent = nullptr);

}  // namespace varnholt::view
