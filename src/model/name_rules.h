#pragma once
// The name rule shared by the naming and renaming dialogs, the character store and import: how
// a name is tidied before it is kept, whether it is acceptable, and when two names are the same.

#include <string>
#include <string_view>

namespace varnholt::model {

inline constexpr int kNameMaxLength = 128;

enum class NameCheck { Valid, Empty, TooLong, RefusedCharacter };

// The form a name is kept in: leading and trailing white space removed, in Unicode
// normalisation form C, so a name typed or imported in another spelling is stored one way.
// Bytes that are not UTF-8 become U+FFFD.
std::string NormalizeName(std::string_view name);

// What two names compare by: the normalised name with letter case folded. "Cora", " cora " and
// "Cora" with a decomposed accent on another letter give one key where the spellings agree.
std::string NameKey(std::string_view name);

// Checks a name as typed, read from a file or about to be stored, after NormalizeName: empty (or
// only blanks) is Empty; more than kNameMaxLength characters is TooLong; a character that is not
// allowed (NameCharacterAllowed) is RefusedCharacter.
NameCheck CheckName(std::string_view name);

// Whether a name may hold the character c, after one that is a letter or mark (afterLetter) or
// not: the space, "-", "`" and 0-9; the letters of the Latin, Greek, Cyrillic and Hebrew
// scripts that the character sheet's font prints; and accents and points on such letters.
// Control, format and markup characters, punctuation and symbols are refused.
bool NameCharacterAllowed(char32_t c, bool afterLetter);

// The characters a name may hold, in plain words, for the messages that refuse one:
// "letters (Latin, Greek, Cyrillic or Hebrew, with or without accents), the digits 0-9, ...".
inline constexpr const char* kNameCharactersAllowed =
    "letters (Latin, Greek, Cyrillic or Hebrew, with or without accents), the digits 0-9, the hyphen (-), the "
    "grave accent (`) and the space";

}  // namespace varnholt::model
