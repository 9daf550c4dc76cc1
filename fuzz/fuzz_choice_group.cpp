// Choice-group texts ("C" n "F" ...): any text reads as a size or as unreadable, never a fault.
#include <cstdint>
#include <string>

#include "model/skill_type_rules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace varnholt::model;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto n = ChoiceGroupSize(text);
    if (n && text.find('F') == std::string::npos) __builtin_trap();
    return 0;
}
