#pragma once
// Export... of the roster: the selected saved characters written as character files, one to a
// file the player names, several to a folder the player chooses.

#include <vector>

#include "db/character_roster.h"
#include "session/campaign.h"

class QWidget;

namespace varnholt::app {

// Loads each character on its own (the application's Character is left alone) and writes it;
// files already in the folder are replaced only when the player agrees. Failures are shown.
void ExportRosterCharacters(session::Campaign& campaign, const std::vector<db::RosterEntry>& selected, QWidget* parent);

}  // namespace varnholt::app
