/*
 * Walks the player through a package's stat gains phase by phase; rolls_ holds the state and the
 * dialog draws it. showPhase offers the stats of the current phase, and choosing a stat or
 * re-rolling changes rolls_ before showRoll redraws the values. OK runs take(), which either
 * closes the dialog or shows the phase again. The character is handed to the rolls at each OK, so
 * ShowTPStatGains has nothing to store after exec.
 */
#include "view/frm_tp_stat_gains.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>

#include "model/training_packages.h"
#include "session/package_purchase.h"
#include "shared_windows/stat_gain_parts.h"
#include "ui/dialog_buttons.h"
#include "ui/message_box.h"
#include "ui/option_groups.h"
#include "view/frm_tp_extra_money.h"

namespace varnholt::view {

// The rolls are always taken: Esc and a close request do nothing.
frmTPStatGains::frmTPStatGains(model::Character& character, const model::StatGainSets& sets, QWidget* parent)
    : DialogBase(parent, ui::Frame::NoCloseBox, ui::Leaving::Ignored), character_(character), rolls_(character, sets) {
    setObjectName(QStringLiteral("frmTPStatGains"));
    setWindowTitle(QStringLiteral("Stat Gain Rolls from Package"));

    optStat_ = new QButtonGroup(this);
    QGridLayout* options = shared_windows::StatOptions(*optStat_, this);
    ui::CheckWithArrows(*optStat_);

    QGridLayout* values = shared_windows::StatValueRow(values_, this);

    auto* cmdOK = ui::MakeDefaultButton(QStringLiteral("&OK"), QStringLiteral("cmdOK"), this);
    auto* cmdRedo = ui::MakeButton(QStringLiteral("&Re-roll"), QStringLiteral("cmdRedo"), this);
    QHBoxLayout* buttons = ui::CentredButtonRow({cmdOK, cmdRedo});

    shared_windows::LayOutStatChoice(*this, options, values, buttons);

    // idClicked follows a click but not setChecked, so showPhase can check a stat without running
    // choose() again. The button ids are the stat indices that rolls_ works with.
    connect(optStat_, &QButtonGroup::idClicked, this, [this](int id) {
        if (rolls_.choose(id)) showRoll();
    });
    connect(cmdRedo, &QPushButton::clicked, this, &frmTPStatGains::reroll);
    connect(cmdOK, &QPushButton::clicked, this, &frmTPStatGains::take);

    showPhase();
}

void frmTPStatGains::showPhase() {
    // Clear every option, enable the offered ones and check the stat the logic chose.
    optStat_->setExclusive(false);
    // An exclusive group refuses to uncheck its checked button, so without the switch around this
    // loop the previous phase's stat could stay checked. Each id from 0 to kStatCount - 1 needs a
    // button, as the pointer is used unchecked.
    for (int i = 0; i < model::kStatCount; ++i) {
        QAbstractButton* option = optStat_->button(i);
        option->setChecked(false);
        option->setEnabled(rolls_.isOffered(i));
    }
    optStat_->setExclusive(true);
    if (rolls_.chosen() >= 0) optStat_->button(rolls_.chosen())->setChecked(true);
    ui::KeepOneTabStop(*optStat_);  // the phase's stats are reached by Tab whichever are offered
    showRoll();
}

void frmTPStatGains::showRoll() {
    // A negative index means no stat is chosen yet, so there is no roll to show and values from an
    // earlier phase must go.
    if (rolls_.chosen() < 0) {
        values_.clear();
        return;
    }
    values_.show(rolls_.chosen(), rolls_.start(), rolls_.current(), rolls_.potential());
}

void frmTPStatGains::reroll() {
    if (!rolls_.roll()) {
        ui::ShowMessage(this, QStringLiteral("You must select a stat."), QStringLiteral("Select a Stat"));
        return;
    }
    showRoll();
}

void frmTPStatGains::take() {
    // A false result keeps the dialog open and redraws options and values from rolls_, which is
    // how the second set gets its turn.
    if (rolls_.take(character_)) {
        accept();
        return;
    }
    showPhase();
}

void ShowTPStatGains(model::Character& character, const session::PackagePurchase& purchase, QWidget* parent) {
    const model::PackageRecord& package = purchase.package();
    const std::optional<model::StatGainSets>& sets = purchase.statGains();
    if (!sets) {
        ui::ShowError(parent,
                      BadPackageTextMessage(package, QStringLiteral("StatGains"),
                                            QString::fromStdString(package.StatGains), QStringLiteral("stat gains")));
        return;
    }
    // Sets that were read but give nothing end here without a message, unlike the unreadable text
    // above.
    if (sets->none) return;
    frmTPStatGains dialog(character, *sets, parent);
    dialog.exec();
}

}  // namespace varnholt::view
