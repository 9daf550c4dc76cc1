#pragma once
// Page one of the character sheet as data: its lines from the top, each a list of items placed at
// character columns. Labels and write-in blanks are fixed; a value names the field it prints.

#include <vector>

namespace varnholt::print {

// The values page one prints; a per-stat field is indexed by the stat, a resistance field by its
// ResistanceLine.
enum class PageOneField {
    Name,
    Level,
    Race,
    Profession,
    Realm,
    StatTemp,
    StatPotential,
    StatBasic,
    StatRacial,
    StatSpecial,
    StatTotal,
    ResistanceRoll,
    ResistanceBase,
    SoulDeparture,
    RecoveryMultiplier,
    BodyDevProgression,
    PpDevProgression,
    HitsPerHourResting,
    HitsPerSleepCycle,
    PpPerHourResting,
    PpPerSleepCycle,
    Appearance,
    ConcussionHits,
    ExhaustionPoints,
    PowerPoints,
};

// The resistance roll lines, top to bottom.
enum ResistanceLine {
    kRrChanneling,
    kRrEssence,
    kRrMentalism,
    kRrChanEss,
    kRrChanMent,
    kRrEssMent,
    kRrArcane,
    kRrPoisonDisease,
    kRrFear,
};

// One item of a line: a label, a run of underscores, or a value.
struct PageOneItem {
    enum class Kind { Label, Blank, Value };
    Kind kind = Kind::Label;
    int column = 0;          // 1 = the left edge; 0 = straight after the item before
    const char* text = "";   // a label's text
    int length = 0;          // a blank's underscores; for a value, the underscores a blank sheet prints
    PageOneField field{};    // a value's field
    int index = 0;           // a value's stat or resistance line, for the fields that have one
    bool equipment = false;  // part of the equipment block, which a character's gains may take
};
using PageOneLine = std::vector<PageOneItem>;

// The lines of page one below the placeholder line, top to bottom (an empty line holds no item).
const std::vector<PageOneLine>& PageOneLines();

// Where a character's talents, flaws, money, items and notes go on page one when they fit there:
// the equipment block, in place of its heading, column headings and write-in lines.
struct PageOneGainsArea {
    int headingLine;    // index into PageOneLines of the block's heading
    int headingColumn;  // where the heading of the gains starts
    int firstLine;      // the first and last line the gains may take, indices into PageOneLines
    int lastLine;
    int column;  // the left edge of their text
};
PageOneGainsArea GainsArea();

}  // namespace varnholt::print
