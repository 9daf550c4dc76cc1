#pragma once
// The language window: spreads LanguageRanksLeft over the languages of LanguageChoices, each
// between the ranks it had when the window opened and its limit. Used by adolescence and by
// the Extra Languages option; OK writes the ranks, Esc and a close request do nothing.

#include "model/adolescence_rules.h"
#include "model/character.h"
#include "ui/dialog_base.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace varnholt::wizard {

class frmLanguages : public ui::DialogBase {
    Q_OBJECT
public:
    explicit frmLanguages(model::Character& character, QWidget* parent = nullptr);

private:
    void adjust(bool up);
    void onOK();
    void showRanksLeft();

    model::Character& character_;
    model::LanguageAllocation allocation_;
    QListWidget* lstLanguages_ = nullptr;
    QLabel* lblNumRanksLeft_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
};

// Shows frmLanguages modally: LanguageChoices with LanguageRanksLeft ranks to allocate.
void ShowLanguages(model::Character& character, QWidget* parent = nullptr);

}  // namespace varnholt::wizard
