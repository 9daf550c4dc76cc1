/*
 * Takes a character's sheet or the blank one to a printer, a preview or a PDF file. The
 * interactive entry points build the sheet content first and hand it to OfferSheet, which asks for
 * a choice and runs the matching path; a missing printer or a failed print job leads on to the PDF
 * path. The remaining entry points write to a given device or file without showing a dialog from
 * here. Saving reports failure as a text, while drawing reports it by exception, so the two are
 * handled differently.
 */
#include "print/character_sheet.h"

#include <QDir>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <exception>

#include "print/print_choice_dialog.h"
#include "print/sheet_writer.h"
#include "ui/file_dialog.h"
#include "ui/message_box.h"
#include "ui/window_services.h"

namespace varnholt::print {

namespace {

const QString kTitle = QStringLiteral("Print Character Sheet");

// The papers a PDF file can be written on, in the order the save dialog offers them.
constexpr QPageSize::PageSizeId kPdfPapers[] = {QPageSize::A4, QPageSize::Letter};
// Same order as kPdfPapers: the index of the chosen filter selects the paper.
const QStringList kPdfFilters = {QStringLiteral("PDF on A4 paper (*.pdf)"),
                                 QStringLiteral("PDF on US Letter paper (*.pdf)")};

// Index into kPdfFilters. A local paper other than Letter starts the dialog on A4.
int PaperFilter(QPageSize::PageSizeId paper) { return paper == QPageSize::Letter ? 1 : 0; }

// Slashes in the title would be taken for folders, so a title "A/B" suggests A_B.pdf in the home
// folder. A blank title, which would leave only the extension, becomes Character.pdf.
QString SuggestedFileName(const SheetContent& sheet) {
    QString name = sheet.title.trimmed();
    name.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
    if (name.isEmpty()) name = QStringLiteral("Character");
    return QDir::home().filePath(name + QStringLiteral(".pdf"));
}

void SaveAsPdf(const SheetContent& sheet, QWidget* parent) {
    const ui::SaveFileChoice choice = ui::AskSaveFileName(
        parent, "Save Character Sheet as PDF", SuggestedFileName(sheet), kPdfFilters, PaperFilter(LocalPaperSize()));
    // An empty path means that no file was chosen, so this ends without a message.
    if (choice.path.isEmpty()) return;
    QString error;
    {
        // The inner block ends the wait pointer before an error box can open.
        ui::WaitCursor wait;
        error = SaveSheetPdf(sheet, choice.path, kPdfPapers[choice.filter]);
    }
    if (!error.isEmpty())
        ui::ShowError(
            parent,
            "The character sheet could not be saved as " + QDir::toNativeSeparators(choice.path) + ".\n\n" + error,
            kTitle);
}

void OfferPdf(const SheetContent& sheet, QWidget* parent, const QString& reason) {
    if (ui::AskYesNo(parent, reason + "\n\nDo you want to save the character sheet as a PDF file instead?", kTitle,
                     ui::DefaultAnswer::Yes))
        SaveAsPdf(sheet, parent);
}

void PrintOnDefaultPrinter(const SheetContent& sheet, QWidget* parent) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    // Without a default printer there is nothing to draw on, so the PDF offer replaces the job.
    if (info.isNull()) {
        OfferPdf(sheet, parent, "No printer is set up on this computer, so the character sheet cannot be printed.");
        return;
    }
    // The printer's own paper: the sheet is fitted to it.
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(sheet.title);
    SetUpPage(printer);
    // The reason is carried out of the try block so that the offer, which opens dialogs and may
    // write a file, runs after the exception has been handled and the wait pointer is gone.
    QString failure;
    try {
        ui::WaitCursor wait;
        WriteSheet(sheet, printer);
    } catch (const std::exception& error) {
        failure = "The character sheet could not be printed on " + info.printerName() + ".\n\n" +
                  QString::fromUtf8(error.what());
    }
    if (!failure.isEmpty()) OfferPdf(sheet, parent, failure);
}

// The printer is set up before the dialog is created, as the preview lays out its pages from it.
// It lives on this stack frame, which is enough because exec() returns only when the dialog
// closes.
void Preview(const SheetContent& sheet, QWidget* parent) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    QPrinter printer(QPrinter::HighResolution);
    if (!info.isNull()) {
        printer.setPrinterName(info.printerName());
    } else {
        // No printer: the preview's print button saves a PDF file instead, on the local paper.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(LocalPaperSize()));
    }
    printer.setDocName(sheet.title);
    SetUpPage(printer);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setObjectName("dlgPrintPreview");
    preview.setWindowTitle("Character Sheet Preview");
    // Qt emits this signal whenever the preview needs its pages, which can happen several times,
    // so the whole sheet is drawn anew on the target it passes. Exceptions are caught inside the
    // slot because they must not travel through Qt's signal and event handling.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&](QPrinter* target) {
        try {
            ui::WaitCursor wait;
            WriteSheet(sheet, *target);
        } catch (const std::exception& error) {
            ui::ShowError(&preview, "The character sheet could not be drawn.\n\n" + QString::fromUtf8(error.what()),
                          kTitle);
        }
    });
    preview.exec();
}

// Asks what to do with the sheet and does it.
void OfferSheet(const SheetContent& sheet, QWidget* parent) {
    PrintChoiceDialog choice(parent);
    choice.exec();
    // Catches what the chosen path does not handle itself, for example an exception while a
    // printer is being set up.
    try {
        switch (choice.choice()) {
            case SheetChoice::Preview:
                Preview(sheet, parent);
                break;
            case SheetChoice::Print:
                PrintOnDefaultPrinter(sheet, parent);
                break;
            case SheetChoice::SavePdf:
                SaveAsPdf(sheet, parent);
                break;
            case SheetChoice::Cancel:
                break;
        }
    } catch (const std::exception& error) {
        ui::ShowError(parent, "The character sheet could not be printed.\n\n" + QString::fromUtf8(error.what()),
                      kTitle);
    }
}

}  // namespace

void WriteCharacterSheet(const model::Character& character, QPagedPaintDevice& device) {
    WriteSheet(CharacterSheetContent(character), device);
}

QString SaveCharacterSheetPdf(const model::Character& character, const QString& path, QPageSize::PageSizeId paper) {
    return SaveSheetPdf(CharacterSheetContent(character), path, paper);
}

// The content is built once, before the choice dialog opens, and a PDF offered after a failed
// print is made from that same content.
void PrintCharacterSheet(const model::Character& character, QWidget* parent) {
    OfferSheet(CharacterSheetContent(character), parent);
}

void PrintBlankSheet(QWidget* parent) { OfferSheet(BlankSheetContent(), parent); }

QString SaveBlankSheetPdf(const QString& path, QPageSize::PageSizeId paper) {
    return SaveSheetPdf(BlankSheetContent(), path, paper);
}

}  // namespace varnholt::print
