/*
 * Collects the race, profession, realm, evil flag and additional base spell lists that start a
 * character. Race and profession are read from the campaign and stored in the character as soon as
 * they are picked; the rest is stored only when Next passes its checks. Picking a profession
 * resets the realm and the spell lists, and its spell user type decides which of them open. The
 * enabled state of those controls is shared state: nextClicked uses it to tell which choices apply
 * and which to save.
 */
#include "wizard/frm_general1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "model/general_choice.h"
#include "model/view_figures.h"
#include "session/data_error.h"
#include "session/rules_reads.h"
#include "ui/accessible_names.h"
#include "ui/drop_down.h"
#include "ui/message_box.h"

namespace varnholt::wizard {

namespace {

// Sorted insertion, comparing texts case-insensitively; ties keep their insertion order.
void addSorted(QComboBox& combo, const QString& text, int value) {
    // Adding "Dwarf" to "Common" and "elf" passes "Common", stops at "elf" and inserts at position
    // 1.
    int at = 0;
    while (at < combo.count() && QString::compare(combo.itemText(at), text, Qt::CaseInsensitive) <= 0) ++at;
    // The value becomes the item's user data and moves with its text, so later insertions cannot
    // separate a name from its id.
    combo.insertItem(at, text, value);
}

void addSorted(QListWidget& list, const QString& text, int value) {
    int at = 0;
    while (at < list.count() && QString::compare(list.item(at)->text(), text, Qt::CaseInsensitive) <= 0) ++at;
    // Made without a list, because an item constructed with one is appended at once, in the wrong
    // place. insertItem then takes ownership.
    auto* item = new QListWidgetItem(text);
    item->setData(Qt::UserRole, value);
    list.insertItem(at, item);
}

// A failed read in plain words naming the file, the engine's words as detail.
void showDbError(QWidget* parent, const QString& lead, const session::DataError& error) {
    ui::ShowFailure(parent, lead, error);
}

}  // namespace

// No close box: the window ends through Cancel.
frmGeneral1::frmGeneral1(session::Campaign& campaign, model::Character& character, QWidget* parent)
    : GenerationWindow(parent, ui::Frame::NoControlBox, Button::Cancel | Button::Next),
      campaign_(campaign),
      character_(character) {
    setObjectName("frmGeneral1");
    setWindowTitle("Character Generation - Race/Culture and Profession");

    auto* intro = new QLabel(
        "Select your character's race, culture (if applicable), profession, and realm of power (if applicable).");
    intro->setTextFormat(Qt::PlainText);
    intro->setObjectName("lblIntro");
    intro->setWordWrap(true);

    cmbRace_ = new ui::DropDown;
    cmbRace_->setObjectName("cmbRace");
    cmbProfession_ = new ui::DropDown;
    cmbProfession_->setObjectName("cmbProfession");
    cmbRealm_ = new ui::DropDown;
    cmbRealm_->setObjectName("cmbRealm");
    for (QComboBox* combo : {cmbRace_, cmbProfession_, cmbRealm_}) {
        combo->setMinimumWidth(220);
        // Keeps long names from the database from widening the window: the box is not sized to its
        // longest entry.
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    }
    auto* lblRace = new QLabel("Race/Culture:");
    lblRace->setTextFormat(Qt::PlainText);
    lblRace->setObjectName("lblRace");
    lblRace->setBuddy(cmbRace_);
    auto* lblProfession = new QLabel("Profession:");
    lblProfession->setTextFormat(Qt::PlainText);
    lblProfession->setObjectName("lblProfession");
    lblProfession->setBuddy(cmbProfession_);
    lblRealmPower_ = new QLabel("Realm of Power:");
    lblRealmPower_->setTextFormat(Qt::PlainText);
    lblRealmPower_->setObjectName("lblRealmPower");
    lblRealmPower_->setBuddy(cmbRealm_);

    chkEvil_ = new QCheckBox("Evil");
    chkEvil_->setObjectName("chkEvil");

    lblAddBase_ = new QLabel("Choose your four additional base spell lists.");
    lblAddBase_->setTextFormat(Qt::PlainText);
    lblAddBase_->setObjectName("lblAddBase");
    lstAddBase_ = new QListWidget;
    lstAddBase_->setObjectName("lstAddBase");
    // Each click switches one row on or off. The limit of four is not enforced while selecting,
    // only when Next is pressed.
    lstAddBase_->setSelectionMode(QAbstractItemView::MultiSelection);
    lstAddBase_->setMinimumHeight(150);
    ui::NameAfterCaption(*lstAddBase_, *lblAddBase_);

    auto* choices = new QGridLayout;
    choices->addWidget(lblRace, 0, 0);
    choices->addWidget(cmbRace_, 0, 1);
    choices->addWidget(lblProfession, 1, 0);
    choices->addWidget(cmbProfession_, 1, 1);
    choices->addWidget(lblRealmPower_, 2, 0);
    choices->addWidget(cmbRealm_, 2, 1);
    choices->addWidget(chkEvil_, 3, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(choices);
    layout->addSpacing(8);
    layout->addWidget(lblAddBase_);
    layout->addWidget(lstAddBase_);
    layout->addSpacing(8);
    layout->addLayout(navigationRow());
    setMinimumWidth(440);

    // Loading: a character under generation is level 0; the controls start empty.
    character_.Level = 0;
    // Fills the boxes before any signal is connected. A combo box can select its first item as it
    // is filled, which would otherwise read and store a race nobody chose.
    loadLists();
    // Added in this fixed order, with the model's realm constants as data; nextClicked stores that
    // data, not the position.
    cmbRealm_->addItem("Arcane", model::kRealmArcane);
    cmbRealm_->addItem("Channelling", model::kRealmChannelling);
    cmbRealm_->addItem("Essence", model::kRealmEssence);
    cmbRealm_->addItem("Mentalism", model::kRealmMentalism);
    // Undoes the selection that filling may have made, so that a blank box means the player has
    // not chosen yet.
    for (QComboBox* combo : {cmbRace_, cmbProfession_, cmbRealm_}) combo->setCurrentIndex(-1);
    lblAddBase_->setEnabled(false);
    lstAddBase_->setEnabled(false);
    lblRealmPower_->setEnabled(false);
    cmbRealm_->setEnabled(false);

    connect(cmbRace_, &QComboBox::currentIndexChanged, this, &frmGeneral1::raceChosen);
    connect(cmbProfession_, &QComboBox::currentIndexChanged, this, &frmGeneral1::professionChosen);
    // clicked follows only the user's action, whereas toggled would also answer a change made by
    // code.
    connect(chkEvil_, &QCheckBox::clicked, this, &frmGeneral1::evilClicked);
}

// One try covers both reads, so a failure with the races also skips the professions. The window
// still opens after the message.
void frmGeneral1::loadLists() {
    try {
        for (const session::NamedRow& race : session::ReadRaceNames(campaign_))
            addSorted(*cmbRace_, QString::fromStdString(race.name), race.id);
        for (const session::NamedRow& profession : session::ReadProfessionNames(campaign_))
            addSorted(*cmbProfession_, QString::fromStdString(profession.name), profession.id);
    } catch (const session::DataError& error) {
        showDbError(this, "The races and professions could not be read.", error);
    }
}

void frmGeneral1::raceChosen(int index) {
    // The index is -1 when the selection is cleared, and there is no row to look up.
    if (index < 0) return;
    try {
        // The id comes from the item's data, because the sorted position says nothing about the
        // database row.
        if (auto race = session::ReadRaceChoice(campaign_, cmbRace_->itemData(index).toInt(), character_.Race))
            character_.Race = *race;
    } catch (const session::DataError& error) {
        showDbError(this, "The race " + cmbRace_->itemText(index) + " could not be read.", error);
    }
}

void frmGeneral1::professionChosen(int index) {
    if (index < 0) return;
    // Realm and spell lists belong to the previous profession, so they are dropped before the new
    // one is read.
    lstAddBase_->clear();
    cmbRealm_->setCurrentIndex(-1);
    try {
        if (auto profession = session::ReadProfession(campaign_, cmbProfession_->itemData(index).toInt()))
            character_.Profession = *profession;
    } catch (const session::DataError& error) {
        showDbError(this, "The profession " + cmbProfession_->itemText(index) + " could not be read.", error);
    }
    // Closed by default: fillAddBase opens the list again only for a profession that takes
    // additional lists, and it relies on its callers for this.
    lblAddBase_->setEnabled(false);
    lstAddBase_->setEnabled(false);
    // Reads the character's profession, so it must follow the assignment above.
    const bool realmChoice = model::RealmChoiceEnabled(character_.Profession.Spell_User_Type);
    lblRealmPower_->setEnabled(realmChoice);
    cmbRealm_->setEnabled(realmChoice);
    // A realm the profession fixes is shown, greyed, rather than a blank box.
    const std::optional<std::string> fixedRealm = model::RealmText(character_.Profession.Realm);
    // (Qt takes the first item when the placeholder is cleared: the player still has to choose.)
    cmbRealm_->setPlaceholderText(!realmChoice && fixedRealm ? QString::fromStdString(*fixedRealm) : QString());
    cmbRealm_->setCurrentIndex(-1);
    // With a fixed realm the lists to offer are already known. Where the player has a realm to
    // choose, they are not filled at this point.
    if (!realmChoice) fillAddBase();
}

// Ticking only disables the list and leaves its rows, which nextClicked does not save while it is
// disabled. Unticking refills it through fillAddBase, so earlier picks are not restored.
void frmGeneral1::evilClicked() {
    if (chkEvil_->isChecked()) {
        lblAddBase_->setEnabled(false);
        lstAddBase_->setEnabled(false);
        return;
    }
    if (cmbProfession_->currentIndex() >= 0) fillAddBase();
}

// Offers the general lists of the profession's realm when it takes additional base lists.
void frmGeneral1::fillAddBase() {
    // Returning early leaves the list as the caller left it, which is disabled on both paths that
    // lead here.
    if (!model::AdditionalBaseListsEnabled(character_.Profession.Spell_User_Type, chkEvil_->isChecked())) return;
    // Needed because the same profession can fill the list again after Evil is unticked; the names
    // would otherwise appear twice.
    lstAddBase_->clear();
    lblAddBase_->setEnabled(true);
    lstAddBase_->setEnabled(true);
    try {
        const int16_t realmIndex = model::AdditionalListRealmIndex(character_.Profession.Realm);
        for (const session::NamedRow& list : session::ReadAdditionalBaseLists(campaign_, realmIndex))
            addSorted(*lstAddBase_, QString::fromStdString(list.name), list.id);
    } catch (const session::DataError& error) {
        showDbError(this, "The spell lists could not be read.", error);
    }
}

void frmGeneral1::nextClicked() {
    // Gathers the state of the controls into plain values for the model to judge. The enabled
    // flags go along so that a blank that matters can be told from one that does not apply.
    model::General1Choices choices;
    choices.raceChosen = cmbRace_->currentIndex() >= 0;
    choices.professionChosen = cmbProfession_->currentIndex() >= 0;
    choices.realmEnabled = cmbRealm_->isEnabled();
    choices.realmChosen = cmbRealm_->currentIndex() >= 0;
    choices.listEnabled = lstAddBase_->isEnabled();
    choices.listsSelected = static_cast<int>(lstAddBase_->selectedItems().size());

    const QString title = "Error";
    // Each problem shows its message, moves the focus to the control concerned and returns before
    // the character is changed below.
    switch (model::CheckGeneral1(choices)) {
        case model::General1Problem::NoRace:
            ui::ShowMessage(this, "You must select a race for your character.", title);
            cmbRace_->setFocus();
            return;
        case model::General1Problem::NoProfession:
            ui::ShowMessage(this, "You must select a profession for your character.", title);
            cmbProfession_->setFocus();
            return;
        case model::General1Problem::NoRealm:
            ui::ShowMessage(this, "You must select a Realm of Power for your character.", title);
            cmbRealm_->setFocus();
            return;
        case model::General1Problem::TooFewLists:
            ui::ShowMessage(this, "You must select four additional base spell lists for your character.", title);
            lstAddBase_->setFocus();
            return;
        case model::General1Problem::TooManyLists:
            ui::ShowMessage(this, "You may only select four additional base spell lists for your character.", title);
            lstAddBase_->setFocus();
            return;
        case model::General1Problem::None:
            break;
    }

    // All four slots start at -1, so a list that is now disabled leaves nothing behind from an
    // earlier pass through this window.
    character_.ExtraBaseLists = {-1, -1, -1, -1};
    if (lstAddBase_->isEnabled()) {
        // next has no bound of its own: it relies on the check above having turned away more than
        // four selections. Selected rows 2, 5, 6 and 9 fill slots 0 to 3, in the list's
        // alphabetical order.
        size_t next = 0;
        for (int row = 0; row < lstAddBase_->count(); ++row) {
            const QListWidgetItem* item = lstAddBase_->item(row);
            if (item->isSelected())
                character_.ExtraBaseLists[next++] = static_cast<int16_t>(item->data(Qt::UserRole).toInt());
        }
    }
    // Overwrites the realm only where the player had to choose one; otherwise the realm read with
    // the profession stands. The check for a missing realm has to come first, as currentData() is
    // empty without a selection.
    if (cmbRealm_->isEnabled()) character_.Profession.Realm = static_cast<int16_t>(cmbRealm_->currentData().toInt());
    character_.Evil = chkEvil_->isChecked();

    leave(Move::Next);
}

}  // namespace varnholt::wizard
