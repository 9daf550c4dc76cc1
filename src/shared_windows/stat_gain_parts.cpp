/*
 * Builds the widgets of a stat dialog and fills in their figures. StatOptions supplies the
 * choices, and StatValueRow creates the three figure labels and stores them in a StatValues;
 * LayOutStatChoice then stacks both above the buttons. StatValues::show and clear write through
 * those stored pointers, so StatValueRow must run before either of them. StatValues only points at
 * the labels, which belong to their Qt parent.
 */
#include "shared_windows/stat_gain_parts.h"

#include <QButtonGroup>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>
#include <utility>

#include "model/character.h"

namespace varnholt::shared_windows {

QLabel* StatCaption(const QString& name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    // Plain text keeps Qt from detecting markup in the string and rendering it as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setObjectName(name);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QLabel* StatValueLabel(const QString& name, const QString& description, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setObjectName(name);
    label->setAccessibleDescription(description);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(56);
    label->setMargin(2);
    return label;
}

QGridLayout* StatOptions(QButtonGroup& group, QWidget* parent) {
    // Has no parent yet: the caller must put it into a layout, as LayOutStatChoice does.
    auto* options = new QGridLayout;
    for (int i = 0; i < model::kStatCount; ++i) {
        auto* option = new QRadioButton(QString::fromLatin1(model::kStatNames[static_cast<size_t>(i)]), parent);
        option->setObjectName(QStringLiteral("optStat(%1)").arg(i));
        group.addButton(option, i);
        // Fills downwards: i % 5 is the row and i / 5 the column, so stat 7 lands in row 2, column
        // 1.
        options->addWidget(option, i % 5, i / 5);
    }
    return options;
}

// stat indexes kStatNames unchecked, so it must be 0 to kStatCount - 1; the -1 a QButtonGroup
// reports when nothing is checked must not get here.
void StatValues::show(int stat, int start, int current, int potential) const {
    const QString name = QString::fromLatin1(model::kStatNames[static_cast<size_t>(stat)]);
    const std::pair<QLabel*, int> figures[] = {{lblOrig, start}, {lblTemp, current}, {lblPot, potential}};
    const char* const columns[] = {"original", "current", "potential"};
    for (size_t i = 0; i < 3; ++i) {
        figures[i].first->setText(QString::number(figures[i].second));
        figures[i].first->setAccessibleDescription(name + ", " + QString::fromLatin1(columns[i]));
    }
}

void StatValues::clear() const {
    const std::pair<QLabel*, const char*> figures[] = {
        {lblOrig, "Original"}, {lblTemp, "Current"}, {lblPot, "Potential"}};
    for (const auto& [label, column] : figures) {
        label->clear();
        // Drops the stat's name that show() put there, so an empty figure is not announced as the
        // previous stat's.
        label->setAccessibleDescription(QString::fromLatin1(column));
    }
}

QGridLayout* StatValueRow(StatValues& values, QWidget* parent) {
    auto* row = new QGridLayout;
    const struct {
        const char* name;
        const char* text;
    } captions[] = {{"Label5", "Original"}, {"Label3", "Current"}, {"Label4", "Potential"}};
    // The labels must exist before the loop, which makes each one its caption's buddy. figures and
    // captions are paired by index, so both keep the same order.
    values.lblOrig = StatValueLabel(QStringLiteral("lblOrig"), QStringLiteral("Original"), parent);
    values.lblTemp = StatValueLabel(QStringLiteral("lblTemp"), QStringLiteral("Current"), parent);
    values.lblPot = StatValueLabel(QStringLiteral("lblPot"), QStringLiteral("Potential"), parent);
    QLabel* const figures[] = {values.lblOrig, values.lblTemp, values.lblPot};
    for (int column = 0; column < 3; ++column) {
        QLabel* caption =
            StatCaption(QString::fromLatin1(captions[column].name), QString::fromLatin1(captions[column].text), parent);
        caption->setAlignment(Qt::AlignCenter);
        caption->setBuddy(figures[column]);  // the heading labels its figure for screen readers
        row->addWidget(caption, 0, column);
        row->addWidget(figures[column], 1, column);
    }
    return row;
}

void LayOutStatChoice(QDialog& dialog, QGridLayout* options, QGridLayout* values, QHBoxLayout* buttons) {
    // Passing the dialog installs this as its layout, so the dialog must not have one already.
    // addLayout then takes ownership of the three layouts.
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(options);
    layout->addSpacing(8);
    layout->addLayout(values);
    layout->addSpacing(8);
    layout->addLayout(buttons);
}

}  // namespace varnholt::shared_windows
