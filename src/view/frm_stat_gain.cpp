/*
 * Shows a table of all stats with their original, current and potential values and lets the player
 * re-roll the current column until OK applies it. One rolls_ object holds the numbers: the
 * constructor writes the two fixed columns once, and roll() refreshes the third. The character
 * receives the rolls only in take(). The dialog runs in two modes, one that can be cancelled and
 * one for level advancement that can end only with OK, and character_.DialogCancelled records the
 * outcome.
 */
#include "view/frm_stat_gain.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/window_services.h"

namespace varnholt::view {

namespace {

// The position is the stat index: entry i labels the values at index i of the rolls_ arrays, so
// the order here must match theirs.
constexpr const char* kStatNames[model::kStatCount] = {
    "Agility", "Constitution", "Memory",   "Reasoning", "Self-Discipline",
    "Empathy", "Intuition",    "Presence", "Quickness", "Strength",
};

QLabel* boldLabel(const QString& name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QLabel* valueLabel(const QString& name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(56);
    label->setMargin(2);
    return label;
}

}  // namespace

frmStatGain::frmStatGain(model::Character& character, QWidget* parent)
    : QDialog(parent), character_(character), rolls_(character) {
    setObjectName("frmStatGain");
    setWindowTitle("Extra Stat Gain Rolls");

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->addWidget(boldLabel("Label1", "STAT", this), 0, 0);
    grid->addWidget(boldLabel("Label5", "Original", this), 0, 1, Qt::AlignRight);
    grid->addWidget(boldLabel("Label3", "Current", this), 0, 2, Qt::AlignRight);
    grid->addWidget(boldLabel("Label4", "Potential", this), 0, 3, Qt::AlignRight);
    // The grid row is counted apart from i because the rule takes a row of its own: stats 0 to 4
    // fill rows 1 to 5, the rule row 6, and stats 5 onward start at row 7.
    int row = 1;
    for (int i = 0; i < model::kStatCount; ++i) {
        auto* name = new QLabel(kStatNames[i], this);
        name->setObjectName(QString("lblStat(%1)").arg(i));
        const size_t s = static_cast<size_t>(i);
        lblOrig_[s] = valueLabel(QString("lblOrig(%1)").arg(i), this);
        lblTemp_[s] = valueLabel(QString("lblTemp(%1)").arg(i), this);
        lblPot_[s] = valueLabel(QString("lblPot(%1)").arg(i), this);
        lblOrig_[s]->setAccessibleName(QString("%1 original").arg(kStatNames[i]));
        lblTemp_[s]->setAccessibleName(QString("%1 current").arg(kStatNames[i]));
        lblPot_[s]->setAccessibleName(QString("%1 potential").arg(kStatNames[i]));
        grid->addWidget(name, row, 0);
        grid->addWidget(lblOrig_[s], row, 1);
        grid->addWidget(lblTemp_[s], row, 2);
        grid->addWidget(lblPot_[s], row, 3);
        ++row;
        if (i == 4) {  // a rule between the first five stats and the others
            auto* rule = new QFrame(this);
            rule->setObjectName("linRule");
            rule->setFrameShape(QFrame::HLine);
            rule->setFrameShadow(QFrame::Sunken);
            grid->addWidget(rule, row++, 0, 1, 4);
        }
    }

    auto* cmdOK = new QPushButton("&OK", this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    auto* cmdRedo = new QPushButton("&Re-roll", this);
    cmdRedo->setObjectName("cmdRedo");
    cmdRedo->setAutoDefault(false);
    cmdCancel_ = new QPushButton("&Cancel", this);
    cmdCancel_->setObjectName("cmdCancel");
    cmdCancel_->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdRedo);
    buttons->addWidget(cmdCancel_);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addLayout(buttons);

    connect(cmdOK, &QPushButton::clicked, this, [this] { take(); });
    connect(cmdRedo, &QPushButton::clicked, this, [this] { roll(); });
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { reject(); });

    // Start and potential are written only here, since roll() refreshes just the current column.
    for (size_t s = 0; s < lblOrig_.size(); ++s) {
        lblOrig_[s]->setText(QString::number(rolls_.Start()[s]));
        lblPot_[s]->setText(QString::number(rolls_.Potential()[s]));
    }
    // The first roll is made before the dialog is shown, so the current column is never blank and
    // OK has a roll to apply.
    roll();
    app::PrepareDialog(*this);
    setWindowFlag(Qt::WindowCloseButtonHint, false);
}

// Call this before exec(). Hiding the button alone would not be enough, because Esc also leads to
// reject(); the flag makes reject() do nothing.
void frmStatGain::SetLevelAdvancementMode() {
    levelAdvancement_ = true;
    setWindowTitle("Stat Gain Rolls");
    cmdCancel_->hide();
}

void frmStatGain::roll() {
    rolls_.Roll();
    for (size_t s = 0; s < lblTemp_.size(); ++s) lblTemp_[s]->setText(QString::number(rolls_.Current()[s]));
}

// The only place where the rolls are written to the character. Repeated re-rolls before it replace
// one another on screen, and just the last one is applied.
void frmStatGain::take() {
    rolls_.Apply(character_);
    character_.DialogCancelled = false;
    accept();
}

// Overrides the QDialog slot, so the Cancel button, Esc and a close request all pass through here.
// In level advancement mode it returns before touching DialogCancelled, and the dialog stays open.
void frmStatGain::reject() {
    if (levelAdvancement_) return;
    character_.DialogCancelled = true;
    QDialog::reject();
}

// Centred once the base class has handled the event, each time the dialog is shown.
void frmStatGain::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    app::CenterForm(*this);
}

bool ShowStatGain(model::Character& character, QWidget* parent) {
    frmStatGain dialog(character, parent);
    const bool taken = dialog.exec() == QDialog::Accepted;
    // Sets the flag from the result of exec(), which agrees with what take() or reject() has
    // already stored.
    character.DialogCancelled = !taken;
    return taken;
}

// Returns nothing because there is no choice to report: with reject() disabled, take() is the way
// out, and it leaves DialogCancelled false.
void ShowLevelStatGains(model::Character& character, QWidget* parent) {
    frmStatGain dialog(character, parent);
    dialog.SetLevelAdvancementMode();
    dialog.exec();
}

}  // namespace varnholt::view
