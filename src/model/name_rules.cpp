#include "model/name_rules.h"

#include <algorithm>

namespace varnholt::model {

namespace {
bool allowed(unsigned char c) {
    return c == ' ' || c == '-' || c == '`' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
           (c >= 'a' && c <= 'z');
}
}  // namespace

NameCheck CheckName(const std::string& name) {
    if (name.empty()) return NameCheck::Empty;
    // Every byte of a multi-byte UTF-8 character is above 127, so one test covers them.
    const bool ok =
        std::all_of(name.begin(), name.end(), [](char c) { return allowed(static_cast<unsigned char>(c)); });
    return ok ? NameCheck::Valid : NameCheck::RefusedCharacter;
}

}  // namespace varnholt::model
