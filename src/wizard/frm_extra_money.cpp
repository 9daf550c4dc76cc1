/*
 * Sets up the shared table dialog for the extra money table by passing its texts and object names;
 * choosing, rolling and paying stay in the base class.
 */
#include "wizard/frm_extra_money.h"

namespace varnholt::wizard {

frmExtraMoney::frmExtraMoney(model::Character& character, model::TableMode mode, QWidget* parent)
    : TableOptionDialog(character, model::OptionTable::ExtraMoney, mode,
                        {"frmExtraMoney", "Extra Money", "lstAmounts", "txtAmount",
                         "Select amount:", "You have not selected any amount. No background options will be deducted."},
                        parent) {}

}  // namespace varnholt::wizard
