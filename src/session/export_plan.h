#pragma once
// Where an export writes: the file of each character, planned from the folder or the file name
// the player gave. The roster, the character window and the command line all plan with this.

#include <string>
#include <vector>

namespace varnholt::session {

enum class ExportKind { CharacterFile, StatBlock, Sheet };

// ".varnholt.json", ".txt" or ".pdf".
std::string ExportExtension(ExportKind kind);
// The kind a file name asks for: ".txt" the stat block, ".pdf" the sheet, any other the
// character file.
ExportKind ExportKindOf(const std::string& path);
// Whether the name ends in the extension of an export kind (".json", ".txt", ".pdf", letter case
// aside): such a name is a file, not a folder.
bool NamesExportFile(const std::string& path);

// The file in folder of each name with the extension, the name made safe for a file; a file that
// two names would share gets " (2)", " (3)" ... (letter case aside).
std::vector<std::string> FilePathsForNames(const std::string& folder, const std::vector<std::string>& names,
                                           const std::string& extension);

struct ExportPlan {
    std::string folder;                 // where the files go; made when missing
    std::vector<std::string> files;     // the file of each character, in the order given
    std::vector<std::string> existing;  // those of them already there
    std::string problem;                // not empty: the output cannot be used, and why
};

// Plans writing the characters of these names as kind to output: a folder (the current one when
// output is empty; made when missing), or, for one character, a file whose name ends in the
// kind's extension. A file name for several characters, or one ending in another kind's
// extension, is a problem. Nothing is made or written.
ExportPlan PlanExport(const std::string& output, const std::vector<std::string>& names, ExportKind kind);

// Makes the plan's folder (and the folders above it) when missing: empty, or why it could not
// be made ("a file of that name is already there", "no permission to make it in /srv").
std::string MakeExportFolder(const ExportPlan& plan);

}  // namespace varnholt::session
