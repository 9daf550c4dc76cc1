/*
 * Answers the prompts of catalogue construction with dialogs over one parent and a single progress
 * window, which the first phase creates, later phases reuse and finish or the destructor removes.
 */
#include "wizard/catalogue_dialogs.h"

#include "wizard/frm_progress.h"
#include "wizard/frm_rank_weapon_cats.h"
#include "wizard/frm_skill_selection.h"

namespace varnholt::wizard {

CatalogueDialogs::CatalogueDialogs(QWidget* parent) : parent_(parent), specificSkill_(parent) {}

CatalogueDialogs::~CatalogueDialogs() { finish(); }

model::CataloguePrompts CatalogueDialogs::prompts() { return {*this, *this, specificSkill_, *this}; }

void CatalogueDialogs::beginPhase(const std::string& caption, int maximum) {
    if (!progress_) progress_ = new frmProgress(parent_);
    progress_->beginPhase(QString::fromStdString(caption), maximum);
}

void CatalogueDialogs::setProgress(int value) {
    if (progress_) progress_->setProgress(value);
}

void CatalogueDialogs::finish() {
    if (!progress_) return;
    progress_->hide();
    // Deleting the window clears the QPointer, so a repeated finish, such as the destructor's,
    // returns early and a later beginPhase creates a new window.
    delete progress_.data();
}

void CatalogueDialogs::assignWeaponCosts(model::Character& character) {
    wizard::frmRankWeaponCats dialog(character, parent_);
    dialog.exec();
}

std::vector<int32_t> CatalogueDialogs::selectSkills(const model::SkillChoice& choice) {
    wizard::frmSkillSelection dialog(choice, parent_);
    dialog.exec();
    return dialog.selectedIds();
}

}  // namespace varnholt::wizard
