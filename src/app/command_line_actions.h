#pragma once
// What the command line does once its arguments are understood and the database is found: each
// action writes results to out and messages to err and returns an exit status.

#include <QString>
#include <QStringList>
#include <iosfwd>
#include <optional>
#include <vector>

#include "db/character_roster.h"
#include "session/campaign.h"

namespace varnholt::app {

struct CommandOptions {
    std::ostream& out;
    std::ostream& err;
    session::Campaign& campaign;        // the open campaign every action works on
    QString output;                     // --output: a folder, or with one character a file name; empty: here
    bool overwrite = false;             // --overwrite: replace files already there
    bool acceptUnmatched = false;       // --accept-unmatched
    std::optional<QString> importName;  // --name: the name to import one file under
};

// What a character is written as.
enum class CharacterOutput { CharacterFile, Sheet, StatBlock };

int ListCharacters(const CommandOptions& options);

// The saved characters named (letter case aside), or every one; an unknown name fails them all.
bool SelectCharacters(const CommandOptions& options, const QStringList& names, bool all,
                      std::vector<db::RosterEntry>& selected);

// Writes each selected character as kind: into the output folder (created when missing), or to the
// output file for one character (a name ending in .json, .txt or .pdf); a stat block without an
// output goes to out. Files already there are replaced only with overwrite, checked before
// anything is written.
int WriteCharacters(const CommandOptions& options, const std::vector<db::RosterEntry>& selected, CharacterOutput kind);

// Imports each file as a new saved character, all in one transaction (a run cut off imports
// none); a file refused changes nothing and the others go on.
int ImportFiles(const CommandOptions& options, const QStringList& files);

// Applies the house-rules set in folder to the database, or refuses it naming every problem.
int ApplyHouseRules(const CommandOptions& options, const QString& folder);
// Puts the shipped rules back, or refuses while saved characters use rows of the house rules.
int RemoveHouseRules(const CommandOptions& options);

}  // namespace varnholt::app
