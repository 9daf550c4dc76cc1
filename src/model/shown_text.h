#pragma once
// Outside texts (a name, a value read from a file) as messages show them: control characters
// escaped and the text cut to a length, so that a message always carries its whole reason and a
// terminal or message box shows it as it is.

#include <string>
#include <string_view>

namespace varnholt::model {

// How many characters of an outside text a message shows: a whole name of the longest kind.
inline constexpr int kShownTextLength = 128;

// The text with each control character (U+0000 to U+001F, U+007F to U+009F) written as an
// escape: \0, \t, \n, \r, or \x1B and \u0085 for the others; a byte that is not UTF-8 as \xFF.
std::string EscapedText(std::string_view text);

// EscapedText of the first maxCharacters characters, with "..." when the text is longer.
std::string ShownText(std::string_view text, int maxCharacters = kShownTextLength);

}  // namespace varnholt::model
