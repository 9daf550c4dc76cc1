/*
 * Shows one table row per stat and leaves the numbers to model::StatGainRolls; the labels only
 * display what it holds. The constructor fills the original and potential columns once and makes
 * the first roll, and each further roll replaces the current column alone. The character's results
 * are written in take(), so leaving by another way than OK drops the rolls. The two functions at
 * the end run the dialog modally.
 */
#include "shared_windows/frm_stat_gain.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "shared_windows/stat_gain_parts.h"
#include "ui/dialog_buttons.h"
#include "ui/rule.h"

namespace varnholt::shared_windows {

frmStatGain::frmStatGain(model::Character& character, QWidget* parent)
    : DialogBase(parent, ui::Frame::NoCloseBox), character_(character), rolls_(character) {
    setObjectName("frmStatGain");
    setWindowTitle("Extra Stat Gain Rolls");

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->addWidget(StatCaption("Label1", "STAT", this), 0, 0);
    grid->addWidget(StatCaption("Label5", "Original", this), 0, 1, Qt::AlignRight);
    grid->addWidget(StatCaption("Label3", "Current", this), 0, 2, Qt::AlignRight);
    grid->addWidget(StatCaption("Label4", "Potential", this), 0, 3, Qt::AlignRight);
    int row = 1;
    for (int i = 0; i < model::kStatCount; ++i) {
        const size_t s = static_cast<size_t>(i);
        const char* statName = model::kStatNames[s];
        auto* name = new QLabel(statName, this);
        name->setTextFormat(Qt::PlainText);
        name->setObjectName(QString("lblStat(%1)").arg(i));
        lblOrig_[s] = StatValueLabel(QString("lblOrig(%1)").arg(i), QString("%1 original").arg(statName), this);
        lblTemp_[s] = StatValueLabel(QString("lblTemp(%1)").arg(i), QString("%1 current").arg(statName), this);
        lblPot_[s] = StatValueLabel(QString("lblPot(%1)").arg(i), QString("%1 potential").arg(statName), this);
        grid->addWidget(name, row, 0);
        grid->addWidget(lblOrig_[s], row, 1);
        grid->addWidget(lblTemp_[s], row, 2);
        grid->addWidget(lblPot_[s], row, 3);
        ++row;
        // The rule takes a grid row of its own: stats 0 to 4 stand in rows 1 to 5, the rule in row
        // 6, and stat 5 goes on in row 7.
        if (i == 4) {  // a rule between the first five stats and the others
            grid->addWidget(new ui::Rule("linRule", this), row++, 0, 1, 4);
        }
    }

    auto* cmdOK = ui::MakeDefaultButton("&OK", "cmdOK", this);
    auto* cmdRedo = ui::MakeButton("&Re-roll", "cmdRedo", this);
    cmdCancel_ = ui::MakeButton("&Cancel", "cmdCancel", this);
    QHBoxLayout* buttons = ui::CentredButtonRow({cmdOK, cmdRedo, cmdCancel_});

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addLayout(buttons);

    connect(cmdOK, &QPushButton::clicked, this, [this] { take(); });
    connect(cmdRedo, &QPushButton::clicked, this, [this] { roll(); });
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { reject(); });

    // These two columns stay the same however often the player rolls, so roll() does not touch
    // them.
    for (size_t s = 0; s < lblOrig_.size(); ++s) {
        lblOrig_[s]->setText(QString::number(rolls_.start()[s]));
        lblPot_[s]->setText(QString::number(rolls_.potential()[s]));
    }
    roll();
}

// Hiding Cancel is not enough, since Esc and the window's close request would still leave the
// dialog; setLeaving makes it ignore them.
void frmStatGain::setLevelAdvancementMode() {
    setLeaving(ui::Leaving::Ignored);
    setWindowTitle("Stat Gain Rolls");
    cmdCancel_->hide();
}

void frmStatGain::roll() {
    rolls_.roll();
    for (size_t s = 0; s < lblTemp_.size(); ++s) lblTemp_[s]->setText(QString::number(rolls_.current()[s]));
}

// The results go into the character before accept() ends exec(), so the caller finds them there as
// soon as the dialog returns.
void frmStatGain::take() {
    rolls_.apply(character_);
    accept();
}

bool ShowStatGain(model::Character& character, QWidget* parent) {
    frmStatGain dialog(character, parent);
    return dialog.exec() == QDialog::Accepted;
}

void ShowLevelStatGains(model::Character& character, QWidget* parent) {
    frmStatGain dialog(character, parent);
    dialog.setLevelAdvancementMode();
    dialog.exec();
}

}  // namespace varnholt::shared_windows
