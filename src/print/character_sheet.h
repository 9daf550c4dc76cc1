#pragma once

class QWidget;

namespace varnholt::model {
struct Character;
}

namespace varnholt::print {

// Prints the character sheet (page one and the skill listing pages) as one job. Asks the user
// whether to preview, print or save as PDF; when there is no printer or the job fails, offers to
// save the same sheet as a PDF file. Shows the hourglass pointer while the sheet is drawn.
void PrintCharacterSheet(const model::Character& character, QWidget* parent);

}  // namespace varnholt::print
