#include "view/training_package_purchase.h"

namespace varnholt::view {

bool BuyTrainingPackage(model::Character&, int16_t&, QWidget*) { return false; }

}  // namespace varnholt::view
