/*
 * Draws a sunken horizontal line and has Qt's accessibility layer report it as a separator. The
 * first Rule built installs the factory for the whole process, and the static keeps later ones
 * from installing it again.
 */
#include "ui/rule.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace varnholt::ui {

namespace {

QAccessibleInterface* RuleFactory(const QString& className, QObject* object) {
    // For other classes the nullptr lets Qt go on looking elsewhere.
    if (className == QLatin1String(Rule::staticMetaObject.className()) && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Separator);
    return nullptr;
}

}  // namespace

Rule::Rule(const QString& name, QWidget* parent) : QFrame(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(RuleFactory);
        return true;
    }();
    Q_UNUSED(installed);
    setObjectName(name);
    setFrameShape(QFrame::HLine);
    setFrameShadow(QFrame::Sunken);
}

}  // namespace varnholt::ui
