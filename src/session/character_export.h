#pragma once
// Writing characters out of the program as character files, text stat blocks or sheets: the
// character window's one character, and the saved characters the roster or the command line
// chose, all planned by export_plan.h. A batch reads every character over one connection in one
// read transaction, with the rules version and the rules rows read once, and writes its files
// with one sync for all of them.

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "session/campaign.h"
#include "session/export_plan.h"

namespace varnholt::model {
struct Character;
}

namespace varnholt::session {

// Draws the sheet of a character into a PDF file at path (the print layer's); empty or why not.
using SheetWriter = std::function<std::string(const model::Character& character, const std::string& path)>;

// The character's text as kind (CharacterFile or StatBlock), the rules version and spell-list
// names read from the database. Throws DbError.
std::string ExportText(Campaign& campaign, const model::Character& character, ExportKind kind);

// Writes the character as kind to path, replacing a file there only once all of it is written.
// Empty, or what went wrong with the file in plain words; DbError when the rules version or the
// spell-list names could not be read.
std::string ExportCharacter(Campaign& campaign, const model::Character& character, const std::string& path,
                            ExportKind kind);

struct SavedCharacter {
    int32_t idCharacter = 0;
    std::string name;
};

struct ExportRequest {
    std::vector<SavedCharacter> characters;
    std::vector<std::string> files;  // one per character; an empty one sends its text to textOut
    ExportKind kind = ExportKind::CharacterFile;
    SheetWriter sheet;                                // for ExportKind::Sheet
    std::function<void(const std::string&)> textOut;  // where texts without a file go
};

// One failure of a batch: which character, and why (it could not be loaded, or written).
struct ExportFailure {
    size_t index = 0;
    std::string reason;            // why it was not written
    std::exception_ptr loadError;  // or, when set, the database error that kept it from loading
};

// Loads and writes each character of the request over the campaign's connection; the others go
// on when one fails. Throws DbError only when the database cannot be read at all (nothing is
// written then).
std::vector<ExportFailure> ExportSavedCharacters(Campaign& campaign, const ExportRequest& request);

}  // namespace varnholt::session
