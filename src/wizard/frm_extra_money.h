#pragma once
// The extra money dialog of the background options: roll for an amount (1 option) or choose
// one (2 options). Shown modally by frmBGOptions; spends the price itself on OK.

#include "wizard/table_option_dialog.h"

namespace varnholt::wizard {

class frmExtraMoney : public TableOptionDialog {
    Q_OBJECT
public:
    frmExtraMoney(model::Character& character, model::TableMode mode, QWidget* parent = nullptr);
};

}  // namespace varnholt::wizard
