#include "wizard/wizard_flow.h"

#include <optional>

#include "wizard/frm_adolescence.h"
#include "wizard/frm_bg_options.h"
#include "wizard/frm_gen_stats.h"
#include "wizard/frm_general1.h"
#include "wizard/frm_name.h"

namespace varnholt::wizard {

namespace {

using Move = ui::GenerationWindow::Move;

// What the chain carries from one window to the next.
struct ChainState {
    // The stats the stat window's Next wrote: every pass through the adolescence window rebuilds
    // the tables from them, so stat gains bought in the background options are undone.
    model::StatArray generatedStats{};
    // The background options window is entered by Previous from the name window: it keeps its
    // count and bonus lists, so what was bought there cannot be bought again.
    model::BackgroundEntry backgroundEntry = model::BackgroundEntry::Afresh;
};

// Shows one window of the chain and returns how it was left.
Move Show(GenerationStep step, session::Campaign& campaign, model::Character& character, ChainState& state,
          QWidget* parent) {
    switch (step) {
        case GenerationStep::General1:
            return frmGeneral1(campaign, character, parent).run();
        case GenerationStep::GenStats: {
            const Move move = frmGenStats(character, parent).run();
            if (move == Move::Next) state.generatedStats = character.TempStats;
            return move;
        }
        case GenerationStep::Adolescence: {
            frmAdolescence window(campaign, character, parent);
            if (!window.load(state.generatedStats)) return Move::Cancel;
            return window.run();
        }
        case GenerationStep::BGOptions:
            return frmBGOptions(campaign, character, parent, state.backgroundEntry).run();
        case GenerationStep::Name:
            return frmName(campaign, character, parent).run();
    }
    return Move::Cancel;
}

// The window a move leads to; none after Cancel, and none after the name window's Done.
std::optional<GenerationStep> Neighbour(GenerationStep step, Move move) {
    const int at = static_cast<int>(step);
    if (move == Move::Next && step != GenerationStep::Name) return static_cast<GenerationStep>(at + 1);
    if (move == Move::Previous && step != GenerationStep::General1) return static_cast<GenerationStep>(at - 1);
    return std::nullopt;
}

}  // namespace

bool RunGeneration(session::Campaign& campaign, model::Character& character, QWidget* parent, GenerationStep first) {
    // A new character starts empty: nothing of one viewed before (its money and items from
    // packages, its notes, its stored row) is carried into it.
    if (first == GenerationStep::General1) character = model::Character{};
    ChainState state;
    state.generatedStats = character.TempStats;
    GenerationStep step = first;
    for (;;) {
        const Move move = Show(step, campaign, character, state, parent);
        if (step == GenerationStep::Name && move == Move::Next) return true;
        const std::optional<GenerationStep> next = Neighbour(step, move);
        if (!next) return false;
        state.backgroundEntry =
            step == GenerationStep::Name ? model::BackgroundEntry::BackFromName : model::BackgroundEntry::Afresh;
        step = *next;
    }
}

}  // namespace varnholt::wizard
