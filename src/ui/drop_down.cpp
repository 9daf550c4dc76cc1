#include "ui/drop_down.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

#include "ui/accessible_text.h"

namespace varnholt::ui {

namespace {

// A combo box as a reader gets it: its caption as name, its choice as value and as its text (an
// AT-SPI reader reads a combo box's choice from its Text), the drop-down list as its one child,
// and the press and show-menu actions that open the list.
class DropDownAccessible final : public ReadOnlyTextAccessible {
public:
    explicit DropDownAccessible(QWidget* widget) : ReadOnlyTextAccessible(widget, QAccessible::ComboBox) {}

    QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }
    // The choice, or the placeholder the box shows while there is none.
    QString shownText() const override {
        return combo()->currentIndex() < 0 ? combo()->placeholderText() : combo()->currentText();
    }

    int childCount() const override { return combo()->view() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 && combo()->view() ? QAccessible::queryAccessibleInterface(combo()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && combo()->view() && child->object() == combo()->view() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = combo()->view() && combo()->view()->isVisible();
        return s;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& action) override {
        if (action != showMenuAction() && action != pressAction()) return;
        if (combo()->view() && combo()->view()->isVisible())
            combo()->hidePopup();
        else
            combo()->showPopup();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

QAccessibleInterface* DropDownFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(DropDown::staticMetaObject.className()) && object && object->isWidgetType())
        return new DropDownAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

}  // namespace

DropDown::DropDown(QWidget* parent) : QComboBox(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(DropDownFactory);
        return true;
    }();
    Q_UNUSED(installed);
    setMaxVisibleItems(kDropDownLines);
    // Fusion drops a non-editable box's list as tall as the screen, ignoring maxVisibleItems;
    // this style property asks every style for the scrolling list instead.
    setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    // The arrows change the choice without opening the list: readers hear the new one.
    connect(this, &QComboBox::currentTextChanged, this, [this, shown = QString()](const QString& now) mutable {
        NotifyShownTextChanged(*this, shown, now);
        shown = now;
    });
}

}  // namespace varnholt::ui
