#pragma once
// The special items dialog of the background options: roll for an item (1 option) or choose
// one (2 options). Shown modally by frmBGOptions; spends the price itself on OK.

#include "wizard/table_option_dialog.h"

namespace varnholt::wizard {

class frmSpecialItems : public TableOptionDialog {
    Q_OBJECT
public:
    frmSpecialItems(model::Character& character, model::TableMode mode, QWidget* parent = nullptr);
};

}  // namespace varnholt::wizard
