#pragma once
// The character sheet: page one and the skill listing pages, printed as one job on the default
// printer, shown in a preview, or saved as a PDF file.

#include <QPageSize>
#include <QString>

#include "print/sheet_paper.h"

class QPagedPaintDevice;
class QWidget;

namespace varnholt::model {
struct Character;
}

namespace varnholt::print {

// Print (the character window's cmdPrint): asks whether to preview, print or save as PDF; when
// there is no printer or the job fails, says so and offers to save the same sheet as a PDF file.
// Shows the hourglass pointer while the sheet is drawn.
void PrintCharacterSheet(const model::Character& character, QWidget* parent);

// Draws the whole sheet on a paged device (a QPrinter or QPdfWriter) as one job, in portrait,
// fitted to the device's page. Throws SheetPrintError when the device fails.
void WriteCharacterSheet(const model::Character& character, QPagedPaintDevice& device);

// Writes the sheet to a PDF file on this paper. Returns an empty text, or what went wrong.
QString SaveCharacterSheetPdf(const model::Character& character, const QString& path,
                              QPageSize::PageSizeId paper = LocalPaperSize());

// The roster's blank sheet: the same choice and paths as Print, for an empty character record
// sheet (page one's labels, rules and boxes with write-in lines, and one listing page of empty
// blocks).
void PrintBlankSheet(QWidget* parent);

// Writes the blank sheet to a PDF file on this paper. Returns an empty text, or what went wrong.
QString SaveBlankSheetPdf(const QString& path, QPageSize::PageSizeId paper = LocalPaperSize());

}  // namespace varnholt::print
