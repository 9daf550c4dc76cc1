/*
 * Copies the current row of a rules query into a model record, finding each value by column name,
 * so the order of the columns in the query does not matter and the caller must have stepped the
 * statement onto a row first.
 */
#include "db/race_profession_reads.h"

#include <string>

#include "db/database.h"
#include "model/rules_codes.h"

namespace varnholt::db {

void ReadRaceRow(const Statement& row, model::RaceRecord& race, RaceColumns columns) {
    race.IDRace = row.getInt32("IDRace");
    race.Name = row.getText("Name");
    // The name table sets both the order and the bound: StatMods[i] belongs to
    // kRaceStatModColumns[i], so the two must stay the same length and in the same order.
    for (size_t i = 0; i < model::kRaceStatModColumns.size(); ++i)
        race.StatMods[i] = row.getInt16(std::string(model::kRaceStatModColumns[i]));
    race.RR_Mod_Essence = row.getInt16("RR_Mod_Essence");
    race.RR_Mod_Channelling = row.getInt16("RR_Mod_Channelling");
    race.RR_Mod_Mentalism = row.getInt16("RR_Mod_Mentalism");
    race.RR_Mod_Poison = row.getInt16("RR_Mod_Poison");
    race.RR_Mod_Disease = row.getInt16("RR_Mod_Disease");
    race.BG_Options = row.getInt16("BG_Options");
    race.Skill_Body_Dev = row.getText("Skill_Body_Dev");
    for (size_t i = 0; i < model::kRacePowerPointColumns.size(); ++i)
        race.SkillPP[i] = row.getText(std::string(model::kRacePowerPointColumns[i]));
    race.Hobby_Ranks = row.getInt16("Hobby_Ranks");
    // Fields wanted in both modes must be read above this return. ReadRaceChoice relies on the two
    // below keeping what the record already held.
    if (columns == RaceColumns::Choice) return;
    race.Soul_Departure = row.getInt16("Soul_Departure");
    race.Recovery_Multiplier = row.getText("Recovery_Multiplier");
}

void ReadProfessionRow(const Statement& row, model::ProfessionRecord& profession, bool withRealmPower) {
    profession.IDProfession = row.getInt32("IDProfession");
    profession.Name = row.getText("Name");
    profession.Prime_Stats = row.getInt16("Prime_Stats");
    profession.Spell_User_Type = row.getInt16("Spell_User_Type");
    if (withRealmPower) profession.Realm = row.getInt16("Realm_Power");
}

}  // namespace varnholt::db
