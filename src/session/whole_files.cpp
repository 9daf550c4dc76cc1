#include "session/whole_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace varnholt::session {

namespace {

std::string FolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

// The permissions a new file gets from the process's umask (mkstemp makes 0600).
mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
}

bool WriteAll(int fd, const std::string& text) {
    const char* data = text.data();
    size_t left = text.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
    return true;
}

// Syncs the file or folder at path; 0, or the error.
int Sync(const std::string& path, bool folder) {
    const int fd = ::open(path.c_str(), (folder ? O_RDONLY | O_DIRECTORY : O_RDONLY) | O_CLOEXEC);
    if (fd < 0) return errno;
    const int result = ::fsync(fd);
    const int error = result == 0 ? 0 : errno;
    ::close(fd);
    return error;
}

// Whether a sync of the folder commits the file system's journal, and with it the sizes and
// blocks of every file written in it before (ext3 and ext4, whose number ext2 shares, though ext2
// is hardly used for a home folder; XFS): then a batch writes each file's data out without a
// sync of its own, and one sync of the folder makes them all durable.
bool JournalCommitsWithFolder(const std::string& folder) {
    struct statfs info {};
    if (::statfs(folder.c_str(), &info) != 0) return false;
    constexpr decltype(info.f_type) kExt4 = 0xEF53, kXfs = 0x58465342;
    return info.f_type == kExt4 || info.f_type == kXfs;
}

// Writes the file's data to the disk and waits for it, leaving its size and blocks to the
// journal; 0, or the error.
int WriteOut(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    const int result =
        ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER);
    const int error = result == 0 ? 0 : errno;
    ::close(fd);
    return error;
}

}  // namespace

std::string FileErrorText(int error, const std::string& folder) {
    switch (error) {
        case EACCES:
        case EPERM:
            return "there is no permission to write in " + folder;
        case ENOSPC:
        case EDQUOT:
            return "the disk is full";
        case EROFS:
            return "the disk is read-only";
        case EISDIR:
            return "a folder of that name is there";
        case ENOENT:
            return "the folder " + folder + " does not exist";
        case ENOTDIR:
            return "a part of the folder " + folder + " is a file, not a folder";
        case ENAMETOOLONG:
            return "the name is too long";
        case EIO:
            return "the disk reported an error while writing";
        default:
            return std::strerror(error);
    }
}

WholeFileBatch::~WholeFileBatch() {
    for (const Pending& file : pending_) ::unlink(file.temporary.c_str());
}

std::string WholeFileBatch::add(const std::string& path, const std::string& text) {
    const std::string folder = FolderOf(path);
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) return FileErrorText(EISDIR, folder);
    std::string temporary = path + ".part-XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return FileErrorText(errno, folder);
    const bool written = ::fchmod(fd, NewFileMode()) == 0 && WriteAll(fd, text);
    const int error = errno;
    if (written) ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);  // the disk starts on it now
    if (::close(fd) != 0 || !written) {
        ::unlink(temporary.c_str());
        return FileErrorText(written ? errno : error, folder);
    }
    pending_.push_back({path, std::move(temporary)});
    return {};
}

std::vector<std::string> WholeFileBatch::commit() {
    std::vector<std::string> errors(pending_.size());
    // One file: its own sync. Several, on a journaling file system: each file's data written
    // out, then one sync of each folder for the journal; elsewhere each file is synced.
    const bool journal = pending_.size() > 1 && JournalCommitsWithFolder(FolderOf(pending_.front().path));
    std::vector<std::string> written;  // the folders whose journal sync is still to come
    for (size_t i = 0; i < pending_.size(); ++i) {
        const std::string folder = FolderOf(pending_[i].path);
        if (const int error = journal ? WriteOut(pending_[i].temporary) : Sync(pending_[i].temporary, false))
            errors[i] = FileErrorText(error, folder);
        else if (journal && std::find(written.begin(), written.end(), folder) == written.end())
            written.push_back(folder);
    }
    for (const std::string& folder : written)
        if (const int error = Sync(folder, true))
            for (size_t i = 0; i < pending_.size(); ++i)
                if (errors[i].empty() && FolderOf(pending_[i].path) == folder) errors[i] = FileErrorText(error, folder);
    std::vector<std::string> folders;
    for (size_t i = 0; i < pending_.size(); ++i) {
        const Pending& file = pending_[i];
        if (errors[i].empty() && std::rename(file.temporary.c_str(), file.path.c_str()) != 0)
            errors[i] = FileErrorText(errno, FolderOf(file.path));
        if (!errors[i].empty()) {
            ::unlink(file.temporary.c_str());
            continue;
        }
        const std::string folder = FolderOf(file.path);
        if (folders.empty() || folders.back() != folder) folders.push_back(folder);
    }
    pending_.clear();
    // The renames themselves are made durable by a sync of each folder.
    for (const std::string& folder : folders) {
        Sync(folder, true);
    }
    return errors;
}

std::string WriteWholeFile(const std::string& path, const std::string& text) {
    WholeFileBatch batch;
    if (std::string error = batch.add(path, text); !error.empty()) return error;
    return batch.commit().front();
}

}  // namespace varnholt::session
