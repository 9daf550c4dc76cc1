#include "app/frm_main.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/application.h"
#include "app/campaign_settings.h"
#include "app/house_rules_dialog.h"
#include "app/roster_export.h"
#include "app/roster_import.h"
#include "app/roster_model.h"
#include "db/character_roster.h"
#include "db/database_location.h"
#include "print/character_sheet.h"
#include "session/campaign_opening.h"
#include "session/character_session.h"
#include "session/recent_campaigns.h"
#include "ui/accessible_names.h"
#include "ui/file_dialog.h"
#include "ui/message_box.h"
#include "view/view_flow.h"
#include "wizard/wizard_flow.h"

namespace varnholt::app {

frmMain::frmMain(std::unique_ptr<session::Campaign> campaign, model::Character& character, QWidget* parent)
    : DialogBase(parent, ui::Frame::Normal), campaign_(std::move(campaign)), character_(character) {
    setObjectName("frmMain");
    showCampaign();

    auto* Label1 = new QLabel("Available Characters", this);
    Label1->setTextFormat(Qt::PlainText);
    Label1->setObjectName("Label1");
    Label1->setAlignment(Qt::AlignCenter);
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);

    roster_ = new RosterModel(this);
    roster_->setCampaign(*campaign_);
    roster_->setReadFailureHandler([this](const std::exception& error) {
        ui::ShowFailure(this, "The list of saved characters could not be read.", error);
    });
    lstCharacters_ = new QListView(this);
    lstCharacters_->setObjectName("lstCharacters");
    lstCharacters_->setModel(roster_);
    lstCharacters_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Several characters can be selected for Export; View/Update and Delete take the current one.
    lstCharacters_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstCharacters_->setMinimumSize(260, 240);
    lstCharacters_->setUniformItemSizes(true);  // one text line per item: lets the list skip measuring each
    ui::NameAfterCaption(*lstCharacters_, *Label1);

    auto* cmdGenerate = new QPushButton("&Generate", this);
    cmdGenerate->setObjectName("cmdGenerate");
    auto* cmdView = new QPushButton("&View/Update", this);
    cmdView->setObjectName("cmdView");
    auto* cmdDelete = new QPushButton("&Delete", this);
    cmdDelete->setObjectName("cmdDelete");
    // An empty record sheet for players who write by hand.
    auto* cmdBlankSheet = new QPushButton("&Blank Sheet...", this);
    cmdBlankSheet->setObjectName("cmdBlankSheet");
    auto* cmdExport = new QPushButton("Ex&port...", this);
    cmdExport->setObjectName("cmdExport");
    auto* cmdImport = new QPushButton("&Import...", this);
    cmdImport->setObjectName("cmdImport");
    auto* cmdHouseRules = new QPushButton("House &Rules...", this);
    cmdHouseRules->setObjectName("cmdHouseRules");
    // The rules the campaign works with: the shipped ones, and the house rules in force.
    lblRules_ = new QLabel(this);
    lblRules_->setObjectName("lblRules");
    lblRules_->setTextFormat(Qt::PlainText);
    lblRules_->setWordWrap(true);
    auto* cmdExit = new QPushButton("E&xit", this);
    cmdExit->setObjectName("cmdExit");
    // The campaign file the list is of, and the commands that open another.
    lblCampaign_ = new QLabel(this);
    lblCampaign_->setObjectName("lblCampaign");
    lblCampaign_->setTextFormat(Qt::PlainText);
    lblCampaign_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* cmdOpen = new QPushButton("&Open...", this);
    cmdOpen->setObjectName("cmdOpen");
    auto* cmdNew = new QPushButton("&New...", this);
    cmdNew->setObjectName("cmdNew");
    auto* cmdRecent = new QPushButton("Re&cent", this);
    cmdRecent->setObjectName("cmdRecent");
    recentMenu_ = new QMenu(cmdRecent);
    recentMenu_->setObjectName("mnuRecent");
    cmdRecent->setMenu(recentMenu_);
    connect(recentMenu_, &QMenu::aboutToShow, this, &frmMain::fillRecentMenu);
    for (QPushButton* button : {cmdGenerate, cmdView, cmdDelete, cmdBlankSheet, cmdExport, cmdImport, cmdHouseRules,
                                cmdExit, cmdOpen, cmdNew, cmdRecent})
        button->setAutoDefault(false);
    connect(cmdOpen, &QPushButton::clicked, this, &frmMain::openCampaign);
    connect(cmdNew, &QPushButton::clicked, this, &frmMain::newCampaign);

    connect(cmdGenerate, &QPushButton::clicked, this, &frmMain::generate);
    connect(cmdView, &QPushButton::clicked, this, &frmMain::viewSelected);
    connect(lstCharacters_, &QListView::doubleClicked, this, &frmMain::viewSelected);
    lstCharacters_->installEventFilter(this);  // Enter on a line opens it, as a double-click does
    connect(cmdDelete, &QPushButton::clicked, this, &frmMain::deleteSelected);
    connect(cmdBlankSheet, &QPushButton::clicked, this, [this]() { print::PrintBlankSheet(this); });
    connect(cmdExport, &QPushButton::clicked, this, &frmMain::exportSelected);
    connect(cmdImport, &QPushButton::clicked, this, &frmMain::importFiles);
    connect(cmdHouseRules, &QPushButton::clicked, this, &frmMain::houseRules);
    connect(cmdExit, &QPushButton::clicked, this, &frmMain::exitProgram);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {cmdGenerate, cmdView, cmdDelete, cmdBlankSheet, cmdExit}) buttons->addWidget(button);
    auto* transfer = new QHBoxLayout;
    transfer->addStretch(1);
    for (QPushButton* button : {cmdExport, cmdImport, cmdHouseRules}) transfer->addWidget(button);
    auto* campaignRow = new QHBoxLayout;
    campaignRow->addWidget(lblCampaign_, 1);
    for (QPushButton* button : {cmdOpen, cmdNew, cmdRecent}) campaignRow->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(campaignRow);
    layout->addWidget(Label1);
    showCampaign();
    layout->addWidget(lstCharacters_);
    layout->addWidget(lblRules_);
    layout->addLayout(buttons);
    layout->addLayout(transfer);
    // Tab reads the rows as they stand: the campaign's commands, the list, the buttons row by
    // row (Exit ends the first row, Export and Import the second).
    setTabOrder(cmdOpen, cmdNew);
    setTabOrder(cmdNew, cmdRecent);
    setTabOrder(cmdRecent, lstCharacters_);
    setTabOrder(lstCharacters_, cmdGenerate);
    setTabOrder(cmdBlankSheet, cmdExit);
    setTabOrder(cmdExit, cmdExport);
    setTabOrder(cmdExport, cmdImport);
    setTabOrder(cmdImport, cmdHouseRules);

    // View/Update and Delete act on the selected character, Export on every one selected: each is
    // enabled only while there is one to act on.
    const auto updateCommands = [this, cmdView, cmdDelete, cmdExport] {
        const bool any = lstCharacters_->selectionModel()->hasSelection();
        cmdView->setEnabled(any);
        cmdDelete->setEnabled(any);
        cmdExport->setEnabled(any);
    };
    connect(lstCharacters_->selectionModel(), &QItemSelectionModel::selectionChanged, this, updateCommands);
    // The line with the focus mark is the one selected while nothing else is: the list marks its
    // first line when it takes the focus, and a single line cannot be reached by the arrows.
    connect(lstCharacters_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                QItemSelectionModel* selection = lstCharacters_->selectionModel();
                if (current.isValid() && !selection->hasSelection())
                    selection->select(current, QItemSelectionModel::Select);
            });
    connect(roster_, &QAbstractItemModel::modelReset, this, updateCommands);

    RefreshRoster();
    updateCommands();
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lstCharacters_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier) {
            // The line with the focus mark opens, even when the keys only moved to it and left
            // nothing selected (a single character, or the list as the wizard left it).
            const QModelIndex current = lstCharacters_->currentIndex();
            if (current.isValid() && !lstCharacters_->selectionModel()->hasSelection())
                lstCharacters_->selectionModel()->select(current, QItemSelectionModel::ClearAndSelect);
            viewSelected();
            return true;
        }
        if (key->key() == Qt::Key_End) {
            // End (with Shift, selecting there) goes to the last saved character, not to the
            // last row the list has read so far; the rows between are counted, not read.
            try {
                roster_->makeAllKnown();
            } catch (const std::exception& error) {
                ui::ShowFailure(this, "The list of saved characters could not be read.", error);
                return true;
            }
            lstCharacters_->doItemsLayout();  // the rows just made known, before the list moves
            return DialogBase::eventFilter(watched, event);
        }
        if (key->matches(QKeySequence::SelectAll)) {
            // Every saved character, not only the rows the list has read so far.
            try {
                roster_->makeAllKnown();
            } catch (const std::exception& error) {
                ui::ShowFailure(this, "The list of saved characters could not be read.", error);
                return true;
            }
            lstCharacters_->selectAll();
            return true;
        }
    }
    return DialogBase::eventFilter(watched, event);
}

void frmMain::houseRules() {
    const int32_t before = currentId();
    HouseRulesDialog dialog(*campaign_, this);
    dialog.exec();
    RefreshRoster();
    focusCharacter(before, 0);  // the list read again keeps the character marked before
}

void frmMain::RefreshRoster() {
    lblRules_->setText(RulesInForceText(*campaign_));
    try {
        roster_->refresh();
    } catch (const std::exception& error) {
        ui::ShowFailure(this, "The list of saved characters could not be read.", error);
    }
}

void frmMain::generate() {
    const int32_t before = currentId();
    bool saved = false;
    try {
        saved = wizard::RunGeneration(*campaign_, character_, this);
    } catch (const std::exception& error) {
        ui::ShowFailure(this, "Character generation stopped because of an error.", error);
    }
    RefreshRoster();
    focusCharacter(saved ? character_.IDCharacter : before);
}

int32_t frmMain::currentId() const {
    const QModelIndex current = lstCharacters_->currentIndex();
    return current.isValid() ? current.data(Qt::UserRole).toInt() : 0;
}

void frmMain::focusCharacter(int32_t id, int fallbackRow) {
    QModelIndex index;
    try {
        if (id != 0) index = roster_->indexOf(id);  // found through the index, not row by row
    } catch (const std::exception& error) {
        ui::ShowFailure(this, "The list of saved characters could not be read.", error);
    }
    if (!index.isValid() && fallbackRow >= 0 && roster_->rowCount() > 0)
        index = roster_->index(std::min(fallbackRow, roster_->rowCount() - 1), 0);
    if (!index.isValid()) return;
    lstCharacters_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    lstCharacters_->scrollTo(index);
    lstCharacters_->setFocus();
}

QModelIndex frmMain::currentSelected() const {
    const QItemSelectionModel* selection = lstCharacters_->selectionModel();
    const QModelIndex current = lstCharacters_->currentIndex();
    if (current.isValid() && selection->isSelected(current)) return current;
    QModelIndexList selected = selection->selectedIndexes();
    if (selected.isEmpty()) return {};
    std::sort(selected.begin(), selected.end());
    return selected.front();
}

void frmMain::viewSelected() {
    const QModelIndex selected = currentSelected();
    if (!selected.isValid()) return;
    const QString name = selected.data().toString();
    const int32_t id = selected.data(Qt::UserRole).toInt();
    try {
        session::CharacterSession(*campaign_).load(character_, id);
    } catch (const std::exception& error) {
        ui::ShowFailure(this, "The character " + name + " could not be loaded.", error);
        return;
    }
    try {
        view::ShowView(*campaign_, character_, this);
    } catch (const std::exception& error) {
        ui::ShowFailure(this, "The character window closed because of an error.", error);
    }
    const int row = selected.row();
    RefreshRoster();
    // The character handled: the one opened, or the copy it was saved as.
    focusCharacter(character_.IDCharacter != 0 ? character_.IDCharacter : id, row);
}

void frmMain::deleteSelected() {
    const QModelIndex selected = currentSelected();
    if (!selected.isValid()) return;
    const QString name = selected.data().toString();
    const int32_t id = selected.data(Qt::UserRole).toInt();
    const int row = selected.row();
    const int64_t revision = selected.data(RosterModel::kRevisionRole).toLongLong();
    if (ui::AskYesNo(this, "Are you sure you want to delete " + name + "?", "Delete Confirmation")) {
        try {
            session::CharacterSession(*campaign_).remove(id, revision);
        } catch (const session::CharacterConflict&) {
            ui::ShowMessage(this,
                            "The character " + name +
                                " was changed by another copy of Varnholt after this list was read, so it was not "
                                "deleted. The list now shows the saved characters as they are; delete it again if "
                                "you still want to.",
                            "Delete Confirmation");
        } catch (const std::exception& error) {
            ui::ShowFailure(this, "The character " + name + " could not be deleted.", error);
        }
    }
    RefreshRoster();
    // The character kept, or the one that took the deleted one's place in the list.
    focusCharacter(id, row);
}

void frmMain::exportSelected() {
    QModelIndexList selected = lstCharacters_->selectionModel()->selectedIndexes();
    std::sort(selected.begin(), selected.end());
    std::vector<db::RosterEntry> entries;
    for (const QModelIndex& index : selected)
        entries.push_back({index.data(Qt::UserRole).toInt(), index.data().toString().toStdString()});
    ExportRosterCharacters(*campaign_, entries, this);
}

void frmMain::importFiles() {
    const std::vector<int32_t> imported = ImportCharacterFiles(*campaign_, this);
    RefreshRoster();
    if (imported.empty()) return;
    // The characters imported are the ones selected afterwards, the last of them current.
    QItemSelectionModel* selection = lstCharacters_->selectionModel();
    try {
        for (const int32_t id : imported) {
            const QModelIndex index = roster_->indexOf(id);  // found through the index, not row by row
            if (!index.isValid()) continue;
            selection->select(index, QItemSelectionModel::Select);
            if (id != imported.back()) continue;
            selection->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
            lstCharacters_->scrollTo(index);
        }
    } catch (const std::exception& error) {
        ui::ShowFailure(this, "The list of saved characters could not be read.", error);
    }
}

void frmMain::showCampaign() {
    const QString path = QDir::toNativeSeparators(QString::fromStdString(campaign_->path()));
    setWindowTitle("Varnholt - " + QFileInfo(path).fileName());
    if (lblCampaign_) lblCampaign_->setText("Campaign file: " + path);
}

void frmMain::useCampaign(std::unique_ptr<session::Campaign> campaign) {
    roster_->setCampaign(*campaign);
    campaign_ = std::move(campaign);
    RememberCampaign(campaign_->path());
    showCampaign();
    RefreshRoster();
    // The list was reset under the focus it may hold: its first character is marked again, so
    // Enter, View/Update and Delete reach it without the arrows first.
    focusCharacter(0, 0);
}

void frmMain::openCampaignFile(const QString& path) {
    const std::string file =
        QFile::encodeName(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())).toStdString();
    session::CampaignOpening opening = session::OpenCampaignFile(file, db::DatabaseOrigin::Named, ShippedRulesPath());
    ShowOpeningNotices(this, opening);
    if (!opening.campaign) {
        ui::ShowError(this, QString::fromStdString(opening.problem) + "\n\nThe campaign open before stays open.",
                      "Open Campaign");
        return;
    }
    useCampaign(std::move(opening.campaign));
}

void frmMain::openCampaign() {
    const QStringList files =
        ui::AskOpenFileNames(this, "Open Campaign", QFileInfo(QString::fromStdString(campaign_->path())).path(),
                             {"Varnholt campaign files (*.mdb)", "All files (*)"});
    if (!files.isEmpty()) openCampaignFile(files.front());
}

void frmMain::newCampaign() {
    const QString folder = QFileInfo(QString::fromStdString(campaign_->path())).path();
    const ui::SaveFileChoice choice = ui::AskSaveFileName(this, "New Campaign", QDir(folder).filePath("campaign.mdb"),
                                                          {"Varnholt campaign files (*.mdb)"});
    if (choice.path.isEmpty()) return;
    const std::string rules = ShippedRulesPath();
    const std::string file =
        QFile::encodeName(QDir::toNativeSeparators(QFileInfo(choice.path).absoluteFilePath())).toStdString();
    if (const std::string problem = session::MakeCampaignFile(file, rules); !problem.empty()) {
        ui::ShowError(this, QString::fromStdString(problem) + "\n\nThe campaign open before stays open.",
                      "New Campaign");
        return;
    }
    openCampaignFile(QString::fromStdString(file));
}

void frmMain::fillRecentMenu() {
    recentMenu_->clear();
    std::vector<std::string> dropped;
    const std::vector<std::string> recent = session::ExistingCampaigns(RecentCampaigns(), dropped);
    if (!dropped.empty()) {
        SetRecentCampaigns(recent);
        QStringList names;
        for (const std::string& path : dropped) names << QDir::toNativeSeparators(QString::fromStdString(path));
        recentMenu_->addAction("No longer there, taken off this list: " + names.join(", "))->setEnabled(false);
    }
    for (const std::string& path : recent) {
        const QString shown = QDir::toNativeSeparators(QString::fromStdString(path));
        QAction* action = recentMenu_->addAction(shown);
        connect(action, &QAction::triggered, this, [this, shown] { openCampaignFile(shown); });
    }
    if (recent.empty()) recentMenu_->addAction("No campaign files opened yet")->setEnabled(false);
}

void frmMain::reject() { exitProgram(); }

void frmMain::exitProgram() {
    // The qualified call matters: a plain reject() would run the override above, which calls
    // exitProgram again without end.
    QDialog::reject();
    QCoreApplication::quit();  // ends the main loop; does nothing when none runs
}

}  // namespace varnholt::app
