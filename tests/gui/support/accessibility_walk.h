#pragma once
// Test helper: a window as a screen reader sees it. Walks the accessibility tree of a shown window
// (QAccessible interfaces, children recursively, hidden parts left out) and reports what a reader
// would miss: a control without a name, a value its interface hides, a role the reader cannot use.

#include <QAccessible>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

namespace varnholt::testing {

// One visible node of the tree, as the reader gets it.
struct AccessibleNode {
    int depth = 0;
    QString path;  // object names from the window down, "?" for an unnamed object
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QString value;
    QString description;
    QStringList labelledBy;  // names of the nodes that label this one
    QAccessible::State state;
    QPointer<QObject> object;
};

// The visible nodes of window's tree, depth first, the window itself first.
std::vector<AccessibleNode> WalkAccessibleTree(QWidget& window);

// One line per visible node: role, name, value, labels, description and state, indented by depth.
QString DumpAccessibleTree(QWidget& window);

// What a reader would miss in window, one line per fault naming the node's path; empty when none:
// - a role the reader cannot present (no role, an indicator, a role of our own);
// - a control (button, box, list, bar, edit field, tab, window) or list line without a name;
// - a label whose accessible name replaces its text;
// - a figure (a label of digits and signs only) with neither a labelling caption nor a
//   description, so it would be read as a bare number;
// - a list line of figures set apart by blanks (a fixed-pitch line) without a reading of its own;
// - a control named by its own value (a combo box reading out its choice as its name);
// - a combo box, bar, slider or edit field whose interface does not give its current value (a
//   combo box both as its value and as its text, where AT-SPI readers look);
// - a check box or option button that does not say it can be checked.
// - a rule (a line drawn between rows) read as an empty frame instead of a separator.
QStringList AccessibilityFaults(QWidget& window);

// What stops the keyboard in window, one line per fault; empty when none: a shown, enabled
// control (button, box, list, bar, edit field) that Tab never reaches; an access key that two
// shown controls share (the key then only moves between them); a caption whose access key has
// no control to go to; a group of option buttons none of whose enabled buttons takes Tab.
QStringList KeyboardFaults(QWidget& window);

}  // namespace varnholt::testing
