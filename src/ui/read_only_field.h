#pragma once
// A text box the program fills and the player only reads (the talent, the flaw, a price).

#include <QLineEdit>

namespace varnholt::ui {

// Read-only, reached by Tab so its text can be read and copied; a screen reader gets it as
// static text named after its caption (the label whose buddy it is), never as a field to type in.
class ReadOnlyField : public QLineEdit {
    Q_OBJECT
public:
    explicit ReadOnlyField(const QString& name, QWidget* parent = nullptr);
};

}  // namespace varnholt::ui
