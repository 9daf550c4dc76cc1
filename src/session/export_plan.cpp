/*
 * Decides which file each character is written to; only MakeExportFolder changes the disk.
 * PlanExport takes output as one file when it has an export extension and is not an existing
 * folder, and otherwise as a folder in which FilePathsForNames names the files. A caller must look
 * at problem before using files, and make the folder before writing.
 */
#include "session/export_plan.h"

#include <cerrno>
#include <filesystem>
#include <set>
#include <system_error>

#include "model/character_file.h"
#include "model/name_rules.h"

namespace varnholt::session {

namespace fs = std::filesystem;

namespace {

// tail must be in lower case, since only the letters A to Z of text are folded: "Hero.PDF" ends in
// ".pdf", but "hero.pdf" does not end in ".PDF".
bool EndsWith(const std::string& text, const std::string& tail) {
    if (text.size() < tail.size()) return false;
    for (size_t i = 0; i < tail.size(); ++i) {
        const char a = text[text.size() - tail.size() + i], b = tail[i];
        if (a != b && !(a >= 'A' && a <= 'Z' && a - 'A' + 'a' == b)) return false;
    }
    return true;
}

bool EndsInSeparator(const std::string& path) { return !path.empty() && path.back() == '/'; }

// Has no singular because PlanExport calls it only for counts other than 1; none gives "0
// characters".
std::string Plural(size_t count) { return std::to_string(count) + " characters"; }

// Why create_directories failed, in the words of the one who asked for the folder.
std::string FolderProblem(const fs::path& folder, std::error_code error) {
    // The deepest part of the path that exists says most.
    fs::path existing = folder;
    // A failed lookup counts as not there and the walk goes on upwards, while error keeps the
    // original cause for the switch.
    std::error_code ignored;
    // For /srv/a/b with only /srv there, this stops at /srv. A relative path can run out to empty,
    // which stands for the current folder and is shown as "." below.
    while (!existing.empty() && existing != existing.root_path() && !fs::exists(existing, ignored))
        existing = existing.parent_path();
    if (!existing.empty() && fs::exists(existing, ignored) && !fs::is_directory(existing, ignored))
        return existing == folder ? "a file of that name is already there"
                                  : existing.string() + " is a file, not a folder";
    switch (error.value()) {
        case EACCES:
        case EPERM:
            return "there is no permission to make it in " + (existing.empty() ? fs::path(".") : existing).string();
        case EROFS:
            return "the disk is read-only";
        case ENOSPC:
            return "the disk is full";
        case ENAMETOOLONG:
            return "the name is too long";
        default:
            return error.message();
    }
}

}  // namespace

std::string ExportExtension(ExportKind kind) {
    switch (kind) {
        case ExportKind::StatBlock:
            return ".txt";
        case ExportKind::Sheet:
            return ".pdf";
        case ExportKind::CharacterFile:
            break;
    }
    return model::kCharacterFileExtension;
}

ExportKind ExportKindOf(const std::string& path) {
    if (EndsWith(path, ".txt")) return ExportKind::StatBlock;
    if (EndsWith(path, ".pdf")) return ExportKind::Sheet;
    return ExportKind::CharacterFile;
}

bool NamesExportFile(const std::string& path) {
    return EndsWith(path, ".json") || EndsWith(path, ".txt") || EndsWith(path, ".pdf");
}

std::vector<std::string> FilePathsForNames(const std::string& folder, const std::vector<std::string>& names,
                                           const std::string& extension) {
    std::vector<std::string> paths;
    paths.reserve(names.size());
    // Only the names of this call are told apart; a file already on disk does not change the
    // numbering.
    std::set<std::string> taken;
    for (const std::string& name : names) {
        const std::string stem = (fs::path(folder) / model::FileStemForName(name)).string();
        std::string path = stem + extension;
        // insert tests and reserves a name in one step, numbered ones included. If the stems stay
        // as given, Ann, ann and "Ann (2)" become Ann, "ann (2)" and "Ann (2) (2)".
        for (int n = 2; !taken.insert(model::NameKey(path)).second; ++n)
            path = stem + " (" + std::to_string(n) + ")" + extension;
        paths.push_back(path);
    }
    return paths;
}

ExportPlan PlanExport(const std::string& output, const std::vector<std::string>& names, ExportKind kind) {
    ExportPlan plan;
    std::error_code ignored;
    // An existing folder called party.json is still taken as a folder, and so is any output with a
    // slash at its end.
    const bool fileName =
        !output.empty() && !EndsInSeparator(output) && NamesExportFile(output) && !fs::is_directory(output, ignored);
    if (fileName) {
        if (names.size() != 1) {
            plan.problem = output + " is the name of one file, but " + Plural(names.size()) +
                           " are to be written: give a folder instead";
            return plan;
        }
        // hero.txt is refused for a sheet, as its ending asks for a stat block. The long extension
        // is not required: hero.json will do for a character file.
        if (ExportKindOf(output) != kind || (kind == ExportKind::CharacterFile && !EndsWith(output, ".json"))) {
            plan.problem = output + " does not end in " + ExportExtension(kind) + ", the extension of what is written";
            return plan;
        }
        plan.folder = fs::path(output).parent_path().string();
        // A bare name such as hero.pdf has no parent path, and MakeExportFolder needs a folder to
        // look at.
        if (plan.folder.empty()) plan.folder = fs::current_path(ignored).string();
        plan.files = {output};
    } else {
        plan.folder = output.empty() ? fs::current_path(ignored).string() : output;
        plan.files = FilePathsForNames(plan.folder, names, ExportExtension(kind));
    }
    // Files already there are listed but are no problem, so whether to replace them is left to the
    // caller.
    for (const std::string& file : plan.files)
        if (fs::exists(file, ignored)) plan.existing.push_back(file);
    return plan;
}

std::string MakeExportFolder(const ExportPlan& plan) {
    std::error_code error;
    if (fs::is_directory(plan.folder, error)) return {};
    // create_directories can return false although the folder is there, for example when another
    // program has just made it, so is_directory has the last word.
    if (fs::create_directories(plan.folder, error) || fs::is_directory(plan.folder)) return {};
    // Without a code, FolderProblem could fall through to the message for success.
    if (!error) error = std::make_error_code(std::errc::file_exists);
    return FolderProblem(fs::path(plan.folder), error);
}

}  // namespace varnholt::session
