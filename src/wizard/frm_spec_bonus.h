#pragma once
// The special bonus dialog of the background options: +5 to one eligible category or +10 to one
// eligible skill, each entry once per visit. Closes accepted on OK, rejected on Cancel.

#include <vector>

#include "model/character.h"
#include "model/special_bonus_rules.h"
#include "ui/dialog_base.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace varnholt::wizard {

class frmSpecBonus : public ui::DialogBase {
    Q_OBJECT
public:
    explicit frmSpecBonus(model::Character& character, QWidget* parent = nullptr);

private:
    model::BonusKind shownKind() const;
    void fillList();
    // Lists the lines that contain the find field's text, and only those (a screen reader counts
    // the lines listed), keeping the line selected when it is among them.
    void showFound();
    void lineChosen();
    void take();

    bool eventFilter(QObject* watched, QEvent* event) override;

    model::Character& character_;
    std::vector<model::BonusLine> lines_;  // every eligible line of the kind shown
    QListWidget* lstSkills_ = nullptr;
    QRadioButton* optCategories_ = nullptr;
    QLineEdit* txtFind_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
};

// Shows frmSpecBonus modally; true when a bonus was taken, false after Cancel (nothing changed).
bool ShowSpecBonus(model::Character& character, QWidget* parent = nullptr);

}  // namespace varnholt::wizard
