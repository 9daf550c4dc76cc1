#pragma once
// The background options step of the wizard: spends the race's background options on items,
// money, languages, stat gains, special bonuses and talents. Shown by ShowBGOptions.

#include <QDialog>

#include "model/background_options.h"
#include "model/character.h"

class QLabel;
class QPushButton;

namespace varnholt::wizard {

class frmBGOptions : public QDialog {
public:
    // Loading sets the count (kept when coming back from the name window).
    explicit frmBGOptions(model::Character& character, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    // Esc answers like Cancel: the wizard's exit question. Closing the window ends the chain.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Runs action only when the option's price is covered, then shows the count.
    template <typename Action>
    void whenAffordable(model::BackgroundOption option, Action action);
    void showCount();
    void goPrevious();
    void goNext();

    model::Character& character_;
    QLabel* lblBGOptions_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
};

}  // namespace varnholt::wizard
