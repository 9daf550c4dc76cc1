#pragma once
// Test helpers for the generation chain's windows, as steps of a ModalScript.

#include <QString>

#include "support/modal_driver.h"

class QDialog;

namespace varnholt::testing {

// For a shown generation window whose Cancel and Esc ask "Exit character generation?": Cancel
// answered No keeps it open, then Esc answered Yes closes it, each after the question. Fails the
// current test otherwise.
void CheckCancelAndEscAskBeforeExit(QDialog& window);

// Answers frmSkillSelection as a player taking the first lines would: selects as many skills as
// its "Select n skill(s)" text asks (or all, when fewer are listed) and presses OK.
void SelectFirstAskedSkills(QWidget* window);

// A standing step for the "Select Specific Skill" input box: types text and accepts.
ModalScript::Step AnswerInputBox(const QString& text);

// Standing steps for the least a player can choose in the dialogs of the adolescence load:
// weapon costs as they stand, the first lines of a skill choice, "Chosen" for every variant
// name, no language rank.
void MinimalChoices(ModalScript& script);

// Queues the whole chain with the least a player can choose: race, profession and realm
// (by their identifiers, the realm where the profession lets the player pick), the stats as
// the pool stands, no hobby rank, no background option (or what backgroundOptions does in that
// window before its Next), and the name; then Done saves.
void QueueShortestChain(ModalScript& script, int race, int profession, int realm, const QString& name,
                        const ModalScript::Step& backgroundOptions = {});

}  // namespace varnholt::testing
