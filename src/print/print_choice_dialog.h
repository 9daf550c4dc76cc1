#pragma once
// The small choice shown by Print: preview the sheet, print it, save it as a PDF file, or cancel.
// Shown modally by PrintCharacterSheet; it only records the button pressed.

#include "ui/dialog_base.h"

namespace varnholt::print {

enum class SheetChoice { Preview, Print, SavePdf, Cancel };

class PrintChoiceDialog : public ui::DialogBase {
    Q_OBJECT
public:
    explicit PrintChoiceDialog(QWidget* parent = nullptr);
    SheetChoice choice() const { return choice_; }

private:
    SheetChoice choice_ = SheetChoice::Cancel;
};

}  // namespace varnholt::print
