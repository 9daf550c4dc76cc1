// Placeholder until this window is built.
#include "app/message_box.h"
#include "wizard/wizard_flow.h"

namespace varnholt::wizard {

void ShowLanguages(model::Character&, QWidget* parent) {
    app::ShowMessage(parent, "This window is not available yet.");
}

}  // namespace varnholt::wizard
