/*
 * Shares out the skill ranks of a training package, one category choice after another, in one
 * window. ShowTPBonusSkills() gives the direct ranks and opens the dialog for the choices left.
 * Both start() and ok() go through setUpFrom(), which finds the next choice with a category and
 * puts a new allocation in allocation_; plus() and minus() change that allocation, and showLines()
 * rebuilds the list from it. start() must return true before exec(), since the list has nothing to
 * show until then.
 */
#include "view/frm_tp_bonus_skills.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "model/browser_logic.h"
#include "model/line_readings.h"
#include "model/training_packages.h"
#include "session/package_purchase.h"
#include "shared_windows/skill_browser.h"
#include "ui/column_heading.h"
#include "ui/dialog_buttons.h"
#include "ui/fonts.h"
#include "ui/input_box_prompt.h"
#include "ui/labels.h"
#include "ui/message_box.h"
#include "view/frm_tp_select_category.h"

namespace varnholt::view {

// The ranks are always allocated: Esc and a close request do nothing.
frmTPBonusSkills::frmTPBonusSkills(model::Character& character, std::vector<model::BonusChoice> choices,
                                   model::PackageRecord package, QWidget* parent)
    : DialogBase(parent, ui::Frame::NoCloseBox, ui::Leaving::Ignored),
      character_(character),
      choices_(std::move(choices)),
      package_(std::move(package)) {
    setObjectName(QStringLiteral("frmTPBonusSkills"));
    setWindowTitle(QStringLiteral("Allocate Bonus Skill Ranks"));

    auto* label1 = new QLabel(
        QStringLiteral("Select the skill you wish to modify, then adjust using the '-' and '+' buttons."), this);
    label1->setTextFormat(Qt::PlainText);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setWordWrap(true);
    // Which category the ranks are for (the skills listed are its skills).
    lblCategory_ = new QLabel(this);
    lblCategory_->setObjectName(QStringLiteral("lblCategory"));
    QFont bold = lblCategory_->font();
    bold.setBold(true);
    lblCategory_->setFont(bold);
    // "Skill", "Ranks", and "At Max" over the "Y" a line shows at the most ranks a package gives
    // (a column headed "Max" alone read as a maximum with no figure under it).
    std::string heads = "Skill";
    // The heading text and the positions given to setWords() must agree: "Ranks" starts at column
    // 31, and its 5 letters and 2 blanks put "At Max" at 38.
    model::PadToColumn(heads, 31);
    auto* label2 = new ui::ColumnHeading(QString::fromStdString(heads + "Ranks  At Max"), ui::FixedPitchFont(), this);
    label2->setObjectName(QStringLiteral("Label2"));
    label2->setWords({{0, QStringLiteral("Skill")}, {31, QStringLiteral("Ranks")}, {38, QStringLiteral("At Max")}});

    lstSkills_ = new QListWidget(this);
    lstSkills_->setObjectName(QStringLiteral("lstSkills"));
    lstSkills_->setAccessibleName(QStringLiteral("Skills"));
    lstSkills_->setFont(ui::FixedPitchFont());
    const QFontMetrics metrics(lstSkills_->font());
    lstSkills_->setMinimumWidth(metrics.horizontalAdvance(QString(40, QLatin1Char('M'))) + 40);
    lstSkills_->setMinimumHeight(metrics.lineSpacing() * 12);
    // Moves the heading in by the list's frame and 2 pixels, so that its columns stand over the
    // text of the lines.
    label2->setIndent(lstSkills_->frameWidth() + 2);

    auto* cmdSkillDown = new QPushButton(QStringLiteral("-"), this);
    cmdSkillDown->setObjectName(QStringLiteral("cmdSkillDown"));
    cmdSkillDown->setAccessibleName(QStringLiteral("Take a rank back"));
    // Not auto-default, here and on "+", so that Enter goes to OK even while one of them has the
    // focus.
    cmdSkillDown->setAutoDefault(false);
    auto* cmdSkillUp = new QPushButton(QStringLiteral("+"), this);
    cmdSkillUp->setObjectName(QStringLiteral("cmdSkillUp"));
    cmdSkillUp->setAccessibleName(QStringLiteral("Give a rank"));
    cmdSkillUp->setAutoDefault(false);
    auto* lblRanksRemaining = new QLabel(QStringLiteral("Ranks Remaining:"), this);
    lblRanksRemaining->setTextFormat(Qt::PlainText);
    lblRanksRemaining->setObjectName(QStringLiteral("lblRanksRemaining"));
    // The same boxed count as the points left in the other windows.
    lblNumRanksLeft_ = ui::MakePoolCountLabel(QStringLiteral("lblNumRanksLeft"), *lblRanksRemaining, this);
    auto* cmdOK = ui::MakeDefaultButton(QStringLiteral("&OK"), QStringLiteral("cmdOK"), this);

    auto* controls = new QHBoxLayout;
    controls->addWidget(lblRanksRemaining);
    controls->addWidget(lblNumRanksLeft_);
    controls->addStretch(1);
    controls->addWidget(cmdSkillDown);
    controls->addWidget(cmdSkillUp);
    controls->addSpacing(16);
    controls->addWidget(cmdOK);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label1);
    layout->addSpacing(4);
    layout->addWidget(lblCategory_);
    layout->addWidget(label2);
    layout->setSpacing(4);
    layout->addWidget(lstSkills_);
    layout->addLayout(controls);

    connect(cmdSkillUp, &QPushButton::clicked, this, &frmTPBonusSkills::plus);
    connect(cmdSkillDown, &QPushButton::clicked, this, &frmTPBonusSkills::minus);
    connect(cmdOK, &QPushButton::clicked, this, &frmTPBonusSkills::ok);
    // The buttons name the skill they act on, so a screen reader on "+" hears which one.
    connect(lstSkills_, &QListWidget::currentItemChanged, this, [cmdSkillUp, cmdSkillDown](QListWidgetItem* item) {
        // The name is taken from the first 30 characters of the line, without the padding; with no
        // current item it is empty and the buttons get their plain names back.
        const QString name = item ? item->text().left(30).trimmed() : QString();
        cmdSkillUp->setAccessibleName(name.isEmpty() ? QStringLiteral("Give a rank") : "Give a rank to " + name);
        cmdSkillDown->setAccessibleName(name.isEmpty() ? QStringLiteral("Take a rank back")
                                                       : "Take a rank back from " + name);
    });
}

bool frmTPBonusSkills::start() { return setUpFrom(0); }

// Tries the choices from index on and stops at the first that leads to a category, building its
// allocation and showing its lines. A choice without a category is reported and passed over. False
// means the choices ran out, which includes an index just past the last one.
bool frmTPBonusSkills::setUpFrom(size_t index) {
    // When start() calls this the dialog is not yet on screen, so the category picker and the
    // error message belong to the parent window instead.
    QWidget* owner = isVisible() ? static_cast<QWidget*>(this) : parentWidget();
    for (size_t i = index; i < choices_.size(); ++i) {
        model::BonusChoice choice = choices_[i];
        const model::ChoiceCategory resolved = model::ResolveChoiceCategory(character_, choice.IDRelevant);
        int category = resolved.category;
        // With nothing to pick from, category stays as it was resolved and the check below
        // decides.
        if (resolved.pick && !resolved.candidates.empty())
            category = model::FindCategoryIndex(
                character_, PickBonusCategory(character_, resolved.candidates, choice.BonusRanks, owner));
        // A negative index must not get past here: the casts to size_t below would turn it into a
        // huge subscript.
        if (category < 0) {
            // Nothing to pick from, or no such category: these ranks cannot be given.
            ui::ShowError(owner,
                          QStringLiteral("Training package %1 (%2) gives ranks to the category of code %3 in table "
                                         "Training_Packages_Bonus_Ranks, which this character does not "
                                         "have; those ranks are skipped.")
                              .arg(package_.IDPackage)
                              .arg(QString::fromStdString(package_.Name))
                              .arg(choice.IDRelevant));
            continue;
        }
        // The code the package gave is replaced by the IDSkillCat of the category found, before
        // the allocation is built from the choice.
        choice.IDRelevant = character_.Categories[static_cast<size_t>(category)].IDSkillCat;
        choices_[i] = choice;
        // ok() goes on from current_ + 1, so choices skipped on the way here are not reported
        // again.
        current_ = i;
        allocation_.emplace(character_, choice, category);
        lblCategory_->setText(
            QStringLiteral("Category: ") +
            QString::fromStdString(model::CategoryDisplayName(character_.Categories[static_cast<size_t>(category)])));
        // No skill is asked for, so the first row becomes the current one.
        showLines(-1);
        return true;
    }
    return false;
}

// Rebuilds the list from allocation_, which must be set, and makes the line of selectSkill
// current. Pointers are sorted rather than the lines, so the allocation keeps its own order, on
// which the indexes used by plus() and minus() depend.
void frmTPBonusSkills::showLines(int selectSkill) {
    std::vector<const model::BonusSkillAllocation::Line*> lines;
    for (const auto& line : allocation_->lines()) lines.push_back(&line);
    std::stable_sort(lines.begin(), lines.end(),
                     [](const auto* a, const auto* b) { return model::ListTextLess(a->text, b->text); });
    lstSkills_->clear();
    for (const auto* line : lines) {
        auto* item = new QListWidgetItem(QString::fromStdString(line->text), lstSkills_);
        // After sorting, the row number no longer tells which line this is; the skill kept here
        // lets selectedLine() find it.
        item->setData(Qt::UserRole, line->skill);
        // Screen readers say the name and the ranks, not the padded columns.
        item->setData(
            Qt::AccessibleTextRole,
            QString::fromStdString(model::BonusSkillLineReading(
                QString::fromStdString(model::TextPrefix(line->text, 33)).trimmed().toStdString(), line->ranksShown)));
        if (line->skill == selectSkill) lstSkills_->setCurrentItem(item);
    }
    // What looks chosen is what "+" and "-" act on.
    if (!lstSkills_->currentItem() && lstSkills_->count() > 0) lstSkills_->setCurrentRow(0);
    lblNumRanksLeft_->setText(QString::number(allocation_->ranksLeft()));
}

// Returns an index into allocation_->lines(), not a row: if the third line of the allocation sorts
// to the top, choosing row 0 gives 2. The result is -1 when nothing is selected, there is no
// allocation or no line has the skill.
int frmTPBonusSkills::selectedLine() const {
    const QListWidgetItem* item = lstSkills_->currentItem();
    if (!item || !item->isSelected() || !allocation_) return -1;
    const int skill = item->data(Qt::UserRole).toInt();
    const auto& lines = allocation_->lines();
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].skill == skill) return static_cast<int>(i);
    return -1;
}

void frmTPBonusSkills::plus() {
    const int line = selectedLine();
    if (line < 0) return;
    ui::InputBoxPrompt prompt(this);
    const int raised = allocation_->plus(line, prompt);
    if (raised < 0) return;
    // The line to show as chosen is the one plus() returned, not the index read before the call.
    showLines(allocation_->lines()[static_cast<size_t>(raised)].skill);
}

void frmTPBonusSkills::minus() {
    const int line = selectedLine();
    // A refused step leaves the list as it is, without a rebuild.
    if (line < 0 || !allocation_->minus(line)) return;
    showLines(allocation_->lines()[static_cast<size_t>(line)].skill);
}

void frmTPBonusSkills::ok() {
    // Without an allocation there is nothing to write, as when the dialog is shown though start()
    // found no category.
    if (!allocation_) {
        accept();
        return;
    }
    // Yes gives up the ranks left: this allocation is dropped below, and the next one starts from
    // its own choice.
    if (allocation_->ranksLeft() > 0 &&
        !ui::AskYesNo(this, QStringLiteral("You still have ranks left. Proceed?"), QStringLiteral("Ranks Remaining")))
        return;
    // Applied before reset() destroys the allocation, and before setUpFrom() looks at the
    // character for the next choice.
    allocation_->apply();
    allocation_.reset();
    // With three choices and current_ at 0, this sets up choice 1, or choice 2 if 1 has no
    // category; when none follows the dialog closes.
    if (!setUpFrom(current_ + 1)) accept();
}

void ShowTPBonusSkills(model::Character& character, const session::PackagePurchase& purchase, QWidget* parent) {
    if (const auto& error = purchase.bonusRanksError()) {
        ui::ShowFailure(parent, QStringLiteral("The bonus ranks of the training package could not be read."), *error);
        return;
    }
    // This changes the character at once and returns only the choices the player has to make, so a
    // package with direct ranks alone opens no window.
    std::vector<model::BonusChoice> choices = model::GiveDirectBonusRanks(character, purchase.bonusRanks());
    if (choices.empty()) return;
    frmTPBonusSkills dialog(character, std::move(choices), purchase.package(), parent);
    // When start() fails, the skipped choices have already been reported, and no empty window is
    // shown.
    if (dialog.start()) dialog.exec();
}

}  // namespace varnholt::view
