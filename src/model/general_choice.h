#pragma once
// The rules behind the race, profession and realm window: which controls a profession
// enables, which spell lists it may add, and the checks its Next makes.

#include <cstdint>

namespace varnholt::model {

// RealmCode bits as offered in the realm combo.
inline constexpr int16_t kRealmMentalism = 1;
inline constexpr int16_t kRealmEssence = 2;
inline constexpr int16_t kRealmChannelling = 4;
inline constexpr int16_t kRealmArcane = 8;

inline constexpr int kAdditionalBaseListCount = 4;

// The player picks the realm only for Spell_User_Type 0.
bool RealmChoiceEnabled(int16_t spellUserType);
// Four additional base lists are offered to Spell_User_Type 3 when the character is not Evil.
bool AdditionalBaseListsEnabled(int16_t spellUserType, bool evil);
// RealmIndex of a single-realm code (8 -> 3, 4 -> 0, 2 -> 1, 1 -> 2); 0 for any other value.
int16_t AdditionalListRealmIndex(int16_t realmCode);

// What the window's controls hold when Next is pressed.
struct General1Choices {
    bool raceChosen = false;
    bool professionChosen = false;
    bool realmEnabled = false;
    bool realmChosen = false;
    bool listEnabled = false;
    int listsSelected = 0;
};

// The first failing check, in the order Next makes them.
enum class General1Problem { None, NoRace, NoProfession, NoRealm, TooFewLists, TooManyLists };
General1Problem CheckGeneral1(const General1Choices& choices);

}  // namespace varnholt::model
