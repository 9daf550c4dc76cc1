// The name rule: any bytes are judged without fault, and an accepted name, once its outer
// blanks are trimmed as it is stored, holds only the allowed characters.
#include <cstdint>
#include <string>

#include "model/name_rules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace varnholt::model;
    const std::string name(reinterpret_cast<const char*>(data), size);
    if (CheckName(name) != NameCheck::Valid) return 0;
    for (unsigned char c : NormalizeName(name)) {
        const bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                             c == '`' || c == ' ';
        if (!allowed) __builtin_trap();
    }
    return 0;
}
