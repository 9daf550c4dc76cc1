/*
 * Presents a read-only QLineEdit to screen readers as static text, through an accessibility
 * factory that the first field constructed registers.
 */
#include "ui/read_only_field.h"

#include "ui/accessible_text.h"

namespace varnholt::ui {

namespace {

class ReadOnlyFieldAccessible final : public ReadOnlyTextAccessible {
public:
    explicit ReadOnlyFieldAccessible(QWidget* widget) : ReadOnlyTextAccessible(widget, QAccessible::StaticText) {}

    // The cast holds because the factory builds this interface only for ReadOnlyField, which is a
    // QLineEdit.
    QString shownText() const override { return static_cast<QLineEdit*>(widget())->text(); }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.editable = false;
        return s;
    }
};

QAccessibleInterface* ReadOnlyFieldFactory(const QString& className, QObject* object) {
    // Qt asks with the class names up the inheritance chain, so null for another name lets its
    // search go on.
    if (className == QLatin1String(ReadOnlyField::staticMetaObject.className()) && object && object->isWidgetType())
        return new ReadOnlyFieldAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

}  // namespace

ReadOnlyField::ReadOnlyField(const QString& name, QWidget* parent) : QLineEdit(parent) {
    // A local static is initialised once, so many fields still install one factory.
    static const bool installed = [] {
        QAccessible::installFactory(ReadOnlyFieldFactory);
        return true;
    }();
    Q_UNUSED(installed);
    setObjectName(name);
    setReadOnly(true);
}

}  // namespace varnholt::ui
