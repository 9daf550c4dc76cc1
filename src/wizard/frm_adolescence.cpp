#include "wizard/frm_adolescence.h"

#include <QLabel>
#include <QVBoxLayout>

#include "session/catalogue_build.h"
#include "shared_windows/skill_browser.h"
#include "ui/labels.h"
#include "ui/message_box.h"
#include "wizard/catalogue_dialogs.h"
#include "wizard/frm_languages.h"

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

// No control box: the window is left through its buttons.
frmAdolescence::frmAdolescence(session::Campaign& campaign, model::Character& character, QWidget* parent)
    : GenerationWindow(parent, ui::Frame::NoControlBox, Button::Cancel | Button::Previous | Button::Next),
      campaign_(campaign),
      character_(character) {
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

    layout->addLayout(navigationRow());

    connect(browser_, &shared_windows::SkillBrowser::poolChanged, this, &frmAdolescence::showRanksLeft);
}

bool frmAdolescence::load(const model::StatArray& generatedStats) {
    // Going back and forth rebuilds the tables, so stat gains bought in the background options
    // step (whose bonuses the rebuild drops) are undone too: the stats are the generated ones.
    character_.TempStats = generatedStats;
    try {
        wizard::CatalogueDialogs dialogs(this);
        LanguageWindowOf languageWindow(this);
        session::BuildAdolescenceTables(campaign_, character_, dialogs.prompts(), languageWindow);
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

void frmAdolescence::showRanksLeft() { lblNumRanksLeft_->setText(QString::number(host_.poolLeft())); }

void frmAdolescence::nextClicked() {
    if (host_.poolLeft() > 0 &&
        !ui::AskYesNo(this, QString::fromLatin1(model::kHobbyRanksLeftQuestion), model::kRanksLeftTitle))
        return;
    leave(Move::Next);
}

}  // namespace varnholt::wizard
