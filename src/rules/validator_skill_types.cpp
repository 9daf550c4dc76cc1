// The logic of the skill types a race or profession grants: a realm condition that can go either
// way, an occupational skill that no prompt can take away, restrictions by whole categories.
#include <map>
#include <set>

#include "rules/validator_internal.h"

namespace varnholt::rules::validation {

namespace {

constexpr int64_t kChannelling = 4;

std::optional<int64_t> Value(const Row& row, const std::string& column) {
    const Cell& cell = row[column];
    return cell.null ? std::nullopt : ParseWhole(cell.text);
}

std::string Key(const std::string& column, int64_t value) { return column + "=" + std::to_string(value); }

// "?Rlm<>Chan" is decided by the character's realm, which only a profession of Spell_User_Type 0
// leaves to the player; any other profession's realm makes it always or never apply.
void CheckRealmConditions(const RulesData& data, Report& report) {
    std::map<int64_t, std::pair<int64_t, int64_t>> professions;  // id -> spell-user type, realm
    for (const Row& row : data["Professions"].rows) {
        const auto id = Value(row, "IDProfession");
        const auto type = Value(row, "Spell_User_Type");
        const auto realm = Value(row, "Realm_Power");
        if (id && type && realm) professions[*id] = {*type, *realm};
    }
    const TableRows& t = data["Skill_Type_Profession"];
    for (const Row& row : t.rows) {
        if (row["Modifier"].text != "?Rlm<>Chan") continue;
        const auto id = Value(row, "IDProfession");
        const auto found = id ? professions.find(*id) : professions.end();
        if (found == professions.end() || found->second.first == 0) continue;
        report.add(t, row, "Modifier",
                   "profession " + std::to_string(*id) + " has the fixed realm " +
                       std::to_string(found->second.second) + ", so ?Rlm<>Chan " +
                       (found->second.second == kChannelling ? "never" : "always") +
                       " applies; only a profession whose player chooses the realm (Spell_User_Type 0) may carry it");
    }
}

// A row grants its type whatever the player answers: an empty modifier, a named variant, or a
// choice group (its dialog cannot be cancelled). Sp:"Any" falls to a Cancel, ?Rlm<>Chan to a realm.
bool GrantedWithoutFail(const Cell& modifier) {
    if (modifier.null || modifier.text.empty()) return true;
    if (IsSpecificSkillText(modifier.text)) return SpecificSkillName(modifier.text) != "Any";
    return ChoiceGroupSize(modifier.text).has_value();
}

void CheckOccupationalSkills(const RulesData& data, Report& report) {
    std::map<int64_t, bool> sure;  // profession -> has an occupational row no answer can take away
    for (const Row& row : data["Skill_Type_Profession"].rows) {
        const auto id = Value(row, "IDProfession");
        if (!id || Value(row, "Type") != 0) continue;
        sure[*id] = sure[*id] || GrantedWithoutFail(row["Modifier"]);
    }
    for (const auto& [id, granted] : sure)
        if (!granted)
            report.add("Skill_Type_Profession", Key("IDProfession", id), "Modifier",
                       "every occupational row of the profession waits on a prompt or the realm; a Cancel "
                       "(or another realm) leaves it without an occupational skill");
}

// A restriction covers a whole category: a race or profession that restricts one skill of a
// category restricts all of its skills.
void CheckWholeCategoryRestrictions(const RulesData& data, const char* table, const char* owner, Report& report) {
    std::map<int64_t, int64_t> categoryOf;
    std::map<int64_t, std::vector<int64_t>> skillsOf;
    for (const Row& row : data["Skills"].rows) {
        const auto skill = Value(row, "IDSkill");
        const auto category = Value(row, "Skill_Category");
        if (!skill || !category) continue;
        categoryOf[*skill] = *category;
        skillsOf[*category].push_back(*skill);
    }
    std::map<int64_t, std::set<int64_t>> restricted;  // owner -> skills
    for (const Row& row : data[table].rows) {
        const auto key = Value(row, owner);
        const auto skill = Value(row, "IDSkill");
        if (key && skill && Value(row, "Type") == 2) restricted[*key].insert(*skill);
    }
    for (const auto& [key, skills] : restricted) {
        std::set<int64_t> categories;
        for (const int64_t skill : skills)
            if (const auto found = categoryOf.find(skill); found != categoryOf.end()) categories.insert(found->second);
        for (const int64_t category : categories)
            for (const int64_t skill : skillsOf[category])
                if (!skills.count(skill))
                    report.add(table, Key(owner, key) + ", " + Key("IDSkill", skill), "Type",
                               "restricts other skills of category " + std::to_string(category) +
                                   " but not this one; restrictions cover whole categories");
    }
}

}  // namespace

void CheckSkillTypeLogic(const RulesData& data, Report& report) {
    CheckRealmConditions(data, report);
    CheckOccupationalSkills(data, report);
    CheckWholeCategoryRestrictions(data, "Skill_Type_Race", "IDRace", report);
    CheckWholeCategoryRestrictions(data, "Skill_Type_Profession", "IDProfession", report);
}

}  // namespace varnholt::rules::validation
