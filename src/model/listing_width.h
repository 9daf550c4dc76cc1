#pragma once
// How much of a skill's name the character sheet's skill listing prints. Shared by the sheet and
// by the rules validator, which refuses shipped names that the listing would cut.

namespace varnholt::model {

// Characters of a skill's display name (Name, or Name + " (" + Qualifier + ")") printed in a
// listing row.
inline constexpr int kListedNameWidth = 28;

}  // namespace varnholt::model
