/*
 * Asks the player to pick one category from a list of candidates. The candidates come in as
 * indices into the character's categories, while the answer goes out as an IDSkillCat, so each
 * list item carries that ID from the constructor to pick(). PickBonusCategory() runs the dialog
 * and reads the answer after it has closed.
 */
#include "view/frm_tp_select_category.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

#include "model/browser_logic.h"
#include "model/package_benefits.h"
#include "ui/dialog_buttons.h"

namespace varnholt::view {

// A pick is required: Esc and a close request do nothing.
frmTPSelectCategory::frmTPSelectCategory(const model::Character& character, const std::vector<int>& candidates,
                                         int16_t bonusRanks, QWidget* parent)
    : DialogBase(parent, ui::Frame::NoCloseBox, ui::Leaving::Ignored) {
    setObjectName(QStringLiteral("frmTPSelectCategory"));
    setWindowTitle(QStringLiteral("Select Category for Rank Increase"));

    auto* lblSelection = new QLabel(QString::fromStdString(model::SelectCategoryPrompt(bonusRanks)), this);
    lblSelection->setTextFormat(Qt::PlainText);
    lblSelection->setObjectName(QStringLiteral("lblSelection"));
    lblSelection->setWordWrap(true);
    lstCats_ = new QListWidget(this);
    lstCats_->setObjectName(QStringLiteral("lstCats"));
    lstCats_->setAccessibleName(QStringLiteral("Categories"));
    lblSelection->setBuddy(lstCats_);

    // Sorted case-insensitively, ties in table order.
    std::vector<std::pair<std::string, int>> lines;
    for (int c : candidates) {
        // at() checks the range, so an index outside Categories throws instead of reading past the
        // end; a negative one becomes a huge size_t and throws as well.
        const model::SkillCategory& category = character.Categories.at(static_cast<size_t>(c));
        // The text and its ID are kept as a pair so they stay together through the sort.
        lines.emplace_back(model::CategoryDisplayName(category), category.IDSkillCat);
    }
    std::stable_sort(lines.begin(), lines.end(),
                     [](const auto& a, const auto& b) { return model::ListTextLess(a.first, b.first); });
    int widest = 0;
    for (const auto& [text, id] : lines) {
        auto* item = new QListWidgetItem(QString::fromStdString(text), lstCats_);
        item->setData(Qt::UserRole, id);
        widest = std::max(widest, lstCats_->fontMetrics().horizontalAdvance(item->text()));
    }
    if (lstCats_->count() > 0) lstCats_->setCurrentRow(0);  // what looks chosen is what OK takes
    // The longest text plus 40 pixels, but at least 300: a widest line of 220 gives 300, one of
    // 310 gives 350.
    lstCats_->setMinimumWidth(std::max(widest + 40, 300));
    lstCats_->setMinimumHeight(lstCats_->fontMetrics().lineSpacing() * 10);

    auto* cmdOK = ui::MakeDefaultButton(QStringLiteral("&OK"), QStringLiteral("cmdOK"), this);
    QHBoxLayout* buttons = ui::CentredButtonRow({cmdOK});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblSelection);
    layout->addWidget(lstCats_);
    layout->addLayout(buttons);

    connect(cmdOK, &QPushButton::clicked, this, &frmTPSelectCategory::pick);
    connect(lstCats_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem*) { pick(); });
}

// Shared by OK and a double click. With no row selected, as in an empty list, it returns and the
// dialog stays open; otherwise picked_ is set before accept() ends exec().
void frmTPSelectCategory::pick() {
    QListWidgetItem* item = lstCats_->currentItem();
    if (!item || !item->isSelected()) return;
    picked_ = item->data(Qt::UserRole).toInt();
    accept();
}

int32_t PickBonusCategory(const model::Character& character, const std::vector<int>& candidates, int16_t bonusRanks,
                          QWidget* parent) {
    frmTPSelectCategory dialog(character, candidates, bonusRanks, parent);
    // The result of exec() is not needed: picked() tells the outcome, being 0 if the dialog ended
    // without a pick.
    dialog.exec();
    return dialog.picked();
}

}  // namespace varnholt::view
