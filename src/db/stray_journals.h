#pragma once
// Journals beside tarvos.mdb that cannot be its own: a "-journal" left by a cut-off save of
// another file (or of another version of this one), or a "-wal" beside a file that keeps a
// rollback journal. The engine would write their pages into the file when it opens it, so
// start-up moves such a file aside under a new name, before anything opens the database.

#include <string>
#include <vector>

namespace varnholt::db {

// A journal found beside the database that does not belong to it.
struct StrayJournal {
    std::string found;    // the journal's path
    std::string why;      // why it cannot belong, in a player's words
    std::string movedTo;  // where it was put; empty when the move failed
    std::string failure;  // why the move failed; empty when it was moved
};

// Checks "<path>-journal" and "<path>-wal" and moves aside each that cannot belong to the database
// at path. Leaves alone a journal while another connection writes the file (its lock is held) and
// every journal the checks cannot tell from the database's own: a genuine one must be rolled back.
// Never deletes a file.
std::vector<StrayJournal> SetAsideStrayJournals(const std::string& path);

// Whether every journal found was moved (none was left in place beside the database).
bool AllSetAside(const std::vector<StrayJournal>& journals);

// What the player is told about a journal found beside the database at path, moved or not.
std::string StrayJournalText(const std::string& path, const StrayJournal& journal);

}  // namespace varnholt::db
