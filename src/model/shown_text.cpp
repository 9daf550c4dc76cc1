/*
 * Walks UTF-8 text once, copying ordinary characters and writing control characters and
 * undecodable bytes as escapes. Both public functions run on that loop, whose result tells
 * ShownText whether to add the dots.
 */
#include "model/shown_text.h"

#include <unicode/utf8.h>

#include <cstdio>

namespace varnholt::model {

namespace {

std::string Hex(const char* format, unsigned value) {
    char buffer[12];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// Appends the escaped form of at most maxCharacters characters of text (all of them when
// negative); returns whether the whole text was taken.
bool AppendEscaped(std::string_view text, int maxCharacters, std::string& out) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    int32_t offset = 0;
    for (int taken = 0; offset < length; ++taken) {
        // Tested before decoding and only while text remains, so with a limit of 3 "abc" counts as
        // whole and "abcd" stops after "abc". The count starts at 0, so a negative limit never
        // matches.
        if (taken == maxCharacters) return false;
        const int32_t start = offset;
        UChar32 c = 0;
        U8_NEXT(bytes, offset, length, c);
        if (c < 0) {
            out += Hex("\\x%02X", bytes[start]);
            // U8_NEXT may step over several bytes of a broken sequence. Going back to the second
            // byte makes E2 82 41 come out as \xE2\x82A, with no byte dropped.
            offset = start + 1;
        } else if (c == 0) {
            out += "\\0";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c < 0x20 || c == 0x7F) {
            out += Hex("\\x%02X", static_cast<unsigned>(c));
        } else if (c >= 0x80 && c <= 0x9F) {
            out += Hex("\\u%04X", static_cast<unsigned>(c));
        } else {
            out.append(text.substr(static_cast<size_t>(start), static_cast<size_t>(offset - start)));
        }
    }
    return true;
}

}  // namespace

std::string EscapedText(std::string_view text) {
    std::string out;
    AppendEscaped(text, -1, out);
    return out;
}

std::string ShownText(std::string_view text, int maxCharacters) {
    std::string out;
    if (!AppendEscaped(text, maxCharacters, out)) out += "...";
    return out;
}

}  // namespace varnholt::model
