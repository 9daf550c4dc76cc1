#pragma once
// The choice dialog: the player picks the given number of skills from a race's or a profession's
// group. Shown modally by construction; it closes only on an OK that the choice accepts.

#include <vector>

#include "model/skill_type_rules.h"
#include "ui/dialog_base.h"

class QLabel;
class QListWidget;

namespace varnholt::wizard {

class frmSkillSelection : public ui::DialogBase {
    Q_OBJECT
public:
    explicit frmSkillSelection(const model::SkillChoice& choice, QWidget* parent = nullptr);

    // Item data (IDSkill) of the selected lines, in list order.
    std::vector<int32_t> selectedIds() const;

private:
    void confirm();

    const model::SkillChoice& choice_;
    QListWidget* lstSkills_;
};

}  // namespace varnholt::wizard
