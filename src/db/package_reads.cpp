#include "db/package_reads.h"

#include <string>

#include "db/database.h"
#include "db/database_path.h"
#include "db/skill_catalogue.h"

namespace varnholt::db {

namespace {

std::string PackageRow(int32_t idPackage) { return "IDPackage " + std::to_string(idPackage); }

}  // namespace

std::vector<model::PackageRecord> ReadPackageList(int32_t idProfession) {
    std::vector<model::PackageRecord> packages;
    Database database(DatabasePath(), OpenMode::ReadOnly);
    {
        Statement select(
            database, "SELECT IDPackage, Name, Time, Money, StatGains, Vocation FROM Training_Packages ORDER BY rowid",
            "Training_Packages");
        while (select.next()) {
            const int32_t id = select.getInt32("IDPackage");
            try {
                model::PackageRecord package;
                package.IDPackage = id;
                package.Name = select.getText("Name");
                package.Time = select.getByte("Time");
                package.Money = select.getText("Money");
                package.StatGains = select.getText("StatGains");
                package.Vocation = select.getYesNo("Vocation");
                packages.push_back(std::move(package));
            } catch (const DbError& error) {
                throw BadRulesRow("Training_Packages", PackageRow(id), error.what());
            }
        }
    }
    if (packages.empty()) return packages;

    // One prepared lookup, bound again for every package.
    Statement cost(database, "SELECT Cost FROM Training_Packages_Costs WHERE IDProfession = ? AND IDPackage = ?",
                   "Training_Packages_Costs");
    std::vector<model::PackageRecord> priced;
    for (model::PackageRecord& package : packages) {
        cost.reset();
        cost.bind(1, idProfession).bind(2, package.IDPackage);
        if (!cost.next()) continue;
        try {
            package.Cost = cost.getByte("Cost");
        } catch (const DbError& error) {
            throw BadRulesRow("Training_Packages_Costs",
                              "IDProfession " + std::to_string(idProfession) + ", " + PackageRow(package.IDPackage),
                              error.what());
        }
        priced.push_back(std::move(package));
    }
    return priced;
}

std::vector<model::BonusRankRow> ReadBonusRankRows(int32_t idPackage) {
    std::vector<model::BonusRankRow> rows;
    Database database(DatabasePath(), OpenMode::ReadOnly);
    Statement select(database,
                     "SELECT SkillCategory, IDRelevant, BonusRanks, NumSkillChoices, NumSkillBonusRanks "
                     "FROM Training_Packages_Bonus_Ranks WHERE IDPackage = ? ORDER BY rowid",
                     "Training_Packages_Bonus_Ranks");
    select.bind(1, idPackage);
    while (select.next()) {
        try {
            model::BonusRankRow row;
            row.SkillCategory = select.getYesNo("SkillCategory");
            row.IDRelevant = select.getInt32("IDRelevant");
            row.BonusRanks = select.getInt16("BonusRanks");
            row.NumSkillChoices = select.getInt16("NumSkillChoices");
            row.NumSkillBonusRanks = select.getInt16("NumSkillBonusRanks");
            rows.push_back(row);
        } catch (const DbError& error) {
            throw BadRulesRow("Training_Packages_Bonus_Ranks", PackageRow(idPackage), error.what());
        }
    }
    return rows;
}

std::vector<model::SpecialItemRow> ReadSpecialItems(int32_t idPackage) {
    std::vector<model::SpecialItemRow> rows;
    Database database(DatabasePath(), OpenMode::ReadOnly);
    Statement select(database,
                     "SELECT Description, Chance FROM Training_Packages_Special WHERE IDPackage = ? "
                     "ORDER BY ItemOrder, rowid",
                     "Training_Packages_Special");
    select.bind(1, idPackage);
    while (select.next()) {
        try {
            rows.push_back({select.getText("Description"), select.getByte("Chance")});
        } catch (const DbError& error) {
            throw BadRulesRow("Training_Packages_Special", PackageRow(idPackage), error.what());
        }
    }
    return rows;
}

}  // namespace varnholt::db
