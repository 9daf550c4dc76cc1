/*
 * Creates labels that show their text as plain text, so markup in a name appears as typed.
 */
#include "ui/labels.h"

#include <QLabel>

namespace varnholt::ui {

QLabel* MakeLabel(const QString& text, const QString& name, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    if (!name.isEmpty()) label->setObjectName(name);
    return label;
}

QLabel* MakePoolCountLabel(const QString& name, QLabel& caption, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setObjectName(name);
    label->setFrameShape(QFrame::Box);
    label->setAlignment(Qt::AlignCenter);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    // Measured after the bold font is set, so that five bold digits fit and shorter counts do not
    // make the box shrink.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("00000")));
    caption.setBuddy(label);
    return label;
}

}  // namespace varnholt::ui
