// Outside texts in messages: control characters escaped, long texts cut.
#include "model/shown_text.h"

#include <gtest/gtest.h>

namespace varnholt::model {
namespace {

TEST(ShownTextTest, EscapesControlCharactersAndCuts) {
    // The limit counts characters of the source text, not bytes or escaped output: "Zoëabc" with
    // limit 3 keeps the four bytes of "Zoë", and four NULs with limit 2 give two whole escapes. A
    // text with a NUL inside needs its explicit length, or the literal would end there.
    const struct {
        std::string text;
        int maxCharacters;
        std::string shown;
    } cases[] = {
        {"Mira of the Fen", kShownTextLength, "Mira of the Fen"},
        {std::string("Nul\0led", 7), kShownTextLength, "Nul\\0led"},
        {"tab\there\r\nbell\a\x1b[31m\x7f", kShownTextLength, "tab\\there\\r\\nbell\\x07\\x1B[31m\\x7F"},
        {"c1 \xc2\x85 \xc2\x9b.", kShownTextLength, "c1 \\u0085 \\u009B."},
        {"not utf-8 \xff\xc3", kShownTextLength, "not utf-8 \\xFF\\xC3"},
        {"Zoë Ærin", kShownTextLength, "Zoë Ærin"},
        {"Zoëabc", 3, "Zoë..."},
        {std::string("\0\0\0\0", 4), 2, "\\0\\0..."},
        {"abc", 3, "abc"},
    };
    for (const auto& c : cases) EXPECT_EQ(ShownText(c.text, c.maxCharacters), c.shown) << c.text;
    // EscapedText takes no limit: 200 newlines at two characters each give 400.
    EXPECT_EQ(EscapedText(std::string(200, '\n')).size(), 400u);
}

}  // namespace
}  // namespace varnholt::model
