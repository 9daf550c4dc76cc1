#pragma once
// The special items of a bought training package: rolls which items are gained, Re-roll
// replaces the roll, OK closes. Items are shown, not kept. No Cancel.

#include <QDialog>
#include <vector>

#include "model/character.h"
#include "model/package_benefits.h"

class QListWidget;

namespace varnholt::view {

class frmTPSpecial : public QDialog {
public:
    frmTPSpecial(std::vector<model::SpecialItemRow> rows, QWidget* parent = nullptr);

    // Esc and closing the window do nothing; OK closes.
    void reject() override {}

protected:
    void showEvent(QShowEvent* event) override;

private:
    void roll();

    std::vector<model::SpecialItemRow> rows_;
    QListWidget* lstSpecial_ = nullptr;
};

// Reads the chosen package's special items and shows frmTPSpecial. A read failure is reported
// and the package gives no items.
void ShowTPSpecial(const model::Character& character, QWidget* parent = nullptr);

}  // namespace varnholt::view
