#pragma once
// The background options step of the wizard: spends the race's background options on items,
// money, languages, stat gains, special bonuses and talents.

#include <utility>
#include <vector>

#include "model/background_options.h"
#include "model/character.h"
#include "session/campaign.h"
#include "ui/generation_window.h"

class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace varnholt::wizard {

class frmBGOptions : public ui::GenerationWindow {
    Q_OBJECT
public:
    // Loading sets the count, or keeps it when the window is entered back from the name window.
    frmBGOptions(session::Campaign& campaign, model::Character& character, QWidget* parent = nullptr,
                 model::BackgroundEntry entry = model::BackgroundEntry::Afresh);

private:
    // The eight option buttons, from top to bottom.
    struct OptionButtons {
        QPushButton* cmdItemsRoll = nullptr;
        QPushButton* cmdItemsChoose = nullptr;
        QPushButton* cmdExtraLang = nullptr;
        QPushButton* cmdMoneyRoll = nullptr;
        QPushButton* cmdMoneyChoose = nullptr;
        QPushButton* cmdExtraStatGains = nullptr;
        QPushButton* cmdSpecialBonus = nullptr;
        QPushButton* cmdTalents = nullptr;
    };

    // The constructor's steps: the count and the option buttons, then what each button does.
    QHBoxLayout* buildCount();
    OptionButtons buildOptions(QVBoxLayout& options);
    void connectOptions(const OptionButtons& buttons);
    // Runs action only when the option's price is covered, then shows the count.
    template <typename Action>
    void whenAffordable(model::BackgroundOption option, Action action);
    void showCount();

    session::Campaign& campaign_;
    model::Character& character_;
    QLabel* lblBGOptions_ = nullptr;
    // Each option's button and the option it buys.
    std::vector<std::pair<QPushButton*, model::BackgroundOption>> priced_;
};

}  // namespace varnholt::wizard
