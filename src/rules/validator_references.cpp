// References between tables: every IDSkill, IDSkillCat, IDRace, IDProfession and IDPackage a
// row names exists, and what a row names suits what it does with it.
#include <map>
#include <set>

#include "model/rules_codes.h"

#include "rules/validator_internal.h"

namespace varnholt::rules::validation {

namespace {

// Reports references between rule tables that lead nowhere or do not fit their use.
// CheckReferences first gathers the identifiers and a few attributes of skills and professions
// into one Keys value, then walks the referring tables and tests their rows against it without
// changing it. Plain existence tests go through Require; variants, spell-list realms, package
// choices and item orders have tests of their own. A finding is added to the shared Report and the
// walk goes on, so one run can collect many findings.
struct Keys {
    std::set<int64_t> races, professions, categories, skills, packages;
    std::set<int64_t> multipleSkills;          // skills with named variants
    // A skill whose Skill_Category gives no number has no entry here, so it adds nothing when the
    // skills of a category are counted.
    std::map<int64_t, int64_t> skillCategory;  // IDSkill -> IDSkillCat
    std::map<int64_t, int64_t> spellUserType;  // IDProfession -> Spell_User_Type
    std::map<int64_t, int64_t> realm;          // IDProfession -> Realm_Power
};

// Gives no value for a null cell, and passes on whatever ParseWhole returns for other text.
// Callers treat an empty result as nothing to check, not as zero.
std::optional<int64_t> Value(const Row& row, const std::string& column) {
    const Cell& cell = row[column];
    return cell.null ? std::nullopt : ParseWhole(cell.text);
}

// Repeated identifiers collapse into one key, and a row without a number in the column adds none.
// Duplicates are therefore not noticed here.
std::set<int64_t> KeysOf(const TableRows& table, const std::string& column) {
    std::set<int64_t> keys;
    for (const Row& row : table.rows)
        if (const auto value = Value(row, column)) keys.insert(*value);
    return keys;
}

Keys CollectKeys(const RulesData& data) {
    Keys keys;
    keys.races = KeysOf(data["Races"], "IDRace");
    keys.professions = KeysOf(data["Professions"], "IDProfession");
    keys.categories = KeysOf(data["Skill_Categories"], "IDSkillCat");
    keys.skills = KeysOf(data["Skills"], "IDSkill");
    keys.packages = KeysOf(data["Training_Packages"], "IDPackage");
    // The sets above answer whether an identifier exists; this second pass keeps what the later
    // checks need to know about a skill. If an IDSkill occurs twice, the later category replaces
    // the earlier one, while a single row with Multiple 1 is enough to mark the skill as having
    // variants.
    for (const Row& row : data["Skills"].rows) {
        const auto id = Value(row, "IDSkill");
        if (!id) continue;
        if (row["Multiple"].text == "1") keys.multipleSkills.insert(*id);
        if (const auto category = Value(row, "Skill_Category")) keys.skillCategory[*id] = *category;
    }
    for (const Row& row : data["Professions"].rows) {
        const auto id = Value(row, "IDProfession");
        if (!id) continue;
        if (const auto type = Value(row, "Spell_User_Type")) keys.spellUserType[*id] = *type;
        if (const auto realm = Value(row, "Realm_Power")) keys.realm[*id] = *realm;
    }
    return keys;
}

// Reports a value of column that is not among the keys of the named table.
void Require(Report& report, const TableRows& table, const Row& row, const std::string& column,
             const std::set<int64_t>& keys, const std::string& target) {
    // A value that is absent passes silently, so this proves that a given reference leads
    // somewhere, not that the column is filled.
    const auto value = Value(row, column);
    if (value && !keys.count(*value))
        report.add(table, row, column, std::to_string(*value) + " names no row of " + target);
}

// A specific-skill text creates or finds a variant, which only a skill with variants has.
void RequireVariants(Report& report, const TableRows& table, const Row& row, const std::string& column,
                     const Keys& keys) {
    const Cell& text = row[column];
    const auto skill = Value(row, "IDSkill");
    // An unknown skill is passed over because CheckReferences already reports it through Require
    // for the same tables; without this test one bad IDSkill would be reported twice.
    if (text.null || !IsSpecificSkillText(text.text) || !skill || !keys.skills.count(*skill)) return;
    if (!keys.multipleSkills.count(*skill))
        report.add(table, row, column,
                   "names a variant of skill " + std::to_string(*skill) + ", which has no variants (Multiple No)");
}

// The realm index of a spell list counts as the profession's own realm.
bool OwnRealm(int64_t realmCode, int64_t realmIndex) {
    // Codes and indexes are numbered differently, so they cannot be compared directly: code 1
    // takes index 2 and code 2 takes index 1. Codes 3, 5 and 6 each refuse a single index and
    // accept the rest; code 3 refuses 0, so 1, 2 and 3 all pass. A code not listed, such as 4,
    // falls to the default and takes index 0 alone.
    switch (realmCode) {
        case 1:
            return realmIndex == 2;
        case 2:
            return realmIndex == 1;
        case 8:
            return realmIndex == 3;
        case 3:
            return realmIndex != 0;
        case 5:
            return realmIndex != 1;
        case 6:
            return realmIndex != 2;
        default:
            return realmIndex == 0;
    }
}

}  // namespace

void CheckReferences(const RulesData& data, Report& report) {
    // Must come before the checks, since a reference may point to a table that is walked later or
    // not at all.
    const Keys keys = CollectKeys(data);
    const auto& races = keys.races;
    const auto& professions = keys.professions;

    for (const Row& row : data["Skills"].rows)
        Require(report, data["Skills"], row, "Skill_Category", keys.categories, "Skill_Categories");

    const std::pair<const char*, const char*> categoryTables[] = {{"Skill_Costs", "IDProfession"},
                                                                  {"Skill_Cat_Bonus_Race", "IDRace"},
                                                                  {"Skill_Cat_Bonus_Profession", "IDProfession"}};
    for (const auto& [name, owner] : categoryTables) {
        const TableRows& table = data[name];
        // The owner column decides both which key set is searched and which table the message
        // names, so the two must switch together.
        const bool race = std::string(owner) == "IDRace";
        for (const Row& row : table.rows) {
            Require(report, table, row, "IDSkillCat", keys.categories, "Skill_Categories");
            Require(report, table, row, owner, race ? races : professions, race ? "Races" : "Professions");
        }
    }
    const std::pair<const char*, const char*> skillTables[] = {{"Skill_Bonus_Profession", "IDProfession"},
                                                               {"Skill_Bonus_Race", "IDRace"},
                                                               {"Skill_Type_Race", "IDRace"},
                                                               {"Skill_Type_Profession", "IDProfession"},
                                                               {"Skill_Hobby_Race", "IDRace"}};
    for (const auto& [name, owner] : skillTables) {
        const TableRows& table = data[name];
        const bool race = std::string(owner) == "IDRace";
        for (const Row& row : table.rows) {
            Require(report, table, row, "IDSkill", keys.skills, "Skills");
            Require(report, table, row, owner, race ? races : professions, race ? "Races" : "Professions");
        }
    }
    // These tables also went through the loop above, which tested IDSkill itself; here the text
    // beside it is tested against the skill's Multiple flag.
    for (const char* name : {"Skill_Type_Race", "Skill_Type_Profession"})
        for (const Row& row : data[name].rows) RequireVariants(report, data[name], row, "Modifier", keys);
    for (const Row& row : data["Skill_Hobby_Race"].rows)
        RequireVariants(report, data["Skill_Hobby_Race"], row, "Qualifier", keys);

    for (const Row& row : data["Language_Race"].rows)
        Require(report, data["Language_Race"], row, "IDRace", races, "Races");
    const TableRows& adolescence = data["Adolescence_Ranks"];
    for (const Row& row : adolescence.rows) {
        Require(report, adolescence, row, "IDRace", races, "Races");
        const auto category = Value(row, "IDSkillCat");
        // A nonzero category makes the row a category row, and its IDSkill is then not looked at.
        // With a category of 0 or none, the row is checked by its skill instead.
        if (category && *category != 0)
            Require(report, adolescence, row, "IDSkillCat", keys.categories, "Skill_Categories");
        else
            Require(report, adolescence, row, "IDSkill", keys.skills, "Skills");
    }

    // A positive spell-list type is the base list of a spell-using profession in its own realm.
    const TableRows& lists = data["Spell_Lists"];
    for (const Row& row : lists.rows) {
        const auto type = Value(row, "Type");
        const auto realmIndex = Value(row, "Realm");
        // Zero and negative types name no profession, so looking them up would report valid lists.
        if (!type || *type <= 0) continue;
        // The tests form one chain, so a list gets at most one finding, and the realm is compared
        // only for a profession that exists and has a nonzero Spell_User_Type.
        if (!professions.count(*type)) {
            report.add(lists, row, "Type", std::to_string(*type) + " names no row of Professions");
        } else if (keys.spellUserType.at(*type) == 0) {
            report.add(lists, row, "Type", "profession " + std::to_string(*type) + " uses no spells of its own");
        } else if (realmIndex && !OwnRealm(keys.realm.at(*type), *realmIndex)) {
            report.add(lists, row, "Realm",
                       "realm index " + std::to_string(*realmIndex) + " lies outside the realm of profession " +
                           std::to_string(*type));
        }
    }

    const TableRows& packageCosts = data["Training_Packages_Costs"];
    for (const Row& row : packageCosts.rows) {
        Require(report, packageCosts, row, "IDProfession", professions, "Professions");
        Require(report, packageCosts, row, "IDPackage", keys.packages, "Training_Packages");
    }
    const TableRows& bonusRanks = data["Training_Packages_Bonus_Ranks"];
    for (const Row& row : bonusRanks.rows) {
        Require(report, bonusRanks, row, "IDPackage", keys.packages, "Training_Packages");
        const auto relevant = Value(row, "IDRelevant");
        if (!relevant) continue;
        // SkillCategory decides which table IDRelevant points into: the text 1 means a category,
        // anything else a skill. The same number can exist in both, so the flag has to be read
        // first.
        if (row["SkillCategory"].text != "1") {
            Require(report, bonusRanks, row, "IDRelevant", keys.skills, "Skills");
            continue;
        }
        // A choice code stands in the category column without being a category key, so it must
        // leave before the lookup below, which would report it as missing.
        if (model::IsPackageChoiceCode(*relevant)) continue;
        Require(report, bonusRanks, row, "IDRelevant", keys.categories, "Skill_Categories");
        // Shared skill ranks need that many skills in the category to go to.
        const auto choices = Value(row, "NumSkillChoices");
        // An unknown category was just reported; counting its skills too would add a second
        // finding for the same mistake.
        if (choices && *choices > 0 && keys.categories.count(*relevant)) {
            int64_t count = 0;
            // Counts by scanning the skill-to-category map. With skills 10 and 11 in category 5
            // and skill 12 in category 7, category 5 counts 2: two choices pass, three are
            // reported.
            for (const auto& [skill, category] : keys.skillCategory) count += category == *relevant ? 1 : 0;
            if (*choices > count)
                report.add(bonusRanks, row, "NumSkillChoices",
                           std::to_string(*choices) + " skills to choose, but category " + std::to_string(*relevant) +
                               " has " + std::to_string(count));
        }
    }
    const TableRows& specials = data["Training_Packages_Special"];
    // Holds package and order together, so different packages may use the same ItemOrder.
    std::set<std::pair<int64_t, int64_t>> orders;
    for (const Row& row : specials.rows) {
        Require(report, specials, row, "IDPackage", keys.packages, "Training_Packages");
        const auto package = Value(row, "IDPackage");
        const auto order = Value(row, "ItemOrder");
        // The insert fails when the pair is already present, so the first row with an order passes
        // and later repeats are reported. Rows lacking either number are left out.
        if (package && order && !orders.insert({*package, *order}).second)
            report.add(specials, row, "ItemOrder", "repeats the ItemOrder of another item of the package");
    }
}

}  // namespace varnholt::rules::validation
