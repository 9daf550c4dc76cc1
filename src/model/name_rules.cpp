#include "model/name_rules.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <iterator>

namespace varnholt::model {

namespace {

// The letters and marks below U+FFFF that the character sheet's font (Liberation Serif) holds,
// from its character map; the print tests check every character the rule lets through.
struct Range {
    char32_t first, last;
};
constexpr Range kSheetFontLetters[] = {
    {0x0041, 0x005A}, {0x0061, 0x007A}, {0x00AA, 0x00AA}, {0x00BA, 0x00BA}, {0x00C0, 0x036F}, {0x037A, 0x037D},
    {0x0386, 0x0386}, {0x0388, 0x038A}, {0x038C, 0x038C}, {0x038E, 0x03A1}, {0x03A3, 0x03CE}, {0x03D0, 0x0513},
    {0x051A, 0x051D}, {0x0591, 0x05C7}, {0x05D0, 0x05EA}, {0x05F0, 0x05F2}, {0x1D00, 0x1DCA}, {0x1DFE, 0x1E9B},
    {0x1E9E, 0x1E9E}, {0x1EA0, 0x1EF9}, {0x1F00, 0x1F15}, {0x1F18, 0x1F1D}, {0x1F20, 0x1F45}, {0x1F48, 0x1F4D},
    {0x1F50, 0x1F57}, {0x1F59, 0x1F59}, {0x1F5B, 0x1F5B}, {0x1F5D, 0x1F5D}, {0x1F5F, 0x1F7D}, {0x1F80, 0x1FB4},
    {0x1FB6, 0x1FBC}, {0x1FC2, 0x1FC4}, {0x1FC6, 0x1FCC}, {0x1FD0, 0x1FD3}, {0x1FD6, 0x1FDB}, {0x1FE0, 0x1FEC},
    {0x1FF2, 0x1FF4}, {0x1FF6, 0x1FFC}, {0x2C60, 0x2C6D}, {0x2C71, 0x2C77}, {0xA78B, 0xA78C},
};

bool InSheetFont(char32_t c) {
    return std::any_of(std::begin(kSheetFontLetters), std::end(kSheetFontLetters),
                       [c](const Range& range) { return c >= range.first && c <= range.last; });
}

enum class Kind { Letter, Mark, Other };

Kind KindOf(char32_t c) {
    switch (u_charType(static_cast<UChar32>(c))) {
        case U_UPPERCASE_LETTER:
        case U_LOWERCASE_LETTER:
        case U_TITLECASE_LETTER:
        case U_MODIFIER_LETTER:
        case U_OTHER_LETTER:
            return Kind::Letter;
        case U_NON_SPACING_MARK:
        case U_COMBINING_SPACING_MARK:
            return Kind::Mark;
        default:
            return Kind::Other;
    }
}

bool OfANameScript(UChar32 c) {
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(c, &status);
    if (U_FAILURE(status)) return false;
    return script == USCRIPT_LATIN || script == USCRIPT_GREEK || script == USCRIPT_CYRILLIC ||
           script == USCRIPT_HEBREW || script == USCRIPT_INHERITED;  // inherited: accents shared by scripts
}

icu::UnicodeString Trimmed(const icu::UnicodeString& text) {
    int32_t begin = 0;
    int32_t end = text.length();
    while (begin < end && u_isUWhiteSpace(text.char32At(begin))) begin = text.moveIndex32(begin, 1);
    while (end > begin) {
        const int32_t last = text.moveIndex32(end, -1);
        if (!u_isUWhiteSpace(text.char32At(last))) break;
        end = last;
    }
    return icu::UnicodeString(text, begin, end - begin);
}

// NFC; the engine's NFC data is built into ICU's common library, so this cannot fail for want
// of data. Should it fail all the same, the text is kept as it is rather than lost.
icu::UnicodeString Nfc(const icu::UnicodeString& text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status)) return text;
    icu::UnicodeString normalized = nfc->normalize(text, status);
    return U_FAILURE(status) ? text : normalized;
}

std::string Utf8(const icu::UnicodeString& text) {
    std::string out;
    return text.toUTF8String(out);
}

icu::UnicodeString Normalized(std::string_view name) {
    const icu::UnicodeString text =
        icu::UnicodeString::fromUTF8(icu::StringPiece(name.data(), static_cast<int32_t>(name.size())));
    return Trimmed(Nfc(text));
}

}  // namespace

std::string NormalizeName(std::string_view name) { return Utf8(Normalized(name)); }

std::string NameKey(std::string_view name) {
    icu::UnicodeString key = Normalized(name);
    // Folding can undo the normal form (a folded letter may decompose), so normalise again.
    return Utf8(Nfc(key.foldCase()));
}

bool NameCharacterAllowed(char32_t c, bool afterLetter) {
    if (c == U' ' || c == U'-' || c == U'`' || (c >= U'0' && c <= U'9')) return true;
    if (!InSheetFont(c) || !OfANameScript(static_cast<UChar32>(c))) return false;
    switch (KindOf(c)) {
        case Kind::Letter:
            return true;
        case Kind::Mark:  // an accent or point sits on a letter
            return afterLetter;
        case Kind::Other:
            break;
    }
    return false;
}

NameCheck CheckName(std::string_view name) {
    const icu::UnicodeString text = Normalized(name);
    if (text.isEmpty()) return NameCheck::Empty;
    if (text.countChar32() > kNameMaxLength) return NameCheck::TooLong;
    bool afterLetter = false;
    for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
        const auto c = static_cast<char32_t>(text.char32At(i));
        if (!NameCharacterAllowed(c, afterLetter)) return NameCheck::RefusedCharacter;
        afterLetter = KindOf(c) != Kind::Other;
    }
    return NameCheck::Valid;
}

}  // namespace varnholt::model
