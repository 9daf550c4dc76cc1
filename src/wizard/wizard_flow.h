#pragma once
// The generation chain as one loop: each window is shown modally over the Character, returns
// Next, Previous or Cancel, and the flow opens the window that follows; no window opens another.

#include <QWidget>

#include "model/character.h"
#include "session/campaign.h"

namespace varnholt::wizard {

// The windows of the chain, in their order.
enum class GenerationStep { General1, GenStats, Adolescence, BGOptions, Name };

// Runs the chain from first (the roster starts it at the beginning, over an emptied character)
// until the name window has saved the character (true) or a window was cancelled or could not
// open (false).
bool RunGeneration(session::Campaign& campaign, model::Character& character, QWidget* parent = nullptr,
                   GenerationStep first = GenerationStep::General1);

}  // namespace varnholt::wizard
