/*
 * Stateless checks on the values passed in decide which controls apply and whether Next may go on.
 * CheckGeneral1 stops at the first failure, so its order fixes which problem is reported.
 */
#include "model/general_choice.h"

namespace varnholt::model {

bool RealmChoiceEnabled(int16_t spellUserType) { return spellUserType == 0; }

bool AdditionalBaseListsEnabled(int16_t spellUserType, bool evil) { return spellUserType == 3 && !evil; }

int16_t AdditionalListRealmIndex(int16_t realmCode) {
    switch (realmCode) {
        case kRealmArcane:
            return 3;
        case kRealmChannelling:
            return 0;
        case kRealmEssence:
            return 1;
        case kRealmMentalism:
            return 2;
        default:
            // A combined code such as 3 matches no case and shares index 0 with kRealmChannelling.
            return 0;
    }
}

General1Problem CheckGeneral1(const General1Choices& choices) {
    if (!choices.raceChosen) return General1Problem::NoRace;
    if (!choices.professionChosen) return General1Problem::NoProfession;
    // A disabled control is skipped, whatever its other fields hold.
    if (choices.realmEnabled && !choices.realmChosen) return General1Problem::NoRealm;
    if (choices.listEnabled) {
        if (choices.listsSelected < kAdditionalBaseListCount) return General1Problem::TooFewLists;
        if (choices.listsSelected > kAdditionalBaseListCount) return General1Problem::TooManyLists;
    }
    return General1Problem::None;
}

}  // namespace varnholt::model
