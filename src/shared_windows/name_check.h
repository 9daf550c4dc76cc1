#pragma once
// The check of a typed character name, shared by the name window and the rename window.

#include <QString>
#include <cstdint>

class QWidget;

namespace varnholt::session {
class Campaign;
}

namespace varnholt::shared_windows {

// Checks a typed name by the name rule and against the saved characters, telling the player
// what is wrong. idCharacter is the character's stored row (0 for a new one). The name is kept
// without its outer blanks (model::NormalizeName).
bool AcceptableName(QWidget* parent, session::Campaign& campaign, const QString& name, int32_t idCharacter);

}  // namespace varnholt::shared_windows
