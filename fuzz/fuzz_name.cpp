// The name rule: any bytes are judged without fault, and an accepted name, once normalised as it
// is stored, is valid UTF-8 of at most kNameMaxLength allowed characters (no control, format or
// markup character), and normalising it again changes nothing.
#include <unicode/unistr.h>

#include <cstdint>
#include <string>

#include "model/name_rules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace varnholt::model;
    const std::string name(reinterpret_cast<const char*>(data), size);
    if (CheckName(name) != NameCheck::Valid) return 0;
    const std::string kept = NormalizeName(name);
    if (NormalizeName(kept) != kept || CheckName(kept) != NameCheck::Valid) __builtin_trap();
    const icu::UnicodeString text =
        icu::UnicodeString::fromUTF8(icu::StringPiece(kept.data(), static_cast<int32_t>(kept.size())));
    if (text.countChar32() > kNameMaxLength) __builtin_trap();
    bool afterLetter = false;
    for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
        const UChar32 c = text.char32At(i);
        if (c == 0xFFFD || c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == '<' || c == '>' || c == '&' || c == '"' ||
            c == '\'' || !NameCharacterAllowed(static_cast<char32_t>(c), afterLetter))
            __builtin_trap();
        afterLetter = c != ' ' && c != '-' && c != '`' && (c < '0' || c > '9');
    }
    return 0;
}
