/*
 * Presents a control's single read-only line to screen readers. The value and the text interface
 * both ask shownText() on each query, so no copy can go stale, while NotifyShownTextChanged
 * announces a change.
 */
#include "ui/accessible_text.h"

#include "ui/accessible_names.h"

#include <QWidget>
#include <algorithm>

namespace varnholt::ui {

void* ReadOnlyTextAccessible::interface_cast(QAccessible::InterfaceType type) {
    // The cast is needed because the result is a void*: it selects the address of the second base,
    // which differs from that of the QAccessibleWidget part.
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString ReadOnlyTextAccessible::text(QAccessible::Text t) const {
    switch (t) {
        case QAccessible::Name:
            return AccessibleCaptionName(*widget());
        case QAccessible::Value:
            return shownText();
        default:
            return QAccessibleWidget::text(t);
    }
}

QString ReadOnlyTextAccessible::text(int startOffset, int endOffset) const {
    const QString line = shownText();
    const auto size = static_cast<int>(line.size());
    const int from = std::clamp(startOffset, 0, size);
    // A negative end means the end of the line. For ten characters, (4, -1) gives the last six,
    // and (8, 3) gives nothing because the end is raised to 8.
    const int to = endOffset < 0 ? size : std::clamp(endOffset, from, size);
    return line.mid(from, to - from);
}

void ReadOnlyTextAccessible::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
}

QString ReadOnlyTextAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    *startOffset = offset;
    *endOffset = offset;
    return {};
}

void NotifyShownTextChanged(QWidget& control, const QString& before, const QString& now) {
    if (!QAccessible::isActive() || before == now) return;
    QAccessibleTextUpdateEvent event(&control, 0, before, now);
    QAccessible::updateAccessibility(&event);
}

}  // namespace varnholt::ui
