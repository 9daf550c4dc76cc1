/*
 * Wraps SQLite's default VFS in a second one that forwards calls to it, counting some of them on
 * the way and returning an error code in place of those the current plan picks. Register fills in
 * and registers the VFS once. SQLite then calls Open for a file, which places the default VFS's
 * file object behind our header and installs kMethods, so later calls on that file arrive here
 * first. The plan and the counters are globals shared by the files opened through this VFS, so a
 * plan set for one database also acts on others open at the time.
 */
#include "db/faulty_vfs.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstring>
#include <mutex>

namespace varnholt::testing {

namespace {

// Each file of the faulty VFS: our header, then the default VFS's own file object.
struct FaultyFile {
    // Must stay the first member: SQLite holds the file as a sqlite3_file*, and the methods here
    // cast that same pointer back to FaultyFile.
    sqlite3_file base;
    // Points into the same block of memory, kHeaderSize bytes after its start, so it is never
    // freed on its own.
    sqlite3_file* real;
    // Set in Open from the flags. Read counts and fails only files with this set, so reads of a
    // journal do not shift the count.
    bool mainDatabase;
};

// Our header padded so the default VFS's file object after it stays 8-byte aligned.
constexpr size_t kHeaderSize = (sizeof(FaultyFile) + 7) / 8 * 8;

// Set in Register before the VFS becomes known to SQLite, so the methods below can use it without
// a null check.
sqlite3_vfs* defaultVfs = nullptr;
// SQLite keeps the pointer it is given at registration, so this object has to live as long as the
// program.
sqlite3_vfs faultyVfs;
FaultPlan plan;
int reads = 0;
int opens = 0;
int writes = 0;
int syncs = 0;
int faults = 0;

sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<FaultyFile*>(file)->real; }

// Whether this write or sync (already counted in seen) is to fail.
bool Fails(FaultKind kind, int seen) {
    // A DiskFull plan is a write fault with another error code, so a write is relabelled here to
    // match it. Syncs and reads keep their kind.
    if (plan.kind == FaultKind::DiskFull && kind == FaultKind::Write) kind = FaultKind::DiskFull;
    // An nth of 0 or less switches injection off, whatever the kind.
    if (plan.kind != kind || plan.nth <= 0) return false;
    // With nth 3, a sticky plan fails calls 3, 4, 5 and so on; otherwise call 3 alone fails and
    // call 4 goes through.
    const bool fails = plan.sticky ? seen >= plan.nth : seen == plan.nth;
    if (fails) ++faults;
    return fails;
}

int Close(sqlite3_file* file) {
    sqlite3_file* real = Real(file);
    const int rc = real->pMethods ? real->pMethods->xClose(real) : SQLITE_OK;
    // SQLite takes a null pMethods to mean that the file is not open, so it will not call into it
    // again.
    file->pMethods = nullptr;
    return rc;
}
int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    // The order of the && matters: reads is only incremented for the main database file. A failed
    // read returns before the default VFS is asked, leaving the buffer as it was.
    if (reinterpret_cast<FaultyFile*>(file)->mainDatabase && Fails(FaultKind::Read, ++reads)) return SQLITE_IOERR_READ;
    return Real(file)->pMethods->xRead(Real(file), buffer, amount, offset);
}
int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    // Writes to the journal count as well as those to the database. A failed write never reaches
    // the disk, so the file keeps its old content at that offset.
    if (Fails(FaultKind::Write, ++writes)) return plan.kind == FaultKind::DiskFull ? SQLITE_FULL : SQLITE_IOERR_WRITE;
    return Real(file)->pMethods->xWrite(Real(file), buffer, amount, offset);
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) { return Real(file)->pMethods->xTruncate(Real(file), size); }
int Sync(sqlite3_file* file, int flags) {
    if (Fails(FaultKind::Sync, ++syncs)) return SQLITE_IOERR_FSYNC;
    return Real(file)->pMethods->xSync(Real(file), flags);
}
int FileSize(sqlite3_file* file, sqlite3_int64* size) { return Real(file)->pMethods->xFileSize(Real(file), size); }
int Lock(sqlite3_file* file, int level) { return Real(file)->pMethods->xLock(Real(file), level); }
int Unlock(sqlite3_file* file, int level) { return Real(file)->pMethods->xUnlock(Real(file), level); }
int CheckReservedLock(sqlite3_file* file, int* out) {
    return Real(file)->pMethods->xCheckReservedLock(Real(file), out);
}
int FileControl(sqlite3_file* file, int op, void* arg) {
    return Real(file)->pMethods->xFileControl(Real(file), op, arg);
}
int SectorSize(sqlite3_file* file) { return Real(file)->pMethods->xSectorSize(Real(file)); }
int DeviceCharacteristics(sqlite3_file* file) { return Real(file)->pMethods->xDeviceCharacteristics(Real(file)); }
// With version 1 in kMethods, SQLite does not call this or the shared memory and mapping methods
// after it.
int ShmMap(sqlite3_file* file, int page, int size, int extend, void volatile** out) {
    return Real(file)->pMethods->xShmMap(Real(file), page, size, extend, out);
}
int ShmLock(sqlite3_file* file, int offset, int n, int flags) {
    return Real(file)->pMethods->xShmLock(Real(file), offset, n, flags);
}
void ShmBarrier(sqlite3_file* file) { Real(file)->pMethods->xShmBarrier(Real(file)); }
int ShmUnmap(sqlite3_file* file, int deleteFlag) { return Real(file)->pMethods->xShmUnmap(Real(file), deleteFlag); }
int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** out) {
    return Real(file)->pMethods->xFetch(Real(file), offset, amount, out);
}
int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* page) {
    return Real(file)->pMethods->xUnfetch(Real(file), offset, page);
}

// Version 1 methods (no shared memory, no memory mapping): enough for the rollback journal
// and keeps every write going through Write.
const sqlite3_io_methods kMethods = {1,
                                     Close,
                                     Read,
                                     Write,
                                     Truncate,
                                     Sync,
                                     FileSize,
                                     Lock,
                                     Unlock,
                                     CheckReservedLock,
                                     FileControl,
                                     SectorSize,
                                     DeviceCharacteristics,
                                     ShmMap,
                                     ShmLock,
                                     ShmBarrier,
                                     ShmUnmap,
                                     Fetch,
                                     Unfetch};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* faulty = reinterpret_cast<FaultyFile*>(file);
    // SQLite allocates szOsFile bytes for the file, which Register sized to hold our header and
    // the default VFS's object one after the other.
    faulty->real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + kHeaderSize);
    faulty->mainDatabase = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    // Counted before the default VFS is called, so an opening that fails is counted too.
    if (faulty->mainDatabase) ++opens;
    if (plan.readOnlyMain && (flags & SQLITE_OPEN_MAIN_DB)) {
        // Read-write and create contradict read-only, so they are cleared first. Journals keep
        // their own flags.
        flags &= ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        flags |= SQLITE_OPEN_READONLY;
    }
    const int rc = defaultVfs->xOpen(defaultVfs, name, faulty->real, flags, outFlags);
    // The default VFS decides whether the file needs closing: if it left its methods null, ours
    // stay null and SQLite will not call Close.
    file->pMethods = faulty->real->pMethods ? &kMethods : nullptr;
    return rc;
}
int Delete(sqlite3_vfs*, const char* name, int syncDir) { return defaultVfs->xDelete(defaultVfs, name, syncDir); }
int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
    return defaultVfs->xAccess(defaultVfs, name, flags, out);
}
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return defaultVfs->xFullPathname(defaultVfs, name, size, out);
}
void* DlOpen(sqlite3_vfs*, const char* name) { return defaultVfs->xDlOpen(defaultVfs, name); }
void DlError(sqlite3_vfs*, int size, char* out) { defaultVfs->xDlError(defaultVfs, size, out); }
void (*DlSym(sqlite3_vfs*, void* handle, const char* symbol))(void) {
    return defaultVfs->xDlSym(defaultVfs, handle, symbol);
}
void DlClose(sqlite3_vfs*, void* handle) { defaultVfs->xDlClose(defaultVfs, handle); }
int Randomness(sqlite3_vfs*, int size, char* out) { return defaultVfs->xRandomness(defaultVfs, size, out); }
int Sleep(sqlite3_vfs*, int microseconds) { return defaultVfs->xSleep(defaultVfs, microseconds); }
int CurrentTime(sqlite3_vfs*, double* out) { return defaultVfs->xCurrentTime(defaultVfs, out); }
int GetLastError(sqlite3_vfs*, int size, char* out) {
    return defaultVfs->xGetLastError ? defaultVfs->xGetLastError(defaultVfs, size, out) : 0;
}

void Register() {
    static std::once_flag once;
    std::call_once(once, [] {
        defaultVfs = sqlite3_vfs_find(nullptr);
        std::memset(&faultyVfs, 0, sizeof faultyVfs);
        faultyVfs.iVersion = 1;
        // Room for both objects. With 8-byte pointers the header is 24 bytes, so the default VFS's
        // object starts at offset 24.
        faultyVfs.szOsFile = static_cast<int>(kHeaderSize) + defaultVfs->szOsFile;
        faultyVfs.mxPathname = defaultVfs->mxPathname;
        faultyVfs.zName = kFaultyVfsName;
        faultyVfs.xOpen = Open;
        faultyVfs.xDelete = Delete;
        faultyVfs.xAccess = Access;
        faultyVfs.xFullPathname = FullPathname;
        faultyVfs.xDlOpen = DlOpen;
        faultyVfs.xDlError = DlError;
        faultyVfs.xDlSym = DlSym;
        faultyVfs.xDlClose = DlClose;
        faultyVfs.xRandomness = Randomness;
        faultyVfs.xSleep = Sleep;
        faultyVfs.xCurrentTime = CurrentTime;
        faultyVfs.xGetLastError = GetLastError;
        // The 0 keeps the default VFS as the default, so only connections that name this one go
        // through it.
        sqlite3_vfs_register(&faultyVfs, 0);
    });
}

}  // namespace

void SetFaultPlan(const FaultPlan& newPlan) {
    Register();
    plan = newPlan;
    // Zeroing the counters makes nth count from this call, even for files that are already open.
    reads = opens = writes = syncs = faults = 0;
}

int ReadsSeen() { return reads; }
int OpensSeen() { return opens; }
int WritesSeen() { return writes; }
int SyncsSeen() { return syncs; }
int FaultsInjected() { return faults; }

std::string FaultyVfsUri(const std::string& path) {
    Register();
    std::string uri = "file:";
    for (char c : path) {
        // In a URI these three would start an escape, the query or the fragment. A path a#b
        // becomes file:a%23b followed by the vfs parameter.
        if (c == '%' || c == '?' || c == '#') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            uri += escaped;
        } else {
            uri += c;
        }
    }
    return uri + "?vfs=" + kFaultyVfsName;
}

}  // namespace varnholt::testing
