/*
 * Builds a row of four buttons under a line of text and turns a click into a stored SheetChoice
 * plus an accepted or rejected dialog. The caller reads choice() once the dialog has ended; if it
 * closes without a click, the value is still the initial Cancel.
 */
#include "print/print_choice_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace varnholt::print {

PrintChoiceDialog::PrintChoiceDialog(QWidget* parent) : DialogBase(parent, ui::Frame::Normal) {
    setObjectName("PrintChoiceDialog");
    setWindowTitle("Print Character Sheet");

    auto* text = new QLabel("Print the character sheet, look at it first, or save it as a PDF file.", this);
    text->setTextFormat(Qt::PlainText);
    text->setObjectName("lblPrintChoice");

    const auto addButton = [this](const char* name, const char* caption, SheetChoice choice) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(name);
        connect(button, &QPushButton::clicked, this, [this, choice]() {
            // Stored before accept() or reject(), because code reacting to the dialog's end may
            // read choice() at once.
            choice_ = choice;
            if (choice == SheetChoice::Cancel)
                reject();
            else
                accept();
        });
        return button;
    };
    QPushButton* preview = addButton("cmdPreview", "Pre&view", SheetChoice::Preview);
    QPushButton* print = addButton("cmdPrint", "&Print", SheetChoice::Print);
    QPushButton* pdf = addButton("cmdSavePdf", "Save as P&DF", SheetChoice::SavePdf);
    QPushButton* cancel = addButton("cmdCancel", "&Cancel", SheetChoice::Cancel);
    print->setDefault(true);
    print->setAutoDefault(true);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {preview, print, pdf, cancel}) buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addLayout(buttons);
    // Puts the keyboard on Print at the start; otherwise Preview, created first, would come first
    // in the tab order.
    print->setFocus();
}

}  // namespace varnholt::print
