#pragma once
// The package choice of a training package purchase: lists the packages on offer with their
// prices; OK buys the selected one (ChosenPackage, the points, the non-vocational marker).

#include <cstdint>

#include "model/character.h"
#include "session/campaign.h"
#include "ui/dialog_base.h"

class QListWidget;

namespace varnholt::view {

class frmTrainingPackage : public ui::DialogBase {
    Q_OBJECT
public:
    // Reads PackageList for the profession and lists the offer; dpsLeft is lowered on OK.
    frmTrainingPackage(session::Campaign& campaign, model::Character& character, int16_t& dpsLeft,
                       QWidget* parent = nullptr);

private:
    void buy();

    model::Character& character_;
    int16_t& dpsLeft_;
    QListWidget* lstPackages_ = nullptr;
};

// Shows frmTrainingPackage modally; true when a package was bought.
bool ShowTrainingPackage(session::Campaign& campaign, model::Character& character, int16_t& dpsLeft,
                         QWidget* parent = nullptr);

}  // namespace varnholt::view
