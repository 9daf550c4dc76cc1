#pragma once
// The name rule shared by the naming and renaming dialogs: a name is not empty and holds only
// A-Z, a-z, 0-9, the hyphen, the grave accent and the space.

#include <string>

namespace varnholt::model {

inline constexpr int kNameMaxLength = 128;

enum class NameCheck { Valid, Empty, RefusedCharacter };

// Checks a UTF-8 name; any character outside the rule (accented letters included) is refused.
NameCheck CheckName(const std::string& name);

}  // namespace varnholt::model
