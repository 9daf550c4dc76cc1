/*
 * Offers the eligible categories or skills in a searchable list and gives the chosen one its
 * bonus. Switching the kind makes fillList() fetch new lines into lines_, and showFound() rebuilds
 * the visible list from them, also on each change of the find text. Selecting a line runs
 * lineChosen(), which turns OK on or off, and OK runs take(), where the character is changed. Each
 * item carries its line's Index, which links the list to the rules whatever the filter shows.
 */
#include "wizard/frm_spec_bonus.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/accessible_names.h"
#include "ui/dialog_buttons.h"
#include "ui/message_box.h"

namespace varnholt::wizard {

frmSpecBonus::frmSpecBonus(model::Character& character, QWidget* parent)
    : DialogBase(parent, ui::Frame::NoCloseBox), character_(character) {
    setObjectName("frmSpecBonus");
    setWindowTitle("Special Bonus");

    lstSkills_ = new QListWidget(this);
    lstSkills_->setObjectName("lstSkills");
    lstSkills_->setSelectionMode(QAbstractItemView::SingleSelection);
    lstSkills_->setMinimumSize(380, 320);

    // About two hundred lines: typing in the find field keeps only the lines that contain the text.
    auto* lblFind = new QLabel("&Find:", this);
    lblFind->setObjectName("lblFind");
    txtFind_ = new QLineEdit(this);
    txtFind_->setObjectName("txtFind");
    ui::NameAfterCaption(*txtFind_, *lblFind);
    auto* findRow = new QHBoxLayout;
    findRow->addWidget(lblFind);
    findRow->addWidget(txtFind_, 1);

    auto* fraBonus = new QGroupBox(this);
    fraBonus->setObjectName("fraBonus");
    optCategories_ = new QRadioButton("Skill Categories (+5 to one)", fraBonus);
    optCategories_->setObjectName("optBonus(0)");
    optCategories_->setChecked(true);
    auto* optSkills = new QRadioButton("Skills (+10 to one)", fraBonus);
    optSkills->setObjectName("optBonus(1)");
    auto* frameLayout = new QVBoxLayout(fraBonus);
    frameLayout->addWidget(optCategories_);
    frameLayout->addWidget(optSkills);

    cmdOK_ = ui::MakeDefaultButton("&OK", "cmdOK", this);
    // OK stays off until lineChosen() has accepted a line.
    cmdOK_->setEnabled(false);
    auto* cmdCancel = ui::MakeButton("&Cancel", "cmdCancel", this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK_);
    buttons->addWidget(cmdCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(findRow);
    layout->addWidget(lstSkills_);
    layout->addWidget(fraBonus);
    layout->addLayout(buttons);
    // The find field above the list comes first, and has the first focus.
    setTabOrder(txtFind_, lstSkills_);

    // The two radio buttons share a parent and so exclude each other. Either choice toggles this
    // one, and one connection covers both without filling the list twice.
    connect(optCategories_, &QRadioButton::toggled, this, [this](bool) { fillList(); });
    connect(lstSkills_, &QListWidget::itemSelectionChanged, this, [this] { lineChosen(); });
    lstSkills_->installEventFilter(this);
    connect(txtFind_, &QLineEdit::textChanged, this, [this] { showFound(); });
    connect(cmdOK_, &QPushButton::clicked, this, [this] { take(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });

    // The first fill is called directly, because the button was checked before its signal was
    // connected.
    fillList();
}

model::BonusKind frmSpecBonus::shownKind() const {
    return optCategories_->isChecked() ? model::BonusKind::Category : model::BonusKind::Skill;
}

// Loads the lines of the kind now shown. The find text is kept and applies to the new lines too.
void frmSpecBonus::fillList() {
    lstSkills_->setAccessibleName(optCategories_->isChecked() ? "Skill categories" : "Skills");
    lines_ = model::EligibleBonusLines(character_, shownKind());
    {
        // A new kind starts with nothing selected; refilling leaves OK as it was, and OK with no
        // line selected does nothing.
        const QSignalBlocker blocker(lstSkills_);
        // showFound() restores a selection by its Index alone. Without this clearing, the Index of
        // a selected category could match an unrelated skill in the new lines and select it.
        lstSkills_->clear();
    }
    showFound();
}

void frmSpecBonus::showFound() {
    // Rebuilding the list changes its selection. Unblocked, that would run lineChosen() while the
    // player types, and a line already taken would bring up its message again.
    const QSignalBlocker blocker(lstSkills_);
    const QList<QListWidgetItem*> selected = lstSkills_->selectedItems();
    // Read before clear(), which deletes the items; -1 stands for no selection.
    const int chosen = selected.isEmpty() ? -1 : selected.front()->data(Qt::UserRole).toInt();
    // Spaces around the text are ignored. An empty text is contained in every line, so the whole
    // list is shown.
    const QString text = txtFind_->text().trimmed();
    lstSkills_->clear();
    for (const model::BonusLine& line : lines_) {
        const QString shown = QString::fromStdString(line.Text);
        if (!shown.contains(text, Qt::CaseInsensitive)) continue;
        auto* item = new QListWidgetItem(shown, lstSkills_);
        item->setData(Qt::UserRole, static_cast<int>(line.Index));
        // A selected line that the text filters out is not remembered: when a later text lists it
        // again, it comes back unselected.
        if (line.Index == chosen) item->setSelected(true);
    }
    // The focus line stays on a line listed, so the list's focus mark stays visible: the line
    // selected, else the first; it moves without selecting (a selection takes the line).
    for (int row = 0; row < lstSkills_->count(); ++row)
        if (lstSkills_->item(row)->isSelected() || row + 1 == lstSkills_->count()) {
            // The search ends at the selected row or, without one, at the last row. With five
            // lines and none selected it stops at row 4 and makes row 0 current; an empty list
            // never gets here.
            lstSkills_->setCurrentRow(lstSkills_->item(row)->isSelected() ? row : 0, QItemSelectionModel::NoUpdate);
            break;
        }
}

// An arrow key on a focus line not selected selects it, also where it cannot move (the one line
// a find leaves).
bool frmSpecBonus::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lstSkills_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        QListWidgetItem* current = lstSkills_->currentItem();
        // Left to itself, the list would move before selecting: with row 0 current but unselected,
        // Down would select row 1 and pass over the first line.
        if ((key == Qt::Key_Down || key == Qt::Key_Up) && current && !current->isSelected()) {
            lstSkills_->setCurrentItem(current, QItemSelectionModel::ClearAndSelect);
            // Using up the key keeps the list from also moving. The selection signal is not
            // blocked here, so lineChosen() runs as it does after a click.
            return true;
        }
    }
    return DialogBase::eventFilter(watched, event);
}

// Checks a newly selected line against the bonuses already taken and sets OK to match.
void frmSpecBonus::lineChosen() {
    const QList<QListWidgetItem*> selected = lstSkills_->selectedItems();
    if (selected.isEmpty()) return;
    const auto index = static_cast<int16_t>(selected.front()->data(Qt::UserRole).toInt());
    if (model::BonusAlreadyTaken(character_, shownKind(), index)) {
        // Turned off before the message appears, since an eligible line selected earlier may have
        // left OK on.
        cmdOK_->setEnabled(false);
        ui::ShowMessage(this,
                        shownKind() == model::BonusKind::Category ? "You've already taken a bonus for that category."
                                                                  : "You've already taken a bonus for that skill.",
                        "Invalid Selection");
        return;
    }
    cmdOK_->setEnabled(true);
}

// Reads the selection anew, because the find text may have removed the line since OK was turned
// on; with nothing selected, the dialog just stays open.
void frmSpecBonus::take() {
    const QList<QListWidgetItem*> selected = lstSkills_->selectedItems();
    if (selected.isEmpty()) return;
    const auto index = static_cast<int16_t>(selected.front()->data(Qt::UserRole).toInt());
    // A refused bonus leaves the dialog open with OK off until another line is accepted.
    if (!model::TakeSpecialBonus(character_, shownKind(), index)) {
        cmdOK_->setEnabled(false);
        return;
    }
    accept();
}

bool ShowSpecBonus(model::Character& character, QWidget* parent) {
    frmSpecBonus dialog(character, parent);
    // Accepted comes from take(), after the bonus was given; Cancel and other ways out give false.
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace varnholt::wizard
