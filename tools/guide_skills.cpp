// Guide sections on skill categories and skills: what each category holds, its stats and
// progressions, and the rank cost of every category for every profession.
#include <algorithm>

#include "guide_internal.h"
#include "model/category_rules.h"
#include "model/rules_codes.h"

namespace varnholt::tools::guide {

namespace {

bool Unlisted(int64_t category) {
    return std::count(model::kUnlistedCategories.begin(), model::kUnlistedCategories.end(), category) > 0;
}

std::string CategoryTable(const GuideData& data) {
    std::map<int64_t, std::vector<std::string>> skills;
    for (const Row& row : data.rules["Skills"].rows) {
        std::string name = row["Skill_Name"].text;
        if (row["Multiple"].text == "1") name += " (kinds)";
        if (row["Restricted"].text == "1") name += " (forbidden art)";
        skills[GuideData::Number(row, "Skill_Category")].push_back(name);
    }
    std::vector<std::vector<std::string>> rows;
    for (const Row& row : data.rules["Skill_Categories"].rows) {
        const int64_t id = GuideData::Number(row, "IDSkillCat");
        const int64_t codes[] = {GuideData::Number(row, "AppStat1"), GuideData::Number(row, "AppStat2"),
                                 GuideData::Number(row, "AppStat3")};
        std::string stats;
        for (const int64_t code : codes)
            if (code != 0) stats += (stats.empty() ? "" : " + ") + StatSetText(code);
        if (model::IsRealmStatCategory(static_cast<int32_t>(id))) stats = "realm stats";
        const std::string& skill = row["Skill_Rank_Bonus"].text;
        rows.push_back({std::to_string(id), data.CategoryText(id), stats, ProgressionText(row["Cat_Rank_Bonus"].text),
                        skill == validation::kRaceProgressionMarker ? "your people's" : ProgressionText(skill),
                        Unlisted(id) ? "none (never on the sheet)" : JoinWords(skills[id])});
    }
    return MarkdownTable({"ID", "Category", "Stats", "Category progression", "Skill progression", "Skills"}, rows,
                         {true});
}

std::string CostTable(const GuideData& data) {
    std::vector<std::string> header{"Category"};
    for (const validation::ProfessionCosts& profession : data.values.professions) header.push_back(profession.name);
    std::vector<std::vector<std::string>> rows;
    for (const Row& row : data.rules["Skill_Categories"].rows) {
        const int64_t id = GuideData::Number(row, "IDSkillCat");
        if (Unlisted(id)) continue;  // nothing there to buy
        std::vector<std::string> line{data.CategoryText(id)};
        for (const validation::ProfessionCosts& profession : data.values.professions) {
            const auto found = profession.cost.find(id);
            line.push_back(found == profession.cost.end() ? "-" : found->second);
        }
        rows.push_back(line);
    }
    return MarkdownTable(header, rows, std::vector<bool>(header.size(), true));
}

}  // namespace

void AddSkillSections(const GuideData& data, std::map<std::string, std::string>& sections) {
    sections["categories"] = CategoryTable(data);
    sections["rank-costs"] = CostTable(data);
}

}  // namespace varnholt::tools::guide
