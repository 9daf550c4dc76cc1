#include "print/character_sheet.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <deque>
#include <exception>

#include "model/character.h"
#include "print/print_choice_dialog.h"
#include "print/sheet_page_one.h"
#include "print/sheet_print_error.h"
#include "print/skill_listing_pages.h"
#include "ui/message_box.h"
#include "ui/window_services.h"

namespace varnholt::print {

namespace {

std::deque<QString> nextFileNames;

const QString kTitle = QStringLiteral("Print Character Sheet");

// Portrait with narrow margins: the sheet's frame is 11500 twips (almost 8 inches) wide.
void SetUpPage(QPagedPaintDevice& device) {
    device.setPageOrientation(QPageLayout::Portrait);
    device.setPageMargins(QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);
}

QString SuggestedFileName(const model::Character& character) {
    QString name = QString::fromStdString(character.Name).trimmed();
    name.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
    if (name.isEmpty()) name = QStringLiteral("Character");
    return QDir::home().filePath(name + QStringLiteral(".pdf"));
}

QString AskPdfFileName(const model::Character& character, QWidget* parent) {
    QString path;
    if (!nextFileNames.empty()) {
        path = nextFileNames.front();
        nextFileNames.pop_front();
    } else {
        path = QFileDialog::getSaveFileName(parent, "Save Character Sheet as PDF", SuggestedFileName(character),
                                            "PDF files (*.pdf)");
    }
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".pdf");
    return path;
}

void SaveAsPdf(const model::Character& character, QWidget* parent) {
    const QString path = AskPdfFileName(character, parent);
    if (path.isEmpty()) return;
    const QString error = SaveCharacterSheetPdf(character, path);
    if (!error.isEmpty())
        ui::ShowError(parent,
                      "The character sheet could not be saved as " + QDir::toNativeSeparators(path) + ".\n\n" + error,
                      kTitle);
}

void OfferPdf(const model::Character& character, QWidget* parent, const QString& reason) {
    if (ui::AskYesNo(parent, reason + "\n\nDo you want to save the character sheet as a PDF file instead?", kTitle))
        SaveAsPdf(character, parent);
}

void PrintOnDefaultPrinter(const model::Character& character, QWidget* parent) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        OfferPdf(character, parent, "No printer is set up on this computer, so the character sheet cannot be printed.");
        return;
    }
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(QString::fromStdString(character.Name));
    SetUpPage(printer);
    try {
        WriteCharacterSheet(character, printer);
    } catch (const std::exception& error) {
        OfferPdf(character, parent,
                 "The character sheet could not be printed on " + info.printerName() + ".\n\n" +
                     QString::fromUtf8(error.what()));
    }
}

void Preview(const model::Character& character, QWidget* parent) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    QPrinter printer(QPrinter::HighResolution);
    if (!info.isNull()) {
        printer.setPrinterName(info.printerName());
    } else {
        // No printer: the preview's print button saves a PDF file instead.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::Letter));
    }
    printer.setDocName(QString::fromStdString(character.Name));
    SetUpPage(printer);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setObjectName("dlgPrintPreview");
    preview.setWindowTitle("Character Sheet Preview");
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&](QPrinter* target) {
        try {
            WriteCharacterSheet(character, *target);
        } catch (const std::exception& error) {
            ui::ShowError(&preview, "The character sheet could not be drawn.\n\n" + QString::fromUtf8(error.what()),
                          kTitle);
        }
    });
    preview.exec();
}

}  // namespace

void WriteCharacterSheet(const model::Character& character, QPagedPaintDevice& device) {
    ui::WaitCursor wait;  // while the sheet is drawn
    device.setPageOrientation(QPageLayout::Portrait);
    auto* printer = dynamic_cast<QPrinter*>(&device);
    QPainter painter;
    if (!painter.begin(&device)) throw SheetPrintError("The print job could not be started.");
    try {
        DrawSheetPageOne(painter, PageOneValues(character), SheetHeaderPicture());
        DrawSkillListingPages(painter, device, BuildSkillListing(character));
    } catch (...) {
        if (printer) printer->abort();
        painter.end();
        throw;
    }
    if (!painter.end() || (printer && printer->printerState() == QPrinter::Error))
        throw SheetPrintError("The print job could not be finished.");
}

QString SaveCharacterSheetPdf(const model::Character& character, const QString& path) {
    try {
        QPdfWriter writer(path);
        writer.setResolution(1200);
        writer.setTitle(QString::fromStdString(character.Name));
        writer.setCreator(QStringLiteral("Varnholt"));
        writer.setPageSize(QPageSize(QPageSize::Letter));
        SetUpPage(writer);
        WriteCharacterSheet(character, writer);
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    }
    // QPdfWriter reports an unwritable file only by leaving it empty or absent.
    const QFileInfo written(path);
    if (!written.exists() || written.size() == 0) return QStringLiteral("The file could not be written.");
    return QString();
}

void PrintCharacterSheet(const model::Character& character, QWidget* parent) {
    PrintChoiceDialog choice(parent);
    choice.exec();
    try {
        switch (choice.choice()) {
            case SheetChoice::Preview:
                Preview(character, parent);
                break;
            case SheetChoice::Print:
                PrintOnDefaultPrinter(character, parent);
                break;
            case SheetChoice::SavePdf:
                SaveAsPdf(character, parent);
                break;
            case SheetChoice::Cancel:
                break;
        }
    } catch (const std::exception& error) {
        ui::ShowError(parent, "The character sheet could not be printed.\n\n" + QString::fromUtf8(error.what()),
                      kTitle);
    }
}

namespace test_hooks {
void SetNextSheetFileName(const QString& path) { nextFileNames.push_back(path); }
}  // namespace test_hooks

}  // namespace varnholt::print
