/*
 * Builds a column of eight option buttons under a running count and sends each click to the dialog
 * or window that sells that option. The constructor lets the model set the count, builds the
 * widgets, fills the price table while connecting the buttons, and only then shows the count. A
 * click passes through whenAffordable, which tests the price, runs the window and refreshes the
 * display. Nothing here subtracts from the count directly: the dialogs or the model's spending
 * functions do that, on the character shared by reference.
 */
#include "wizard/frm_bg_options.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "shared_windows/frm_stat_gain.h"
#include "wizard/frm_extra_money.h"
#include "wizard/frm_languages.h"
#include "wizard/frm_spec_bonus.h"
#include "wizard/frm_special_items.h"
#include "wizard/frm_talents.h"

namespace varnholt::wizard {

using model::BackgroundOption;

// No close box: Cancel, Esc and a close request ask the exit question.
frmBGOptions::frmBGOptions(session::Campaign& campaign, model::Character& character, QWidget* parent,
                           model::BackgroundEntry entry)
    : GenerationWindow(parent, ui::Frame::NoCloseBox, Button::Cancel | Button::Previous | Button::Next),
      campaign_(campaign),
      character_(character) {
    setObjectName("frmBGOptions");
    setWindowTitle("Select Background Options");
    // Must come before showCount() below, which reads BackgroundOptionsLeft from the character.
    // The entry value tells the model whether this is a fresh visit or a return.
    model::EnterBackgroundOptions(character_, entry);

    auto* options = new QVBoxLayout;
    options->addLayout(buildCount());
    options->addSpacing(6);
    const OptionButtons buttons = buildOptions(*options);
    auto* centred = new QHBoxLayout;
    centred->addStretch();
    centred->addLayout(options);
    centred->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(centred);
    layout->addSpacing(12);
    layout->addLayout(navigationRow());

    // connectOptions fills priced_, so it has to run before showCount. With the table still empty,
    // showCount would leave every button enabled whatever the count.
    connectOptions(buttons);
    showCount();
}

// "Background Options:" and the count.
QHBoxLayout* frmBGOptions::buildCount() {
    auto* label1 = new QLabel("Background Options:", this);
    label1->setTextFormat(Qt::PlainText);
    label1->setObjectName("Label1");
    lblBGOptions_ = new QLabel(this);
    lblBGOptions_->setTextFormat(Qt::PlainText);
    lblBGOptions_->setObjectName("lblBGOptions");
    QFont bold = lblBGOptions_->font();
    bold.setBold(true);
    lblBGOptions_->setFont(bold);
    lblBGOptions_->setAlignment(Qt::AlignCenter);
    lblBGOptions_->setFrameShape(QFrame::Panel);
    lblBGOptions_->setFrameShadow(QFrame::Sunken);
    lblBGOptions_->setMinimumWidth(48);
    label1->setBuddy(lblBGOptions_);
    auto* count = new QHBoxLayout;
    count->addStretch();
    count->addWidget(label1);
    count->addWidget(lblBGOptions_);
    count->addStretch();
    return count;
}

// The lambda appends to the given layout, so the order of the calls below is the order on screen.
// The buttons belong to the window as their Qt parent; the returned struct only carries pointers
// to them.
frmBGOptions::OptionButtons frmBGOptions::buildOptions(QVBoxLayout& options) {
    OptionButtons buttons;
    auto addButton = [&](const QString& name, const QString& caption) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(name);
        // In a QDialog a push button is auto-default unless told otherwise, and Enter could then
        // open one of these options.
        button->setAutoDefault(false);
        button->setMinimumWidth(260);
        options.addWidget(button);
        return button;
    };
    // The eight shortcut letters differ (I, T, L, M, O, S, B, F), which is why paired captions
    // mark different letters. In the last caption "&&" shows a single ampersand.
    buttons.cmdItemsRoll = addButton("cmdSpecialItems(0)", "Special &Items (Roll for 1)");
    buttons.cmdItemsChoose = addButton("cmdSpecialItems(1)", "Special I&tems (Choose for 2)");
    buttons.cmdExtraLang = addButton("cmdExtraLang", "Extra &Languages");
    buttons.cmdMoneyRoll = addButton("cmdExtraMoney(0)", "Extra &Money (Roll for 1)");
    buttons.cmdMoneyChoose = addButton("cmdExtraMoney(1)", "Extra M&oney (Choose for 2)");
    buttons.cmdExtraStatGains = addButton("cmdExtraStatGains", "Extra &Stat Gain Rolls");
    buttons.cmdSpecialBonus = addButton("cmdSpecialBonus", "Special &Bonuses");
    buttons.cmdTalents = addButton("cmdTalents", "Talents && &Flaws");
    return buttons;
}

void frmBGOptions::connectOptions(const OptionButtons& buttons) {
    // showCount greys buttons from this table alone. A button missing here would stay enabled,
    // though whenAffordable would still refuse its click.
    priced_ = {{buttons.cmdItemsRoll, BackgroundOption::SpecialItemsRoll},
               {buttons.cmdItemsChoose, BackgroundOption::SpecialItemsChoose},
               {buttons.cmdExtraLang, BackgroundOption::ExtraLanguages},
               {buttons.cmdMoneyRoll, BackgroundOption::ExtraMoneyRoll},
               {buttons.cmdMoneyChoose, BackgroundOption::ExtraMoneyChoose},
               {buttons.cmdExtraStatGains, BackgroundOption::ExtraStatGains},
               {buttons.cmdSpecialBonus, BackgroundOption::SpecialBonuses},
               {buttons.cmdTalents, BackgroundOption::TalentsAndFlaws}};
    // The dialog lives on the stack for the length of exec(), and its result is dropped. This
    // handler charges nothing itself; whenAffordable rereads the count afterwards.
    connect(buttons.cmdItemsRoll, &QPushButton::clicked, this, [this] {
        whenAffordable(BackgroundOption::SpecialItemsRoll,
                       [this] { frmSpecialItems(character_, model::TableMode::Roll, this).exec(); });
    });
    connect(buttons.cmdItemsChoose, &QPushButton::clicked, this, [this] {
        whenAffordable(BackgroundOption::SpecialItemsChoose,
                       [this] { frmSpecialItems(character_, model::TableMode::Choose, this).exec(); });
    });
    connect(buttons.cmdExtraLang, &QPushButton::clicked, this, [this] {
        whenAffordable(BackgroundOption::ExtraLanguages, [this] {
            // The option is spent before the window opens and stays spent.
            if (model::BeginExtraLanguages(character_)) {
                // Refreshes at once, because the refresh in whenAffordable comes only after
                // ShowLanguages has returned. If BeginExtraLanguages refuses, no window opens.
                showCount();
                ShowLanguages(character_, this);
            }
        });
    });
    connect(buttons.cmdMoneyRoll, &QPushButton::clicked, this, [this] {
        whenAffordable(BackgroundOption::ExtraMoneyRoll,
                       [this] { frmExtraMoney(character_, model::TableMode::Roll, this).exec(); });
    });
    connect(buttons.cmdMoneyChoose, &QPushButton::clicked, this, [this] {
        whenAffordable(BackgroundOption::ExtraMoneyChoose,
                       [this] { frmExtraMoney(character_, model::TableMode::Choose, this).exec(); });
    });
    // The window's result is an argument of SpendAfterDialog, so the window runs first and the
    // model settles the cost from its answer. Special bonuses work the same way.
    connect(buttons.cmdExtraStatGains, &QPushButton::clicked, this, [this] {
        whenAffordable(BackgroundOption::ExtraStatGains,
                       [this] { model::SpendAfterDialog(character_, shared_windows::ShowStatGain(character_, this)); });
    });
    connect(buttons.cmdSpecialBonus, &QPushButton::clicked, this, [this] {
        whenAffordable(BackgroundOption::SpecialBonuses,
                       [this] { model::SpendAfterDialog(character_, ShowSpecBonus(character_, this)); });
    });
    connect(buttons.cmdTalents, &QPushButton::clicked, this, [this] {
        whenAffordable(BackgroundOption::TalentsAndFlaws, [this] { ShowTalents(campaign_, character_, this); });
    });
}

// Being a template, this takes each lambda as it is. Its definition can stay in this source file
// because all its callers are here.
template <typename Action>
void frmBGOptions::whenAffordable(BackgroundOption option, Action action) {
    // Tests the price again at the click instead of relying on the button's enabled state. The
    // refresh after the action runs whether or not anything was spent.
    if (!model::CanSpend(character_, model::OptionPrice(option))) return;
    action();
    showCount();
}

// The count, and each option enabled only while the options left pay for it.
void frmBGOptions::showCount() {
    lblBGOptions_->setText(QString::number(character_.BackgroundOptionsLeft));
    // With one option left, for example, the extra money button that costs 2 is greyed while the
    // one that costs 1 stays enabled.
    for (const auto& [button, option] : priced_)
        button->setEnabled(model::CanSpend(character_, model::OptionPrice(option)));
}

}  // namespace varnholt::wizard
