/*
 * Lets the player set a degree and a mode, then shows the talent, flaw and price that a
 * TalentChoice works out. The option buttons, the list and Generate change choice_ and then call
 * refresh, which writes its state back into the controls. While refresh runs, syncing_ is set so
 * that the signals it raises are not taken for the player's. The character is handed over for
 * payment only in confirm, and ShowTalents reads the tables, runs the dialog and turns its result
 * into a bool.
 */
#include "wizard/frm_talents.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <utility>

#include "session/data_error.h"
#include "session/rules_reads.h"
#include "ui/dialog_buttons.h"
#include "ui/message_box.h"
#include "ui/option_groups.h"
#include "ui/read_only_field.h"

namespace varnholt::wizard {

namespace {

// Indexed by the degree number, which is also the button's id and the value chooseDegree receives:
// "Lesser" is 0, "Greater" is 3. Reordering the captions alone would make a button choose another
// degree than it names.
constexpr const char* kDegreeCaptions[model::kDegreeCount] = {"Lesser", "Minor", "Major", "Greater"};
// Indexed by the mode number in the same way: 0 to 2 are the random modes and 3 to 5 the selected
// ones, so "Selected w/ no Flaw" is mode 4.
constexpr const char* kModeCaptions[model::kModeCount] = {
    "Random w/ Flaw",   "Random w/ no Flaw",   "Random w/ Flaw+1",
    "Selected w/ Flaw", "Selected w/ no Flaw", "Selected w/ Flaw+1",
};

// A word-wrapped label under a box that says what its talent or flaw does; two lines high so
// the window keeps its size as the texts change. Its description says what the text is (screen
// readers read the text itself as its name). The mouse may select its text, but it takes no
// focus: the keyboard reads the talent in its box; and it is hidden while empty.
QLabel* effectLabel(const QString& name, const QString& description, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setObjectName(name);
    label->setAccessibleDescription(description);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setFocusPolicy(Qt::NoFocus);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setMinimumHeight(2 * label->fontMetrics().lineSpacing());
    // A hidden widget normally gives up its place in the layout. Keeping it stops the controls
    // below from jumping when a text appears or goes.
    QSizePolicy keepSpace = label->sizePolicy();
    keepSpace.setRetainSizeWhenHidden(true);
    label->setSizePolicy(keepSpace);
    label->hide();
    return label;
}

// Sets which button of an exclusive group is checked; -1 clears them all.
void checkOnly(QButtonGroup* group, int id) {
    // An exclusive group refuses to uncheck its checked button, so clearing them all for -1 works
    // only while exclusivity is lifted. The ids in use start at 0, so -1 matches no button.
    group->setExclusive(false);
    for (QAbstractButton* button : group->buttons()) button->setChecked(group->id(button) == id);
    group->setExclusive(true);
}

}  // namespace

// build must run before connectControls, because the group, list and button pointers are null
// until then. refresh is not called here, so the window opens in the state build gives it: list
// hidden, Generate and OK disabled.
frmTalents::frmTalents(model::Character& character, model::TalentTables tables, QWidget* parent)
    : DialogBase(parent, ui::Frame::NoCloseBox),
      character_(character),
      choice_(std::move(tables), character.BackgroundOptionsLeft) {
    setObjectName("frmTalents");
    setWindowTitle("Talents & Flaws");
    build();
    connectControls();
    for (QButtonGroup* group : {degreeGroup_, modeGroup_}) {
        ui::KeepOneTabStop(*group);
        ui::CheckWithArrows(*group);
    }
}

// The controls in the keyboard's order: the list, the talent and flaw boxes, the two frames of
// options, the cost and the buttons.
void frmTalents::build() {
    lstTalentsFlaws_ = new QListWidget(this);
    lstTalentsFlaws_->setObjectName("lstTalentsFlaws");
    lstTalentsFlaws_->setAccessibleName("Talents");
    lstTalentsFlaws_->setSelectionMode(QAbstractItemView::SingleSelection);
    lstTalentsFlaws_->setMinimumSize(240, 260);
    // The list is shown only in some modes; its space is kept so that the right-hand column does
    // not shift when it comes and goes.
    QSizePolicy keepSpace = lstTalentsFlaws_->sizePolicy();
    keepSpace.setRetainSizeWhenHidden(true);
    lstTalentsFlaws_->setSizePolicy(keepSpace);
    lstTalentsFlaws_->hide();

    // Qt's default tab order follows the order in which widgets are created, not their place in
    // the layout, so moving these calls changes the path of the Tab key.
    QGridLayout* boxes = buildBoxes();
    QGroupBox* fraDegree = buildDegrees();
    QGroupBox* fraSelection = buildModes();

    auto* label3 = new QLabel(
        "Set your choices in the 'Degree of Talent' list and the 'Selection' list, then hit 'Generate'.", this);
    label3->setTextFormat(Qt::PlainText);
    label3->setObjectName("Label3");
    label3->setWordWrap(true);
    auto* label4 = new QLabel("Cost:", this);
    label4->setTextFormat(Qt::PlainText);
    label4->setObjectName("Label4");
    txtCost_ = new ui::ReadOnlyField("txtCost", this);
    txtCost_->setMaximumWidth(60);
    label4->setBuddy(txtCost_);

    cmdGenerate_ = ui::MakeDefaultButton("&Generate", "cmdGenerate", this);
    cmdGenerate_->setEnabled(false);
    cmdOK_ = ui::MakeButton("&OK", "cmdOK", this);
    cmdOK_->setEnabled(false);  // until a choice has a price
    cmdCancel_ = ui::MakeButton("&Cancel", "cmdCancel", this);

    auto* frames = new QHBoxLayout;
    frames->addWidget(fraDegree);
    frames->addWidget(fraSelection);
    auto* cost = new QHBoxLayout;
    cost->addWidget(label4);
    cost->addWidget(txtCost_);
    cost->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdGenerate_);
    buttons->addWidget(cmdOK_);
    buttons->addWidget(cmdCancel_);
    auto* right = new QVBoxLayout;
    right->addLayout(boxes);
    right->addLayout(frames);
    right->addWidget(label3);
    right->addLayout(cost);
    right->addStretch();
    right->addLayout(buttons);
    // Only this layout is installed on the dialog. The nested ones pass into its ownership as they
    // are added, while the widgets are deleted through their parents.
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(lstTalentsFlaws_);
    layout->addLayout(right);
}

// The talent and the flaw, each with what it does.
QGridLayout* frmTalents::buildBoxes() {
    auto* label1 = new QLabel("Talent:", this);
    label1->setTextFormat(Qt::PlainText);
    label1->setObjectName("Label1");
    txtTalent_ = new ui::ReadOnlyField("txtTalent", this);
    label1->setBuddy(txtTalent_);
    auto* label2 = new QLabel("Flaw:", this);
    label2->setTextFormat(Qt::PlainText);
    label2->setObjectName("Label2");
    txtFlaw_ = new ui::ReadOnlyField("txtFlaw", this);
    label2->setBuddy(txtFlaw_);
    txtTalent_->setMinimumWidth(320);
    lblTalentEffect_ = effectLabel("lblTalentEffect", "What the talent does", this);
    lblFlawEffect_ = effectLabel("lblFlawEffect", "What the flaw does", this);

    // The grid has no parent until build adds it to the right-hand column. Each effect label sits
    // in column 1, directly under the field it explains.
    auto* boxes = new QGridLayout;
    boxes->addWidget(label1, 0, 0);
    boxes->addWidget(txtTalent_, 0, 1);
    boxes->addWidget(lblTalentEffect_, 1, 1);
    boxes->addWidget(label2, 2, 0);
    boxes->addWidget(txtFlaw_, 2, 1);
    boxes->addWidget(lblFlawEffect_, 3, 1);
    return boxes;
}

QGroupBox* frmTalents::buildDegrees() {
    auto* fraDegree = new QGroupBox("Degree of Talent", this);
    fraDegree->setObjectName("fraDegree");
    degreeGroup_ = new QButtonGroup(this);
    auto* degreeLayout = new QVBoxLayout(fraDegree);
    for (int d = 0; d < model::kDegreeCount; ++d) {
        auto* option = new QRadioButton(kDegreeCaptions[d], fraDegree);
        option->setObjectName(QString("optDegree(%1)").arg(d));
        // The id is the degree itself, so the number that idToggled reports can go to choice_
        // without a lookup.
        degreeGroup_->addButton(option, d);
        degreeLayout->addWidget(option);
        optDegree_[static_cast<size_t>(d)] = option;
    }
    degreeLayout->addStretch();
    return fraDegree;
}

QGroupBox* frmTalents::buildModes() {
    auto* fraSelection = new QGroupBox("Selection", this);
    fraSelection->setObjectName("fraSelection");
    modeGroup_ = new QButtonGroup(this);
    auto* modeLayout = new QVBoxLayout(fraSelection);
    for (int m = 0; m < model::kModeCount; ++m) {
        auto* option = new QRadioButton(kModeCaptions[m], fraSelection);
        option->setObjectName(QString("optSelection(%1)").arg(m));
        modeGroup_->addButton(option, m);
        modeLayout->addWidget(option);
        // Kept by mode number so that refresh can enable or disable each button from modeEnabled.
        optSelection_[static_cast<size_t>(m)] = option;
    }
    return fraSelection;
}

void frmTalents::connectControls() {
    // toggled, not clicked: arrow keys move the choice inside a frame as well as the mouse.
    connect(degreeGroup_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        // Changing the option toggles two buttons, the old one off and the new one on; only the
        // second is a choice. Toggles raised by checkOnly are dropped too, or refresh would call
        // itself through this handler.
        if (!on || syncing_) return;
        choice_.chooseDegree(id);
        // A new degree rebuilds the list only while a selected mode is in force; in the other
        // modes its rows are left as they are.
        refresh(model::IsSelectedMode(choice_.mode()));
    });
    connect(modeGroup_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (!on || syncing_) return;
        choice_.chooseMode(id);
        // Asked after chooseMode, so the answer belongs to the new mode: a mode that shows the
        // list also gets it filled afresh.
        refresh(choice_.listVisible());
    });
    connect(lstTalentsFlaws_, &QListWidget::itemSelectionChanged, this, [this] {
        if (syncing_) return;
        const QList<QListWidgetItem*> selected = lstTalentsFlaws_->selectedItems();
        if (selected.isEmpty()) return;
        // The stored number is the row's index in listNames(), set by refresh. The list is not
        // refilled afterwards, since clearing it would drop the selection the player has just
        // made.
        choice_.pickTalent(selected.front()->data(Qt::UserRole).toInt());
        refresh(false);
    });
    connect(cmdGenerate_, &QPushButton::clicked, this, [this] {
        choice_.generate();
        refresh(false);
    });
    connect(cmdOK_, &QPushButton::clicked, this, [this] { confirm(); });
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { reject(); });
}

void frmTalents::refresh(bool refillList) {
    // Until the flag is cleared on the last line, toggles and selection changes come from this
    // code. A return added in between would leave it set, and the options and the list would no
    // longer react to the player.
    syncing_ = true;
    for (int m = 0; m < model::kModeCount; ++m)
        optSelection_[static_cast<size_t>(m)]->setEnabled(choice_.modeEnabled(m));
    checkOnly(degreeGroup_, choice_.degree());
    checkOnly(modeGroup_, choice_.mode());
    if (refillList) {
        lstTalentsFlaws_->clear();
        const auto& names = choice_.listNames();
        for (size_t i = 0; i < names.size(); ++i) {
            // Passing the list to the constructor appends the item and makes the list its owner,
            // so clear() deletes it.
            auto* item = new QListWidgetItem(QString::fromStdString(names[i]), lstTalentsFlaws_);
            item->setData(Qt::UserRole, static_cast<int>(i));
        }
    }
    lstTalentsFlaws_->setVisible(choice_.listVisible());
    txtTalent_->setText(QString::fromStdString(choice_.talentText()));
    txtFlaw_->setText(QString::fromStdString(choice_.flawText()));
    for (const auto& [label, effect] :
         {std::pair{lblTalentEffect_, choice_.talentEffect()}, std::pair{lblFlawEffect_, choice_.flawEffect()}}) {
        label->setText(QString::fromStdString(effect));
        label->setVisible(!effect.empty());
    }
    txtCost_->setText(QString::fromStdString(choice_.costText()));
    // OK pays the price in the cost box: with none there it could do nothing.
    cmdOK_->setEnabled(!choice_.costText().empty() && choice_.costText() != "0");
    cmdGenerate_->setEnabled(choice_.generateEnabled());
    // The checked button and the enabled modes may just have changed, so the tab stop set in the
    // constructor is worked out again.
    ui::KeepOneTabStop(*degreeGroup_);
    ui::KeepOneTabStop(*modeGroup_);
    syncing_ = false;
}

// Only Paid closes the window, with the Accepted result that makes ShowTalents return true. After
// the other outcomes it stays open, so the player can choose differently or cancel.
void frmTalents::confirm() {
    switch (choice_.confirm(character_)) {
        case model::TalentChoice::Outcome::NotEnoughOptions:
            ui::ShowMessage(this, "Not enough background options", "Selection Not Allowed");
            break;
        case model::TalentChoice::Outcome::Paid:
            accept();
            break;
        case model::TalentChoice::Outcome::Nothing:
            break;
    }
}

bool ShowTalents(session::Campaign& campaign, model::Character& character, QWidget* parent) {
    model::TalentTables tables;
    try {
        // Read before the dialog exists, so a failure leaves the character untouched. Only
        // DataError is handled here; other exceptions pass on to the caller.
        tables = session::ReadTalentTables(campaign);
    } catch (const session::DataError& error) {
        ui::ShowFailure(parent, "The talents and flaws could not be read.", error);
        return false;
    }
    frmTalents dialog(character, std::move(tables), parent);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace varnholt::wizard
