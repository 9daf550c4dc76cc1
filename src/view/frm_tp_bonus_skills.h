#pragma once
// The bonus ranks of a bought training package: each category choice in turn (picked with
// frmTPSelectCategory where the code asks for it) shares its skill ranks among the category's
// skills with "+" and "-"; OK writes them and goes on. No Cancel.

#include <optional>
#include <vector>

#include "model/character.h"
#include "model/package_benefits.h"
#include "ui/dialog_base.h"

namespace varnholt::session {
class PackagePurchase;
}

class QLabel;
class QListWidget;

namespace varnholt::view {

class frmTPBonusSkills : public ui::DialogBase {
    Q_OBJECT
public:
    // package: the package that gives the ranks, named when some of them cannot be given.
    frmTPBonusSkills(model::Character& character, std::vector<model::BonusChoice> choices,
                     model::PackageRecord package = {}, QWidget* parent = nullptr);

    // Sets up the first choice that has a category; false when none has (nothing to allocate).
    bool start();

private:
    bool setUpFrom(size_t index);
    void showLines(int selectSkill);
    int selectedLine() const;
    void plus();
    void minus();
    void ok();

    model::Character& character_;
    std::vector<model::BonusChoice> choices_;
    model::PackageRecord package_;
    size_t current_ = 0;
    std::optional<model::BonusSkillAllocation> allocation_;
    QListWidget* lstSkills_ = nullptr;
    QLabel* lblNumRanksLeft_ = nullptr;
    QLabel* lblCategory_ = nullptr;
};

// Gives the direct ranks of the purchase's bonus-rank rows and, when choices are left, shows
// frmTPBonusSkills. A failed read of the rows is reported and the package gives no ranks.
void ShowTPBonusSkills(model::Character& character, const session::PackagePurchase& purchase,
                       QWidget* parent = nullptr);

}  // namespace varnholt::view
