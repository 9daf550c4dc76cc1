#pragma once
// The body shared by the special item and extra money dialogs: a fixed table of texts, rolled
// for (1 option) or chosen from (2 options); OK with a row spends the price and the character
// keeps the row's item or money, Cancel spends nothing.

#include <QString>
#include <span>

#include "model/background_options.h"
#include "model/character.h"
#include "ui/dialog_base.h"

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace varnholt::wizard {

class TableOptionDialog : public ui::DialogBase {
    Q_OBJECT
public:
    // The names and texts that tell the two dialogs apart.
    struct Texts {
        QString windowName;
        QString caption;
        QString listName;
        QString textBoxName;
        QString chooseInstruction;
        QString nothingSelectedMessage;
    };

    // Roll mode rolls at once; the mode is fixed for the dialog's life.
    TableOptionDialog(model::Character& character, model::OptionTable kind, model::TableMode mode, const Texts& texts,
                      QWidget* parent);

    // The table row shown as selected, or -1.
    int selectedRow() const;

private:
    void roll();
    void showRow(int row);
    void take();

    model::Character& character_;
    model::OptionTable kind_;
    std::span<const model::OptionTableRow> table_;
    model::TableMode mode_;
    QString nothingSelectedMessage_;
    QListWidget* list_ = nullptr;
    QPlainTextEdit* textBox_ = nullptr;
};

}  // namespace varnholt::wizard
