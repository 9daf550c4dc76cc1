#pragma once
// A test VFS over SQLite's default one that injects disk faults: the Nth read, write or sync fails
// (once, or from then on; a write as an I/O error or as a full disk), or the main database file opens read-only as a
// write-protected file would. It also counts what it reads. Open a database through it with the URI from
// FaultyVfsUri(path).

#include <string>

namespace varnholt::testing {

// Write fails a write with an I/O error, DiskFull with "disk full", Sync fails a sync, Read fails a
// read of the main database file with an I/O error.
enum class FaultKind { None, Write, DiskFull, Sync, Read };

struct FaultPlan {
    FaultKind kind = FaultKind::None;
    int nth = 0;                // the nth read, write or sync from now fails (1-based)
    bool sticky = false;        // every later one of that kind fails too, like a disk that went away
    bool readOnlyMain = false;  // the main database file opens read-only
};

// Registers the VFS (once) under kFaultyVfsName and makes plan the faults from now on.
void SetFaultPlan(const FaultPlan& plan);
// Reads of the main database file, writes and syncs seen since the last SetFaultPlan, and how
// many of them were failed.
int ReadsSeen();
int OpensSeen();  // openings of a main database file
int WritesSeen();
int SyncsSeen();
int FaultsInjected();

inline constexpr const char* kFaultyVfsName = "varnholt-faulty";

// "file:<path>?vfs=varnholt-faulty": a path db::Database opens through the faulty VFS (registered
// by this call if need be).
std::string FaultyVfsUri(const std::string& path);

}  // namespace varnholt::testing
