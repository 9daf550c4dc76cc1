#include "view/frm_buy_stat_gain.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/window_services.h"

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

frmBuyStatGain::frmBuyStatGain(model::Character& character, int16_t& pointsLeft, QWidget* parent)
    : QDialog(parent), character_(character), pointsLeft_(pointsLeft), gain_(character) {
    setObjectName(QStringLiteral("frmBuyStatGain"));
    setWindowTitle(QStringLiteral("Buy Stat Gain Roll"));

    // Two columns of stat options: the first five stats, then the other five.
    optStat_ = new QButtonGroup(this);
    auto* options = new QGridLayout;
    for (int i = 0; i < model::kStatCount; ++i) {
        auto* option = new QRadioButton(QString::fromLatin1(kStatNames[i]), this);
        option->setObjectName(QStringLiteral("optStat(%1)").arg(i));
        optStat_->addButton(option, i);
        options->addWidget(option, i % 5, i / 5);
    }
    optStat_->button(0)->setChecked(true);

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
    auto* cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdRedo);
    buttons->addWidget(cmdCancel);
    buttons->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(options);
    layout->addSpacing(8);
    layout->addLayout(values);
    layout->addSpacing(8);
    layout->addLayout(buttons);

    connect(optStat_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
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
    app::PrepareDialog(*this);
    setWindowFlag(Qt::WindowCloseButtonHint, false);
}

void frmBuyStatGain::showRoll() {
    lblOrig_->setText(QString::number(gain_.start()));
    lblTemp_->setText(QString::number(gain_.current()));
    lblPot_->setText(QString::number(gain_.potential()));
}

void frmBuyStatGain::take() {
    if (gain_.take(character_, pointsLeft_))
        accept();
    else
        reject();
}

void frmBuyStatGain::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    app::CenterForm(*this);
}

bool ShowBuyStatGain(model::Character& character, int16_t& pointsLeft, QWidget* parent) {
    frmBuyStatGain dialog(character, pointsLeft, parent);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace varnholt::view
