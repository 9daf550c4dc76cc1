/*
 * Shows one skill category at a time with its skill lines, and the buttons that add or take back
 * ranks; what a change does is decided by model::SkillBrowserLogic. The host calls attach() first,
 * then load(), then selects a category. A category change runs from the combo box through
 * onCategoryActivated() to the logic, and the panel it returns is drawn by drawPanel(). A button
 * press asks the logic for a BrowserChange, which applyChange() shows before it emits
 * poolChanged(). The filling_ flag and signal blockers keep the widget's own updates from coming
 * back as choices of the player.
 */
#include "shared_windows/skill_browser.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "ui/column_heading.h"
#include "ui/dialog_buttons.h"
#include "ui/drop_down.h"
#include "ui/fonts.h"
#include "ui/input_box_prompt.h"
#include "ui/message_box.h"
#include "ui/window_services.h"

namespace varnholt::shared_windows {

namespace {

using ui::MakeButton;

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Accessibility for RankSquare: a check box that cannot be operated, named "Developed rank n",
// checked when filled.
class RankSquareAccessible : public QAccessibleWidget {
public:
    explicit RankSquareAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::CheckBox) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        // The cast holds because the factory below makes this interface only for objects whose
        // class name is RankSquare's.
        s.checked = static_cast<const RankSquare*>(widget())->filled();
        s.readOnly = true;
        return s;
    }
    // Shown, not pressed: the category's plus and minus fill and empty it.
    QStringList actionNames() const override { return {}; }
};

// Qt asks installed factories about widgets of other classes too; a null answer leaves those to
// the other factories and to Qt's own interfaces.
QAccessibleInterface* RankSquareAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(RankSquare::staticMetaObject.className()) && object && object->isWidgetType())
        return new RankSquareAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

// Called by the constructor of each square; the flag registers the factory once, before the first
// square can be asked for its interface.
void InstallRankSquareAccessibility() {
    static bool installed = false;
    if (installed) return;
    QAccessible::installFactory(RankSquareAccessibleFactory);
    installed = true;
}

// Plain text is set because a QLabel otherwise guesses, and would read a text that looks like
// markup as rich text.
QLabel* MakeLabel(const QString& text, const QString& name, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setObjectName(name);
    return label;
}

// The headings above the skill list, in the list's own font, so that they keep to its columns at
// any font size. "Class." and "Spec." are wider than their columns: the headings from "# Ranks"
// on stand up to two characters off the start of their values, so that a blank always parts
// each from the next.
// The characters of a skill line.
constexpr int kLineCharacters = 82;

// A list whose size hint is a number of its lines high.
class LinesList final : public QListWidget {
public:
    using QListWidget::QListWidget;
    void setLinesShown(int lines) { lines_ = lines; }
    // Counts the frame at top and bottom: 14 lines of 16 pixels in a frame 1 pixel wide give 14 *
    // 16 + 2 = 226.
    QSize sizeHint() const override {
        return {QListWidget::sizeHint().width(), fontMetrics().lineSpacing() * lines_ + 2 * frameWidth()};
    }

private:
    int lines_ = 14;
};

ui::ColumnHeading* MakeHeadings(QWidget* parent, const QFont& fixed, int indent) {
    std::vector<ui::ColumnHeading::Word> words = {{65, QStringLiteral("Bonuses"), 0, true}};
    QStringList caption{QStringLiteral("Bonuses")};
    // Each number is the character column where the heading starts. "# Ranks" fills 36 to 42,
    // "Dev." 44 to 47 and "Class." 49 to 54, so "Rank" can start at 56. A longer word or a moved
    // column has to leave that blank.
    const std::pair<int, const char*> columns[] = {{0, "Skill"},   {36, "# Ranks"}, {44, "Dev."},
                                                   {49, "Class."}, {56, "Rank"},    {61, "Item"},
                                                   {66, "Cat."},   {71, "Spec."},   {77, "Total"}};
    for (const auto& [column, text] : columns) {
        words.push_back({double(column), QString::fromLatin1(text), 1});
        caption.append(QString::fromLatin1(text));
    }
    auto* headings = new ui::ColumnHeading(caption.join(QLatin1Char(' ')), fixed, parent);
    headings->setObjectName(QStringLiteral("fraSkillHeadings"));
    headings->setIndent(indent);
    headings->setWords(std::move(words));
    // The same constant sets the list's minimum width in buildSkillList(), so headings and lines
    // are measured alike.
    headings->setLineWidth(kLineCharacters);
    return headings;
}

}  // namespace

// The square takes no focus, so the Tab key passes it by, and its fixed size policy holds it at
// sizeHint() whatever room the row has.
RankSquare::RankSquare(int number, QWidget* parent) : QWidget(parent), number_(number) {
    InstallRankSquareAccessibility();
    setAccessibleName(QStringLiteral("Developed rank %1").arg(number));
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void RankSquare::setFilled(bool filled) {
    // drawPanel() sets all the squares on each redraw; leaving early here spares the repaint and
    // keeps screen readers from hearing of changes that did not happen.
    if (filled_ == filled) return;
    filled_ = filled;
    update();
    QAccessible::State changed;
    // In this event the state names the flags that changed, not their new values, so checked is
    // set when the square is emptied as well. The new value is read from
    // RankSquareAccessible::state().
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

// Grows with the font: two thirds of a capital's height and a margin, at least 11 pixels.
QSize RankSquare::sizeHint() const {
    // Whole-number arithmetic: a capital height of 12 gives 8 + 4 = 12 pixels, while 9 gives 6 + 4
    // = 10, which the minimum raises to 11.
    const int side = std::max(11, fontMetrics().capHeight() * 2 / 3 + 4);
    return {side, side};
}

// Filled in the text colour, or its outline alone. The outline is filled as a ring a whole
// number of device pixels wide, so no side drops out at a fractional device pixel ratio.
void RankSquare::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor ink = palette().color(QPalette::WindowText);
    const QRectF box(rect());
    if (filled_) {
        painter.fillRect(box, ink);
        return;
    }
    const qreal dpr = devicePixelRatioF();
    // Rounds the line up to whole device pixels and turns it back into logical ones: at a ratio of
    // 1.5 it is 2 / 1.5 = 1.33 logical pixels, which is 2 on the screen; at 1 it stays 1.
    const qreal line = std::ceil(dpr) / dpr;
    QPainterPath ring;
    ring.addRect(box);
    // A painter path fills by the odd-even rule unless told otherwise, so the area inside the
    // second rectangle stays empty and only the ring between the two is painted.
    ring.addRect(box.adjusted(line, line, -line, -line));
    painter.fillPath(ring, ink);
}

// The controls must exist before connectControls() can join them, and nothing done while building
// reaches the slots. No character is known yet: until attach() sets logic_, the slots do nothing.
SkillBrowser::SkillBrowser(QWidget* parent) : QWidget(parent), namePrompt_(std::make_unique<ui::InputBoxPrompt>(this)) {
    setObjectName(QStringLiteral("SkillBrowser"));
    build();
    connectControls();
}

// Defined here, where ui::InputBoxPrompt is a complete type, as the unique_ptr needs in order to
// delete it.
SkillBrowser::~SkillBrowser() = default;

void SkillBrowser::build() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    QFont normalFont = font();
    normalFont.setBold(false);  // set explicitly, so the frame's bold caption font does not pass on
    QFont boldFont = normalFont;
    boldFont.setBold(true);
    layout->addLayout(buildCategoryRow());
    layout->addWidget(buildCategoryFrame(normalFont, boldFont));
    buildSkillList(*layout);
    layout->addLayout(buildAdjustPanel(boldFont));

    // Each call puts its second widget right after its first, so the calls have to run along the
    // chain in this order, and only once all the controls have been made.
    setTabOrder(cmbSkillCategories_, cmdSkillBack_);
    setTabOrder(cmdSkillBack_, cmdSkillForward_);
    setTabOrder(cmdSkillForward_, lstSkills_);
    setTabOrder(lstSkills_, cmdSkillCatDown_);
    setTabOrder(cmdSkillCatDown_, cmdSkillCatUp_);
    setTabOrder(cmdSkillCatUp_, cmdSkillDown_);
    setTabOrder(cmdSkillDown_, cmdSkillUp_);
}

QHBoxLayout* SkillBrowser::buildCategoryRow() {
    auto* comboRow = new QHBoxLayout;
    cmbSkillCategories_ = new ui::DropDown(this);
    cmbSkillCategories_->setObjectName(QStringLiteral("cmbSkillCategories"));
    cmbSkillCategories_->setAccessibleName(QStringLiteral("Skill category"));
    cmdSkillBack_ = MakeButton(QStringLiteral("&<<"), QStringLiteral("cmdSkillBack"), this);
    cmdSkillForward_ = MakeButton(QStringLiteral("&>>"), QStringLiteral("cmdSkillForward"), this);
    // The buttons show only arrows, so screen readers are given words in their place.
    cmdSkillBack_->setAccessibleName(QStringLiteral("Previous category"));
    cmdSkillForward_->setAccessibleName(QStringLiteral("Next category"));
    comboRow->addWidget(cmbSkillCategories_, 1);
    comboRow->addWidget(cmdSkillBack_);
    comboRow->addWidget(cmdSkillForward_);
    return comboRow;
}

// The category frame: its caption bold, its contents in the normal font.
QGroupBox* SkillBrowser::buildCategoryFrame(const QFont& normalFont, const QFont& boldFont) {
    fraSkillCategory_ = new QGroupBox(QStringLiteral("Skill Category Name"), this);
    fraSkillCategory_->setObjectName(QStringLiteral("fraSkillCategory"));
    fraSkillCategory_->setFont(boldFont);
    auto* frame = new QGridLayout(fraSkillCategory_);
    frame->setHorizontalSpacing(16);

    // The texts given to the labels here are placeholders, which drawPanel() replaces when a
    // category is first shown.
    lblAppStats_ = MakeLabel(QStringLiteral("St + St + Ag"), QStringLiteral("lblAppStats"), fraSkillCategory_);
    lblRanks_ = MakeLabel(QStringLiteral("# Ranks: XXX"), QStringLiteral("lblRanks"), fraSkillCategory_);
    auto* developedRow = new QHBoxLayout;
    developedRow->setSpacing(4);
    auto* developedCaption = MakeLabel(QStringLiteral("Developed:"), QStringLiteral("lblDeveloped"), fraSkillCategory_);
    developedCaption->setFont(normalFont);
    developedRow->addWidget(developedCaption);
    developedRow->addSpacing(4);
    // Object names count from 0 and the spoken ranks from 1: shpRankDeveloped(0) is "Developed
    // rank 1".
    for (int i = 0; i < 3; ++i) {
        shpRankDeveloped_[static_cast<size_t>(i)] = new RankSquare(i + 1, fraSkillCategory_);
        shpRankDeveloped_[static_cast<size_t>(i)]->setObjectName(QStringLiteral("shpRankDeveloped(%1)").arg(i));
        developedRow->addWidget(shpRankDeveloped_[static_cast<size_t>(i)]);
    }
    developedRow->addStretch(1);
    lblRankCost_ = MakeLabel(QStringLiteral("Rank Cost: X/X/X"), QStringLiteral("lblRankCost"), fraSkillCategory_);
    lblProgressionCat_ = MakeLabel(QStringLiteral("Category Progression: -XX/XX/XX/XX/XX"),
                                   QStringLiteral("lblProgressionCat"), fraSkillCategory_);
    lblProgressionSkill_ = MakeLabel(QStringLiteral("Skill Progression: -XX/XX/XX/XX/XX"),
                                     QStringLiteral("lblProgressionSkill"), fraSkillCategory_);
    for (QLabel* label : {lblAppStats_, lblRanks_, lblRankCost_, lblProgressionCat_, lblProgressionSkill_})
        label->setFont(normalFont);
    lblAppStats_->setAccessibleDescription(QStringLiteral("Applicable stats"));

    frame->addWidget(lblAppStats_, 0, 0);
    frame->addWidget(lblRanks_, 1, 0);
    frame->addLayout(developedRow, 2, 0);
    frame->addWidget(lblRankCost_, 3, 0);
    frame->addWidget(lblProgressionCat_, 4, 0, 1, 1);
    frame->addWidget(lblProgressionSkill_, 5, 0, 1, 1);

    const char* bonusCaptions[] = {
        "Profession Bonus:", "Stat Bonus:", "Rank Bonus:", "Special Bonus:", "Total Category Bonus:"};
    // The order of the captions is the order of CategoryPanel::bonusValues, since drawPanel()
    // fills the values by index. A caption moved here needs its value moved there.
    for (int i = 0; i < 5; ++i) {
        auto* caption =
            MakeLabel(QString::fromLatin1(bonusCaptions[i]), QStringLiteral("lblBonus(%1)").arg(i), fraSkillCategory_);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        caption->setFont(normalFont);
        auto* value = MakeLabel(QStringLiteral("XXXX"), QStringLiteral("lblBonusLabel(%1)").arg(i), fraSkillCategory_);
        value->setFont(normalFont);
        // Leaves room for a sign and four digits, so the column keeps its width when the values
        // change from category to category.
        value->setMinimumWidth(value->fontMetrics().horizontalAdvance(QStringLiteral("-0000")));
        caption->setBuddy(value);
        lblBonus_[static_cast<size_t>(i)] = caption;
        lblBonusLabel_[static_cast<size_t>(i)] = value;
        frame->addWidget(caption, i, 2);
        frame->addWidget(value, i, 3);
    }
    // Column 1 holds nothing; it takes up the spare width and so pushes the bonuses to the right,
    // away from the texts in column 0.
    frame->setColumnStretch(1, 1);
    return fraSkillCategory_;
}

// The skill list with its headings at the columns of the lines.
void SkillBrowser::buildSkillList(QVBoxLayout& layout) {
    // The lines at the desktop's point size, or smaller where the screen is too narrow for them.
    const QFont fixed = ui::FixedPitchFontWithin(kLineCharacters + 8, ui::RoomOnScreen(*this).width() - 80);
    lstSkills_ = new LinesList(this);
    lstSkills_->setObjectName(QStringLiteral("lstSkills"));
    lstSkills_->setAccessibleName(QStringLiteral("Skills"));
    lstSkills_->setFont(fixed);
    lstSkills_->setSelectionMode(QAbstractItemView::SingleSelection);
    lstSkills_->setUniformItemSizes(true);
    const int textWidth = QFontMetrics(fixed).horizontalAdvance(QString(kLineCharacters, QLatin1Char('0')));
    // The width of a full line of 82 characters, both sides of the frame and 24 pixels to spare,
    // so that the lines are not cut off at the right.
    lstSkills_->setMinimumWidth(textWidth + lstSkills_->frameWidth() * 2 + 24);
    // Fourteen lines, or as few as six where the screen is low.
    lstSkills_->setMinimumHeight(QFontMetrics(fixed).lineSpacing() * 6);
    // lstSkills_ is declared as the base class, but was made as a LinesList above, so the cast
    // holds. This sets only the height the list asks for; the minimum above is how far it may
    // shrink.
    static_cast<LinesList*>(lstSkills_)->setLinesShown(14);
    // The list draws its text a frame and an item margin in from its edge; the headings follow.
    layout.addWidget(MakeHeadings(this, fixed, lstSkills_->frameWidth() + 3));
    // The list alone has a stretch factor in this layout, so it gets the height left over when the
    // window grows.
    layout.addWidget(lstSkills_, 1);
}

// The adjustment panel: the host's pool, then category and skill with their buttons.
QGridLayout* SkillBrowser::buildAdjustPanel(const QFont& boldFont) {
    // Kept as a member because setPoolLabels() adds to it later: row 0 is left free here for the
    // host's pool, and the category and the skill take rows 1 and 2.
    adjustLayout_ = new QGridLayout;
    lblSkillCatAdj_ = MakeLabel(QStringLiteral("SkillCat to Adjust"), QStringLiteral("lblSkillCatAdj"), this);
    lblSkillCatAdj_->setFrameShape(QFrame::Box);
    lblSkillCatAdj_->setFont(boldFont);
    lblSkillAdj_ = MakeLabel(QString(), QStringLiteral("lblSkillAdj"), this);
    lblSkillAdj_->setFrameShape(QFrame::Box);
    lblSkillAdj_->setAccessibleDescription(QStringLiteral("Skill to adjust"));
    lblSkillCatAdj_->setAccessibleDescription(QStringLiteral("Category to adjust"));
    for (QLabel* label : {lblSkillCatAdj_, lblSkillAdj_}) {
        label->setMinimumHeight(label->fontMetrics().height() + 8);
        label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        label->setMargin(2);
    }
    cmdSkillCatDown_ = MakeButton(QStringLiteral("-"), QStringLiteral("cmdSkillCatDown"), this);
    cmdSkillCatUp_ = MakeButton(QStringLiteral("+"), QStringLiteral("cmdSkillCatUp"), this);
    cmdSkillDown_ = MakeButton(QStringLiteral("-"), QStringLiteral("cmdSkillDown"), this);
    cmdSkillUp_ = MakeButton(QStringLiteral("+"), QStringLiteral("cmdSkillUp"), this);
    cmdSkillCatDown_->setAccessibleName(QStringLiteral("Take back a category rank"));
    cmdSkillCatUp_->setAccessibleName(QStringLiteral("Add a category rank"));
    cmdSkillDown_->setAccessibleName(QStringLiteral("Take back a skill rank"));
    cmdSkillUp_->setAccessibleName(QStringLiteral("Add a skill rank"));
    // One width for the four buttons, though "-" is narrower than "+", so that they line up in two
    // columns.
    for (QPushButton* button : {cmdSkillCatDown_, cmdSkillCatUp_, cmdSkillDown_, cmdSkillUp_})
        button->setFixedWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("MM")) + 16);
    adjustLayout_->addWidget(lblSkillCatAdj_, 1, 0, 1, 2);
    adjustLayout_->addWidget(cmdSkillCatDown_, 1, 2);
    adjustLayout_->addWidget(cmdSkillCatUp_, 1, 3);
    adjustLayout_->addWidget(lblSkillAdj_, 2, 0, 1, 2);
    adjustLayout_->addWidget(cmdSkillDown_, 2, 2);
    adjustLayout_->addWidget(cmdSkillUp_, 2, 3);
    adjustLayout_->setColumnStretch(1, 1);
    return adjustLayout_;
}

void SkillBrowser::connectControls() {
    // This signal comes for a choice of the player and for setCurrentIndex() alike, but not when
    // the index stays the same. showCategory() and selectFirstCategory() have to allow for that.
    connect(cmbSkillCategories_, &QComboBox::currentIndexChanged, this, &SkillBrowser::onCategoryActivated);
    connect(cmdSkillBack_, &QPushButton::clicked, this, [this] { moveCategory(-1); });
    connect(cmdSkillForward_, &QPushButton::clicked, this, [this] { moveCategory(1); });
    connect(lstSkills_, &QListWidget::itemSelectionChanged, this, &SkillBrowser::onLineSelected);
    connect(cmdSkillUp_, &QPushButton::clicked, this, [this] {
        if (logic_) applyChange(logic_->skillPlus());
    });
    connect(cmdSkillDown_, &QPushButton::clicked, this, [this] {
        if (logic_) applyChange(logic_->skillMinus());
    });
    connect(cmdSkillCatUp_, &QPushButton::clicked, this, [this] {
        if (logic_) applyChange(logic_->categoryPlus());
    });
    connect(cmdSkillCatDown_, &QPushButton::clicked, this, [this] {
        if (logic_) applyChange(logic_->categoryMinus());
    });
}

// Only addresses are kept, so character and host must live as long as the browser uses them. The
// name prompt belongs to the browser and is lent to the logic. Attaching again replaces the logic,
// while the controls go on showing the former entries until load() is called.
void SkillBrowser::attach(model::Character& character, model::BrowserHost& host) {
    character_ = &character;
    host_ = &host;
    logic_ = std::make_unique<model::SkillBrowserLogic>(character, host, *namePrompt_);
}

// Only to be called after attach(); before it there is no logic to refer to.
model::SkillBrowserLogic& SkillBrowser::logic() { return *logic_; }

void SkillBrowser::load() {
    if (!logic_) return;
    logic_->load();
    // Filling an empty combo box makes its first entry current and sends the change signal; the
    // flag makes onCategoryActivated() pass over it, so no category is shown halfway through.
    filling_ = true;
    cmbSkillCategories_->clear();
    // The category's index travels as the entry's data, because the position in the combo box need
    // not be the same number. Lookups go through itemData() and findData().
    for (const auto& [text, index] : logic_->categoryEntries()) cmbSkillCategories_->addItem(Q(text), index);
    // Leaves no category chosen, so that the host decides which one comes first, with
    // selectFirstCategory() or showCategory().
    cmbSkillCategories_->setCurrentIndex(-1);
    filling_ = false;
    lstSkills_->clear();
}

void SkillBrowser::selectFirstCategory() {
    if (cmbSkillCategories_->count() == 0) return;
    // Setting the index it already has would send no signal, and the panel would not be drawn
    // again; the slot is then called directly.
    if (cmbSkillCategories_->currentIndex() == 0)
        onCategoryActivated(0);
    else
        cmbSkillCategories_->setCurrentIndex(0);
}

bool SkillBrowser::hasSelectedCategory() const { return cmbSkillCategories_->currentIndex() >= 0; }

// Gives -1 for a category that the combo box does not list, which the callers check.
int SkillBrowser::comboIndexOfCategory(int c) const { return cmbSkillCategories_->findData(c); }

// A category without an entry is passed over, and the panel stays as it is. For one already
// current the slot is called directly, so showing it again still redraws it.
void SkillBrowser::showCategory(int c) {
    const int comboIndex = comboIndexOfCategory(c);
    if (comboIndex < 0) return;
    if (cmbSkillCategories_->currentIndex() == comboIndex)
        onCategoryActivated(comboIndex);
    else
        cmbSkillCategories_->setCurrentIndex(comboIndex);
}

void SkillBrowser::onCategoryActivated(int comboIndex) {
    // An index of -1 means that the combo box has no current entry, as after it was cleared, so
    // there is no category to look up.
    if (filling_ || !logic_ || comboIndex < 0) return;
    const int c = cmbSkillCategories_->itemData(comboIndex).toInt();
    drawPanel(logic_->showCategory(c));
}

void SkillBrowser::moveCategory(int step) {
    const int target = cmbSkillCategories_->currentIndex() + step;
    // There is no wrapping round: with 5 entries, a step of 1 from position 4 gives 5 and is
    // dropped, as is a step of -1 from position 0. With nothing chosen (-1), a step forward
    // reaches the first entry.
    if (target < 0 || target >= cmbSkillCategories_->count()) return;
    cmbSkillCategories_->setCurrentIndex(target);
}

void SkillBrowser::refresh() {
    if (!logic_ || logic_->currentCategory() < 0) return;
    // Both are read before the panel is drawn, because showing a category leaves no line selected.
    const bool hadLine = logic_->lineSelected();
    const int selected = logic_->selectedSkill();
    drawPanel(logic_->showCategory(logic_->currentCategory()));
    if (hadLine) {
        // drawPanel() has given up its signal blocker by now, so this selection reaches
        // onLineSelected() and the logic learns of it again. A skill no longer in the list leaves
        // nothing selected.
        if (QListWidgetItem* item = itemOfSkill(selected)) lstSkills_->setCurrentItem(item);
    }
}

void SkillBrowser::drawPanel(const model::CategoryPanel& panel) {
    const int comboIndex = comboIndexOfCategory(panel.categoryIndex);
    // With a single entry, position 0 is both first and last and both buttons are off; a category
    // not in the combo box (-1) turns both off too.
    cmdSkillBack_->setEnabled(comboIndex > 0);
    cmdSkillForward_->setEnabled(comboIndex >= 0 && comboIndex < cmbSkillCategories_->count() - 1);

    const QString caption = Q(panel.caption);
    fraSkillCategory_->setTitle(caption);
    lblSkillCatAdj_->setText(caption);
    lblAppStats_->setText(Q(panel.appStatsText));
    lblRanks_->setText(Q(panel.ranksText));
    for (size_t i = 0; i < shpRankDeveloped_.size(); ++i) {
        // With filledSquares at 2, squares 0 and 1 are filled and square 2 is empty. Whether a
        // square is seen at all is set separately.
        shpRankDeveloped_[i]->setFilled(static_cast<int>(i) < panel.filledSquares);
        shpRankDeveloped_[i]->setVisible(panel.visibleSquares[i]);
    }
    lblRankCost_->setText(Q(panel.rankCostText));
    lblProgressionCat_->setText(Q(panel.progressionCatText));
    lblProgressionSkill_->setText(Q(panel.progressionSkillText));
    for (size_t i = 0; i < lblBonusLabel_.size(); ++i)
        lblBonusLabel_[i]->setText(QString::number(panel.bonusValues[i]));

    // Holds until the end of the method, so that emptying and refilling the list does not run
    // onLineSelected() on lines that are going away.
    const QSignalBlocker blocker(lstSkills_);
    lstSkills_->clear();
    for (const model::SkillListLine& line : panel.lines) {
        auto* item = new QListWidgetItem(Q(line.text), lstSkills_);
        // The row says nothing about the skill, so its index is stored with the item;
        // itemOfSkill() and onLineSelected() rely on it, as does describeLine(), which must
        // therefore come after this.
        item->setData(Qt::UserRole, line.skillIndex);
        describeLine(*item);
    }
    // Showing a category leaves no line selected, so lblSkillAdj is cleared.
    updateSkillAdjust();
}

// Screen readers say the line's figures with their headings; a line the host marks (a skill that
// takes hobby ranks) is drawn bold and says its mark.
void SkillBrowser::describeLine(QListWidgetItem& item) const {
    const int s = item.data(Qt::UserRole).toInt();
    item.setData(Qt::AccessibleTextRole, Q(logic_->readingOf(s)));
    QFont font = lstSkills_->font();
    // Set either way, not only when there is a mark, so that a line whose mark is gone loses its
    // bold type when it is described again.
    font.setBold(!logic_->markOf(s).empty());
    item.setFont(font);
}

// Searches by the stored skill index and gives null when no line has it; both callers test for
// that.
QListWidgetItem* SkillBrowser::itemOfSkill(int s) const {
    for (int row = 0; row < lstSkills_->count(); ++row) {
        QListWidgetItem* item = lstSkills_->item(row);
        if (item->data(Qt::UserRole).toInt() == s) return item;
    }
    return nullptr;
}

// Only an actual line is passed to the logic. The label is then written from what the logic holds,
// not from the text of the list.
void SkillBrowser::onLineSelected() {
    if (!logic_) return;
    const QList<QListWidgetItem*> selected = lstSkills_->selectedItems();
    if (!selected.isEmpty()) logic_->selectLine(selected.front()->data(Qt::UserRole).toInt());
    updateSkillAdjust();
}

void SkillBrowser::updateSkillAdjust() { lblSkillAdj_->setText(logic_ ? Q(logic_->selectedSkillText()) : QString()); }

// Shows the result of a plus or minus that the logic has already carried out. A category change
// redraws the whole panel, while a skill change touches one line, which keeps the rest of the list
// in place. A change of kind None ends here without a signal, as there is nothing new to show.
void SkillBrowser::applyChange(const model::BrowserChange& change) {
    using Kind = model::BrowserChange::Kind;
    switch (change.kind) {
        case Kind::None:
            return;
        case Kind::Category:
            refresh();
            break;
        case Kind::SkillLine:
        case Kind::NewSkillLine: {
            // A changed line that is not found in the list is treated as a new one and inserted.
            QListWidgetItem* item = change.kind == Kind::SkillLine ? itemOfSkill(change.skillIndex) : nullptr;
            if (item) {
                item->setText(Q(change.line));
                describeLine(*item);
            } else {
                // The place is worked out from the texts now in the list, so the new line falls
                // among them in the order that SortedInsertPosition() keeps.
                std::vector<std::string> texts;
                texts.reserve(static_cast<size_t>(lstSkills_->count()));
                for (int row = 0; row < lstSkills_->count(); ++row)
                    texts.push_back(lstSkills_->item(row)->text().toStdString());
                // Made without a parent, since passing the list here would append the item at the
                // end at once; insertItem() hands it to the list at the right row.
                item = new QListWidgetItem(Q(change.line));
                item->setData(Qt::UserRole, change.skillIndex);
                describeLine(*item);
                lstSkills_->insertItem(model::SortedInsertPosition(texts, change.line), item);
            }
            {
                // The signal is held back because selectLine() is called directly below. That call
                // is needed in either case: a line that was already current would send no signal.
                const QSignalBlocker blocker(lstSkills_);
                lstSkills_->setCurrentItem(item);
            }
            logic_->selectLine(change.skillIndex);
            updateSkillAdjust();
            break;
        }
    }
    // Sent last, when the list and the logic's selection are up to date, so that a host reading
    // them in its slot sees the state after the change.
    emit poolChanged();
}

// The pool labels from setPoolLabels() are not among these widgets, so a host that hides the panel
// has to hide its own labels itself.
void SkillBrowser::setAdjustmentVisible(bool visible) {
    for (QWidget* widget : std::initializer_list<QWidget*>{lblSkillCatAdj_, lblSkillAdj_, cmdSkillCatDown_,
                                                           cmdSkillCatUp_, cmdSkillDown_, cmdSkillUp_})
        widget->setVisible(visible);
}

// The skill buttons are left as they are, so ranks of single skills can still be changed while the
// category's are locked.
void SkillBrowser::setCategoryAdjustEnabled(bool enabled) {
    cmdSkillCatDown_->setEnabled(enabled);
    cmdSkillCatUp_->setEnabled(enabled);
}

// The labels become children of the browser, which from then on deletes them. They fill row 0,
// which buildAdjustPanel() left free: the caption above the names, the value above the two button
// columns. Neither may be null.
void SkillBrowser::setPoolLabels(QLabel* caption, QLabel* value) {
    caption->setParent(this);
    value->setParent(this);
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    adjustLayout_->addWidget(caption, 0, 0, 1, 2);
    adjustLayout_->addWidget(value, 0, 2, 1, 2);
}

}  // namespace varnholt::shared_windows
