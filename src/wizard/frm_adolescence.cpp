#include "wizard/frm_adolescence.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "db/adolescence_reads.h"
#include "db/skill_catalogue.h"
#include "shared_windows/skill_browser.h"
#include "ui/labels.h"
#include "ui/message_box.h"
#include "ui/window_services.h"
#include "wizard/catalogue_dialogs.h"
#include "wizard/wizard_flow.h"

namespace varnholt::wizard {

namespace {

// The language step of the load shows frmLanguages over the adolescence window.
class LanguageWindowOf final : public model::LanguageWindow {
public:
    explicit LanguageWindowOf(QWidget* parent) : parent_(parent) {}
    void showLanguages(model::Character& character) override { ShowLanguages(character, parent_); }

private:
    QWidget* parent_;
};

}  // namespace

frmAdolescence::frmAdolescence(model::Character& character, QWidget* parent) : QDialog(parent), character_(character) {
    setObjectName(QStringLiteral("frmAdolescence"));
    setWindowTitle(QStringLiteral("Adolescence Skill Development"));
    setAutoFillBackground(true);
    // Light grey behind the theme's dark text. Under a dark desktop theme, whose text is light,
    // the grey is a shade lighter than the theme's own windows instead, so the text stays legible.
    QPalette grey = palette();
    const QColor window = grey.color(QPalette::Window);
    const bool darkTheme = grey.color(QPalette::WindowText).lightness() > window.lightness();
    grey.setColor(QPalette::Window, darkTheme ? window.lighter(125) : QColor(0xC0, 0xC0, 0xC0));
    setPalette(grey);

    auto* layout = new QVBoxLayout(this);
    browser_ = new shared_windows::SkillBrowser(this);
    browser_->attach(character_, host_);
    layout->addWidget(browser_);

    auto* lblRanksRemaining = new QLabel(QStringLiteral("Hobby Ranks Remaining:"), this);
    lblRanksRemaining->setTextFormat(Qt::PlainText);
    lblRanksRemaining->setObjectName(QStringLiteral("lblRanksRemaining"));
    lblNumRanksLeft_ = ui::MakePoolCountLabel(QStringLiteral("lblNumRanksLeft"), *lblRanksRemaining, this);
    browser_->setPoolLabels(lblRanksRemaining, lblNumRanksLeft_);
    // Categories take no ranks in adolescence.
    browser_->setCategoryAdjustEnabled(false);

    auto* buttons = new QHBoxLayout;
    auto* cmdPrevious = new QPushButton(QStringLiteral("<< &Previous"), this);
    cmdPrevious->setObjectName(QStringLiteral("cmdPrevious"));
    auto* cmdNext = new QPushButton(QStringLiteral("&Next >>"), this);
    cmdNext->setObjectName(QStringLiteral("cmdNext"));
    cmdCancel_ = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
    for (QPushButton* button : {cmdPrevious, cmdNext, cmdCancel_}) button->setAutoDefault(false);
    buttons->addWidget(cmdCancel_);
    buttons->addStretch(1);
    buttons->addWidget(cmdPrevious);
    buttons->addWidget(cmdNext);
    layout->addLayout(buttons);

    connect(cmdNext, &QPushButton::clicked, this, &frmAdolescence::onNext);
    connect(cmdPrevious, &QPushButton::clicked, this, &frmAdolescence::onPrevious);
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { ui::ConfirmExitGeneration(*this); });
    connect(browser_, &shared_windows::SkillBrowser::poolChanged, this, &frmAdolescence::showRanksLeft);

    // No control box: the window is left through its buttons.
    ui::PrepareDialogWithoutControlBox(*this);
}

bool frmAdolescence::load() {
    // Going back and forth rebuilds the tables, so stat gains bought in the background options
    // step (whose bonuses the rebuild drops) are undone too: the stats are the generated ones.
    character_.TempStats = character_.GeneratedStats;
    character_.ReturningFromName = false;
    try {
        wizard::CatalogueDialogs dialogs(this);
        db::CatalogueReads reads;  // one connection for the whole construction
        db::BuildCategoryTable(reads, character_, dialogs.prompts());
        db::BuildSkillTable(reads, character_, dialogs.prompts());
        db::ApplyAdolescenceRanks(character_, dialogs.prompts().specificSkill);
        LanguageWindowOf languageWindow(this);
        db::PrepareLanguages(character_, languageWindow);
        db::BuildHobbySkills(character_);
    } catch (const std::exception& error) {
        ui::ShowFailure(parentWidget(), QStringLiteral("The character's skills could not be built from the rules."),
                        error);
        return false;
    }
    browser_->load();
    host_.grant(character_.Race.Hobby_Ranks);
    browser_->selectFirstCategory();
    showRanksLeft();
    return true;
}

void frmAdolescence::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    ui::CenterForm(*this);
}

void frmAdolescence::keyPressEvent(QKeyEvent* event) {
    // Esc answers like Cancel: the wizard's exit question.
    if (!ui::EscapeClicks(*event, *cmdCancel_)) QDialog::keyPressEvent(event);
}

void frmAdolescence::showRanksLeft() { lblNumRanksLeft_->setText(QString::number(host_.poolLeft())); }

void frmAdolescence::onNext() {
    if (host_.poolLeft() > 0 &&
        !ui::AskYesNo(this, QString::fromLatin1(model::kHobbyRanksLeftQuestion), model::kRanksLeftTitle))
        return;
    hide();
    ShowBGOptions(character_, parentWidget());
    accept();
}

void frmAdolescence::onPrevious() {
    hide();
    ShowGenStats(character_, parentWidget());
    accept();
}

void ShowAdolescence(model::Character& character, QWidget* parent) {
    frmAdolescence window(character, parent);
    if (!window.load()) return;
    window.exec();
}

}  // namespace varnholt::wizard
