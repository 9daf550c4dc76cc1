#pragma once
// The horizontal rule between groups of rows (the first five stats and the others): a sunken
// line that screen readers know as a separator, not as an empty frame.

#include <QFrame>

namespace varnholt::ui {

class Rule : public QFrame {
    Q_OBJECT
public:
    explicit Rule(const QString& name, QWidget* parent = nullptr);
};

}  // namespace varnholt::ui
