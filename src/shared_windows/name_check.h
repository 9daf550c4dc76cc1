#pragma once
// The check of a typed character name, shared by the name window and the rename window.

#include <QString>
#include <string>

class QWidget;

namespace varnholt::shared_windows {

// Checks a typed name by the name rule and against the saved characters, telling the player
// what is wrong. currentName is the character's stored name ("" for a new one).
bool AcceptableName(QWidget* parent, const QString& name, const std::string& currentName);

}  // namespace varnholt::shared_windows
