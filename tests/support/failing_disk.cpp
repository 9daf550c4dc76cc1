/*
 * Fails chosen system calls under one folder. A FailingDisk puts the folder, the kind of fault and
 * the error in one shared record; each call defined below asks InjectedError about its descriptor
 * and either sets errno and returns -1 or goes on to the C library's function. As there is a
 * single record, a second FailingDisk replaces the first, and the end of either one ends the
 * fault, so only one should live at a time.
 */
#include "support/failing_disk.h"

#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <mutex>

namespace varnholt::testing {

namespace {

struct Failure {
    bool active = false;
    std::string folder;
    FailingDisk::Fault fault = FailingDisk::Fault::Write;
    int error = 0;
};

std::atomic<bool> anyFailure{false};  // read first, so that other calls pass at once
std::mutex failureMutex;
Failure failure;

// The error the call of this kind on fd is to fail with, or 0.
int InjectedError(int fd, FailingDisk::Fault fault) {
    if (!anyFailure) return 0;
    Failure now;
    {
        // The record is copied under the lock, so the path lookup below runs without holding it.
        std::lock_guard lock(failureMutex);
        now = failure;
    }
    if (!now.active || now.fault != fault) return 0;
    std::error_code ignored;
    // On Linux this link leads to the path the descriptor was opened on. If it cannot be read the
    // path stays empty, matches no folder, and the call passes.
    const std::string path = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), ignored).string();
    // The added slash keeps a sibling out: with the folder /tmp/a, /tmp/a/x matches but /tmp/ab
    // does not. The equality covers a sync of the folder itself.
    const bool under = path == now.folder || path.rfind(now.folder + "/", 0) == 0;
    return under ? now.error : 0;
}

template <typename Function>
Function* Next(const char* name) {
    // RTLD_NEXT skips the definition in this program; calling the function by its plain name would
    // come back here without end.
    return reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

FailingDisk::FailingDisk(const std::string& folder, Fault fault, int error) {
    std::lock_guard lock(failureMutex);
    // The links under /proc show paths with symbolic links resolved, so the folder must be made
    // canonical to match them. This throws if the folder does not exist.
    failure = {true, std::filesystem::canonical(folder).string(), fault, error};
    anyFailure = true;
}

FailingDisk::~FailingDisk() {
    anyFailure = false;
    std::lock_guard lock(failureMutex);
    failure = {};
}

}  // namespace varnholt::testing

using varnholt::testing::FailingDisk;

extern "C" {

ssize_t write(int fd, const void* data, size_t size) {
    static auto* next = varnholt::testing::Next<ssize_t(int, const void*, size_t)>("write");
    if (const int error = varnholt::testing::InjectedError(fd, FailingDisk::Fault::Write)) {
        errno = error;
        return -1;
    }
    return next(fd, data, size);
}

int fsync(int fd) {
    static auto* next = varnholt::testing::Next<int(int)>("fsync");
    if (const int error = varnholt::testing::InjectedError(fd, FailingDisk::Fault::Sync)) {
        errno = error;
        return -1;
    }
    return next(fd);
}

int fdatasync(int fd) {
    static auto* next = varnholt::testing::Next<int(int)>("fdatasync");
    if (const int error = varnholt::testing::InjectedError(fd, FailingDisk::Fault::Sync)) {
        errno = error;
        return -1;
    }
    return next(fd);
}

int sync_file_range(int fd, off64_t offset, off64_t bytes, unsigned int flags) {
    static auto* next = varnholt::testing::Next<int(int, off64_t, off64_t, unsigned int)>("sync_file_range");
    if (const int error = varnholt::testing::InjectedError(fd, FailingDisk::Fault::Sync)) {
        errno = error;
        return -1;
    }
    return next(fd, offset, bytes, flags);
}

int syncfs(int fd) {
    static auto* next = varnholt::testing::Next<int(int)>("syncfs");
    if (const int error = varnholt::testing::InjectedError(fd, FailingDisk::Fault::Sync)) {
        errno = error;
        return -1;
    }
    return next(fd);
}

}  // extern "C"
