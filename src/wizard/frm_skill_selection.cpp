/*
 * Shows the skills on offer as a sorted list in which several lines can be selected, and closes
 * only when the number selected satisfies the given SkillChoice. OK and a double click both run
 * confirm, which counts the selection and either accepts or explains the refusal. The caller then
 * reads the result with selectedIds.
 */
#include "wizard/frm_skill_selection.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/dialog_buttons.h"
#include "ui/message_box.h"

namespace varnholt::wizard {

// choice_ is a reference, so the SkillChoice passed in must outlive the dialog.
frmSkillSelection::frmSkillSelection(const model::SkillChoice& choice, QWidget* parent)
    // No control box: no way out but a valid OK.
    : DialogBase(parent, ui::Frame::NoControlBox, ui::Leaving::Ignored), choice_(choice) {
    setObjectName("frmSkillSelection");
    setWindowTitle("Skill Selection");

    auto* lblSelection = new QLabel(QString::fromStdString(choice.instruction()), this);
    lblSelection->setTextFormat(Qt::PlainText);
    lblSelection->setObjectName("lblSelection");
    lblSelection->setWordWrap(true);

    lstSkills_ = new QListWidget(this);
    lstSkills_->setObjectName("lstSkills");
    lstSkills_->setSelectionMode(QAbstractItemView::MultiSelection);
    lstSkills_->setMinimumSize(280, 220);
    lblSelection->setBuddy(lstSkills_);
    lstSkills_->setAccessibleName("Skills");
    // Sorted without regard to case; lines of equal text keep the order they were offered in.
    std::vector<model::SkillChoiceItem> items = choice.items();
    std::stable_sort(items.begin(), items.end(), [](const model::SkillChoiceItem& a, const model::SkillChoiceItem& b) {
        return QString::fromStdString(a.name).compare(QString::fromStdString(b.name), Qt::CaseInsensitive) < 0;
    });
    for (const model::SkillChoiceItem& item : items) {
        auto* line = new QListWidgetItem(QString::fromStdString(item.name), lstSkills_);
        // The id travels with its line because sorting breaks the link between a row number and
        // its place in choice.items().
        line->setData(Qt::UserRole, item.idSkill);
    }
    // NoUpdate gives the keyboard a starting line without selecting it, so the dialog opens with
    // nothing chosen.
    if (lstSkills_->count() > 0) lstSkills_->setCurrentRow(0, QItemSelectionModel::NoUpdate);

    auto* cmdOK = ui::MakeDefaultButton("&OK", "cmdOK", this);
    connect(cmdOK, &QPushButton::clicked, this, &frmSkillSelection::confirm);
    connect(lstSkills_, &QListWidget::itemDoubleClicked, this, &frmSkillSelection::confirm);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblSelection);
    layout->addWidget(lstSkills_);
    layout->addWidget(cmdOK, 0, Qt::AlignHCenter);
}

std::vector<int32_t> frmSkillSelection::selectedIds() const {
    std::vector<int32_t> ids;
    for (int row = 0; row < lstSkills_->count(); ++row) {
        const QListWidgetItem* line = lstSkills_->item(row);
        if (line->isSelected()) ids.push_back(line->data(Qt::UserRole).toInt());
    }
    return ids;
}

// Only the number of selected lines is judged here, not which ones they are. After a refusal the
// dialog stays open with the selection intact, so the player can correct it.
void frmSkillSelection::confirm() {
    const model::SelectionVerdict verdict = choice_.check(static_cast<int>(selectedIds().size()));
    if (verdict != model::SelectionVerdict::Accepted) {
        ui::ShowMessage(this, QString::fromStdString(choice_.refusalText(verdict)),
                        QString::fromStdString(model::SkillChoice::refusalTitle(verdict)));
        return;
    }
    accept();
}

}  // namespace varnholt::wizard
