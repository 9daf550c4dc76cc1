#pragma once
// The category pick of a training package's bonus ranks: the candidate categories of a choice
// code, sorted; OK (or a double click) records the picked IDSkillCat. No Cancel.

#include <cstdint>
#include <vector>

#include "model/character.h"
#include "ui/dialog_base.h"

class QListWidget;

namespace varnholt::view {

class frmTPSelectCategory : public ui::DialogBase {
    Q_OBJECT
public:
    // candidates are indices into Categories.
    frmTPSelectCategory(const model::Character& character, const std::vector<int>& candidates, int16_t bonusRanks,
                        QWidget* parent = nullptr);

    // The IDSkillCat picked with OK; 0 before that.
    int32_t picked() const { return picked_; }

private:
    void pick();

    QListWidget* lstCats_ = nullptr;
    int32_t picked_ = 0;
};

// Shows frmTPSelectCategory modally and returns the picked IDSkillCat.
int32_t PickBonusCategory(const model::Character& character, const std::vector<int>& candidates, int16_t bonusRanks,
                          QWidget* parent = nullptr);

}  // namespace varnholt::view
