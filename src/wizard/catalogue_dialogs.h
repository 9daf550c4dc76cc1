#pragma once
// The real windows behind catalogue construction's prompts: frmProgress, frmRankWeaponCats,
// the "Select Specific Skill" input box and frmSkillSelection. Owned by the caller of construction.

#include <QPointer>
#include <QWidget>

#include "model/catalogue_prompts.h"
#include "ui/input_box_prompt.h"

namespace varnholt::wizard {

class frmProgress;

class CatalogueDialogs final : public model::ProgressReporter,
                               public model::WeaponCostAssigner,
                               public model::SkillSelectionPrompt {
public:
    explicit CatalogueDialogs(QWidget* parent = nullptr);
    // Closes the progress window if construction ended early (an error).
    ~CatalogueDialogs() override;
    CatalogueDialogs(const CatalogueDialogs&) = delete;
    CatalogueDialogs& operator=(const CatalogueDialogs&) = delete;

    // The bundle to hand to BuildCategoryTable / BuildSkillTable.
    model::CataloguePrompts prompts();

    void beginPhase(const std::string& caption, int maximum) override;
    void setProgress(int value) override;
    void finish() override;
    void assignWeaponCosts(model::Character& character) override;
    std::vector<int32_t> selectSkills(const model::SkillChoice& choice) override;

private:
    QWidget* parent_;
    ui::InputBoxPrompt specificSkill_;
    // A child of parent_, so guarded: it is gone if the parent went first.
    QPointer<frmProgress> progress_;
};

}  // namespace varnholt::wizard
