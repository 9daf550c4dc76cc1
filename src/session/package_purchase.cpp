/*
 * Gathers what a package gives, parsed from its record or read from the database. Each read keeps
 * its own error, so when one fails the other's rows remain usable.
 */
#include "session/package_purchase.h"

#include "db/package_reads.h"

namespace varnholt::session {

PackagePurchase::PackagePurchase(Campaign& campaign, const model::Character& character,
                                 const model::PackageRecord& package)
    : package_(package),
      money_(model::ParseMoney(package.Money)),
      statGains_(model::ParseStatGains(package.StatGains, character.Profession.Realm)) {
    // Outside the try blocks: a connection that cannot open fails the whole construction.
    db::Database& database = campaign.database();
    try {
        bonusRanks_ = db::ReadBonusRankRows(database, package.IDPackage);
    } catch (const DataError& error) {
        bonusRanksError_ = error;
    }
    try {
        specialItems_ = db::ReadSpecialItems(database, package.IDPackage);
    } catch (const DataError& error) {
        specialItemsError_ = error;
    }
}

}  // namespace varnholt::session
