/*
 * Builds push buttons that belong to the parent they are given, and a row that keeps its buttons
 * centred between two equal stretches.
 */
#include "ui/dialog_buttons.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace varnholt::ui {

QPushButton* MakeButton(const QString& text, const QString& name, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    // QDialog makes its push buttons auto-default, so without this a focused button would answer
    // Enter instead of the default one.
    button->setAutoDefault(false);
    return button;
}

QPushButton* MakeDefaultButton(const QString& text, const QString& name, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setDefault(true);
    return button;
}

QHBoxLayout* CentredButtonRow(std::initializer_list<QPushButton*> buttons) {
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    for (QPushButton* button : buttons) row->addWidget(button);
    row->addStretch(1);
    return row;
}

}  // namespace varnholt::ui
