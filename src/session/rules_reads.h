#pragma once
// The rules the windows show and choose from, read from the open campaign: races, professions,
// spell lists, talents and flaws, training packages. Errors are DataError.

#include <cstdint>
#include <optional>
#include <vector>

#include "db/rules_lists.h"
#include "model/character.h"
#include "model/talent_rules.h"
#include "session/campaign.h"

namespace varnholt::session {

using NamedRow = db::NamedRow;

std::vector<NamedRow> ReadRaceNames(Campaign& campaign);
std::vector<NamedRow> ReadProfessionNames(Campaign& campaign);
// The race's record for the choice (see db::ReadRaceChoice); nullopt when there is no such race.
std::optional<model::RaceRecord> ReadRaceChoice(Campaign& campaign, int32_t idRace, const model::RaceRecord& current);
std::optional<model::ProfessionRecord> ReadProfession(Campaign& campaign, int32_t idProfession);
std::vector<NamedRow> ReadAdditionalBaseLists(Campaign& campaign, int16_t realmIndex);
model::TalentTables ReadTalentTables(Campaign& campaign);
// The packages the profession can buy, with its costs (see db::ReadPackageList).
std::vector<model::PackageRecord> ReadPackageList(Campaign& campaign, int32_t idProfession);

}  // namespace varnholt::session
