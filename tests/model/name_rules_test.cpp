#include "model/name_rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace varnholt::model {
namespace {

TEST(NameRule, AcceptsAndRefuses) {
    const std::vector<std::pair<std::string, NameCheck>> cases{
        {"", NameCheck::Empty},
        {"   ", NameCheck::Valid},
        {" Aldric Vey-2 ", NameCheck::Valid},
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
        {"Ren\xC3\xA9", NameCheck::RefusedCharacter},  // an accented letter
        {"Robert'); DROP TABLE Characters;--", NameCheck::RefusedCharacter},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(CheckName(name), expected) << '"' << name << '"';
}

}  // namespace
}  // namespace varnholt::model
