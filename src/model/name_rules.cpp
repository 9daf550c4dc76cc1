#include "model/name_rules.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>

namespace varnholt::model {

namespace {

bool allowed(unsigned char c) {
    return c == ' ' || c == '-' || c == '`' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
           (c >= 'a' && c <= 'z');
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

NameCheck CheckName(std::string_view name) {
    const icu::UnicodeString text = Normalized(name);
    if (text.isEmpty()) return NameCheck::Empty;
    if (text.countChar32() > kNameMaxLength) return NameCheck::TooLong;
    const std::string normalized = Utf8(text);
    // Every byte of a multi-byte UTF-8 character is above 127, so one test covers them.
    const bool ok = std::all_of(normalized.begin(), normalized.end(),
                                [](char c) { return allowed(static_cast<unsigned char>(c)); });
    return ok ? NameCheck::Valid : NameCheck::RefusedCharacter;
}

}  // namespace varnholt::model
