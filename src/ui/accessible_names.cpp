/*
 * Gives controls their spoken names from the labels beside them, with CaptionText cleaning the
 * label's text both when a name is looked up and when it is assigned.
 */
#include "ui/accessible_names.h"

#include <QLabel>
#include <QWidget>

namespace varnholt::ui {

namespace {

QString CaptionText(const QLabel& caption) {
    QString text;
    const QString shown = caption.text();
    for (int i = 0; i < shown.size(); ++i) {
        // Turns "&Save && Quit:" into "Save & Quit" once the colon is chopped; a single & at the
        // very end stays.
        if (shown[i] == QLatin1Char('&') && i + 1 < shown.size()) ++i;  // "&&" keeps one
        text += shown[i];
    }
    text = text.simplified();
    if (text.endsWith(QLatin1Char(':'))) text.chop(1);
    return text;
}

}  // namespace

QString AccessibleCaptionName(const QWidget& control) {
    if (!control.accessibleName().isEmpty()) return control.accessibleName();
    if (const QWidget* parent = control.parentWidget()) {
        for (const QLabel* label : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (label->buddy() == &control) return CaptionText(*label);
    }
    return {};
}

void NameAfterCaption(QWidget& control, QLabel& caption) {
    caption.setBuddy(&control);
    // This is a copy, so later changes to the caption's text do not reach the name.
    control.setAccessibleName(CaptionText(caption));
}

}  // namespace varnholt::ui
