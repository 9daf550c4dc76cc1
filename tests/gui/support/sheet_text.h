#pragma once
// Test helpers: the text of a PDF file as pdftotext lays it out, and of a character's sheet.

#include <QString>

#include "model/character.h"

namespace varnholt::testing {

// pdftotext of the file, laid out as printed or in reading order (pages end with a form feed);
// empty when it cannot be read.
QString PdfText(const QString& path, bool layout = true);

// The character's sheet written as a PDF file at path, read back in reading order (page one's
// columns would otherwise run through the gains printed there); empty when the sheet could not
// be written.
QString SheetText(const model::Character& character, const QString& path);

}  // namespace varnholt::testing
