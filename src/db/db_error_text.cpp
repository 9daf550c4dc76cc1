/*
 * Turns a DbError into text for the player, trying the most exact evidence first. PlainDbProblem
 * looks at one extended result code, then at the primary code, and last at the wording of the
 * engine's message for missing tables and columns. DbErrorText puts that sentence before the
 * error's own text, or passes the error's text on alone when the sentence is empty.
 * RestoreCopyAdvice supplies the recovery steps for damaged or foreign files.
 */
#include "db/db_error_text.h"

#include <sqlite3.h>

#include <string_view>

namespace varnholt::db {

namespace {

// The name after a "no such table: " or "no such column: " in the engine's message, or empty.
std::string NameAfter(const std::string& message, std::string_view prefix) {
    const size_t at = message.find(prefix);
    if (at == std::string::npos) return {};
    std::string name = message.substr(at + prefix.size());
    // The name ends at the first white space, or at the end of the message: "no such table: Races"
    // gives "Races".
    const size_t end = name.find_first_of(" \t\r\n");
    if (end != std::string::npos) name.resize(end);
    return name;
}

}  // namespace

std::string PlainDbProblem(const DbError& error, const std::string& path) {
    const std::string file = "The database file \"" + path + "\"";
    // This must come before the switch: the mask there would reduce 776 to 8, plain
    // SQLITE_READONLY, and the player would be told to change file permissions.
    if (error.code() == SQLITE_READONLY_ROLLBACK)
        return file +
               " still holds the journal of a save that was cut off, and it could not be undone yet: "
               "nothing was changed. Try again; the characters saved before are kept.";
    // The low byte of an extended code is its primary code: SQLITE_IOERR_READ, 266, becomes 10,
    // SQLITE_IOERR.
    switch (error.code() & 0xff) {
        case SQLITE_READONLY:
            return file +
                   " is read-only: your changes were not saved. Viewing characters still works; to save, "
                   "make the file and its folder writable.";
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return file + " is in use by another program: nothing was changed. Close the other program and try again.";
        case SQLITE_IOERR:
            return file +
                   " could not be read or written because the disk reported an error: nothing was changed, "
                   "and the characters saved before are kept.";
        case SQLITE_CORRUPT:
            return file + " is damaged: nothing was changed. " + RestoreCopyAdvice(path);
        case SQLITE_NOTADB:
            return file + " is not a database: nothing was changed. " + RestoreCopyAdvice(path);
        case SQLITE_FULL:
            return "The disk that holds the database file \"" + path +
                   "\" is full: your changes were not saved. Free some space and try again.";
        case SQLITE_CANTOPEN:
            return file + " could not be opened: it is missing, or its folder cannot be written.";
        case SQLITE_PERM:
        case SQLITE_AUTH:
            return "Access to the database file \"" + path + "\" was refused: nothing was changed.";
        case SQLITE_NOMEM:
            return "Varnholt ran out of memory while using the database file \"" + path + "\": nothing was changed.";
        default:
            break;
    }
    // SQLite reports a missing table or column with the general SQLITE_ERROR, so only the message
    // tells them apart. This depends on the engine's English wording.
    const std::string& message = error.engineMessage();
    if (const std::string table = NameAfter(message, "no such table: "); !table.empty())
        return file + " lacks the table " + table + ": the file is incomplete or from another program.";
    std::string column = NameAfter(message, "no such column: ");
    // Tried only when the first wording found nothing.
    if (column.empty()) column = NameAfter(message, "has no column named ");  // the words of an INSERT
    if (!column.empty()) {
        const std::string inTable = error.table().empty() ? "A table" : "The table " + error.table();
        return inTable + " of the database file \"" + path + "\" lacks the column " + column +
               ": the file is incomplete or from another program.";
    }
    // Empty is a signal to DbErrorText, not a failure.
    return {};
}

// The text has no leading space and ends with a full stop, so callers add the space when they join
// it to a sentence.
std::string RestoreCopyAdvice(const std::string& path) {
    return "To put back a saved copy: close Varnholt (every copy of it) first, copy the saved file over \"" + path +
           "\", and delete \"" + path + "-journal\" and \"" + path +
           "-wal\" if they are there (or put back the ones saved together with the copy); a leftover journal "
           "would replay an older save into the copy and damage it. Without a saved copy, move the file aside "
           "and build or install the program again: the rules come back, the saved characters do not.";
}

std::string DbErrorText(const DbError& error, const std::string& path) {
    const std::string plain = PlainDbProblem(error, path);
    if (plain.empty()) return error.what();
    return plain + "\n\nDetails: " + error.what();
}

}  // namespace varnholt::db
