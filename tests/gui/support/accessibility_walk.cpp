/*
 * Reads the accessibility tree of a test window and reports what a screen reader or a keyboard
 * user would miss. Walk turns the visible interfaces into a flat list of AccessibleNode snapshots,
 * parents before children. DumpAccessibleTree prints that list, while AccessibilityFaults goes
 * through it and compares the nodes with the live widgets behind them, leaving numbers, choices
 * and edited texts to CheckValue. KeyboardFaults does not use the tree: it goes over the child
 * widgets directly and looks at focus policies, access keys and option groups. An empty result
 * means no fault was found.
 */
#include "support/accessibility_walk.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMetaEnum>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QSpinBox>
#include <QTextDocument>
#include <QWidget>
#include <algorithm>

namespace varnholt::testing {

namespace {

using Role = QAccessible::Role;

// Roles the reader's bridge presents as what they are (AT-SPI has a role for each); anything
// else (no role, an indicator, a grip, roles of our own) reaches the reader as "unknown".
const QSet<Role>& KnownRoles() {
    // Built once, on the first call. Roles left out, such as NoRole, Indicator and Grip, are what
    // AccessibilityFaults reports as unknown, so adding one here silences that fault for every
    // node that has it.
    static const QSet<Role> roles = {
        Role::TitleBar,    Role::MenuBar,     Role::ScrollBar,    Role::Window,       Role::Client,
        Role::PopupMenu,   Role::MenuItem,    Role::ToolTip,      Role::Application,  Role::Document,
        Role::Pane,        Role::Dialog,      Role::Border,       Role::Grouping,     Role::Separator,
        Role::ToolBar,     Role::StatusBar,   Role::Table,        Role::ColumnHeader, Role::RowHeader,
        Role::Column,      Role::Row,         Role::Cell,         Role::Link,         Role::List,
        Role::ListItem,    Role::Tree,        Role::TreeItem,     Role::PageTab,      Role::PropertyPage,
        Role::Graphic,     Role::StaticText,  Role::EditableText, Role::PushButton,   Role::CheckBox,
        Role::RadioButton, Role::ComboBox,    Role::ProgressBar,  Role::Dial,         Role::Slider,
        Role::SpinBox,     Role::PageTabList, Role::Splitter,     Role::LayeredPane,  Role::Heading,
        Role::Paragraph,   Role::Section,     Role::Form,         Role::Notification, Role::ButtonMenu};
    return roles;
}

// Roles of things a player operates or reads as a unit: each needs a name.
const QSet<Role>& NamedRoles() {
    // StaticText, Grouping and Pane are absent, so such a node may go without a name. ListItem is
    // in, so the lines of a list are checked as well as the list.
    static const QSet<Role> roles = {Role::PushButton, Role::CheckBox,     Role::RadioButton, Role::ComboBox,
                                     Role::List,       Role::ListItem,     Role::ScrollBar,   Role::Slider,
                                     Role::SpinBox,    Role::EditableText, Role::PageTab,     Role::ProgressBar,
                                     Role::Dialog,     Role::Window,       Role::Table,       Role::ButtonMenu};
    return roles;
}

QString RoleName(Role role) {
    const QMetaEnum roles = QMetaEnum::fromType<QAccessible::Role>();
    // valueToKey gives null for a number the enum does not define, so a custom role of 70000
    // prints as "role 70000" and not as an empty string.
    const char* key = roles.valueToKey(role);
    return key ? QString::fromLatin1(key) : QString("role %1").arg(int(role));
}

QString PathPart(QObject* object) {
    if (!object) return QStringLiteral("?");
    // An unnamed object contributes its class, so an unnamed label reads "?QLabel" and a fault's
    // path still tells its kind. A plain "?" stands for an interface with no object behind it.
    return object->objectName().isEmpty() ? QString("?%1").arg(object->metaObject()->className())
                                          : object->objectName();
}

// A label's text as it reads on the screen: markup dropped, "&" access marks taken out.
QString ShownText(const QLabel& label) {
    QString text = label.text();
    // AutoText leaves the decision to Qt's guess, and the same guess is asked for here, so markup
    // is dropped where the label would render it. A PlainText label shows its tags as characters
    // and keeps them.
    if (label.textFormat() == Qt::RichText || (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
        QTextDocument document;
        document.setHtml(text);
        text = document.toPlainText();
    }
    QString stripped;
    for (int i = 0; i < text.size(); ++i) {
        // The "&" is skipped and the character after it is copied without a look, so "&Save" gives
        // "Save" and "A && B" gives "A & B". An "&" at the very end has nothing to mark and stays.
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
        stripped += text[i];
    }
    // Line breaks and runs of blanks become single blanks; AccessibilityFaults simplifies the
    // accessible name the same way before it searches it for this text.
    return stripped.simplified();
}

// A figure: digits with signs, points, slashes, middle dots, colons or a trailing x, and nothing
// that says what it is.
bool IsFigure(const QString& text) {
    // A digit must follow the optional sign, so an empty text or a lone "-" is no figure. "+5",
    // "3/4" and "12x" match; "12 ft" does not, as its letters say what is counted. The middle dot
    // lies outside ASCII, hence fromUtf8.
    static const QRegularExpression figure(QString::fromUtf8("^[-+]?\\d[\\d\\s.,/:+x\u00B7-]*$"));
    return figure.match(text).hasMatch();
}

// A line of a fixed-pitch list: figures set apart into columns by runs of blanks, which a reader
// speaks as a string of numbers.
bool IsColumnLine(const QString& text) {
    // Looks anywhere in the line for a non-blank, two or more blanks and then a digit, with or
    // without a sign: "Climbing   12" matches, "Level 12" does not. Leading blanks alone do not
    // count, because something must stand before the gap.
    static const QRegularExpression columns("\\S {2,}[-+]?\\d");
    return columns.match(text).hasMatch();
}

// Appends iface and its visible descendants to nodes, so a node's children follow it with a depth
// one higher. parentPath is empty for the root alone, whose path then starts without a slash.
void Walk(QAccessibleInterface* iface, int depth, const QString& parentPath, std::vector<AccessibleNode>& nodes) {
    if (!iface || !iface->isValid()) return;
    const QAccessible::State state = iface->state();
    // Returning here drops the whole subtree, so nothing below a hidden part is visited.
    if (state.invisible) return;
    AccessibleNode node;
    node.depth = depth;
    // May be null, as an interface need not have a QObject behind it; PathPart and the checks on
    // the object allow for that. The QPointer also turns null if the widget is deleted after the
    // walk.
    node.object = iface->object();
    node.path = parentPath.isEmpty() ? PathPart(iface->object()) : parentPath + "/" + PathPart(iface->object());
    node.role = iface->role();
    node.name = iface->text(QAccessible::Name);
    node.value = iface->text(QAccessible::Value);
    node.description = iface->text(QAccessible::Description);
    node.state = state;
    // Asking for Label yields the interfaces that label this one, such as a QLabel whose buddy it
    // is. Their names are all that is kept of them.
    for (const auto& [label, relation] : iface->relations(QAccessible::Label)) {
        Q_UNUSED(relation);
        if (label) node.labelledBy << label->text(QAccessible::Name);
    }
    nodes.push_back(node);
    // A copy, not a reference into nodes: the recursive calls append to the vector, which may move
    // its elements and leave a reference dangling.
    const QString path = nodes.back().path;
    for (int c = 0; c < iface->childCount(); ++c) Walk(iface->child(c), depth + 1, path, nodes);
}

void CheckValue(const AccessibleNode& node, QAccessibleInterface* iface, QStringList& faults) {
    const auto fault = [&](const QString& what) { faults << node.path + ": " + what; };
    QObject* object = node.object;
    if (auto* combo = qobject_cast<QComboBox*>(object)) {
        // What the box shows: its choice, or its placeholder while there is none.
        const QString shown = combo->currentIndex() < 0 ? combo->placeholderText() : combo->currentText();
        if (node.value != shown) fault(QString("value reads \"%1\", the box shows \"%2\"").arg(node.value, shown));
        // An AT-SPI reader takes a combo box's choice from its text, not from the value.
        QAccessibleTextInterface* textIface = iface ? iface->textInterface() : nullptr;
        if (!textIface)
            fault("no text interface: a reader does not hear the choice");
        else if (textIface->text(0, textIface->characterCount()) != shown)
            fault(QString("text reads \"%1\", the box shows \"%2\"")
                      .arg(textIface->text(0, textIface->characterCount()), shown));
        return;
    }
    int shown = 0;
    bool hasNumber = false;
    // QScrollBar derives from QAbstractSlider, so scroll bars are compared here too.
    if (auto* slider = qobject_cast<QAbstractSlider*>(object)) {
        shown = slider->value();
        hasNumber = true;
    } else if (auto* spin = qobject_cast<QSpinBox*>(object)) {
        shown = spin->value();
        hasNumber = true;
    } else if (auto* bar = qobject_cast<QProgressBar*>(object)) {
        shown = bar->value();
        hasNumber = true;
    }
    if (hasNumber) {
        // The numbers are compared in the widget's own units: for a progress bar at 30 of 40 the
        // interface must give 30, and a percentage of 75 would be a fault.
        QAccessibleValueInterface* value = iface ? iface->valueInterface() : nullptr;
        if (!value)
            fault("no value interface");
        else if (value->currentValue().toInt() != shown)
            fault(QString("value reads %1, the control shows %2").arg(value->currentValue().toInt()).arg(shown));
        return;
    }
    QString text;
    bool hasText = false;
    if (auto* edit = qobject_cast<QLineEdit*>(object)) {
        // A field that masks or hides its input is expected to give a reader nothing, so in the
        // other echo modes any text read counts as a fault.
        text = edit->echoMode() == QLineEdit::Normal ? edit->text() : QString();
        hasText = true;
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(object)) {
        text = plain->toPlainText();
        hasText = true;
    }
    if (hasText) {
        QAccessibleTextInterface* textIface = iface ? iface->textInterface() : nullptr;
        // Without a text interface the node's value is compared instead, so an edit field, unlike
        // a combo box, has no fault for the missing interface alone.
        const QString read = textIface ? textIface->text(0, textIface->characterCount()) : node.value;
        if (read != text) fault(QString("text reads \"%1\", the field shows \"%2\"").arg(read, text));
    }
}

}  // namespace

// The window must be shown first: an invisible root ends Walk at once, and the empty list leaves
// the callers with nothing to report.
std::vector<AccessibleNode> WalkAccessibleTree(QWidget& window) {
    std::vector<AccessibleNode> nodes;
    Walk(QAccessible::queryAccessibleInterface(&window), 0, QString(), nodes);
    return nodes;
}

QString DumpAccessibleTree(QWidget& window) {
    QStringList lines;
    for (const AccessibleNode& node : WalkAccessibleTree(window)) {
        // Two blanks per level. A node at depth 2 may read, after four blanks: CheckBox "Evil"
        // [not checked, focused]  (chkEvil). The name at the end is the last part of the path
        // alone.
        QString line = QString(node.depth * 2, QLatin1Char(' ')) + RoleName(node.role) + " \"" + node.name + "\"";
        if (!node.value.isEmpty()) line += " value \"" + node.value + "\"";
        if (!node.labelledBy.isEmpty()) line += " labelled by \"" + node.labelledBy.join("\", \"") + "\"";
        if (!node.description.isEmpty()) line += " description \"" + node.description + "\"";
        QStringList states;
        // Limited to checkable nodes, or every label and pane would be printed as not checked.
        if (node.state.checkable) states << (node.state.checked ? "checked" : "not checked");
        if (node.state.disabled) states << "disabled";
        if (node.state.focused) states << "focused";
        if (node.state.selected) states << "selected";
        if (!states.isEmpty()) line += " [" + states.join(", ") + "]";
        line += "  (" + PathPart(node.object) + ")";
        lines << line;
    }
    return lines.join("\n");
}

QStringList AccessibilityFaults(QWidget& window) {
    QStringList faults;
    for (const AccessibleNode& node : WalkAccessibleTree(window)) {
        const auto fault = [&](const QString& what) { faults << node.path + ": " + what; };
        // The walk keeps no interfaces, so this one is fetched anew from the object. For a node
        // that shares its owner's object, it is the owner's interface.
        QAccessibleInterface* iface = node.object ? QAccessible::queryAccessibleInterface(node.object) : nullptr;
        if (!KnownRoles().contains(node.role)) fault("role " + RoleName(node.role) + " is unknown to a reader");
        if (NamedRoles().contains(node.role) && node.name.trimmed().isEmpty())
            fault(RoleName(node.role) + " without a name");
        if (auto* label = qobject_cast<QLabel*>(node.object)) {
            const QString shown = ShownText(*label);
            // The name may say more than the label but must contain its text: a label showing "12"
            // may be named "Ranks 12", but not "Ranks".
            if (!shown.isEmpty() && !node.name.simplified().contains(shown))
                fault(QString("name \"%1\" hides the text \"%2\"").arg(node.name, shown));
            if (IsFigure(shown) && node.labelledBy.isEmpty() && node.description.isEmpty())
                fault(QString("the figure \"%1\" has no caption or description").arg(shown));
        }
        if (node.role == Role::ListItem && IsColumnLine(node.name))
            fault(QString("the line \"%1\" is read as bare columns").arg(node.name.simplified()));
        // An empty value is skipped, since a combo box with an empty name is already reported by
        // the NamedRoles check.
        if (node.role == Role::ComboBox && !node.value.isEmpty() && node.name == node.value)
            fault(QString("named by its own value \"%1\"").arg(node.value));
        if (auto* frame = qobject_cast<QFrame*>(node.object);
            frame && iface && iface->object() == node.object && node.role != Role::Separator &&
            (frame->frameShape() == QFrame::HLine || frame->frameShape() == QFrame::VLine))
            fault("a rule read as " + RoleName(node.role) + ", not as a separator");
        if ((node.role == Role::CheckBox || node.role == Role::RadioButton) && !node.state.checkable)
            fault(RoleName(node.role) + " that cannot be checked");
        // The state's checked flag is a one-bit field, turned into a bool for the comparison.
        // Buttons that are not checkable are passed over.
        if (auto* button = qobject_cast<QAbstractButton*>(node.object);
            button && button->isCheckable() && bool(node.state.checked) != button->isChecked())
            fault("checked state differs from the button's");
        // Only an interface of a widget of its own: a list's lines share their list's object.
        if (iface && node.object && iface->object() == node.object && iface->role() == node.role)
            CheckValue(node, iface, faults);
    }
    return faults;
}

// Works in three steps: each control by itself while the access keys are collected, then the keys
// carried more than once, then the option groups.
QStringList KeyboardFaults(QWidget& window) {
    QStringList faults;
    QMap<QString, QStringList> keys;  // access key -> the controls that carry it
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        // isVisibleTo asks whether the widget shows once window does, so it does not depend on
        // window being shown. The last test drops child dialogs and popups, which are windows with
        // a Tab order of their own.
        if (!widget->isVisibleTo(&window) || !widget->isEnabled() || widget->window() != &window) continue;
        const bool control = qobject_cast<QAbstractButton*>(widget) || qobject_cast<QComboBox*>(widget) ||
                             qobject_cast<QAbstractItemView*>(widget) || qobject_cast<QAbstractSlider*>(widget) ||
                             qobject_cast<QLineEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget);
        // A direct child of a combo box, such as the line edit of an editable one, is part of the
        // box, and the box itself is checked as the Tab stop.
        const bool insidePopup = widget->parentWidget() && qobject_cast<QComboBox*>(widget->parentWidget());
        // Option buttons of a group are reached by the arrow keys from the checked one; the bars
        // of a list belong to the list.
        const bool reachedOtherwise = qobject_cast<QRadioButton*>(widget) || qobject_cast<QScrollBar*>(widget);
        // StrongFocus and WheelFocus contain the TabFocus bit and pass; ClickFocus and NoFocus do
        // not.
        if (control && !insidePopup && !reachedOtherwise && !(widget->focusPolicy() & Qt::TabFocus))
            faults << PathPart(widget) + ": not reached by Tab";
        QString text;
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) text = button->text();
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            text = label->text();
            const QKeySequence key = QKeySequence::mnemonic(text);
            if (!key.isEmpty() && !label->buddy()) faults << PathPart(widget) + ": access key with no control to go to";
        }
        // text is still empty for a widget that is neither button nor label, and an empty text has
        // no mnemonic. "&Save" on a button and "&Skills" on a caption both give Alt+S and meet
        // under one entry of keys.
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (!key.isEmpty()) keys[key.toString()] << PathPart(widget);
    }
    for (auto it = keys.cbegin(); it != keys.cend(); ++it)
        if (it.value().size() > 1) faults << "access key " + it.key() + " shared by " + it.value().join(", ");
    // A group of option buttons is one Tab stop: one of its usable buttons must take Tab.
    QMap<QObject*, QList<QRadioButton*>> groups;
    for (QRadioButton* option : window.findChildren<QRadioButton*>()) {
        if (!option->isVisibleTo(&window) || !option->isEnabled() || option->window() != &window) continue;
        // An explicit QButtonGroup decides over the parent, so its options form one group even
        // under different parents. Without one, auto-exclusive options belong together by parent,
        // as Qt treats them. An option with neither gives null and is left out.
        if (QObject* group = option->group()           ? static_cast<QObject*>(option->group())
                             : option->autoExclusive() ? option->parent()
                                                       : nullptr)
            groups[group] << option;
    }
    for (auto it = groups.cbegin(); it != groups.cend(); ++it) {
        const bool reached = std::any_of(it.value().cbegin(), it.value().cend(), [](const QRadioButton* option) {
            return option->focusPolicy() & Qt::TabFocus;
        });
        // front() has an element here, because a group enters the map together with its first
        // option.
        if (!reached) faults << PathPart(it.value().front()) + ": its group of options is not reached by Tab";
    }
    return faults;
}

}  // namespace varnholt::testing
