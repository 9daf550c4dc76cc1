// Placeholder until the character window is built.
#include "app/message_box.h"
#include "view/view_flow.h"

namespace varnholt::view {

void ShowView(model::Character&, QWidget* parent) {
    app::ShowMessage(parent, "This window is not available yet.");
}

}  // namespace varnholt::view
