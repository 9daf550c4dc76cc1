#include "db/stray_journals.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

namespace varnholt::db {

namespace fs = std::filesystem;

namespace {

constexpr std::array<unsigned char, 8> kJournalMagic = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
constexpr size_t kJournalHeaderFields = 28;
constexpr uint64_t kLockByte = 0x40000000;  // the engine's lock page: never journaled

using Bytes = std::vector<unsigned char>;

uint32_t Big32(const unsigned char* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

bool PowerOfTwoIn(uint32_t value, uint32_t low, uint32_t high) {
    return value >= low && value <= high && (value & (value - 1)) == 0;
}

Bytes ReadAt(std::ifstream& file, uint64_t offset, size_t count) {
    Bytes bytes(count);
    file.clear();
    file.seekg(static_cast<std::streamoff>(offset));
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count));
    if (static_cast<size_t>(file.gcount()) != count) bytes.clear();
    return bytes;
}

uint64_t SizeOf(const std::string& path) {
    std::error_code error;
    const uintmax_t size = fs::file_size(path, error);
    return error ? 0 : size;
}

// What the database file's header says about it.
struct DatabaseHeader {
    uint32_t pageSize = 0;
    uint32_t changeCounter = 0;
    uint64_t pages = 0;  // counted from the file's size, as the engine counts them
    bool rollbackJournal = false;
};

std::optional<DatabaseHeader> ReadDatabaseHeader(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const Bytes header = ReadAt(file, 0, 100);
    static constexpr char kMagic[] = "SQLite format 3";
    if (header.empty() || !std::equal(kMagic, kMagic + sizeof kMagic, header.begin())) return std::nullopt;
    DatabaseHeader result;
    result.pageSize = (uint32_t{header[16]} << 8) | header[17];
    if (result.pageSize == 1) result.pageSize = 65536;
    if (!PowerOfTwoIn(result.pageSize, 512, 65536)) return std::nullopt;
    result.rollbackJournal = header[18] == 1 && header[19] == 1;
    result.changeCounter = Big32(&header[24]);
    result.pages = (SizeOf(path) + result.pageSize - 1) / result.pageSize;
    return result;
}

// What the engine would read of a rollback journal when it rolls it back: the sizes of the first
// header and, from the records it would write back, the change counter of page 1's old image.
struct JournalContents {
    bool isJournal = false;  // the engine ignores a file without the journal's header
    bool sizesValid = false;
    uint32_t pageSize = 0;
    uint32_t originalPages = 0;  // the file's size in pages when the save began
    std::optional<uint32_t> pageOneCounter;
};

JournalContents ReadJournal(const std::string& journalPath) {
    JournalContents contents;
    std::ifstream file(journalPath, std::ios::binary);
    const uint64_t size = SizeOf(journalPath);
    uint32_t sector = 0;
    uint64_t offset = 0;
    for (bool first = true;; first = false) {
        if (!first) offset = (offset + sector - 1) / sector * sector;  // headers begin on a sector
        const Bytes header = ReadAt(file, offset, kJournalHeaderFields);
        if (header.empty() || !std::equal(kJournalMagic.begin(), kJournalMagic.end(), header.begin())) return contents;
        uint32_t records = Big32(&header[8]);
        const uint32_t nonce = Big32(&header[12]);
        if (first) {
            contents.isJournal = true;
            contents.originalPages = Big32(&header[16]);
            sector = Big32(&header[20]);
            contents.pageSize = Big32(&header[24]);
            contents.sizesValid = PowerOfTwoIn(sector, 32, 65536) && PowerOfTwoIn(contents.pageSize, 512, 65536);
            if (!contents.sizesValid) return contents;
        }
        const uint64_t recordSize = uint64_t{contents.pageSize} + 8;
        offset += sector;
        // A journal written without syncs counts its records by its size.
        if (records == 0xffffffff) records = static_cast<uint32_t>(size > offset ? (size - offset) / recordSize : 0);
        for (uint32_t r = 0; r < records; ++r, offset += recordSize) {
            const Bytes record = ReadAt(file, offset, recordSize);
            if (record.empty()) return contents;
            const uint32_t page = Big32(record.data());
            if (page == 0 || page == kLockByte / contents.pageSize + 1) return contents;
            // The record's checksum, as the engine computes it; a record failing it ends the journal.
            uint32_t checksum = nonce;
            for (int64_t i = int64_t{contents.pageSize} - 200; i > 0; i -= 200) checksum += record[4 + i];
            if (checksum != Big32(&record[4 + contents.pageSize])) return contents;
            if (page == 1 && !contents.pageOneCounter) contents.pageOneCounter = Big32(&record[4 + 24]);
        }
    }
}

// Why the hot journal at journalPath cannot belong to the database; empty when it may.
std::string ForeignJournalReason(const DatabaseHeader& database, const std::string& journalPath) {
    const JournalContents journal = ReadJournal(journalPath);
    if (!journal.isJournal) return {};  // the engine passes over it
    if (!journal.sizesValid) return "its header gives a page size the database engine never writes";
    if (journal.pageSize != database.pageSize)
        return "it holds pages of " + std::to_string(journal.pageSize) + " bytes, and the database's pages are " +
               std::to_string(database.pageSize) + " bytes";
    if (journal.pageOneCounter) {
        // The journal keeps page 1 as it was before the save: change N. The save's commit makes the
        // file's change N + 1; before the commit reached the file it is still N.
        const uint32_t before = *journal.pageOneCounter;
        if (database.changeCounter == before || database.changeCounter == before + 1) return {};
        return "it was left by a save begun at change " + std::to_string(before) +
               " of its database, and this database is at change " + std::to_string(database.changeCounter);
    }
    // Without page 1 in the journal the save changed neither page 1 nor the file's size (both go
    // together), so the file still has the size the journal recorded.
    if (database.pages == journal.originalPages) return {};
    return "it was written when its database had " + std::to_string(journal.originalPages) +
           " pages, and this database has " + std::to_string(database.pages);
}

// The engine's own lock on the database file, taken through its file layer so that it agrees
// with every connection of this process and of others.
class EngineFileLock {
public:
    explicit EngineFileLock(const std::string& path)
        : vfs_(sqlite3_vfs_find(nullptr)), name_(sqlite3_create_filename(path.c_str(), "", "", 0, nullptr)) {
        if (!vfs_ || !name_) return;
        storage_ = std::make_unique<unsigned char[]>(static_cast<size_t>(vfs_->szOsFile));
        file_ = reinterpret_cast<sqlite3_file*>(storage_.get());
        int flags = 0;
        if (vfs_->xOpen(vfs_, name_, file_, SQLITE_OPEN_READONLY | SQLITE_OPEN_MAIN_DB, &flags) != SQLITE_OK) return;
        shared_ = file_->pMethods->xLock(file_, SQLITE_LOCK_SHARED) == SQLITE_OK;
    }
    ~EngineFileLock() {
        if (file_ && file_->pMethods) {
            if (shared_) file_->pMethods->xUnlock(file_, SQLITE_LOCK_NONE);
            file_->pMethods->xClose(file_);
        }
        sqlite3_free_filename(name_);
    }
    EngineFileLock(const EngineFileLock&) = delete;
    EngineFileLock& operator=(const EngineFileLock&) = delete;

    // Whether this holds a read lock and no other connection is writing the file: only then is a
    // journal beside it a leftover, not another connection's live journal.
    bool quiet() const {
        if (!shared_) return false;
        int reserved = 0;
        return file_->pMethods->xCheckReservedLock(file_, &reserved) == SQLITE_OK && reserved == 0;
    }

private:
    sqlite3_vfs* vfs_;
    sqlite3_filename name_;
    std::unique_ptr<unsigned char[]> storage_;
    sqlite3_file* file_ = nullptr;
    bool shared_ = false;
};

std::string TimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

StrayJournal MoveAside(const std::string& found, std::string why) {
    StrayJournal stray{found, std::move(why), {}, {}};
    const std::string base = found + ".set-aside-" + TimeStamp();
    std::string target = base;
    std::error_code error;
    for (int n = 2; fs::exists(target, error); ++n) target = base + "-" + std::to_string(n);
    fs::rename(found, target, error);
    if (error)
        stray.failure = error.message();
    else
        stray.movedTo = target;
    return stray;
}

bool NonEmptyFile(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error) && SizeOf(path) > 0;
}

}  // namespace

std::vector<StrayJournal> SetAsideStrayJournals(const std::string& path) {
    std::vector<StrayJournal> strays;
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return strays;
    const std::string journal = path + "-journal";
    const std::string wal = path + "-wal";
    if (!NonEmptyFile(journal) && !NonEmptyFile(wal)) return strays;
    // Held until the journals are moved, so no other connection starts to use them meanwhile.
    const EngineFileLock lock(path);
    if (!lock.quiet()) return strays;
    const std::optional<DatabaseHeader> header = ReadDatabaseHeader(path);
    if (!header) return strays;  // the start-up check says what the file is
    // A file keeping a rollback journal was never switched to a write-ahead log: the engine
    // writes the mode into the header before it makes the log.
    if (NonEmptyFile(wal) && header->rollbackJournal)
        strays.push_back(MoveAside(wal, "the database keeps a rollback journal, never a write-ahead log"));
    if (NonEmptyFile(journal)) {
        if (std::string why = ForeignJournalReason(*header, journal); !why.empty())
            strays.push_back(MoveAside(journal, std::move(why)));
    }
    return strays;
}

bool AllSetAside(const std::vector<StrayJournal>& journals) {
    return std::all_of(journals.begin(), journals.end(), [](const StrayJournal& j) { return j.failure.empty(); });
}

std::string StrayJournalText(const std::string& path, const StrayJournal& journal) {
    const std::string found =
        "Varnholt found the file \"" + journal.found + "\" beside the database \"" + path +
        "\", but it belongs to another database or to another version of this one: " + journal.why + ". ";
    if (journal.failure.empty())
        return found +
               "Opening the database with it would have written its pages into your saved characters, so it was "
               "moved to \"" +
               journal.movedTo + "\" and the database was opened without it.";
    return found + "Opening the database with it would write its pages into your saved characters, and it could not " +
           "be moved aside (" + journal.failure + "). Move it out of that folder and start Varnholt again.";
}

}  // namespace varnholt::db
