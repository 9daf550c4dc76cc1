#include "view/frm_tp_stat_gains.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/message_box.h"
#include "app/window_services.h"
#include "model/training_packages.h"
#include "view/frm_tp_extra_money.h"

namespace varnholt::view {

namespace {

constexpr const char* kStatNames[model::kStatCount] = {
    "Agility", "Constitution", "Memory",   "Reasoning", "Self-Discipline",
    "Empathy", "Intuition",    "Presence", "Quickness", "Strength",
};

QLabel* BoldLabel(const QString& name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QLabel* ValueLabel(const QString& name, const QString& accessibleName, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAccessibleName(accessibleName);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(56);
    label->setMargin(2);
    return label;
}

}  // namespace

frmTPStatGains::frmTPStatGains(model::Character& character, const model::StatGainSets& sets, QWidget* parent)
    : QDialog(parent), character_(character), rolls_(character, sets) {
    setObjectName(QStringLiteral("frmTPStatGains"));
    setWindowTitle(QStringLiteral("Stat Gain Rolls from Package"));

    optStat_ = new QButtonGroup(this);
    auto* options = new QGridLayout;
    for (int i = 0; i < model::kStatCount; ++i) {
        auto* option = new QRadioButton(QString::fromLatin1(kStatNames[i]), this);
        option->setObjectName(QStringLiteral("optStat(%1)").arg(i));
        optStat_->addButton(option, i);
        options->addWidget(option, i % 5, i / 5);
    }

    auto* values = new QGridLayout;
    values->addWidget(BoldLabel(QStringLiteral("Label5"), QStringLiteral("Original"), this), 0, 0);
    values->addWidget(BoldLabel(QStringLiteral("Label3"), QStringLiteral("Current"), this), 0, 1);
    values->addWidget(BoldLabel(QStringLiteral("Label4"), QStringLiteral("Potential"), this), 0, 2);
    lblOrig_ = ValueLabel(QStringLiteral("lblOrig"), QStringLiteral("Original"), this);
    lblTemp_ = ValueLabel(QStringLiteral("lblTemp"), QStringLiteral("Current"), this);
    lblPot_ = ValueLabel(QStringLiteral("lblPot"), QStringLiteral("Potential"), this);
    values->addWidget(lblOrig_, 1, 0);
    values->addWidget(lblTemp_, 1, 1);
    values->addWidget(lblPot_, 1, 2);

    auto* cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    auto* cmdRedo = new QPushButton(QStringLiteral("&Re-roll"), this);
    cmdRedo->setObjectName(QStringLiteral("cmdRedo"));
    cmdRedo->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdRedo);
    buttons->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(options);
    layout->addSpacing(8);
    layout->addLayout(values);
    layout->addSpacing(8);
    layout->addLayout(buttons);

    connect(optStat_, &QButtonGroup::idClicked, this, [this](int id) {
        if (rolls_.choose(id)) showRoll();
    });
    connect(cmdRedo, &QPushButton::clicked, this, &frmTPStatGains::reroll);
    connect(cmdOK, &QPushButton::clicked, this, &frmTPStatGains::take);

    showPhase();
    app::PrepareDialog(*this);
    setWindowFlag(Qt::WindowCloseButtonHint, false);
}

void frmTPStatGains::showPhase() {
    // Clear every option, enable the offered ones and check the stat the logic chose.
    optStat_->setExclusive(false);
    for (int i = 0; i < model::kStatCount; ++i) {
        QAbstractButton* option = optStat_->button(i);
        option->setChecked(false);
        option->setEnabled(rolls_.isOffered(i));
    }
    optStat_->setExclusive(true);
    if (rolls_.chosen() >= 0) optStat_->button(rolls_.chosen())->setChecked(true);
    showRoll();
}

void frmTPStatGains::showRoll() {
    if (rolls_.chosen() < 0) {
        lblOrig_->clear();
        lblTemp_->clear();
        lblPot_->clear();
        return;
    }
    lblOrig_->setText(QString::number(rolls_.start()));
    lblTemp_->setText(QString::number(rolls_.current()));
    lblPot_->setText(QString::number(rolls_.potential()));
}

void frmTPStatGains::reroll() {
    if (!rolls_.roll()) {
        app::ShowMessage(this, QStringLiteral("You must select a stat."), QStringLiteral("Select a Stat"));
        return;
    }
    showRoll();
}

void frmTPStatGains::take() {
    if (rolls_.take(character_)) {
        accept();
        return;
    }
    showPhase();
}

void frmTPStatGains::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    app::CenterForm(*this);
}

void ShowTPStatGains(model::Character& character, QWidget* parent) {
    const model::PackageRecord* package = model::ChosenPackageRecord(character);
    if (!package) return;
    const std::optional<model::StatGainSets> sets =
        model::ParseStatGains(package->StatGains, character.Profession.Realm);
    if (!sets) {
        app::ShowError(parent,
                       BadPackageTextMessage(*package, QStringLiteral("StatGains"),
                                             QString::fromStdString(package->StatGains), QStringLiteral("stat gains")));
        return;
    }
    if (sets->none) return;
    frmTPStatGains dialog(character, *sets, parent);
    dialog.exec();
}

}  // namespace varnholt::view
