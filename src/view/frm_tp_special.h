#pragma once
// The special items of a bought training package: rolls which items are gained, Re-roll
// replaces the roll, OK closes. Items are shown, not kept. No Cancel.

#include <vector>

#include "model/character.h"
#include "model/package_benefits.h"
#include "ui/dialog_base.h"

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

// Reads the chosen package's special items and shows frmTPSpecial. A read failure is reported
// and the package gives no items.
void ShowTPSpecial(const model::Character& character, QWidget* parent = nullptr);

}  // namespace varnholt::view
