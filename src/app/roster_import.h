#pragma once
// Import... of the roster: character files read, checked completely against the database, and
// each written as a new saved character in one transaction once every question is answered.

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "session/campaign.h"

class QWidget;

namespace varnholt::app {

// Asks for one or more files and imports each; the keys of the characters imported.
std::vector<int32_t> ImportCharacterFiles(session::Campaign& campaign, QWidget* parent);

// Imports one file: a refused file is reported with every problem named; entries of other rules
// that match nothing are imported only when the player agrees; a name another saved character
// bears asks for a new one. The key of the new character, or nullopt when nothing was written.
std::optional<int32_t> ImportCharacterFile(session::Campaign& campaign, const QString& path, QWidget* parent);

}  // namespace varnholt::app
