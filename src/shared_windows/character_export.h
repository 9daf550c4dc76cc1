#pragma once
// Writing a character out of the program: its character file (.varnholt.json) or its text stat
// block (.txt), as the character window, the roster and the command line export it.

#include <QString>
#include <string>
#include <vector>

class QWidget;

namespace varnholt::model {
struct Character;
}

namespace varnholt::shared_windows {

enum class ExportKind { CharacterFile, StatBlock };

// The kind a file name asks for: a ".txt" file takes the stat block, any other the character file.
ExportKind ExportKindOf(const QString& path);
// ".varnholt.json" or ".txt".
QString ExportExtension(ExportKind kind);
// "Aldo.varnholt.json" or "Aldo.txt" in folder, from the character's name made safe for a file.
QString ExportFilePath(const QString& folder, const std::string& characterName, ExportKind kind);
// The file in folder of each name with the extension; a file that two names would share gets
// " (2)", " (3)" ... (letter case aside).
std::vector<QString> FilePathsForNames(const QString& folder, const std::vector<std::string>& characterNames,
                                       const QString& extension);

// Writes the character as kind to path (replacing the file only once all of it is written).
// Empty, or what went wrong (a database error in its plain words).
QString ExportCharacter(const model::Character& character, const QString& path, ExportKind kind);

// Export... of the character window: the save dialog (character file or text stat block), then
// the file written; a failure is shown. The character is written as the window holds it.
void ExportWithDialog(const model::Character& character, QWidget* parent);

// The file dialog filters of character files.
extern const QString kCharacterFileFilter;

}  // namespace varnholt::shared_windows
