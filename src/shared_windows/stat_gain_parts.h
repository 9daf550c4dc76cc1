#pragma once
// The parts the stat gain dialogs share: bold captions, sunken value labels, the ten stats as
// options, and the Original / Current / Potential row of the chosen stat.

class QButtonGroup;
class QDialog;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QString;
class QWidget;

namespace varnholt::shared_windows {

// A named caption in bold.
QLabel* StatCaption(const QString& name, const QString& text, QWidget* parent);

// A named, sunken, right-aligned label for a stat value; description says for screen readers
// what the figure is (its text stays what they read).
QLabel* StatValueLabel(const QString& name, const QString& description, QWidget* parent);

// Adds the ten stats to the group as options optStat(0) to optStat(9), button id the stat's
// index, and returns them laid out in two columns: the first five stats, then the others.
QGridLayout* StatOptions(QButtonGroup& group, QWidget* parent);

// The value labels of one stat: lblOrig, lblTemp and lblPot.
struct StatValues {
    QLabel* lblOrig = nullptr;
    QLabel* lblTemp = nullptr;
    QLabel* lblPot = nullptr;

    // The figures of stat (an index), each described by the stat's name for screen readers
    // ("Agility, current"), not only by its column.
    void show(int stat, int start, int current, int potential) const;
    void clear() const;
};

// Creates the value labels under the centred captions Original, Current and Potential (Label5,
// Label3, Label4) and returns the row.
QGridLayout* StatValueRow(StatValues& values, QWidget* parent);

// The layout of a dialog where one stat is chosen and rolled: the options, the value row and
// the buttons, one under the other with a gap between.
void LayOutStatChoice(QDialog& dialog, QGridLayout* options, QGridLayout* values, QHBoxLayout* buttons);

}  // namespace varnholt::shared_windows
