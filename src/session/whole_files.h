#pragma once
// Files written so that each is either whole or as it was before: every file goes to a temporary
// file beside it, is made durable, and only then is renamed over its name. A batch of many files
// on ext4 or XFS writes each file's data out and commits the journal once, with one sync of the
// folder, instead of a sync per file; on other file systems each file is synced.

#include <cstddef>
#include <string>
#include <vector>

namespace varnholt::session {

class WholeFileBatch {
public:
    WholeFileBatch() = default;
    ~WholeFileBatch();  // removes the temporary files of a batch not committed
    WholeFileBatch(const WholeFileBatch&) = delete;
    WholeFileBatch& operator=(const WholeFileBatch&) = delete;

    // Writes text to a temporary file beside path, to be put in its place by commit(). Empty, or
    // why it could not be written (nothing of it is left then).
    std::string add(const std::string& path, const std::string& text);

    // Makes every file added durable and puts each in its place. For each add() that succeeded,
    // in their order: empty, or why that file could not be put in place (the file of that name
    // is then as it was).
    std::vector<std::string> commit();

private:
    struct Pending {
        std::string path;
        std::string temporary;
    };
    std::vector<Pending> pending_;
};

// One whole file: WholeFileBatch of one. Empty, or why it could not be written.
std::string WriteWholeFile(const std::string& path, const std::string& text);

// The reason of a failed file operation in plain words ("the disk is full").
std::string FileErrorText(int error, const std::string& folder);

}  // namespace varnholt::session
