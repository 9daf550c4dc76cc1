#include "model/name_rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace varnholt::model {
namespace {

TEST(NameRule, AcceptsAndRefuses) {
    const std::vector<std::pair<std::string, NameCheck>> cases{
        {"", NameCheck::Empty},
        {"   ", NameCheck::Empty},             // blanks only: no name
        {" \t\xC2\xA0 ", NameCheck::Empty},    // a tab and a no-break space are blanks too
        {" Aldric Vey-2 ", NameCheck::Valid},  // kept without the outer blanks
        {"Mor`ka", NameCheck::Valid},
        {"AZaz09", NameCheck::Valid},
        {"O'Brien", NameCheck::RefusedCharacter},
        {"Under_score", NameCheck::RefusedCharacter},
        {"[Bracket", NameCheck::RefusedCharacter},
        {"Bracket]", NameCheck::RefusedCharacter},
        {"Caret^", NameCheck::RefusedCharacter},
        {"Dot.", NameCheck::RefusedCharacter},
        {"@", NameCheck::RefusedCharacter},
        {"Tab\tName", NameCheck::RefusedCharacter},
        {"H\xC3\xA9l\xC3\xA8ne", NameCheck::Valid},    // Hélène
        {"He\xCC\x81le\xCC\x80ne", NameCheck::Valid},  // the same, decomposed
        {"Stra\xC3\x9F"
         "e Nguy\xE1\xBB\x85n",
         NameCheck::Valid},                                              // Straße Nguyễn
        {"\xCE\x95\xCE\xBB\xCE\xAD\xCE\xBD\xCE\xB7", NameCheck::Valid},  // Ελένη
        {"\xD0\x95\xD0\xBB\xD0\xB5\xD0\xBD\xD0\xB0", NameCheck::Valid},  // Елена
        {"\xD7\xA9\xD7\xA8\xD7\x94", NameCheck::Valid},                  // שרה
        {"\xD7\xA9\xD6\xB8\xD7\xA8\xD6\xB8\xD7\x94", NameCheck::Valid},  // with vowel points
        {"\xCC\x81"
         "Aldo",
         NameCheck::RefusedCharacter},  // an accent on no letter
        {"Al\xE2\x80\x8B"
         "do",
         NameCheck::RefusedCharacter},  // a zero-width space
        {"Al\xE2\x80\xAE"
         "do",
         NameCheck::RefusedCharacter},  // a right-to-left override
        {"Al\x7F"
         "do",
         NameCheck::RefusedCharacter},                              // a control character
        {"\xD8\xB9\xD9\x84\xD9\x8A", NameCheck::RefusedCharacter},  // Arabic: the sheet's font has none
        {"\xE6\x9D\x8E", NameCheck::RefusedCharacter},              // a Han character, neither
        {"\xEA\x9E\xA0", NameCheck::RefusedCharacter},              // a Latin letter the font lacks
        {"Aldo \xF0\x9F\x90\x89", NameCheck::RefusedCharacter},     // a symbol
        {"\xC2\xB5", NameCheck::RefusedCharacter},                  // the micro sign: a symbol's letter
        {"<h1>Huge</h1>", NameCheck::RefusedCharacter},
        {"Robert'); DROP TABLE Characters;--", NameCheck::RefusedCharacter},
        {std::string(kNameMaxLength, 'a'), NameCheck::Valid},
        {"  " + std::string(kNameMaxLength, 'a') + "\t", NameCheck::Valid},  // counted without the outer blanks
        {std::string(kNameMaxLength + 1, 'a'), NameCheck::TooLong},
        {std::string(kNameMaxLength + 1, '.'), NameCheck::TooLong},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(CheckName(name), expected) << '"' << name << '"';
}

// The kept form: outer blanks gone, inner ones kept, composed (NFC); bytes that are not UTF-8
// cannot pass for another name's letters.
TEST(NameRule, NormalizeTrimsAndComposes) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Cora", "Cora"},
        {"  Cora Vell \t", "Cora Vell"},
        {"\xE2\x80\x83"
         "Cora\xC2\xA0",
         "Cora"},                            // em space, no-break space
        {"Ren\x65\xCC\x81", "Ren\xC3\xA9"},  // e + combining acute -> é
        {"Ren\xC3\xA9", "Ren\xC3\xA9"},
        {"\xE2\x84\xAB"
         "ngstr",
         "\xC3\x85ngstr"},  // the Angstrom sign is the letter Å
        {"   ", ""},
        {"Bad\xFF", "Bad\xEF\xBF\xBD"},  // not UTF-8: U+FFFD
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(NormalizeName(name), expected) << '"' << name << '"';
}

TEST(NameRule, KeysAgreeForSpellingsOfOneName) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    const Case cases[] = {
        {"Cora", "cora", true},
        {"Cora", " CORA  ", true},
        {"Ren\xC3\xA9", "Rene\xCC\x81", true},  // NFC and NFD
        {"\xC3\x86rin", "\xC3\xA6rin", true},   // Æ and æ: case beyond ASCII
        {"Stra\xC3\x9F"
         "e",
         "STRASSE", true},  // full case folding
        {"Cora", "Cora Vell", false},
        {"Cora", "Cor a", false},
        {"Ren\xC3\xA9", "Rene", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NameKey(c.a) == NameKey(c.b), c.same) << '"' << c.a << "\" / \"" << c.b << '"';
}

}  // namespace
}  // namespace varnholt::model
