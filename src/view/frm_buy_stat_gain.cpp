/*
 * Runs the dialog in which a stat gain roll is chosen, re-rolled and bought. A new option or a
 * re-roll goes to gain_ first, and showRoll() then copies its values to the row of figures. OK
 * hands the character and the points to gain_.take(), whose answer decides how the dialog ends.
 */
#include "view/frm_buy_stat_gain.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>

#include "shared_windows/stat_gain_parts.h"
#include "ui/dialog_buttons.h"

namespace varnholt::view {

// The character and the points are kept by reference and must outlive the dialog.
frmBuyStatGain::frmBuyStatGain(model::Character& character, int16_t& pointsLeft, QWidget* parent)
    : DialogBase(parent, ui::Frame::NoCloseBox), character_(character), pointsLeft_(pointsLeft), gain_(character) {
    setObjectName(QStringLiteral("frmBuyStatGain"));
    setWindowTitle(QStringLiteral("Buy Stat Gain Roll"));

    // Two columns of stat options: the first five stats, then the other five.
    optStat_ = new QButtonGroup(this);
    QGridLayout* options = shared_windows::StatOptions(*optStat_, this);
    // Checked before the connect below, so this does not reach choose(); the showRoll() that ends
    // the constructor fills the row instead.
    optStat_->button(0)->setChecked(true);

    QGridLayout* values = shared_windows::StatValueRow(values_, this);

    auto* cmdOK = ui::MakeDefaultButton(QStringLiteral("&OK"), QStringLiteral("cmdOK"), this);
    auto* cmdRedo = ui::MakeButton(QStringLiteral("&Re-roll"), QStringLiteral("cmdRedo"), this);
    auto* cmdCancel = ui::MakeButton(QStringLiteral("&Cancel"), QStringLiteral("cmdCancel"), this);
    QHBoxLayout* buttons = ui::CentredButtonRow({cmdOK, cmdRedo, cmdCancel});

    shared_windows::LayOutStatChoice(*this, options, values, buttons);

    connect(optStat_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        // Changing the option toggles two buttons, the one released and the one checked; only the
        // second is the choice.
        if (!checked) return;
        gain_.choose(id);
        showRoll();
    });
    connect(cmdRedo, &QPushButton::clicked, this, [this] {
        gain_.roll();
        showRoll();
    });
    connect(cmdOK, &QPushButton::clicked, this, &frmBuyStatGain::take);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    showRoll();
}

void frmBuyStatGain::showRoll() { values_.show(gain_.chosen(), gain_.start(), gain_.current(), gain_.potential()); }

// When gain_.take() refuses, the dialog closes as rejected instead of staying open, so
// ShowBuyStatGain() returns false.
void frmBuyStatGain::take() {
    if (gain_.take(character_, pointsLeft_))
        accept();
    else
        reject();
}

bool ShowBuyStatGain(model::Character& character, int16_t& pointsLeft, QWidget* parent) {
    frmBuyStatGain dialog(character, pointsLeft, parent);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace varnholt::view
