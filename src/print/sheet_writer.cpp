/*
 * Gathers a sheet's content, draws it as one job on a paged device, and wraps that for PDF files.
 * WriteSheet reports failure by throwing; SaveSheetPdf turns standard exceptions into a returned
 * message.
 */
#include "print/sheet_writer.h"

#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <exception>

#include "print/page_fit.h"
#include "print/sheet_page_one.h"
#include "print/sheet_paper.h"
#include "print/sheet_print_error.h"

namespace varnholt::print {

SheetContent CharacterSheetContent(const model::Character& character) {
    return {QString::fromStdString(character.Name), PageOneValues(character), BuildSkillListing(character)};
}

SheetContent BlankSheetContent() { return {QStringLiteral("Blank Character Sheet"), PageOneValues(), BlankListing()}; }

void WriteSheet(const SheetContent& sheet, QPagedPaintDevice& device) {
    device.setPageOrientation(QPageLayout::Portrait);
    // Null for other devices such as QPdfWriter, which then skip the abort and the printer state
    // check.
    auto* printer = dynamic_cast<QPrinter*>(&device);
    QPainter painter;
    if (!painter.begin(&device)) throw SheetPrintError("The print job could not be started.");
    try {
        // One scale is worked out from both frames and passed to both transforms, so page one and
        // the listing pages are scaled alike.
        const qreal scale = FitScale(device, {PageOneExtent(), ListingPageExtent()});
        painter.setTransform(FitTransform(device, PageOneExtent(), scale));
        DrawSheetPageOne(painter, sheet.pageOne, SheetHeaderPicture());
        DrawSkillListingPages(painter, device, sheet.listing, FitTransform(device, ListingPageExtent(), scale));
    } catch (...) {
        // Aborting has to come before end(), which would otherwise finish the job with a
        // half-drawn sheet.
        if (printer) printer->abort();
        painter.end();
        throw;
    }
    if (!painter.end() || (printer && printer->printerState() == QPrinter::Error))
        throw SheetPrintError("The print job could not be finished.");
}

QString SaveSheetPdf(const SheetContent& sheet, const QString& path, QPageSize::PageSizeId paper) {
    try {
        QPdfWriter writer(path);
        writer.setResolution(1200);
        writer.setTitle(sheet.title);
        writer.setCreator(QStringLiteral("Varnholt"));
        writer.setPageSize(QPageSize(paper));
        // Follows setPageSize() so that the margins are worked out on the chosen paper.
        SetUpPage(writer);
        WriteSheet(sheet, writer);
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    }
    // QPdfWriter reports an unwritable file only by leaving it empty or absent.
    const QFileInfo written(path);
    // Checked after the try block, where the writer is already destroyed and its file closed.
    if (!written.exists() || written.size() == 0) return QStringLiteral("The file could not be written.");
    return QString();
}

}  // namespace varnholt::print
