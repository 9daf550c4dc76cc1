// Placeholder until this window is built: tells the player and ends the chain.
#include "app/message_box.h"
#include "wizard/wizard_flow.h"

namespace varnholt::wizard {

void ShowGenStats(model::Character&, QWidget* parent) {
    app::ShowMessage(parent, "This window is not available yet.");
}

}  // namespace varnholt::wizard
