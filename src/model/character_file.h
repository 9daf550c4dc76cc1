#pragma once
// The character file (.varnholt.json): one character's stored part with the readable names of
// what it refers to, written and read without the database. Reading checks the whole file
// (types, fields present, ranges, links between entries) and reports every problem found with
// its place in the file; db/character_exchange then checks the file against the database.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/character.h"

namespace varnholt::model {

// The format this program writes. A reader takes every version from 1 up to this one.
inline constexpr int kCharacterFileFormatVersion = 2;
// The value of the file's "format" member.
inline constexpr const char* kCharacterFileFormatName = "Varnholt character";
// The extension of a character file.
inline constexpr const char* kCharacterFileExtension = ".varnholt.json";
// Files larger than this are refused unread (a character with every skill takes about 150 KB).
inline constexpr std::size_t kCharacterFileMaxBytes = std::size_t{8} * 1024 * 1024;

// An additional base spell list as the file names it: id -1 (and an empty name) for none.
struct SpellListRef {
    int16_t id = -1;
    std::string name;
};

// Everything a character file holds. character carries the stored part, with Race.Name and
// Profession.Name the names read from or written to the file; the other race and profession
// fields are not in the file (loading takes them from the rules).
struct CharacterFile {
    int formatVersion = kCharacterFileFormatVersion;
    int64_t rulesVersion = 0;  // PRAGMA user_version of the database the character came from
    // The house rules in force where the character came from ("Marchlands 1.0"); empty for none.
    std::string houseRules;
    Character character;
    std::array<SpellListRef, 4> extraBaseLists;  // ids equal character.ExtraBaseLists
};

// One problem of a file: where it is ("character.skills[12].ranks"), and what is wrong.
struct FileProblem {
    std::string path;
    std::string message;
    std::string text() const { return path.empty() ? message : path + ": " + message; }
};

struct CharacterFileRead {
    bool ok = false;  // true when problems is empty and file holds the whole character
    // False when the text is no Varnholt character file at all: empty, no JSON object, or
    // without this program's "format"; the problems then say what it is instead.
    bool characterFile = true;
    CharacterFile file;
    std::vector<FileProblem> problems;
};

// The file's text (UTF-8 JSON, indented, ending in a newline) for the stored part of a
// character. HalfRank is written as a save would store it.
std::string WriteCharacterFile(const CharacterFile& file);

// Reads and checks a file's text; every problem found is listed, in the order of the file.
CharacterFileRead ReadCharacterFile(std::string_view text);

// The problems as lines of text, at most maxShown of them, then a line saying how many more.
std::string ProblemsText(const std::vector<FileProblem>& problems, std::size_t maxShown = 20);

// A file name stem for a character's name: characters that file systems or shells treat
// specially become "_", leading dots and blanks are dropped; "Character" when nothing is left.
std::string FileStemForName(const std::string& name);

}  // namespace varnholt::model
