#pragma once
// Reads the training packages (with the profession's costs), a package's bonus-rank rows and
// its special items. Values are bound; a row that cannot be read is a DbError naming the table
// and the package.

#include <cstdint>
#include <vector>

#include "db/database.h"
#include "model/character.h"
#include "model/package_benefits.h"

namespace varnholt::db {

// Every package of Training_Packages in table order that has a Training_Packages_Costs row for
// the profession, with that Cost. A package without a cost row is left out.
std::vector<model::PackageRecord> ReadPackageList(Database& database, int32_t idProfession);

// The package's rows of Training_Packages_Bonus_Ranks, in table order.
std::vector<model::BonusRankRow> ReadBonusRankRows(Database& database, int32_t idPackage);

// The package's rows of Training_Packages_Special, in ItemOrder.
std::vector<model::SpecialItemRow> ReadSpecialItems(Database& database, int32_t idPackage);

}  // namespace varnholt::db
