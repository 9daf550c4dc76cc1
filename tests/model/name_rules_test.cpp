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
        {"Ren\xC3\xA9", NameCheck::RefusedCharacter},   // an accented letter
        {"Rene\xCC\x81", NameCheck::RefusedCharacter},  // the same, decomposed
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
