/*
 * Passes each rules read on to the db function of the same name, taking the database out of the
 * campaign, so that callers deal with a Campaign alone. Nothing is kept between calls: each one
 * reads again, and whatever db throws goes straight through to the caller.
 */
#include "session/rules_reads.h"

#include "db/package_reads.h"
#include "db/talent_reads.h"

namespace varnholt::session {

std::vector<NamedRow> ReadRaceNames(Campaign& campaign) { return db::ReadRaceNames(campaign.database()); }

std::vector<NamedRow> ReadProfessionNames(Campaign& campaign) { return db::ReadProfessionNames(campaign.database()); }

std::optional<model::RaceRecord> ReadRaceChoice(Campaign& campaign, int32_t idRace, const model::RaceRecord& current) {
    return db::ReadRaceChoice(campaign.database(), idRace, current);
}

std::optional<model::ProfessionRecord> ReadProfession(Campaign& campaign, int32_t idProfession) {
    return db::ReadProfession(campaign.database(), idProfession);
}

std::vector<NamedRow> ReadAdditionalBaseLists(Campaign& campaign, int16_t realmIndex) {
    return db::ReadAdditionalBaseLists(campaign.database(), realmIndex);
}

model::TalentTables ReadTalentTables(Campaign& campaign) { return db::ReadTalentTables(campaign.database()); }

std::vector<model::PackageRecord> ReadPackageList(Campaign& campaign, int32_t idProfession) {
    return db::ReadPackageList(campaign.database(), idProfession);
}

}  // namespace varnholt::session
