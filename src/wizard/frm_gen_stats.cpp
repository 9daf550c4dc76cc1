/*
 * Lets the player spread a pool of temporary points over the stats and generate potentials, and
 * writes the result to the character only when Next succeeds. The working values live in pool_;
 * the bars and labels merely mirror it. A moved bar goes through scrolled to the pool, which may
 * grant less than asked, and showStats then redraws from the pool. Switching the points option
 * restarts the distribution through assignInitial. Code that sets a bar blocks its signals, so
 * that the display does not feed back into the pool.
 */
#include "wizard/frm_gen_stats.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "model/stat_rules.h"
#include "ui/message_box.h"
#include "ui/rule.h"

namespace varnholt::wizard {

namespace {

// Joins a name and a number: indexed("lblTemp", 3) gives "lblTemp(3)".
QString indexed(const char* name, int index) { return QString("%1(%2)").arg(name).arg(index); }

// Made without a parent: the window takes the label over once the grid holding it is installed in
// the window's layout.
QLabel* numberLabel(const char* name, int index) {
    auto* label = new QLabel("0");
    label->setTextFormat(Qt::PlainText);
    label->setObjectName(indexed(name, index));
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumWidth(44);
    return label;
}

}  // namespace

// A close box, which asks the exit question as Cancel does.
frmGenStats::frmGenStats(model::Character& character, QWidget* parent)
    : GenerationWindow(parent, ui::Frame::Normal, Button::Cancel | Button::Previous | Button::Next),
      character_(character),
      pool_(character.Profession.Prime_Stats) {
    setObjectName("frmGenStats");
    setWindowTitle("Character Generation - Generate Stats");

    auto* options = new QHBoxLayout;
    options->addWidget(buildTempPoints());
    options->addWidget(buildPotentials());
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(options);
    layout->addSpacing(6);
    layout->addLayout(buildStatTable());
    layout->addSpacing(6);
    layout->addLayout(navigationRow());

    connectControls();
    // The "600 + 60" button was checked before its signal was connected, so no handler has run yet
    // and the first points must be handed out here. This also gives the bars their real limits.
    assignInitial(model::kFixedTempPoints);
}

QGroupBox* frmGenStats::buildTempPoints() {
    // Temporary points: index 1 "600 + 60", index 0 "600 + 10d10".
    auto* fraTemp = new QGroupBox("Temporary Stats Points");
    fraTemp->setObjectName("fraTempPoints");
    optTempPointAssign_[1] = new QRadioButton("600 + 60");
    optTempPointAssign_[0] = new QRadioButton("600 + 10d10");
    auto* tempGroup = new QButtonGroup(this);
    auto* tempLayout = new QVBoxLayout(fraTemp);
    // Running from 1 to 0 puts the fixed points on top, while array positions and group ids keep
    // their own numbers.
    for (int index : {1, 0}) {
        optTempPointAssign_[index]->setObjectName(indexed("optTempPointAssign", index));
        tempGroup->addButton(optTempPointAssign_[index], index);
        tempLayout->addWidget(optTempPointAssign_[index]);
    }
    optTempPointAssign_[1]->setChecked(true);
    auto* lblTempCaption = new QLabel("Temporary Points");
    lblTempCaption->setTextFormat(Qt::PlainText);
    lblTempCaption->setObjectName("lblTempPointsCaption");
    lblTempPoints_ = new QLabel;
    lblTempPoints_->setTextFormat(Qt::PlainText);
    lblTempPoints_->setObjectName("lblTempPoints");
    QFont bold = lblTempPoints_->font();
    bold.setBold(true);
    lblTempPoints_->setFont(bold);
    lblTempPoints_->setMinimumWidth(40);
    lblTempCaption->setBuddy(lblTempPoints_);
    auto* pointsLine = new QHBoxLayout;
    pointsLine->addWidget(lblTempCaption);
    pointsLine->addWidget(lblTempPoints_);
    pointsLine->addStretch();
    tempLayout->addLayout(pointsLine);
    return fraTemp;
}

QGroupBox* frmGenStats::buildPotentials() {
    // Potentials: index 0 "Random", index 1 "Fixed".
    auto* fraPot = new QGroupBox("Potential Stats Points");
    fraPot->setObjectName("fraPotPoints");
    optPotPointAssign_[0] = new QRadioButton("Random");
    optPotPointAssign_[1] = new QRadioButton("Fixed");
    auto* potGroup = new QButtonGroup(this);
    auto* potLayout = new QVBoxLayout(fraPot);
    for (int index : {0, 1}) {
        optPotPointAssign_[index]->setObjectName(indexed("optPotPointAssign", index));
        potGroup->addButton(optPotPointAssign_[index], index);
        potLayout->addWidget(optPotPointAssign_[index]);
    }
    // Matches the initial value of potentialMode_. The signal is not connected yet and so cannot
    // set the mode; change both together.
    optPotPointAssign_[0]->setChecked(true);
    cmdCalculate_ = new QPushButton("&Generate");
    cmdCalculate_->setObjectName("cmdCalculate");
    cmdCalculate_->setAutoDefault(false);
    potLayout->addWidget(cmdCalculate_);
    return fraPot;
}

// The stat table: headings, five rows, a rule, five rows.
QGridLayout* frmGenStats::buildStatTable() {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(2);
    const std::array<const char*, 7> headings{"STAT",         "Temporary",     "Potential", "Basic Bonus",
                                              "Racial Bonus", "Special Bonus", "Stat Bonus"};
    // Columns: 0 name, 1 temporary, 2 scroll bar, 3 potential, 4..7 bonuses.
    const std::array<int, 7> headingColumns{0, 1, 3, 4, 5, 6, 7};
    // Seven headings cover eight columns. The scroll bar column has none of its own, so
    // "Temporary" (h == 1) spans columns 1 and 2, and "Potential" follows in column 3.
    for (size_t h = 0; h < headings.size(); ++h) {
        auto* heading = new QLabel(headings[h]);
        heading->setTextFormat(Qt::PlainText);
        heading->setObjectName(QString("lblHeading%1").arg(h));
        QFont font = heading->font();
        font.setBold(true);
        heading->setFont(font);
        heading->setAlignment(h == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        heading->setWordWrap(true);  // two lines where the screen is narrow for the font
        grid->addWidget(heading, 0, headingColumns[h], 1, h == 1 ? 2 : 1);
    }
    for (int i = 0; i < model::kStatCount; ++i) {
        // Row 0 holds the headings and row 6 the rule. Stats 0 to 4 therefore take rows 1 to 5,
        // and stats from 5 on skip one: stat 5 lands in row 7.
        const int gridRow = i < 5 ? i + 1 : i + 2;
        auto* name = new QLabel(model::kStatNames[i]);
        name->setTextFormat(Qt::PlainText);
        name->setObjectName(indexed("lblStat", i));
        StatRow& row = rows_[i];
        row.lblStat = name;
        row.lblTemp = numberLabel("lblTemp", i);
        row.vscrTemp = new QScrollBar(Qt::Vertical);
        row.vscrTemp->setObjectName(indexed("vscrTemp", i));
        row.vscrTemp->setAccessibleName(QString("%1 temporary value").arg(model::kStatNames[i]));
        // 100 at the top; the upper arrow and the Up key raise the stat.
        row.vscrTemp->setInvertedAppearance(true);
        row.vscrTemp->setInvertedControls(false);
        // Only a starting range: assignInitial replaces the lower end with the pool's limit for
        // this stat.
        row.vscrTemp->setRange(model::kLowestTempValue, model::kHighestTempValue);
        row.vscrTemp->setSingleStep(1);
        row.vscrTemp->setPageStep(10);  // PageUp and PageDown move ten points
        row.vscrTemp->setFixedHeight(row.lblTemp->sizeHint().height() + 8);
        row.vscrTemp->setFocusPolicy(Qt::StrongFocus);
        row.lblPot = numberLabel("lblPot", i);
        row.lblBonusBasic = numberLabel("lblBonusBasic", i);
        row.lblBonusRacial = numberLabel("lblBonusRacial", i);
        row.lblBonusSpecial = numberLabel("lblBonusSpecial", i);
        row.lblBonusStat = numberLabel("lblBonusStat", i);
        // Written once, since this window does not change the race. showStats adds the racial
        // figure to the total but does not rewrite this label.
        row.lblBonusRacial->setText(QString::number(character_.Race.StatMods[i]));
        // Screen readers say each figure with its stat and column.
        const std::pair<QLabel*, const char*> figures[] = {
            {row.lblTemp, headings[1]},        {row.lblPot, headings[2]},          {row.lblBonusBasic, headings[3]},
            {row.lblBonusRacial, headings[4]}, {row.lblBonusSpecial, headings[5]}, {row.lblBonusStat, headings[6]}};
        for (const auto& [label, heading] : figures)
            label->setAccessibleDescription(QString("%1 %2").arg(model::kStatNames[i], heading));
        name->setBuddy(row.vscrTemp);
        grid->addWidget(name, gridRow, 0);
        grid->addWidget(row.lblTemp, gridRow, 1);
        grid->addWidget(row.vscrTemp, gridRow, 2);
        grid->addWidget(row.lblPot, gridRow, 3);
        grid->addWidget(row.lblBonusBasic, gridRow, 4);
        grid->addWidget(row.lblBonusRacial, gridRow, 5);
        grid->addWidget(row.lblBonusSpecial, gridRow, 6);
        grid->addWidget(row.lblBonusStat, gridRow, 7);
    }
    grid->addWidget(new ui::Rule("linRule"), 6, 0, 1, 8);
    return grid;
}

void frmGenStats::connectControls() {
    for (int i = 0; i < model::kStatCount; ++i) {
        const StatRow& row = rows_[i];
        // An inverted bar still steps down from its upper arrow and the groove above the handle
        // (the keys and the wheel already go the right way): the mouse's steps are turned round.
        connect(row.vscrTemp, &QAbstractSlider::actionTriggered, this, [bar = row.vscrTemp](int action) {
            // Home and End go to the top (100) and the bottom (the lower limit), as the bar is drawn.
            if (action == QAbstractSlider::SliderToMinimum || action == QAbstractSlider::SliderToMaximum) {
                // When actionTriggered arrives, Qt has already moved the slider position but not
                // yet the value. Setting the position here therefore decides where the bar ends
                // up.
                bar->setSliderPosition(action == QAbstractSlider::SliderToMinimum ? bar->maximum() : bar->minimum());
                return;
            }
            // With no mouse button down the step came from the keyboard, and Qt's own move stands.
            if (QGuiApplication::mouseButtons() == Qt::NoButton) return;
            // value() is still the old figure here. At 60, a click on the upper arrow makes Qt
            // propose 59, and this replaces it with 61. A click in the groove also moves one
            // point, not the page step of ten. Qt keeps the position within the bar's range, so a
            // step beyond either end has no effect.
            if (action == QAbstractSlider::SliderSingleStepSub || action == QAbstractSlider::SliderPageStepSub)
                bar->setSliderPosition(bar->value() + 1);
            else if (action == QAbstractSlider::SliderSingleStepAdd || action == QAbstractSlider::SliderPageStepAdd)
                bar->setSliderPosition(bar->value() - 1);
        });
        // valueChanged also fires when code moves the bar, which is why assignInitial and scrolled
        // block signals around their own calls.
        connect(row.vscrTemp, &QScrollBar::valueChanged, this, [this, i](int value) { scrolled(i, value); });
        // The small bar draws no focus mark: the stat's name is underlined while its bar has focus.
        connect(qApp, &QApplication::focusChanged, row.lblStat,
                [name = row.lblStat, bar = row.vscrTemp](QWidget*, QWidget* now) {
                    // Runs for every stat name at each focus change, so the name whose bar loses
                    // focus drops its underline by the same test. With the label as context
                    // object, the connection ends when the label is destroyed.
                    QFont font = name->font();
                    font.setUnderline(now == bar);
                    name->setFont(font);
                });
    }
    // toggled fires for the button going off as well as the one going on. Without the test, a
    // switch to rolled points would also hand out the fixed ones.
    connect(optTempPointAssign_[1], &QRadioButton::toggled, this, [this](bool on) {
        if (on) assignInitial(model::kFixedTempPoints);
    });
    // Rolls anew each time this option is switched on. Clicking it while it is already checked
    // does not toggle it, so the roll stays.
    connect(optTempPointAssign_[0], &QRadioButton::toggled, this, [this](bool on) {
        if (on) assignInitial(model::RollTempPoints());
    });
    // The mode is only remembered here; potentials change when the Generate button is pressed.
    connect(optPotPointAssign_[0], &QRadioButton::toggled, this, [this](bool on) {
        if (on) potentialMode_ = model::PotentialMode::Random;
    });
    connect(optPotPointAssign_[1], &QRadioButton::toggled, this, [this](bool on) {
        if (on) potentialMode_ = model::PotentialMode::Fixed;
    });
    connect(cmdCalculate_, &QPushButton::clicked, this, [this]() {
        pool_.generatePotentials(potentialMode_);
        showPotentials();
    });
}

// Sets the pool and the starting values, undoing any earlier distribution.
void frmGenStats::assignInitial(int16_t points) {
    // The pool must be reset first, because the limits and values read in the loop come from it.
    pool_.reset(points);
    for (int i = 0; i < model::kStatCount; ++i) {
        QScrollBar* bar = rows_[i].vscrTemp;
        // Both setRange and setValue can emit valueChanged. Unblocked, that would call scrolled
        // and spend points while some bars still show the previous distribution.
        const QSignalBlocker blocker(bar);
        // The range goes before the value, as setValue clamps to the range in force and could
        // otherwise cut the new value to an old limit.
        bar->setRange(pool_.lowerLimit(i), model::kHighestTempValue);
        bar->setValue(pool_.temp(i));
    }
    showStats();
}

void frmGenStats::scrolled(int statIndex, int value) {
    // The pool has the last word and returns the value it accepted. If the bar is dragged to 90
    // and the pool answers 85, the bar is put back to 85 below with its signals blocked, so
    // scrolled is not entered a second time.
    const int16_t took = pool_.setTemp(statIndex, static_cast<int16_t>(value));
    if (took != value) {
        // Cut back to the highest value the points pay for.
        const QSignalBlocker blocker(rows_[statIndex].vscrTemp);
        rows_[statIndex].vscrTemp->setValue(took);
    }
    showStats();
}

// Redraws every row from pool_, not from the bars, so the labels show what was granted and not
// what was asked for.
void frmGenStats::showStats() {
    lblTempPoints_->setText(QString::number(pool_.remaining()));
    for (int i = 0; i < model::kStatCount; ++i) {
        const StatRow& row = rows_[i];
        const int16_t basic = model::BasicStatBonus(pool_.temp(i));
        const int16_t racial = character_.Race.StatMods[i];
        const int16_t special = 0;
        row.lblTemp->setText(QString::number(pool_.temp(i)));
        row.lblBonusBasic->setText(QString::number(basic));
        row.lblBonusSpecial->setText(QString::number(special));
        // A basic bonus of 5 with a racial modifier of -2 shows 3, as the special part is 0 here.
        row.lblBonusStat->setText(QString::number(basic + racial + special));
    }
    // assignInitial relies on this call to bring the potential column into line with the reset
    // pool.
    showPotentials();
}

void frmGenStats::showPotentials() {
    for (int i = 0; i < model::kStatCount; ++i) rows_[i].lblPot->setText(QString::number(pool_.potential(i)));
}

void frmGenStats::nextClicked() {
    // Leftover points only raise a question, and only when there are some; answering No keeps the
    // window open. Missing potentials, tested next, stop the step outright.
    if (pool_.remaining() > 0 &&
        !ui::AskYesNo(this, "You still have points left. Continue?", "Points Left to Distribute"))
        return;
    if (!pool_.potentialsGenerated()) {
        ui::ShowMessage(this, "You haven't generated your Potential stats.", "No Potential Stats");
        return;
    }
    // Until here the character's stats are untouched, so cancelling or failing a check leaves them
    // as they were. PotStats must be stored before the appearance roll, which reads the presence
    // potential back from it.
    character_.TempStats = pool_.temps();
    character_.PotStats = pool_.potentials();
    character_.Appearance = model::RollAppearance(character_.PotStats[model::kPresenceIndex]);
    leave(Move::Next);
}

}  // namespace varnholt::wizard
