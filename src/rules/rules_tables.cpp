#include "rules/rules_tables.h"

#include <algorithm>
#include <cctype>

namespace varnholt::rules {

// The list is a function-local static, built on the first call and kept until the program ends, so
// pointers from FindRulesTable stay valid.
const std::vector<RulesTable>& RulesTables() {
    static const std::vector<RulesTable> tables = {
        {"Races", {"IDRace"}},
        {"Professions", {"IDProfession"}},
        {"Spell_Lists", {"IDSpell"}},
        {"Skill_Categories", {"IDSkillCat"}},
        {"Skill_Costs", {"IDSkillCat", "IDProfession"}},
        {"Skill_Cat_Bonus_Race", {"IDSkillCat", "IDRace"}},
        {"Skill_Cat_Bonus_Profession", {"IDSkillCat", "IDProfession"}},
        {"Skills", {"IDSkill"}},
        {"Skill_Bonus_Profession", {"IDSkill", "IDProfession"}},
        {"Skill_Bonus_Race", {"IDSkill", "IDRace"}},
        {"Skill_Type_Race", {"IDRace", "IDSkill"}},
        {"Skill_Type_Profession", {"IDProfession", "IDSkill"}},
        {"Skill_Hobby_Race", {"IDRace", "IDSkill", "Qualifier"}},
        {"Language_Race", {"IDRace", "Modifier", "Time"}},
        {"Adolescence_Ranks", {"IDRace", "IDSkillCat", "IDSkill"}},
        {"Training_Packages", {"IDPackage"}},
        {"Training_Packages_Costs", {"IDProfession", "IDPackage"}},
        {"Training_Packages_Bonus_Ranks", {"IDPackage", "SkillCategory", "IDRelevant"}},
        {"Training_Packages_Special", {"IDPackage", "ItemOrder"}},
        {"Talents", {"Type", "LowerBound"}},
        {"Flaws", {"Type", "LowerBound"}},
    };
    return tables;
}

const RulesTable* FindRulesTable(const std::string& name) {
    for (const RulesTable& table : RulesTables())
        if (table.name == name) return &table;
    return nullptr;
}

RulesSchema ReadRulesSchema(db::Database& database) {
    RulesSchema schema;
    for (const RulesTable& table : RulesTables()) {
        if (!database.tableExists(table.name)) continue;
        // Ordering by cid keeps the columns in declaration order.
        db::Statement info(database, "SELECT name, type FROM pragma_table_info(?) ORDER BY cid", table.name);
        info.bind(1, table.name);
        std::vector<RulesColumn>& columns = schema[table.name];
        while (info.next()) {
            std::string type = info.getText("type");
            // std::toupper is undefined for negative values, so the lambda takes unsigned char;
            // "Integer" becomes "INTEGER".
            std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return std::toupper(c); });
            columns.push_back({info.getText("name"), type});
        }
    }
    return schema;
}

}  // namespace varnholt::rules
