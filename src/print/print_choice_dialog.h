#pragma once
// The small choice shown by Print: preview the sheet, print it, save it as a PDF file, or cancel.
// Shown modally by PrintCharacterSheet; it only records the button pressed.

#include <QDialog>

namespace varnholt::print {

enum class SheetChoice { Preview, Print, SavePdf, Cancel };

class PrintChoiceDialog : public QDialog {
    Q_OBJECT
public:
    explicit PrintChoiceDialog(QWidget* parent = nullptr);
    SheetChoice choice() const { return choice_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    SheetChoice choice_ = SheetChoice::Cancel;
};

}  // namespace varnholt::print
