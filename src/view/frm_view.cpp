#include "view/frm_view.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "model/bought_stat_gain.h"
#include "model/category_rules.h"
#include "model/stat_block.h"
#include "print/character_sheet.h"
#include "print/sheet_page_one.h"
#include "session/character_session.h"
#include "shared_windows/character_export.h"
#include "shared_windows/frm_stat_gain.h"
#include "shared_windows/name_check.h"
#include "shared_windows/skill_browser.h"
#include "ui/dialog_buttons.h"
#include "ui/labels.h"
#include "ui/message_box.h"
#include "ui/window_services.h"
#include "view/frm_buy_stat_gain.h"
#include "view/frm_change_name.h"
#include "view/gains_tab.h"
#include "view/general_info_tab.h"
#include "view/training_package_purchase.h"
#include "view/view_flow.h"

namespace varnholt::view {

namespace {

using ui::MakeButton;

}  // namespace

// No control box: the window is left through its buttons.
frmView::frmView(session::Campaign& campaign, model::Character& character, QWidget* parent)
    : DialogBase(parent, ui::Frame::NoControlBox), campaign_(campaign), character_(character), advancement_(character) {
    setObjectName(QStringLiteral("frmView"));

    SSTab1_ = new QTabWidget(this);
    SSTab1_->setObjectName(QStringLiteral("SSTab1"));
    generalTab_ = new GeneralInfoTab(SSTab1_);
    SSTab1_->addTab(generalTab_, QStringLiteral("General Information"));

    // The skills tab: the browser, its pool labels and the level-up buttons.
    auto* skillsTab = new QWidget(SSTab1_);
    skillsTab->setObjectName(QStringLiteral("tabSkills"));
    browser_ = new shared_windows::SkillBrowser(skillsTab);
    browser_->attach(character_, advancement_.host());
    lblDPsRemaining_ = new QLabel(QStringLiteral("DPs Remaining:"), skillsTab);
    lblDPsRemaining_->setTextFormat(Qt::PlainText);
    lblDPsRemaining_->setObjectName(QStringLiteral("lblDPsRemaining"));
    lblNumDPsLeft_ = ui::MakePoolCountLabel(QStringLiteral("lblNumDPsLeft"), *lblDPsRemaining_, skillsTab);
    browser_->setPoolLabels(lblDPsRemaining_, lblNumDPsLeft_);
    cmdBuyTP_ = MakeButton(QStringLiteral("&Buy Training Package"), QStringLiteral("cmdBuyTP"), skillsTab);
    // The caption names the price, which the player otherwise learns only by trying.
    cmdBuyStatGain_ = MakeButton(QStringLiteral("Buy Stat &Gain Roll (%1 DPs)").arg(model::kStatGainRollCost),
                                 QStringLiteral("cmdBuyStatGain"), skillsTab);
    auto* purchases = new QHBoxLayout;
    purchases->addStretch(1);
    purchases->addWidget(cmdBuyTP_);
    purchases->addWidget(cmdBuyStatGain_);
    auto* skillsLayout = new QVBoxLayout(skillsTab);
    skillsLayout->addWidget(browser_, 1);
    skillsLayout->addLayout(purchases);
    SSTab1_->addTab(skillsTab, QStringLiteral("Skills/Skill Categories"));
    // Talents and flaws, money, items and notes; an edit of the notes is a change Cancel asks about.
    gainsTab_ = new GainsTab(
        character_, [this] { advancement_.recordChange(); }, SSTab1_);
    SSTab1_->addTab(gainsTab_, QStringLiteral("Talents, Items and Notes"));

    auto* cmdName = MakeButton(QStringLiteral("Change &Name"), QStringLiteral("cmdName"), this);
    auto* cmdExport = MakeButton(QStringLiteral("&Export..."), QStringLiteral("cmdExport"), this);
    auto* cmdCopyText = MakeButton(QStringLiteral("Copy as &Text"), QStringLiteral("cmdCopyText"), this);
    auto* cmdUpdate = MakeButton(QStringLiteral("&Update"), QStringLiteral("cmdUpdate"), this);
    auto* cmdPrint = MakeButton(QStringLiteral("&Print"), QStringLiteral("cmdPrint"), this);
    auto* cmdSave = MakeButton(QStringLiteral("&Save"), QStringLiteral("cmdSave"), this);
    // Cancel answers Esc; Enter never means Cancel, so the window has no default button.
    cmdCancel_ = MakeButton(QStringLiteral("&Cancel"), QStringLiteral("cmdCancel"), this);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {cmdName, cmdExport, cmdCopyText}) buttons->addWidget(button);
    buttons->addStretch(1);
    for (QPushButton* button : {cmdUpdate, cmdPrint, cmdSave, cmdCancel_}) buttons->addWidget(button);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1_, 1);
    layout->addLayout(buttons);

    setTabOrder(SSTab1_, cmdName);
    setTabOrder(cmdName, cmdExport);
    setTabOrder(cmdExport, cmdCopyText);
    setTabOrder(cmdCopyText, cmdUpdate);
    setTabOrder(cmdUpdate, cmdPrint);
    setTabOrder(cmdPrint, cmdSave);
    setTabOrder(cmdSave, cmdCancel_);

    connect(SSTab1_, &QTabWidget::currentChanged, this, &frmView::onTabChanged);
    // Ctrl+Tab and Ctrl+PageDown (back: with Shift, Ctrl+PageUp) turn the tab wherever the focus
    // is, not only inside the tab control.
    const auto turnTab = [this](int step) {
        SSTab1_->setCurrentIndex((SSTab1_->currentIndex() + step + SSTab1_->count()) % SSTab1_->count());
    };
    for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, [turnTab] { turnTab(1); });
    for (const QKeySequence& keys :
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
          QKeySequence(Qt::CTRL | Qt::Key_PageUp)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, [turnTab] { turnTab(-1); });
    connect(cmdName, &QPushButton::clicked, this, &frmView::onChangeName);
    connect(cmdExport, &QPushButton::clicked, this,
            [this] { shared_windows::ExportWithDialog(campaign_, character_, this); });
    connect(cmdCopyText, &QPushButton::clicked, this, &frmView::onCopyText);
    connect(cmdUpdate, &QPushButton::clicked, this, &frmView::onUpdate);
    connect(cmdPrint, &QPushButton::clicked, this, &frmView::onPrint);
    connect(cmdSave, &QPushButton::clicked, this, &frmView::onSave);
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { leaveRequested(); });
    connect(cmdBuyStatGain_, &QPushButton::clicked, this, &frmView::onBuyStatGain);
    connect(cmdBuyTP_, &QPushButton::clicked, this, &frmView::onBuyTrainingPackage);
    connect(browser_, &shared_windows::SkillBrowser::poolChanged, this, [this] {
        advancement_.recordChange();  // a rank or category bought or taken back
        showPointsLeft();
    });

    // The level-up controls keep their place while hidden, so the fixed-size window has room
    // for them once Update shows them.
    for (QWidget* widget : levelControls()) {
        QSizePolicy policy = widget->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        widget->setSizePolicy(policy);
    }

    // The printed sheet's header picture, kept with the window and never shown; outside the
    // layout, so it takes no room.
    auto* imgSheetHeader = new QLabel(this);
    imgSheetHeader->setObjectName(QStringLiteral("imgSheetHeader"));
    imgSheetHeader->setPixmap(QPixmap::fromImage(print::SheetHeaderPicture()));
    imgSheetHeader->setAccessibleName(QStringLiteral("Character sheet header"));
    imgSheetHeader->hide();

    // Load: the figures, then the category combo with nothing selected; the tab only browses
    // until Update.
    setLevelControlsVisible(false);
    cmdBuyStatGain_->setVisible(false);
    viewRefresh();
    browser_->load();
}

QWidget* frmView::scrolledPart() const { return SSTab1_; }

// The tabs take the first focus: Enter then presses nothing, and the arrows turn the tab.
void frmView::firstShown() { SSTab1_->tabBar()->setFocus(); }

void frmView::leaveRequested() {
    // Cancel, Enter, Esc and the close request leave without saving: with a level-up or
    // purchases made here, only after the player says so. No, the default, keeps the window.
    if (advancement_.hasUnsavedChanges() &&
        !ui::AskYesNo(this, "Discard the changes to " + QString::fromStdString(character_.Name) + "?", QString(),
                      ui::DefaultAnswer::No))
        return;
    reject();
}

void frmView::viewRefresh() {
    setWindowTitle(QString::fromStdString(character_.Name));
    generalTab_->refresh(character_);
    gainsTab_->refresh();
}

void frmView::onTabChanged(int index) {
    // Index 1 is the skills tab. The first category is selected only when none is, so coming back
    // to the tab keeps the player's place.
    if (index == 1 && !browser_->hasSelectedCategory()) browser_->selectFirstCategory();
}

void frmView::onChangeName() { view::ShowChangeName(campaign_, character_, this); }

std::vector<QWidget*> frmView::levelControls() const {
    std::vector<QWidget*> controls{lblDPsRemaining_, lblNumDPsLeft_, cmdBuyTP_, cmdBuyStatGain_};
    // These controls belong to the browser and are found by object name. A name that is not found
    // is skipped without a message, so renaming one there would drop it from this list and it
    // would no longer keep its place while hidden.
    for (const char* name :
         {"lblSkillCatAdj", "lblSkillAdj", "cmdSkillCatDown", "cmdSkillCatUp", "cmdSkillDown", "cmdSkillUp"}) {
        if (auto* widget = browser_->findChild<QWidget*>(QLatin1String(name))) controls.push_back(widget);
    }
    return controls;
}

void frmView::setLevelControlsVisible(bool visible) {
    lblDPsRemaining_->setVisible(visible);
    lblNumDPsLeft_->setVisible(visible);
    browser_->setAdjustmentVisible(visible);
    cmdBuyTP_->setVisible(visible);
}

void frmView::showPointsLeft() { lblNumDPsLeft_->setText(QString::number(advancement_.host().poolLeft())); }

void frmView::onUpdate() {
    // Tested before anything is shown or changed, so a refused Update leaves the window as it was.
    if (!advancement_.canBeginLevel()) return;  // the largest level: Update cannot act
    setLevelControlsVisible(true);
    // beginLevel reports whether this level brings stat gain rolls of its own. If it does, they
    // are made at once and the purchase button is hidden; if not, the button appears and a roll
    // can be bought with the level's points.
    const bool statGains = advancement_.beginLevel();
    viewRefresh();
    if (!statGains) {
        cmdBuyStatGain_->setVisible(true);
    } else {
        shared_windows::ShowLevelStatGains(character_, this);
        cmdBuyStatGain_->setVisible(false);
    }
    // The category stat bonuses follow the new stats, then the level's points fill the pool.
    advancement_.grantLevelPoints();
    // The earlier refresh showed the new level before the stat gain window opened. This one is
    // needed for the stats changed in it and for what follows from the granted points.
    viewRefresh();
    showPointsLeft();
    // The new step shows its own development counts and the new stat bonuses.
    browser_->refresh();
}

void frmView::afterPurchase() {
    viewRefresh();
    model::RefreshCategoryStatBonuses(character_);
    showPointsLeft();
    // The browser is redrawn last, after the category bonuses have been recomputed, so that it
    // does not show figures from before the purchase.
    browser_->refresh();
}

void frmView::onBuyStatGain() {
    // Without enough points for a roll the click does nothing, and no window opens.
    if (!model::StatGainRollForSale(advancement_.host().pointsLeft())) return;
    // Only a completed purchase is recorded; backing out does not by itself make the window ask
    // about unsaved changes. The refresh below runs in both cases.
    if (ShowBuyStatGain(character_, advancement_.host().pointsLeft(), this)) advancement_.recordChange();
    afterPurchase();
}

void frmView::onBuyTrainingPackage() {
    try {
        BuyTrainingPackage(campaign_, character_, advancement_.host().pointsLeft(), this, [this] {
            advancement_.recordChange();  // the points are spent as soon as the package is chosen
            showPointsLeft();
        });
    } catch (const session::DataError& error) {
        // The window stays open: the level-up made so far is kept.
        ui::ShowFailure(this, QStringLiteral("The training package could not be bought."), error);
    }
    // The package may have changed stats and ranks: refresh and redraw the shown category.
    afterPurchase();
}

void frmView::onCopyText() {
    QGuiApplication::clipboard()->setText(QString::fromStdString(model::StatBlockText(character_)));
    // Copying shows nothing by itself: the player is told it happened.
    ui::ShowMessage(this,
                    "The stat block of " + QString::fromStdString(character_.Name) +
                        " is on the clipboard: paste it wherever you want it.",
                    QStringLiteral("Copy as Text"));
}

void frmView::onPrint() { print::PrintCharacterSheet(character_, this); }

void frmView::onSave() {
    try {
        ui::WaitCursor hourglass;
        session::CharacterSession(campaign_).save(character_);
    } catch (const session::CharacterConflict& conflict) {
        onSaveConflict(conflict);
        return;
    } catch (const session::DataError& error) {
        // Nothing is lost: the window stays open with the level-up as it was.
        ui::ShowFailure(this, QStringLiteral("The character could not be saved."), error);
        return;
    }
    setLevelControlsVisible(false);
    accept();
}

void frmView::onSaveConflict(const session::CharacterConflict& conflict) {
    const QString name = QString::fromStdString(character_.Name);
    const bool deleted = conflict.kind() == session::CharacterConflict::Kind::Deleted;
    const QString what = deleted ? " was deleted by another copy of Varnholt after you opened it."
                                 : " was changed by another copy of Varnholt after you opened it.";
    QString text = "The character " + name + what + " Saving now would overwrite that, so nothing was saved.\n\n";
    const std::vector<session::ConflictAnswer> answers = session::ConflictAnswers(conflict);
    QStringList buttons;
    for (const session::ConflictAnswer answer : answers) switch (answer) {
            case session::ConflictAnswer::Reload:
                buttons << QStringLiteral("&Reload");
                text += "Reload shows the saved character and drops the changes made here. ";
                break;
            case session::ConflictAnswer::SaveAsCopy:
                buttons << QStringLiteral("Save as &Copy...");
                text += "Save as Copy keeps both, saving yours under another name. ";
                break;
            case session::ConflictAnswer::Cancel:
                buttons << QStringLiteral("&Cancel");
                text += "Cancel goes back to the character window.";
                break;
        }
    // Enter answers Cancel: Reload would drop the changes made here.
    const int chosen =
        ui::AskChoice(this, text, QStringLiteral("Character Changed"), buttons, static_cast<int>(buttons.size()) - 1);
    const session::ConflictAnswer answer = chosen >= 0 && static_cast<size_t>(chosen) < answers.size()
                                               ? answers[static_cast<size_t>(chosen)]
                                               : session::ConflictAnswer::Cancel;
    if (answer == session::ConflictAnswer::Reload) {
        reloadRequested_ = true;
        reject();
        return;
    }
    if (answer != session::ConflictAnswer::SaveAsCopy) return;
    const QString copyName = ui::AskText(this, QStringLiteral("Save a copy of the character under the name:"),
                                         QStringLiteral("Save as Copy"), name);
    if (copyName.isEmpty() || !shared_windows::AcceptableName(this, campaign_, copyName, 0)) return;
    try {
        ui::WaitCursor hourglass;
        session::CharacterSession(campaign_).saveAsCopy(character_, copyName.toStdString());
    } catch (const session::DataError& error) {
        ui::ShowFailure(this, QStringLiteral("The character could not be saved."), error);
        return;
    }
    setLevelControlsVisible(false);
    accept();
}

void ShowView(session::Campaign& campaign, model::Character& character, QWidget* parent) {
    for (;;) {
        frmView window(campaign, character, parent);
        window.exec();
        if (!window.reloadRequested()) return;
        try {
            session::CharacterSession(campaign).reload(character);
        } catch (const session::DataError& error) {
            ui::ShowFailure(parent, QStringLiteral("The character could not be loaded."), error);
            return;
        }
    }
}

}  // namespace varnholt::view
