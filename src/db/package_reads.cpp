/*
 * Reads training packages from the rules tables into model records: the list open to one
 * profession, and the bonus ranks and special items of one package. Each reader prepares a query
 * and hands it to ReadRulesRows with a function that builds a record from a row, and with
 * PackageRow's text to identify the row. Those functions fetch columns by name, so a column they
 * use must stay in the SELECT beside them.
 */
#include "db/package_reads.h"

#include <string>

#include "db/database.h"
#include "db/rules_rows.h"

namespace varnholt::db {

namespace {

std::string PackageRow(int32_t idPackage) { return "IDPackage " + std::to_string(idPackage); }

}  // namespace

std::vector<model::PackageRecord> ReadPackageList(Database& database, int32_t idProfession) {
    std::vector<model::PackageRecord> packages;
    {
        // The profession plays no part yet: this takes every package in file order, and the cost
        // lookup below narrows the list.
        Statement select(
            database, "SELECT IDPackage, Name, Time, Money, StatGains, Vocation FROM Training_Packages ORDER BY rowid",
            "Training_Packages");
        packages = ReadRulesRows(
            select,
            [](const Statement& row) {
                model::PackageRecord package;
                package.IDPackage = row.getInt32("IDPackage");
                package.Name = row.getText("Name");
                package.Time = row.getByte("Time");
                package.Money = row.getText("Money");
                package.StatGains = row.getText("StatGains");
                package.Vocation = row.getYesNo("Vocation");
                return package;
            },
            [](const Statement& row) { return PackageRow(row.getInt32("IDPackage")); });
    }
    if (packages.empty()) return packages;

    // One prepared lookup, bound again for every package.
    Statement cost(database, "SELECT Cost FROM Training_Packages_Costs WHERE IDProfession = ? AND IDPackage = ?",
                   "Training_Packages_Costs");
    std::vector<model::PackageRecord> priced;
    for (model::PackageRecord& package : packages) {
        // SQLite rejects new bindings on a statement that has been stepped and not reset, so the
        // reset comes first.
        cost.reset();
        cost.bind(1, idProfession).bind(2, package.IDPackage);
        // A package without a cost row is not offered to this profession: with packages 1, 2 and 3
        // and costs for 1 and 3 only, the result is 1, 3.
        if (!cost.next()) continue;
        try {
            package.Cost = cost.getByte("Cost");
        } catch (const DbError& error) {
            // A cost row is identified by profession and package together, so the error names
            // both.
            throw BadRulesRow("Training_Packages_Costs",
                              "IDProfession " + std::to_string(idProfession) + ", " + PackageRow(package.IDPackage),
                              error.what());
        }
        // The record is moved from here on, so packages must not be read after this loop.
        priced.push_back(std::move(package));
    }
    return priced;
}

std::vector<model::BonusRankRow> ReadBonusRankRows(Database& database, int32_t idPackage) {
    Statement select(database,
                     "SELECT SkillCategory, IDRelevant, BonusRanks, NumSkillChoices, NumSkillBonusRanks "
                     "FROM Training_Packages_Bonus_Ranks WHERE IDPackage = ? ORDER BY rowid",
                     "Training_Packages_Bonus_Ranks");
    select.bind(1, idPackage);
    return ReadRulesRows(
        select,
        [](const Statement& row) {
            model::BonusRankRow read;
            read.SkillCategory = row.getYesNo("SkillCategory");
            read.IDRelevant = row.getInt32("IDRelevant");
            read.BonusRanks = row.getInt16("BonusRanks");
            read.NumSkillChoices = row.getInt16("NumSkillChoices");
            read.NumSkillBonusRanks = row.getInt16("NumSkillBonusRanks");
            return read;
        },
        PackageRow(idPackage));
}

std::vector<model::SpecialItemRow> ReadSpecialItems(Database& database, int32_t idPackage) {
    // Items that share an ItemOrder keep their file order through rowid, so the result is the same
    // on every read.
    Statement select(database,
                     "SELECT Description, Chance FROM Training_Packages_Special WHERE IDPackage = ? "
                     "ORDER BY ItemOrder, rowid",
                     "Training_Packages_Special");
    select.bind(1, idPackage);
    return ReadRulesRows(
        select,
        [](const Statement& row) {
            return model::SpecialItemRow{row.getText("Description"), row.getByte("Chance")};
        },
        PackageRow(idPackage));
}

}  // namespace varnholt::db
