/*
 * Supplies only the table kind, window names and texts; rolling, choosing and taking a row all
 * happen in the TableOptionDialog base, following the mode passed through.
 */
#include "wizard/frm_special_items.h"

namespace varnholt::wizard {

frmSpecialItems::frmSpecialItems(model::Character& character, model::TableMode mode, QWidget* parent)
    : TableOptionDialog(character, model::OptionTable::SpecialItems, mode,
                        {"frmSpecialItems", "Special Items", "lstItems", "txtItem",
                         "Select item:", "You have not selected any items. No background options will be deducted."},
                        parent) {}

}  // namespace varnholt::wizard
