// Guide sections on training packages: what each one holds, what it is worth to each profession
// by the value model, and what it costs.
#include <algorithm>
#include <cmath>

#include "guide_internal.h"

namespace varnholt::tools::guide {

namespace {

// Writes the training package sections: a detail entry for each package, and two grids of packages
// against professions. The packages come already parsed in data.values, and raw rows are read for
// stat gains, items and prices. MoneyText and StatGainText return the stored text unchanged when
// its parser rejects it, so odd data still shows in the guide. Both grids take their columns from
// Header, so each row must add its cells in the order of the same profession list.
std::string MoneyText(const std::string& money) {
    const std::optional<validation::MoneyKind> kind = validation::ParseMoney(money);
    if (!kind) return money;
    switch (*kind) {
        case validation::MoneyKind::None:
            return "none";
        case validation::MoneyKind::UpTo:
            // The upper limit is the stored text without its last character.
            return "1 to " + money.substr(0, money.size() - 1) + " coins";
        case validation::MoneyKind::OpenTen:
            // The average solves E = 5.5 + E/10, as one roll in ten is repeated and added: 5.5 /
            // 0.9 is about 6.1.
            return "a ten-sided roll of coins, rolled again on a 10 (about 6)";
        case validation::MoneyKind::OpenPercent:
            // By the same reasoning, five results in a hundred roll again, so the average is 50.5
            // / 0.95, about 53.2.
            return "a percentile roll of coins, rolled again on 96 to 100 (about 53)";
    }
    return money;
}

std::string StatGainText(const Row& package) {
    const std::string& text = package["StatGains"].text;
    const std::optional<validation::StatGainsText> sets = validation::ParseStatGains(text);
    if (!sets) return text;
    if (sets->none) return "none";
    // The realmStats flag takes precedence over the stat codes in first. A set holding Ag and Co
    // reads "Ag or Co".
    const std::string first = sets->realmStats ? "a realm stat" : StatSetText(sets->first, " or ");
    // A second set of 0 means there is no second roll.
    if (sets->second == 0) return "one roll: " + first;
    return "two rolls: " + first + ", then " + StatSetText(sets->second, " or ") + " (not the stat of the first)";
}

std::string ChoiceTarget(const GuideData& data, int64_t code) {
    switch (code) {
        case 8880:
            return "Weapon · Missile or Weapon · Thrown, your pick";
        case 8881:
            return "A weapon category of your pick among 1-H Concussion, 1-H Edged, 2-Handed and Pole Arms";
        case 9998:
            return "A weapon category of your pick";
        case 9999:
            return "A Fistcraft or weapon category of your pick";
        default:
            // This range test keeps the array index within 0 to 6: code 9993 reads ordinals[2],
            // "third". Codes outside it are looked up as category ids, and an unknown one appears
            // as "category" and its number.
            if (code >= 9991 && code <= 9997) {
                static const char* ordinals[] = {"first", "second", "third", "fourth", "fifth", "sixth", "seventh"};
                return std::string("The weapon category you gave your ") + ordinals[code - 9991] + " weapon cost";
            }
            return data.CategoryText(code);
    }
}

std::string RankRowText(const GuideData& data, const validation::PackageRankRow& row) {
    auto ranks = [](int n) { return std::to_string(n) + (n == 1 ? " rank" : " ranks"); };
    // The category flag decides what relevant means: a skill id when false, a category id or
    // choice code when true.
    if (!row.category) {
        const auto multiple = data.skillMultiple.find(row.relevant);
        // A skill absent from the rules counts as not multiple, and find avoids adding it to the
        // map.
        const bool kinds = multiple != data.skillMultiple.end() && multiple->second;
        return data.SkillText(row.relevant) + (kinds ? " (every kind, and kinds named later)" : "") + ": " +
               ranks(row.ranks);
    }
    std::string text = ChoiceTarget(data, row.relevant) + ": ";
    if (row.ranks > 0) text += ranks(row.ranks) + " in the category";
    // A row can grant category ranks, skill ranks or both. With ranks 1, shared 2 and choices 3
    // the text is "1 rank in the category, and 2 ranks shared among up to 3 of its skills".
    if (row.choices > 0) {
        if (row.ranks > 0) text += ", and ";
        text += row.choices == 1
                    ? ranks(row.shared) + " in one of its skills"
                    : ranks(row.shared) + " shared among up to " + std::to_string(row.choices) + " of its skills";
    }
    return text;
}

std::string PackageDetails(const GuideData& data, const validation::PackageContents& package) {
    // The package must still point at its rules row, which is dereferenced without a null test.
    const Row& row = *package.row;
    std::string text = "### " + package.name + " (" + (package.vocational ? "vocational" : "once a level") + ")\n\n";
    text += "- Money: " + MoneyText(package.money) + ".\n";
    text += "- Stat gain rolls: " + StatGainText(row) + ".\n";
    text += "- Ranks:\n";
    for (const validation::PackageRankRow& rank : package.ranks) text += "  - " + RankRowText(data, rank) + ".\n";
    std::vector<std::string> items;
    const std::vector<const Row*> rows = data.RowsWhere("Training_Packages_Special", "IDPackage", package.id);
    const std::vector<double> odds = validation::ItemOdds(package.itemChances);
    // Item rows in ItemOrder, as the odds are.
    std::vector<const Row*> ordered = rows;
    // The odds are matched to items by position, so the rows must be sorted before the loop;
    // otherwise an item would show another's percentage. The stable sort keeps table order where
    // ItemOrder is equal.
    std::stable_sort(ordered.begin(), ordered.end(), [](const Row* a, const Row* b) {
        return GuideData::Number(*a, "ItemOrder") < GuideData::Number(*b, "ItemOrder");
    });
    // The loop stops at the shorter list, so neither is read past its end. The last item in order
    // is marked "always" without using its odds. For the others, odds of 0.125 show as 13%,
    // because lround rounds halves away from zero.
    for (size_t i = 0; i < ordered.size() && i < odds.size(); ++i)
        items.push_back((*ordered[i])["Description"].text +
                        (i + 1 == ordered.size() ? " (always)"
                                                 : " (chance " + (*ordered[i])["Chance"].text + ", comes " +
                                                       std::to_string(std::lround(100 * odds[i])) + "% of the time)"));
    text += "- Items: " + JoinWords(items) + ".\n";
    return text;
}

std::vector<std::string> Header(const GuideData& data, const std::string& first) {
    std::vector<std::string> header{first};
    for (const validation::ProfessionCosts& profession : data.values.professions) header.push_back(profession.name);
    return header;
}

// Needs at least one column, because the first flag is written without a test. Header meets this
// by starting with the given first heading.
std::vector<bool> NumbersRight(size_t columns) {
    std::vector<bool> right(columns, true);
    right[0] = false;
    return right;
}

std::string PriceTable(const GuideData& data) {
    std::vector<std::vector<std::string>> rows;
    for (const validation::PackageContents& package : data.values.packages) {
        std::vector<std::string> row{package.name};
        for (const validation::ProfessionCosts& profession : data.values.professions) {
            // Prices are keyed by profession id and then package id, and swapping the two would
            // look up the wrong pair. A pair without a price shows a dash, and a found cost is
            // printed as stored.
            const auto found = data.values.prices.find({profession.id, package.id});
            row.push_back(found == data.values.prices.end() ? "-" : (*found->second)["Cost"].text);
        }
        rows.push_back(row);
    }
    const std::vector<std::string> header = Header(data, "Package");
    return MarkdownTable(header, rows, NumbersRight(header.size()));
}

std::string WorthTable(const GuideData& data) {
    std::vector<std::vector<std::string>> rows;
    for (const validation::PackageContents& package : data.values.packages) {
        std::vector<std::string> row{package.name, std::to_string(package.statGainRolls)};
        for (const validation::ProfessionCosts& profession : data.values.professions)
            row.push_back(OneDecimal(validation::WorthOf(package, profession, data.values.skills).worth()));
        rows.push_back(row);
    }
    std::vector<std::string> header = Header(data, "Package");
    header.insert(header.begin() + 1, "Rolls");
    return MarkdownTable(header, rows, NumbersRight(header.size()));
}

}  // namespace

void AddPackageSections(const GuideData& data, std::map<std::string, std::string>& sections) {
    std::string details;
    for (const validation::PackageContents& package : data.values.packages)
        details += (details.empty() ? "" : "\n") + PackageDetails(data, package);
    sections["packages"] = details;
    sections["package-prices"] = PriceTable(data);
    sections["package-worth"] = WorthTable(data);
}

}  // namespace varnholt::tools::guide
