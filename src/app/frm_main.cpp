#include "app/frm_main.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/roster_model.h"
#include "db/character_roster.h"
#include "db/character_store.h"
#include "db/database.h"
#include "print/character_sheet.h"
#include "ui/message_box.h"
#include "ui/window_services.h"
#include "view/view_flow.h"
#include "wizard/wizard_flow.h"

namespace varnholt::app {

frmMain::frmMain(model::Character& character, QWidget* parent) : QDialog(parent), character_(character) {
    setObjectName("frmMain");
    setWindowTitle("Varnholt");

    auto* Label1 = new QLabel("Available Characters", this);
    Label1->setObjectName("Label1");
    Label1->setAlignment(Qt::AlignCenter);
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);

    roster_ = new RosterModel(this);
    roster_->setReadFailureHandler([this](const std::exception& error) {
        ui::ShowFailure(this, "The list of saved characters could not be read.", error);
    });
    lstCharacters_ = new QListView(this);
    lstCharacters_->setObjectName("lstCharacters");
    lstCharacters_->setModel(roster_);
    lstCharacters_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstCharacters_->setSelectionMode(QAbstractItemView::SingleSelection);
    lstCharacters_->setMinimumSize(260, 240);
    lstCharacters_->setUniformItemSizes(true);  // one text line per item: lets the list skip measuring each

    auto* cmdGenerate = new QPushButton("&Generate", this);
    cmdGenerate->setObjectName("cmdGenerate");
    auto* cmdView = new QPushButton("&View/Update", this);
    cmdView->setObjectName("cmdView");
    auto* cmdDelete = new QPushButton("&Delete", this);
    cmdDelete->setObjectName("cmdDelete");
    // An empty record sheet for players who write by hand.
    auto* cmdBlankSheet = new QPushButton("&Blank Sheet...", this);
    cmdBlankSheet->setObjectName("cmdBlankSheet");
    auto* cmdExit = new QPushButton("E&xit", this);
    cmdExit->setObjectName("cmdExit");
    for (QPushButton* button : {cmdGenerate, cmdView, cmdDelete, cmdBlankSheet, cmdExit}) button->setAutoDefault(false);

    connect(cmdGenerate, &QPushButton::clicked, this, &frmMain::generate);
    connect(cmdView, &QPushButton::clicked, this, &frmMain::viewSelected);
    connect(lstCharacters_, &QListView::doubleClicked, this, &frmMain::viewSelected);
    connect(cmdDelete, &QPushButton::clicked, this, &frmMain::deleteSelected);
    connect(cmdBlankSheet, &QPushButton::clicked, this, [this]() { print::PrintBlankSheet(this); });
    connect(cmdExit, &QPushButton::clicked, this, &frmMain::exitProgram);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {cmdGenerate, cmdView, cmdDelete, cmdBlankSheet, cmdExit}) buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(lstCharacters_);
    layout->addLayout(buttons);

    ui::PrepareDialog(*this);
    RefreshRoster();
}

void frmMain::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    ui::CenterForm(*this);
}

void frmMain::RefreshRoster() {
    try {
        roster_->refresh();
    } catch (const std::exception& error) {
        ui::ShowFailure(this, "The list of saved characters could not be read.", error);
    }
}

void frmMain::generate() {
    try {
        wizard::ShowGeneral1(character_, this);
    } catch (const std::exception& error) {
        ui::ShowFailure(this, "Character generation stopped because of an error.", error);
    }
    RefreshRoster();
}

void frmMain::viewSelected() {
    const QModelIndexList selected = lstCharacters_->selectionModel()->selectedIndexes();
    if (selected.isEmpty()) return;
    const QString name = selected.front().data().toString();
    const int32_t id = selected.front().data(Qt::UserRole).toInt();
    try {
        db::LoadCharacter(character_, id);
    } catch (const std::exception& error) {
        ui::ShowFailure(this, "The character " + name + " could not be loaded.", error);
        return;
    }
    try {
        view::ShowView(character_, this);
    } catch (const std::exception& error) {
        ui::ShowFailure(this, "The character window closed because of an error.", error);
    }
    RefreshRoster();
}

void frmMain::deleteSelected() {
    const QModelIndexList selected = lstCharacters_->selectionModel()->selectedIndexes();
    if (selected.isEmpty()) return;
    const QString name = selected.front().data().toString();
    const int32_t id = selected.front().data(Qt::UserRole).toInt();
    if (ui::AskYesNo(this, "Are you sure you want to delete " + name + "?", "Delete Confirmation")) {
        try {
            db::DeleteCharacter(id);
        } catch (const std::exception& error) {
            ui::ShowFailure(this, "The character " + name + " could not be deleted.", error);
        }
    }
    RefreshRoster();
}

void frmMain::reject() { exitProgram(); }

void frmMain::exitProgram() {
    QDialog::reject();
    QCoreApplication::quit();  // ends the main loop; does nothing when none runs
}

}  // namespace varnholt::app
