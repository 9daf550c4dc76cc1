#pragma once
// Export... of the character window: the save dialog, then the character written as its
// character file (.varnholt.json) or its text stat block (.txt). What the files are and where
// they go is the session layer's (session/character_export.h, session/export_plan.h).

#include <QString>

#include "session/character_export.h"

class QWidget;

namespace varnholt::model {
struct Character;
}

namespace varnholt::shared_windows {

// The save dialog (character file or text stat block), then the file written; a failure is
// shown. The character is written as the window holds it.
void ExportWithDialog(session::Campaign& campaign, const model::Character& character, QWidget* parent);

// Why one character of a batch was not written, as a sentence for a message.
QString ExportFailureText(const session::ExportFailure& failure);

// The file dialog filters of character files.
extern const QString kCharacterFileFilter;

}  // namespace varnholt::shared_windows
