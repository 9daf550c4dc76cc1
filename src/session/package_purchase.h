#pragma once
// One training package bought in the character window: the chosen package's rows read from the
// campaign over one connection as soon as it is chosen, its money and stat-gain texts parsed
// once, and each benefit dialog handed its part. Made by the purchase, used by its dialogs.

#include <optional>
#include <string>
#include <vector>

#include "model/character.h"
#include "model/package_benefits.h"
#include "model/package_stat_gains.h"
#include "session/campaign.h"
#include "session/data_error.h"

namespace varnholt::session {

class PackagePurchase {
public:
    // The package the character chose (ChosenPackage). A read that fails is kept as that part's
    // error, for its dialog to report in its turn; the other parts stand.
    PackagePurchase(Campaign& campaign, const model::Character& character, const model::PackageRecord& package);

    const model::PackageRecord& package() const { return package_; }
    // The parsed Money and StatGains texts; nullopt when a text cannot be read.
    const std::optional<model::MoneyRule>& money() const { return money_; }
    const std::optional<model::StatGainSets>& statGains() const { return statGains_; }
    // The package's Training_Packages_Bonus_Ranks and Training_Packages_Special rows, or the
    // error that stopped their read.
    const std::vector<model::BonusRankRow>& bonusRanks() const { return bonusRanks_; }
    const std::optional<DataError>& bonusRanksError() const { return bonusRanksError_; }
    const std::vector<model::SpecialItemRow>& specialItems() const { return specialItems_; }
    const std::optional<DataError>& specialItemsError() const { return specialItemsError_; }

private:
    model::PackageRecord package_;
    std::optional<model::MoneyRule> money_;
    std::optional<model::StatGainSets> statGains_;
    std::vector<model::BonusRankRow> bonusRanks_;
    std::optional<DataError> bonusRanksError_;
    std::vector<model::SpecialItemRow> specialItems_;
    std::optional<DataError> specialItemsError_;
};

}  // namespace varnholt::session
