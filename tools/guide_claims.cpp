// Claims of the guide's prose that no section writes, checked against the data.
#include <cstdlib>

#include "guide_internal.h"
#include "rules_guide.h"

namespace varnholt::tools {

namespace {

constexpr const char* kModifierColumns[] = {"Mod_AG", "Mod_CO", "Mod_ME", "Mod_RE", "Mod_SD",
                                            "Mod_EM", "Mod_IN", "Mod_PR", "Mod_QU", "Mod_ST"};

// "Peoples with small stat modifiers get more background options": none with a larger sum of
// modifiers has more options than one with a smaller sum.
void CheckBackgroundOptions(const guide::GuideData& data, std::vector<std::string>& problems) {
    struct People {
        std::string name;
        int64_t modifiers = 0, options = 0;
    };
    std::vector<People> peoples;
    for (const guide::Row& race : data.rules["Races"].rows) {
        People people{race["Name"].text, 0, guide::GuideData::Number(race, "BG_Options")};
        for (const char* column : kModifierColumns) people.modifiers += guide::GuideData::Number(race, column);
        peoples.push_back(people);
    }
    for (const People& a : peoples)
        for (const People& b : peoples)
            if (a.modifiers > b.modifiers && a.options > b.options)
                problems.push_back("the " + a.name + " (stat modifiers " + std::to_string(a.modifiers) + ") get " +
                                   std::to_string(a.options) + " background options, more than the " + b.name + " (" +
                                   std::to_string(b.modifiers) + ", " + std::to_string(b.options) +
                                   "); the guide says smaller modifiers get more");
}

// "No talent or flaw names Body Development or Power Point Development": hits and power points
// would not follow such a bonus.
void CheckGrowthTalents(const guide::GuideData& data, std::vector<std::string>& problems) {
    for (const char* table : {"Talents", "Flaws"})
        for (const guide::Row& row : data.rules[table].rows)
            for (const char* growth : {"Body Development", "Power Point Development"})
                if (row["Description"].text.find(growth) != std::string::npos)
                    problems.push_back(std::string(table) + " \"" + row["Name"].text + "\" names " + growth +
                                       "; the guide says no talent or flaw does");
}

}  // namespace

std::vector<std::string> GuideClaimProblems(db::Database& database) {
    const rules::validation::RulesData rules(database);
    const guide::GuideData data(rules);
    std::vector<std::string> problems;
    CheckBackgroundOptions(data, problems);
    CheckGrowthTalents(data, problems);
    return problems;
}

}  // namespace varnholt::tools
