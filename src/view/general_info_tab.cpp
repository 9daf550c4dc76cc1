/*
 * Lays out labels in four framed groups and writes a character's figures into them. The
 * constructor calls the four build methods, which create the labels and store the pointers in the
 * member fields; refresh then only changes texts and the evil mark's visibility. The constructor
 * receives no character, so the value labels stay blank until the first refresh. The tab keeps no
 * reference to the character: whoever changes it must call refresh again.
 */
#include "view/general_info_tab.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "model/view_figures.h"
#include "ui/rule.h"

namespace varnholt::view {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

QLabel* MakeLabel(const QString& text, QWidget* parent, const QString& name = QString()) {
    auto* label = new QLabel(text, parent);
    // Plain text keeps names that come from data literal; QLabel would otherwise guess the format
    // and could read markup in them.
    label->setTextFormat(Qt::PlainText);
    if (!name.isEmpty()) label->setObjectName(name);
    return label;
}

// A value label: right-aligned, read out with its caption (which labels it for screen readers;
// its own text stays what they read as its name).
QLabel* ValueLabel(const QString& name, QWidget* parent, QLabel* caption = nullptr) {
    auto* label = MakeLabel(QString(), parent, name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Room for a sign and four digits, measured in the label's own font, so the columns keep their
    // width when a refresh changes the number of digits.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("-0000")));
    if (caption) caption->setBuddy(label);
    return label;
}

QLabel* BoldLabel(const QString& text, QWidget* parent) {
    auto* label = MakeLabel(text, parent);
    // Works on a copy of the font: the change reaches the label only through setFont.
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QFrame* BoxFrame(const QString& name, QWidget* parent) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

QString Number(int value) { return QString::number(value); }

}  // namespace

// The builders run before the layouts because each one returns the frame to be placed. Both
// columns end in a stretch, which keeps the frames at the top, and share the width 3 to 2.
GeneralInfoTab::GeneralInfoTab(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("tabGeneralInformation"));
    QFrame* header = buildHeader();
    QFrame* stats = buildStats();
    QGroupBox* rolls = buildResistanceRolls();
    QGroupBox* fixed = buildFixedInfo();

    auto* left = new QVBoxLayout;
    left->addWidget(header);
    left->addWidget(stats);
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(rolls);
    right->addWidget(fixed);
    right->addStretch(1);
    // Only this layout is installed on the tab. The two columns are created without a parent and
    // pass to it through addLayout.
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 3);
    layout->addLayout(right, 2);
}

// Header frame: race, profession, realm, level and the evil mark.
QFrame* GeneralInfoTab::buildHeader() {
    QFrame* header = BoxFrame(QStringLiteral("fraHeader"), this);
    auto* headerGrid = new QGridLayout(header);
    auto* raceCaption = MakeLabel(QStringLiteral("Race:"), header);
    auto* profCaption = MakeLabel(QStringLiteral("Profession:"), header);
    auto* realmCaption = MakeLabel(QStringLiteral("Realm:"), header);
    lblRace_ = MakeLabel(QString(), header, QStringLiteral("lblRace"));
    lblProf_ = MakeLabel(QString(), header, QStringLiteral("lblProf"));
    lblRealm_ = MakeLabel(QString(), header, QStringLiteral("lblRealm"));
    raceCaption->setBuddy(lblRace_);
    profCaption->setBuddy(lblProf_);
    realmCaption->setBuddy(lblRealm_);
    lblLevel_ = BoldLabel(QString(), header);
    lblLevel_->setObjectName(QStringLiteral("lblLevel"));
    lblEvil_ = BoldLabel(QStringLiteral("Evil"), header);
    lblEvil_->setObjectName(QStringLiteral("lblEvil"));
    // Hidden from the start; refresh shows the mark when the character is evil.
    lblEvil_->setVisible(false);
    headerGrid->addWidget(raceCaption, 0, 0);
    headerGrid->addWidget(lblRace_, 0, 1);
    headerGrid->addWidget(profCaption, 1, 0);
    headerGrid->addWidget(lblProf_, 1, 1);
    headerGrid->addWidget(realmCaption, 2, 0);
    headerGrid->addWidget(lblRealm_, 2, 1);
    headerGrid->addWidget(lblLevel_, 0, 2, Qt::AlignRight);
    headerGrid->addWidget(lblEvil_, 1, 2, Qt::AlignRight);
    headerGrid->setColumnStretch(1, 1);
    return header;
}

// Stat frame: the ten stats with their bonus columns, then the appearance.
QFrame* GeneralInfoTab::buildStats() {
    QFrame* stats = BoxFrame(QStringLiteral("fraStats"), this);
    auto* statGrid = new QGridLayout(stats);
    statGrid->setHorizontalSpacing(14);
    const char* headings[] = {"STAT", "Temp.", "Pot.", "Basic Bonus", "Racial Bonus", "Spec. Bonus", "Stat Bonus"};
    for (int column = 0; column < 7; ++column) {
        QLabel* heading = BoldLabel(QString::fromLatin1(headings[column]), stats);
        // Right-aligned like the numbers below, and at the bottom so that one-line headings stand
        // level with the last line of wrapped ones.
        if (column > 0) heading->setAlignment(Qt::AlignRight | Qt::AlignBottom);
        // The bonus headings, columns 3 to 6, may break into two lines, so they need not widen
        // their columns.
        heading->setWordWrap(column >= 3);
        statGrid->addWidget(heading, 0, column);
    }
    // The grid row is counted apart from the stat index because the rule takes a row of its own:
    // stat 4 is in row 5, the rule in row 6 and stat 5 in row 7.
    int row = 1;
    for (int i = 0; i < model::kStatCount; ++i) {
        const size_t s = static_cast<size_t>(i);
        const char* statName = model::kStatNames[s];
        auto* name = MakeLabel(QString::fromLatin1(statName), stats, QStringLiteral("lblStat(%1)").arg(i));
        // Makes one value label of the current stat. For i = 3 and base "lblTemp" the object name
        // is "lblTemp(3)"; the description joins the stat's name with the column's meaning, since
        // most of these labels have no caption as a buddy partner.
        const auto named = [&](const char* base, const char* what) {
            QLabel* label = ValueLabel(QStringLiteral("%1(%2)").arg(QLatin1String(base)).arg(i), stats);
            label->setAccessibleDescription(QStringLiteral("%1 %2").arg(QLatin1String(statName), QLatin1String(what)));
            return label;
        };
        lblTemp_[s] = named("lblTemp", "temporary");
        lblPot_[s] = named("lblPot", "potential");
        lblBonusBasic_[s] = named("lblBonusBasic", "basic bonus");
        lblBonusRacial_[s] = named("lblBonusRacial", "racial bonus");
        lblBonusSpecial_[s] = named("lblBonusSpecial", "special bonus");
        lblBonusStat_[s] = named("lblBonusStat", "stat bonus");
        // A label has a single buddy, so the stat's name goes with the temporary value and the
        // other five rely on their descriptions.
        name->setBuddy(lblTemp_[s]);
        statGrid->addWidget(name, row, 0);
        // Same order as headings 1 to 6; a change to one list needs the same change in the other.
        QLabel* values[] = {lblTemp_[s],        lblPot_[s],          lblBonusBasic_[s],
                            lblBonusRacial_[s], lblBonusSpecial_[s], lblBonusStat_[s]};
        for (int column = 0; column < 6; ++column) statGrid->addWidget(values[column], row, column + 1);
        ++row;
        if (i == 4) {  // the rule between Self-Discipline and Empathy
            // The rule spans all seven columns, and row++ moves the next stat below it.
            statGrid->addWidget(new ui::Rule(QStringLiteral("linStatRule"), stats), row++, 0, 1, 7);
        }
    }
    auto* appearanceCaption = MakeLabel(QStringLiteral("Appearance"), stats);
    lblAppearance_ = ValueLabel(QStringLiteral("lblAppearance"), stats, appearanceCaption);
    // An empty row of 6 pixels sets the appearance apart. With ten stats and the rule, the gap is
    // row 12 and the appearance row 13.
    statGrid->setRowMinimumHeight(row++, 6);
    statGrid->addWidget(appearanceCaption, row, 0);
    statGrid->addWidget(lblAppearance_, row, 1);
    return stats;
}

QGroupBox* GeneralInfoTab::buildResistanceRolls() {
    auto* rolls = new QGroupBox(QStringLiteral("Resistance Rolls"), this);
    rolls->setObjectName(QStringLiteral("fraResistanceRolls"));
    auto* rollGrid = new QGridLayout(rolls);
    // Pairs each caption with the address of the member that will hold its value label, so the
    // loop below can fill the fields. The order here is also the order of the rows on screen.
    const std::pair<const char*, QLabel**> rollRows[] = {
        {"Channelling:", &lblRRChanneling_}, {"Essence:", &lblRREssence_},    {"Mentalism:", &lblRRMentalism_},
        {"Chan/Ess:", &lblRRChanEss_},       {"Chan/Ment:", &lblRRChanMent_}, {"Ess/Ment:", &lblRREssMent_},
        {"Arcane:", &lblRRArcane_},          {"Poison/Dis.:", &lblRRPoison_}, {"Fear:", &lblRRFear_},
    };
    // Runs parallel to rollRows: entry i names the label of row i, so a roll added or moved there
    // must be added or moved here, and the loop's count of 9 must match both.
    const char* rollNames[] = {"lblRRChanneling", "lblRREssence", "lblRRMentalism", "lblRRChanEss", "lblRRChanMent",
                               "lblRREssMent",    "lblRRArcane",  "lblRRPoison",    "lblRRFear"};
    for (int i = 0; i < 9; ++i) {
        auto* caption = MakeLabel(QString::fromLatin1(rollRows[i].first), rolls);
        *rollRows[i].second = ValueLabel(QString::fromLatin1(rollNames[i]), rolls, caption);
        rollGrid->addWidget(caption, i, 0);
        rollGrid->addWidget(*rollRows[i].second, i, 1);
    }
    // Column 2 holds nothing and takes the spare width, which keeps the values next to their
    // captions.
    rollGrid->setColumnStretch(2, 1);
    return rolls;
}

QGroupBox* GeneralInfoTab::buildFixedInfo() {
    auto* fixed = new QGroupBox(QStringLiteral("Race/Stat Fixed Info"), this);
    fixed->setObjectName(QStringLiteral("fraFixedInfo"));
    auto* fixedGrid = new QGridLayout(fixed);
    // Adds a caption and its value label in row r and returns the value label, which the caller
    // must store for refresh to reach it.
    const auto fixedRow = [&](int r, const char* captionText, const char* name) {
        auto* caption = MakeLabel(QString::fromLatin1(captionText), fixed);
        QLabel* value = ValueLabel(QString::fromLatin1(name), fixed, caption);
        fixedGrid->addWidget(caption, r, 0);
        fixedGrid->addWidget(value, r, 1);
        return value;
    };
    lblSoulDeparture_ = fixedRow(0, "Soul Departure:", "lblSoulDeparture");
    // The unit stands in column 2, beside the value in row 0, so the value label itself holds just
    // the number.
    fixedGrid->addWidget(MakeLabel(QStringLiteral("rounds"), fixed, QStringLiteral("lblRounds")), 0, 2);
    lblRecMulti_ = fixedRow(1, "Recovery Multiplier:", "lblRecMulti");
    lblBodyDevProg_ = fixedRow(2, "Body Dev. Progress.:", "lblBodyDevProg");
    lblPPDevProg_ = fixedRow(3, "PP Dev. Progression:", "lblPPDevProg");
    lblPointsBody_ = fixedRow(4, "Concussion Hits:", "lblPointsBody");
    lblPointsPower_ = fixedRow(5, "Power Points:", "lblPointsPower");
    lblPointsExhaustion_ = fixedRow(6, "Exhaustion Points:", "lblPointsExhaustion");
    // These two show a series of numbers rather than one, so they replace ValueLabel's right
    // alignment and narrow minimum width. The sample text sets a width that fits a series of five.
    for (QLabel* progression : {lblBodyDevProg_, lblPPDevProg_}) {
        progression->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        progression->setMinimumWidth(
            progression->fontMetrics().horizontalAdvance(QStringLiteral("-15 · 10 · 10 · 10 · 10")));
    }
    // Column 2 is in use for "rounds", so here the empty column 3 takes the spare width.
    fixedGrid->setColumnStretch(3, 1);
    return fixed;
}

void GeneralInfoTab::refresh(const model::Character& character) {
    // Computed once per refresh, so the derived numbers on the tab all come from the same state of
    // the character.
    const model::ViewFigures figures = model::ComputeViewFigures(character);
    lblLevel_->setText(QStringLiteral("Level ") + Number(character.Level));
    // The index s is shared with buildStats: entry s of the figures must belong to the stat named
    // kStatNames[s], and there must be no more entries than kStatCount, the size of the label
    // arrays.
    for (size_t s = 0; s < figures.stats.size(); ++s) {
        const model::StatFigures& stat = figures.stats[s];
        lblTemp_[s]->setText(Number(stat.temp));
        lblPot_[s]->setText(Number(stat.potential));
        lblBonusBasic_[s]->setText(Number(stat.basic));
        lblBonusRacial_[s]->setText(Number(stat.racial));
        lblBonusSpecial_[s]->setText(Number(stat.special));
        lblBonusStat_[s]->setText(Number(stat.total));
    }
    lblAppearance_->setText(Number(character.Appearance));
    lblRace_->setText(Q(character.Race.Name));
    lblProf_->setText(Q(character.Profession.Name));
    if (character.Evil) lblEvil_->setVisible(true);
    // The text is optional and is dereferenced only when present. Before a first realm text the
    // label is still blank from buildHeader.
    if (figures.realmText) lblRealm_->setText(Q(*figures.realmText));

    lblRRChanneling_->setText(Number(figures.rrChanneling));
    lblRREssence_->setText(Number(figures.rrEssence));
    lblRRMentalism_->setText(Number(figures.rrMentalism));
    lblRRChanEss_->setText(Number(figures.rrChanEss));
    lblRRChanMent_->setText(Number(figures.rrChanMent));
    lblRREssMent_->setText(Number(figures.rrEssMent));
    lblRRArcane_->setText(Number(figures.rrArcane));
    // Arrives as finished text, unlike the other eight rolls, so it does not go through Number.
    lblRRPoison_->setText(Q(figures.poisonDiseaseText));
    lblRRFear_->setText(Number(figures.rrFear));

    // Taken directly from the race, as is; the rows below show computed figures.
    lblSoulDeparture_->setText(Number(character.Race.Soul_Departure));
    lblRecMulti_->setText(Q(figures.recoveryMultiplierText));
    lblBodyDevProg_->setText(Q(figures.bodyDevProgressionText));
    // Optional like the realm text, and guarded in the same way.
    if (figures.ppDevProgressionText) lblPPDevProg_->setText(Q(*figures.ppDevProgressionText));
    lblPointsExhaustion_->setText(Number(figures.exhaustionPoints));
    lblPointsBody_->setText(Number(figures.concussionHits));
    lblPointsPower_->setText(Number(figures.powerPoints));
}

}  // namespace varnholt::view
