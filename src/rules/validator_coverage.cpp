// Fixed identifiers and coverage: the numbering of the categories, the skills with a fixed
// role, and what the content must offer (costs for every pair, every spell-user type and
// realm, spell lists of every kind, packages of every form, talents for every roll).
#include <algorithm>
#include <map>
#include <set>

#include "model/rules_codes.h"

#include "rules/validator_internal.h"

namespace varnholt::rules::validation {

namespace {

// A null cell and text that is not a whole number both give nullopt. Most loops below skip such a
// cell, so a malformed number does not also raise coverage messages about its own row.
std::optional<int64_t> Value(const Row& row, const std::string& column) {
    const Cell& cell = row[column];
    return cell.null ? std::nullopt : ParseWhole(cell.text);
}

// Returns the first match in table order, or nullptr. An empty optional never equals a number, so
// rows with an unreadable key are passed over. The pointer aims into table.rows and is good only
// while that vector is unchanged.
const Row* FindRow(const TableRows& table, const std::string& column, int64_t key) {
    for (const Row& row : table.rows)
        if (Value(row, column) == key) return &row;
    return nullptr;
}

// Builds the same "column=value" form as RowKey, for reports about a row that does not exist and
// so cannot be passed to Report::add.
std::string Key(const std::string& column, int64_t value) { return column + "=" + std::to_string(value); }

// The comparison is exact, in length as well as in values. That works for the progressions passed
// in below because their fractions, 0.5 and 1.5, have exact float forms.
bool SameValues(const std::string& text, const std::vector<float>& values) {
    const auto parsed = ProgressionValues(text);
    return parsed && *parsed == values;
}

// Walks the categories once in rowid order to check numbering and sorting, then looks up the
// categories with a fixed meaning by number. The second half does not depend on the first, so a
// gap in the numbering does not hide a wrong name further on.
void CheckCategoryNumbering(const RulesData& data, Report& report) {
    const TableRows& t = data["Skill_Categories"];
    if (t.rows.size() < 57)
        report.add(t.name, "-", "IDSkillCat",
                   "there are " + std::to_string(t.rows.size()) + " categories; at least 57 are needed");
    std::string previous;
    int64_t expected = 1;
    for (const Row& row : t.rows) {
        const auto id = Value(row, "IDSkillCat");
        if (!id) continue;
        if (*id != expected)
            report.add(t, row, "IDSkillCat",
                       "categories are numbered 1, 2, 3 ... without gaps; expected " + std::to_string(expected));
        // Counting resumes from the number found, so one gap gives one report: with 1, 2, 4, 5
        // only 4 is reported, as 3 was expected, and 5 fits again. A repeated number is reported
        // too, since 2 after 2 is not 3.
        expected = *id + 1;
        const std::string name = CategoryDisplayName(row["Skill_Cat_Name_A"].text, row["Skill_Cat_Name_B"].text);
        // The result 0 counts as an error as well, so two neighbouring categories whose names
        // differ only in case are reported. The first row has nothing before it and is not
        // compared.
        if (!previous.empty() && CompareNoCase(previous, name) >= 0)
            report.add(t, row, "Skill_Cat_Name_A",
                       "\"" + name + "\" does not sort after the previous category \"" + previous +
                           "\"; categories are numbered in alphabetical order");
        previous = name;
        const bool marked = row["Skill_Rank_Bonus"].text == kRaceProgressionMarker;
        // This catches the marker on a wrong category; the loop over fixedGroups below catches its
        // absence on 12 and 28. Both are needed to tie the marker to exactly these two.
        if (marked && *id != 12 && *id != 28)
            report.add(t, row, "Skill_Rank_Bonus",
                       "only categories 12 and 28 take their skill progression from the race");
    }

    const std::pair<int64_t, const char*> fixedGroups[] = {{12, "Body Development"}, {28, "Power Point Development"}};
    for (const auto& [id, group] : fixedGroups) {
        const Row* row = FindRow(t, "IDSkillCat", id);
        // With no row there is nothing to read a key from, so the report names the table and a
        // built key. The continue also keeps the checks below from dereferencing a null pointer.
        if (!row) {
            report.add(t.name, Key("IDSkillCat", id), "IDSkillCat",
                       std::string("is missing: it is the ") + group + " category");
            continue;
        }
        if (row->operator[]("Skill_Cat_Name_A").text != group)
            report.add(t, *row, "Skill_Cat_Name_A",
                       std::string("category ") + std::to_string(id) + " is \"" + group + "\"");
        if (row->operator[]("Skill_Rank_Bonus").text != kRaceProgressionMarker)
            report.add(t, *row, "Skill_Rank_Bonus", "takes its skill progression from the race: X:X:X:X:X");
    }
    // The order matters: the position in this array plus 51 is the category number, so "1-H
    // Concussion" is 51 and "Thrown" is 57. Inserting or reordering a caption shifts the numbers
    // that the others are checked against.
    static const char* captions[] = {"1-H Concussion",    "1-H Edged", "2-Handed", "Missile",
                                     "Missile Artillery", "Pole Arms", "Thrown"};
    for (int g = 0; g < 7; ++g) {
        const int64_t id = 51 + g;
        // The expected caption goes through the same function as the stored name parts below, so
        // both sides are joined in the same way and the comparison does not depend on how that is
        // done.
        const std::string caption = CategoryDisplayName("Weapon", captions[g]);
        const Row* row = FindRow(t, "IDSkillCat", id);
        if (!row)
            report.add(t.name, Key("IDSkillCat", id), "IDSkillCat",
                       "is missing: it is the weapon category \"" + caption + "\"");
        else if (CategoryDisplayName(row->operator[]("Skill_Cat_Name_A").text,
                                     row->operator[]("Skill_Cat_Name_B").text) != caption)
            report.add(t, *row, "Skill_Cat_Name_B",
                       "weapon category " + std::to_string(id) + " is shown as \"" + caption + "\"");
    }
}

// The sheet's skill listing never prints categories 35 and 41, so nothing a character can rank
// may live there: no skill, and no ranks of their own.
void CheckUnlistedCategories(const RulesData& data, Report& report) {
    const TableRows& categories = data["Skill_Categories"];
    for (const int32_t id : model::kUnlistedCategories) {
        const Row* row = FindRow(categories, "IDSkillCat", id);
        if (!row) continue;  // the numbering reports a missing category
        // Text that gives no progression is passed over here. Otherwise one non-zero step is
        // enough for a report: 0:0:0:0:0 passes, 0:1:0:0:0 does not.
        const auto values = ProgressionValues((*row)["Cat_Rank_Bonus"].text);
        if (values && std::any_of(values->begin(), values->end(), [](float v) { return v != 0; }))
            report.add(categories, *row, "Cat_Rank_Bonus",
                       "the sheet never lists category " + std::to_string(id) +
                           ", so it takes no ranks of its own: 0:0:0:0:0");
    }
    const TableRows& skills = data["Skills"];
    for (const Row& row : skills.rows) {
        // A skill whose category is empty or unreadable is left alone, because it cannot be
        // matched against the unlisted numbers.
        const auto category = Value(row, "Skill_Category");
        if (category && std::find(model::kUnlistedCategories.begin(), model::kUnlistedCategories.end(), *category) !=
                            model::kUnlistedCategories.end())
            report.add(
                skills, row, "Skill_Category",
                "the sheet never lists category " + std::to_string(*category) + ": a skill there would never print");
    }
}

// The first loop does two jobs: it reports duplicate names and fills the names map, which the
// check of the two development skills at the end relies on. The loop must therefore stay ahead of
// that check.
void CheckFixedSkills(const RulesData& data, Report& report) {
    const TableRows& t = data["Skills"];
    if (t.rows.size() < 190)
        report.add(t.name, "-", "IDSkill",
                   "there are " + std::to_string(t.rows.size()) + " skills; at least 190 are needed");
    std::map<std::string, int64_t> names;
    for (const Row& row : t.rows) {
        const auto id = Value(row, "IDSkill");
        const std::string& name = row["Skill_Name"].text;
        if (!id) continue;
        // emplace leaves an existing entry alone, so the map keeps the first skill of each name.
        // If skills 40 and 90 share a name, the report falls on the row of 90 and names[name]
        // supplies 40 for the message.
        if (!names.emplace(name, *id).second)
            report.add(t, row, "Skill_Name",
                       "\"" + name + "\" is also the name of skill " + std::to_string(names[name]));
        // This is one direction of the rule, that no other skill is called "Language"; the lookup
        // after the loop checks the other, that skill 68 exists and has that name.
        if (name == "Language" && *id != 68) report.add(t, row, "Skill_Name", "the language skill is skill 68");
    }
    const Row* language = FindRow(t, "IDSkill", 68);
    if (!language) {
        report.add(t.name, Key("IDSkill", 68), "IDSkill", "is missing: it is the language skill");
    } else {
        if ((*language)["Skill_Name"].text != "Language")
            report.add(t, *language, "Skill_Name", "skill 68 is named \"Language\"");
        if ((*language)["Multiple"].text != "1")
            report.add(t, *language, "Multiple", "languages are variants of skill 68: Multiple Yes");
    }
    // The range comes from the model constants, while the message below spells out 186 to 193; a
    // change to the constants needs a change to the text.
    for (int64_t id = model::spell_list_skill::kFirst; id <= model::spell_list_skill::kLast; ++id) {
        const Row* row = FindRow(t, "IDSkill", id);
        if (!row) {
            report.add(t.name, Key("IDSkill", id), "IDSkill",
                       "is missing: skills 186 to 193 are the spell-list skills");
            continue;
        }
        if ((*row)["Multiple"].text != "1")
            report.add(t, *row, "Multiple", "spell lists are variants of this skill: Multiple Yes");
        const auto category = Value(*row, "Skill_Category");
        // Both ends belong to the range, so 34 and 42 pass while 33 and 43 are reported. An empty
        // or unreadable category is skipped here.
        if (category && (*category < 34 || *category > 42))
            report.add(t, *row, "Skill_Category", "a spell-list skill lies in a spell category (34 to 42)");
    }
    CheckUnlistedCategories(data, report);
    const std::pair<const char*, int64_t> namedSkills[] = {{"Body Development", 12}, {"Power Point Development", 28}};
    // These two skills are found by name, not by number, so their IDSkill is free and only their
    // category is fixed. Comparing an empty optional with != gives true, so unlike the spell-list
    // check above, a skill without a readable category is reported here.
    for (const auto& [name, category] : namedSkills) {
        const auto found = names.find(name);
        if (found == names.end()) {
            report.add(t.name, "Skill_Name=" + std::string(name), "Skill_Name",
                       "is missing: the skill of category " + std::to_string(category));
        } else if (const Row* row = FindRow(t, "IDSkill", found->second);
                   row && Value(*row, "Skill_Category") != category) {
            report.add(t, *row, "Skill_Category", std::string(name) + " lies in category " + std::to_string(category));
        }
    }
}

// Rows of one race or profession, by its key.
std::map<int64_t, std::vector<const Row*>> RowsBy(const TableRows& table, const std::string& column) {
    // Rows keep their table order within a key, and rows without a readable key are dropped. An
    // owner with no rows has no entry, which is why the callers use find or count on the result.
    // The pointers refer to the table passed in, which must outlive the map.
    std::map<int64_t, std::vector<const Row*>> rows;
    for (const Row& row : table.rows)
        if (const auto key = Value(row, column)) rows[*key].push_back(&row);
    return rows;
}

// The choice-group rows of one owner form one group: same size and type on every row, and no
// more skills to choose than the group holds.
void CheckChoiceGroups(const TableRows& t, const std::string& owner, Report& report) {
    // An owner has at most one choice group here: rows whose Modifier gives no group size are
    // ignored, and the rest are compared with the first of them, even if they were meant as two
    // groups.
    for (const auto& [key, rows] : RowsBy(t, owner)) {
        const Row* first = nullptr;
        std::set<int64_t> skills;
        for (const Row* row : rows) {
            const Cell& modifier = (*row)["Modifier"];
            if (modifier.null || !ChoiceGroupSize(modifier.text)) continue;
            if (!first) first = row;
            if ((*row)["Modifier"].text != (*first)["Modifier"].text || (*row)["Type"].text != (*first)["Type"].text)
                report.add(t, *row, "Modifier", "the rows of one choice group carry the same Modifier and Type");
            // A set counts a skill listed twice only once. A group asking for 3 with rows for
            // skills 10, 11 and 11 offers 2 and is reported below.
            if (const auto skill = Value(*row, "IDSkill")) skills.insert(*skill);
        }
        // Dereferencing the size needs no further test, because first is set only to a row whose
        // Modifier has already given one. An owner without a choice group leaves it null and is
        // skipped.
        if (first && static_cast<size_t>(*ChoiceGroupSize((*first)["Modifier"].text)) > skills.size())
            report.add(t, *first, "Modifier",
                       "the group offers " + std::to_string(skills.size()) + " skill(s), fewer than it asks for");
    }
}

// Collects the rows of the three race tables by race first, then goes through the races and sets
// flags for the kinds of row each one has. What remains false is reported under the race's key, so
// a race with no rows in a table gets one report for each kind it should have there.
void CheckRaceCoverage(const RulesData& data, Report& report) {
    const TableRows& races = data["Races"];
    if (races.rows.size() < 8)
        report.add(races.name, "-", "IDRace",
                   "there are " + std::to_string(races.rows.size()) + " races; at least 8 are needed");
    // Skills with Multiple set to "1" are the ones with variants; the adolescence check below uses
    // this set to recognise a row on such a skill.
    std::set<int64_t> multiple;
    for (const Row& row : data["Skills"].rows)
        if (row["Multiple"].text == "1")
            if (const auto id = Value(row, "IDSkill")) multiple.insert(*id);

    const auto adolescence = RowsBy(data["Adolescence_Ranks"], "IDRace");
    const auto languages = RowsBy(data["Language_Race"], "IDRace");
    const auto hobbies = RowsBy(data["Skill_Hobby_Race"], "IDRace");
    for (const Row& race : races.rows) {
        const auto id = Value(race, "IDRace");
        if (!id) continue;
        const std::string key = Key("IDRace", *id);
        bool languageRow = false, variantRow = false, categoryRow = false;
        if (const auto found = adolescence.find(*id); found != adolescence.end())
            for (const Row* row : found->second) {
                const auto skill = Value(*row, "IDSkill");
                const auto category = Value(*row, "IDSkillCat");
                // The order of the branches decides what a row counts as. A category other than 0
                // wins over the skill, and 68 is tested before the set of variant skills. Skill 68
                // is itself expected to have Multiple set, so a language row must not also satisfy
                // the variant requirement.
                if (category && *category != 0)
                    categoryRow = true;
                else if (skill == 68)
                    languageRow = true;
                else if (skill && multiple.count(*skill))
                    variantRow = true;
            }
        if (!languageRow)
            report.add("Adolescence_Ranks", key, "IDSkill", "the race has no row giving language ranks (skill 68)");
        if (!categoryRow)
            report.add("Adolescence_Ranks", key, "IDSkillCat", "the race has no row giving ranks to a category");
        if (!variantRow)
            report.add("Adolescence_Ranks", key, "IDSkill", "the race has no row on a skill with variants");

        bool known = false, learnable = false;
        std::map<std::string, int64_t> knownRanks;
        if (const auto found = languages.find(*id); found != languages.end()) {
            for (const Row* row : found->second) {
                // Time is compared as text, and SQLite writes a zero as "0" from an integer but as
                // "0.0" from a real number, so both spellings mean known from birth.
                const bool birth = (*row)["Time"].text == "0" || (*row)["Time"].text == "0.0";
                (birth ? known : learnable) = true;
                // The ranks known from birth are gathered in a full pass before the limits are
                // compared, so a limit may stand before its birth row in the table. The Modifier
                // text ties the two rows together.
                if (birth)
                    if (const auto rank = Value(*row, "Rank")) knownRanks[(*row)["Modifier"].text] = *rank;
            }
            for (const Row* row : found->second) {
                const auto rank = Value(*row, "Rank");
                const auto spoken = knownRanks.find((*row)["Modifier"].text);
                const bool birth = (*row)["Time"].text == "0" || (*row)["Time"].text == "0.0";
                // A limit equal to the known ranks leaves nothing to learn and is reported: with 8
                // ranks from birth, a limit of 8 fails and 9 passes. A language not known from
                // birth has nothing to compare with.
                if (!birth && rank && spoken != knownRanks.end() && *rank <= spoken->second)
                    report.add(data["Language_Race"], *row, "Rank",
                               "the limit does not exceed the ranks the language is known with");
            }
        }
        if (!known) report.add("Language_Race", key, "Time", "the race knows no language from birth (Time 0)");
        if (!learnable) report.add("Language_Race", key, "Time", "the race can learn no language");

        bool anyRow = false, namedRow = false;
        if (const auto found = hobbies.find(*id); found != hobbies.end())
            for (const Row* row : found->second) {
                const Cell& qualifier = (*row)["Qualifier"];
                // A row without a qualifier counts for neither flag. Of the rest, "Any" sets one
                // and everything else sets the other, so a race needs at least two qualified rows
                // to pass.
                if (qualifier.null) continue;
                (SpecificSkillName(qualifier.text) == "Any" ? anyRow : namedRow) = true;
            }
        if (!anyRow)
            report.add("Skill_Hobby_Race", key, "Qualifier",
                       "the race has no hobby row for every entry of a skill (Sp:\"Any\")");
        if (!namedRow) report.add("Skill_Hobby_Race", key, "Qualifier", "the race has no hobby row naming a variant");
    }

    // These two are asked of the table as a whole, not of each race: a single row of any race
    // satisfies them, hence the "-" in place of a row key.
    bool specific = false, choice = false;
    for (const Row& row : data["Skill_Type_Race"].rows) {
        specific = specific || IsSpecificSkillText(row["Modifier"].text);
        choice = choice || ChoiceGroupSize(row["Modifier"].text).has_value();
    }
    if (!specific)
        report.add("Skill_Type_Race", "-", "Modifier", "no race grants a type to a named variant (Sp:\"name\")");
    if (!choice) report.add("Skill_Type_Race", "-", "Modifier", "no race offers a choice group");
    CheckChoiceGroups(data["Skill_Type_Race"], "IDRace", report);
}

// Checks the mix of professions first, then that each profession has its costs, bonuses and skill
// types, and last that the type table as a whole uses the special Modifier forms. The
// per-profession part looks rows up in maps filled beforehand rather than searching the tables for
// each pair.
void CheckProfessionCoverage(const RulesData& data, Report& report) {
    const TableRows& professions = data["Professions"];
    if (professions.rows.size() < 12)
        report.add(professions.name, "-", "IDProfession",
                   "there are " + std::to_string(professions.rows.size()) + " professions; at least 12 are needed");

    std::map<int64_t, std::set<int64_t>> realmsByType;
    std::map<int64_t, int> countByType;
    for (const Row& row : professions.rows) {
        const auto type = Value(row, "Spell_User_Type");
        const auto realm = Value(row, "Realm_Power");
        // A profession lacking a readable type or realm is left out of both maps, so it cannot
        // help to fulfil any of the minimums below.
        if (!type || !realm) continue;
        ++countByType[*type];
        realmsByType[*type].insert(*realm);
    }
    // operator[] adds an absent type with a count of 0 or an empty set, so a type that no
    // profession has fails the check instead of needing a separate test.
    if (countByType[0] < 3)
        report.add(professions.name, "Spell_User_Type=0", "Spell_User_Type",
                   "at least three professions use no spells");
    // Two professions are not enough if they share a realm: the count is then 2 but the set holds
    // 1 realm, and the check fails.
    if (countByType[1] < 2 || realmsByType[1].size() < 2)
        report.add(professions.name, "Spell_User_Type=1", "Realm_Power",
                   "at least two single-realm spell users, of different realms");
    // The numbers 3, 5 and 6 are 1+2, 1+4 and 2+4, the pairs of the single realms 1, 2 and 4
    // tested below. Realm 8 is asked for only among the pure spell users.
    for (const int64_t realm : {3, 5, 6})
        if (!realmsByType[2].count(realm))
            report.add(professions.name, "Spell_User_Type=2, Realm_Power=" + std::to_string(realm), "Realm_Power",
                       "no two-realm profession of this realm");
    for (const int64_t realm : {1, 2, 4, 8})
        if (!realmsByType[3].count(realm))
            report.add(professions.name, "Spell_User_Type=3, Realm_Power=" + std::to_string(realm), "Realm_Power",
                       "no pure spell user of this realm");

    // Costs of every category and package for every profession.
    std::map<std::pair<int64_t, int64_t>, const Row*> costs;
    // The key is profession first, then category, and the lookup below must use the same order.
    // The first row of a pair is kept and later ones are reported, so the weapon comparison
    // further down works with the first cost.
    for (const Row& row : data["Skill_Costs"].rows) {
        const auto category = Value(row, "IDSkillCat");
        const auto profession = Value(row, "IDProfession");
        if (category && profession && !costs.emplace(std::make_pair(*profession, *category), &row).second)
            report.add(data["Skill_Costs"], row, "Cost", "a second cost for the same category and profession");
    }
    std::set<std::pair<int64_t, int64_t>> packageCosts;
    for (const Row& row : data["Training_Packages_Costs"].rows) {
        const auto profession = Value(row, "IDProfession");
        const auto package = Value(row, "IDPackage");
        if (profession && package) packageCosts.insert({*profession, *package});
    }
    const auto categoryBonuses = RowsBy(data["Skill_Cat_Bonus_Profession"], "IDProfession");
    const auto skillBonuses = RowsBy(data["Skill_Bonus_Profession"], "IDProfession");
    const auto types = RowsBy(data["Skill_Type_Profession"], "IDProfession");
    for (const Row& profession : professions.rows) {
        const auto id = Value(profession, "IDProfession");
        if (!id) continue;
        std::map<std::string, int64_t> weaponCosts;
        for (const Row& category : data["Skill_Categories"].rows) {
            const auto cat = Value(category, "IDSkillCat");
            if (!cat) continue;
            const auto found = costs.find({*id, *cat});
            // A missing pair is reported once, and the continue keeps the weapon comparison from
            // using a cost that is not there.
            if (found == costs.end()) {
                report.add("Skill_Costs", Key("IDSkillCat", *cat) + ", " + Key("IDProfession", *id), "Cost",
                           "is missing");
                continue;
            }
            // Only the weapon categories 51 to 57 must differ in cost; other categories may share
            // one.
            if (*cat < 51 || *cat > 57) continue;
            const std::string& cost = (*found->second)["Cost"].text;
            // Costs are compared as text within one profession. If 51 and 53 have the same text,
            // the row of 53 is reported as repeating 51. The map keeps the first category, so a
            // third repeat is reported against 51 too.
            if (const auto same = weaponCosts.find(cost); same != weaponCosts.end())
                report.add(data["Skill_Costs"], *found->second, "Cost",
                           "repeats the cost of weapon category " + std::to_string(same->second) +
                               "; the seven weapon costs differ");
            else
                weaponCosts[cost] = *cat;
        }
        // Here each pair of profession and package is asked for, so a package added without costs
        // is reported once for each profession with a readable key.
        for (const Row& package : data["Training_Packages"].rows)
            if (const auto pkg = Value(package, "IDPackage"); pkg && !packageCosts.count({*id, *pkg}))
                report.add("Training_Packages_Costs", Key("IDProfession", *id) + ", " + Key("IDPackage", *pkg), "Cost",
                           "is missing");
        const std::string key = Key("IDProfession", *id);
        if (!categoryBonuses.count(*id))
            report.add("Skill_Cat_Bonus_Profession", key, "Bonus", "the profession has no category bonus");
        if (!skillBonuses.count(*id))
            report.add("Skill_Bonus_Profession", key, "Bonus", "the profession has no skill bonus");
        // A set is enough because one row of a type fulfils the demand, however many there are.
        // Types other than 0, 1 and 2 are collected but not asked for.
        std::set<int64_t> typesGiven;
        if (const auto found = types.find(*id); found != types.end())
            for (const Row* row : found->second)
                if (const auto type = Value(*row, "Type")) typesGiven.insert(*type);
        // The first pair spells out its type so that the list has an element type; the plain
        // braces after it take theirs from it.
        for (const auto& [type, word] :
             {std::pair<int64_t, const char*>{0, "Occupational"}, {1, "Everyman"}, {2, "Restricted"}})
            if (!typesGiven.count(type))
                report.add("Skill_Type_Profession", key, "Type", std::string("the profession has no ") + word + " row");
    }

    bool conditional = false, any = false, choice = false;
    for (const Row& row : data["Skill_Type_Profession"].rows) {
        const std::string& modifier = row["Modifier"].text;
        // The first two forms must match the whole Modifier text, so extra spaces or other quoting
        // would not count. The third is recognised by whether a group size can be read.
        conditional = conditional || modifier == "?Rlm<>Chan";
        any = any || modifier == "Sp:\"Any\"";
        choice = choice || ChoiceGroupSize(modifier).has_value();
    }
    if (!conditional)
        report.add("Skill_Type_Profession", "-", "Modifier", "no row applies only outside Channelling (?Rlm<>Chan)");
    if (!any)
        report.add("Skill_Type_Profession", "-", "Modifier", "no row lets the player name the variant (Sp:\"Any\")");
    if (!choice) report.add("Skill_Type_Profession", "-", "Modifier", "no profession offers a choice group");
    CheckChoiceGroups(data["Skill_Type_Profession"], "IDProfession", report);
}

// Counts the lists in one pass, then compares the counts with the professions and the realms. Name
// duplicates are found in the same pass, so only lists with a readable Type and Realm take part in
// that test.
void CheckSpellListCoverage(const RulesData& data, Report& report) {
    const TableRows& lists = data["Spell_Lists"];
    std::map<int64_t, int> baseLists;
    std::map<std::pair<int64_t, int64_t>, int> byRealmAndType;
    std::map<std::string, int64_t> names;
    for (const Row& row : lists.rows) {
        const auto type = Value(row, "Type");
        const auto realm = Value(row, "Realm");
        if (!type || !realm) continue;
        // A positive Type is the number of the profession that owns the list, and its realm does
        // not matter here. Type 5 adds to baseLists[5], while Type -1 in realm 0 adds to the pair
        // {0, -1}.
        if (*type > 0)
            ++baseLists[*type];
        else
            ++byRealmAndType[{*realm, *type}];
        const std::string& name = row["Name"].text;
        if (const auto id = Value(row, "IDSpell"); id && !names.emplace(name, *id).second)
            report.add(lists, row, "Name",
                       "\"" + name + "\" is also the name of spell list " + std::to_string(names[name]));
    }
    for (const Row& row : data["Professions"].rows) {
        const auto id = Value(row, "IDProfession");
        const auto type = Value(row, "Spell_User_Type");
        // Professions of spell user type 0 need no list of their own; the others need at least one
        // whose Type equals their IDProfession.
        if (id && type && *type != 0 && !baseLists.count(*id))
            report.add(lists.name, "Type=" + std::to_string(*id), "Type",
                       "the spell-using profession " + std::to_string(*id) + " has no base list");
    }
    static const char* realms[] = {"Channelling", "Essence", "Mentalism", "Arcane"};
    // Realm in this table runs from 0 to 3 and indexes the names above. It is a different
    // numbering from Realm_Power in the professions, where the checks use 1, 2, 4 and 8.
    for (int64_t realm = 0; realm < 4; ++realm) {
        const std::string key = "Realm=" + std::to_string(realm);
        const int common = byRealmAndType[{realm, -1}], guarded = byRealmAndType[{realm, -2}];
        if (common == 0)
            report.add(lists.name, key + ", Type=-1", "Type",
                       std::string("no common list (-1) of the ") + realms[realm] + " realm");
        if (guarded == 0)
            report.add(lists.name, key + ", Type=-2", "Type",
                       std::string("no guarded list (-2) of the ") + realms[realm] + " realm");
        // Common and guarded lists count together: 4 and 1 make 5 and are reported although both
        // kinds exist, while 4 and 2 pass. Evil lists are left out of the sum.
        if (common + guarded < 6)
            report.add(lists.name, key, "Type",
                       std::string("fewer than six general lists of the ") + realms[realm] +
                           " realm to choose additional base lists from");
        if (byRealmAndType[{realm, -3}] == 0)
            report.add(lists.name, key + ", Type=-3", "Type",
                       std::string("no evil list of the ") + realms[realm] + " realm");
    }
}

// Asks that the packages, taken together, use each form the content can have. Each pass gathers
// the forms seen in sets and flags, and what is absent is reported against the table, except for
// special items, which each package must have.
void CheckPackageCoverage(const RulesData& data, Report& report) {
    const TableRows& packages = data["Training_Packages"];
    if (packages.rows.size() < 15)
        report.add(packages.name, "-", "IDPackage",
                   "there are " + std::to_string(packages.rows.size()) + " packages; at least 15 are needed");
    std::set<std::string> vocations;
    std::set<MoneyKind> money;
    bool noGains = false, realmGains = false, secondSet = false;
    for (const Row& row : packages.rows) {
        vocations.insert(row["Vocation"].text);
        // Text that cannot be read as a money form adds nothing, so a form used only in malformed
        // text is still reported as unused. The stat gains below work in the same way.
        if (const auto kind = ParseMoney(row["Money"].text)) money.insert(*kind);
        if (const auto gains = ParseStatGains(row["StatGains"].text)) {
            noGains = noGains || gains->none;
            realmGains = realmGains || gains->realmStats;
            // The second roll counts only when the package gives gains at all, so a package
            // without gains cannot fulfil this demand.
            secondSet = secondSet || (!gains->none && gains->second != 0);
        }
    }
    if (!vocations.count("1") || !vocations.count("0"))
        report.add(packages.name, "-", "Vocation", "packages of both kinds are needed (Vocation Yes and No)");
    static const std::pair<MoneyKind, const char*> moneyForms[] = {{MoneyKind::None, "0-"},
                                                                   {MoneyKind::UpTo, "N-"},
                                                                   {MoneyKind::OpenTen, "10OE"},
                                                                   {MoneyKind::OpenPercent, "100OE"}};
    for (const auto& [kind, text] : moneyForms)
        if (!money.count(kind))
            report.add(packages.name, "-", "Money", std::string("no package uses the money form ") + text);
    if (!noGains) report.add(packages.name, "-", "StatGains", "no package without stat gains (0)");
    if (!realmGains) report.add(packages.name, "-", "StatGains", "no package gives a realm stat gain (RS)");
    if (!secondSet) report.add(packages.name, "-", "StatGains", "no package gives a second stat gain roll");

    const TableRows& ranks = data["Training_Packages_Bonus_Ranks"];
    bool skillRow = false, categoryRow = false, shared = false;
    std::set<int64_t> codes;
    for (const Row& row : ranks.rows) {
        const auto relevant = Value(row, "IDRelevant");
        const auto choices = Value(row, "NumSkillChoices");
        // A row needs both numbers to count, even towards flags that use only one of them.
        if (!relevant || !choices) continue;
        const bool category = row["SkillCategory"].text == "1";
        // Whether a number is a choice code matters only on category rows. A category row with a
        // code goes into codes and does not set categoryRow, so at least one row must name a
        // category directly. On a skill row the same number is no code and sets skillRow.
        const bool code = model::IsPackageChoiceCode(*relevant);
        skillRow = skillRow || !category;
        categoryRow = categoryRow || (category && !code);
        shared = shared || *choices >= 2;
        if (category && code) codes.insert(*relevant);
    }
    if (!skillRow) report.add(ranks.name, "-", "SkillCategory", "no package gives ranks to a skill");
    if (!categoryRow) report.add(ranks.name, "-", "SkillCategory", "no package gives ranks to a category");
    if (!shared) report.add(ranks.name, "-", "NumSkillChoices", "no package shares skill ranks among several skills");
    // The codes come from the model, so adding one there makes this check ask for a package that
    // uses it.
    for (const int64_t code : model::package_choice_code::kAll)
        if (!codes.count(code))
            report.add(ranks.name, "IDRelevant=" + std::to_string(code), "IDRelevant",
                       "no package uses this category choice code");

    const auto specials = RowsBy(data["Training_Packages_Special"], "IDPackage");
    for (const Row& row : packages.rows)
        if (const auto id = Value(row, "IDPackage"); id && !specials.count(*id))
            report.add("Training_Packages_Special", Key("IDPackage", *id), "Description",
                       "the package has no special item");
}

// Each degree's rows cover rolls 1 to 100 once.
void CheckRollCoverage(const TableRows& t, Report& report) {
    // A local copy that can be changed: the rows are sorted in place below, and operator[] gives
    // an empty vector for a degree without rows. Rows with a Type outside 1 to 4 are not looked
    // at.
    std::map<int64_t, std::vector<const Row*>> byType = RowsBy(t, "Type");
    for (int64_t type = 1; type <= 4; ++type) {
        std::vector<const Row*>& rows = byType[type];
        if (rows.empty()) {
            report.add(t.name, Key("Type", type), "Type", "the degree has no rows");
            continue;
        }
        // The sweep below needs ascending lower bounds, which the table order does not promise. A
        // row without a readable bound sorts as 0 and is skipped later; the stable sort keeps
        // table order among equal bounds.
        std::stable_sort(rows.begin(), rows.end(), [](const Row* a, const Row* b) {
            return Value(*a, "LowerBound").value_or(0) < Value(*b, "LowerBound").value_or(0);
        });
        // This is the lowest roll not yet covered. With rows 1-40, 45-70 and 60-100 it goes from 1
        // to 41, so 45 shows a gap of 41 to 44; it becomes 71, so 60 shows an overlap up to 70; it
        // ends at 101, and nothing is open at the top.
        int64_t next = 1;
        for (const Row* row : rows) {
            const auto low = Value(*row, "LowerBound");
            const auto high = Value(*row, "UpperBound");
            if (!low || !high) continue;
            if (*low > next)
                report.add(
                    t, *row, "LowerBound",
                    "rolls " + std::to_string(next) + " to " + std::to_string(*low - 1) + " are covered by no row");
            else if (*low < next)
                report.add(t, *row, "LowerBound",
                           "overlaps the rows before it (rolls up to " + std::to_string(next - 1) + ")");
            // The maximum keeps a row lying inside an earlier one from moving the mark back: after
            // 1-50, a row 10-20 leaves it at 51 and does not cause a false gap at the next row.
            next = std::max(next, *high + 1);
        }
        // The report falls on the row with the highest lower bound, the last after sorting. There
        // is one, since an empty degree was left with continue above.
        if (next <= 100)
            report.add(t, *rows.back(), "UpperBound",
                       "rolls " + std::to_string(next) + " to 100 are covered by no row");
    }
}

// The special bonus offers categories and skills of the standard progressions.
void CheckProgressionsOffered(const RulesData& data, Report& report) {
    // One category is enough for each progression, and the same category may supply both the first
    // and one of the other two, as they are read from different columns.
    bool category = false, ordinary = false, combined = false;
    for (const Row& row : data["Skill_Categories"].rows) {
        category = category || SameValues(row["Cat_Rank_Bonus"].text, {-15, 2, 1, 0.5f, 0});
        ordinary = ordinary || SameValues(row["Skill_Rank_Bonus"].text, {-15, 3, 2, 1, 0.5f});
        combined = combined || SameValues(row["Skill_Rank_Bonus"].text, {-30, 5, 3, 1.5f, 0.5f});
    }
    if (!category)
        report.add("Skill_Categories", "-", "Cat_Rank_Bonus",
                   "no category uses the category progression -15:2:1:0.5:0");
    if (!ordinary)
        report.add("Skill_Categories", "-", "Skill_Rank_Bonus", "no category uses the skill progression -15:3:2:1:0.5");
    if (!combined)
        report.add("Skill_Categories", "-", "Skill_Rank_Bonus",
                   "no category uses the skill progression -30:5:3:1.5:0.5");
}

}  // namespace

// CheckFixedSkills also runs the test of the unlisted categories, so this covers both tables. The
// two calls share no state but the report, and their order sets only the order of the messages.
void CheckFixedIdentifiers(const RulesData& data, Report& report) {
    CheckCategoryNumbering(data, report);
    CheckFixedSkills(data, report);
}

void CheckCoverage(const RulesData& data, Report& report) {
    CheckRaceCoverage(data, report);
    CheckProfessionCoverage(data, report);
    CheckSpellListCoverage(data, report);
    CheckPackageCoverage(data, report);
    // Talents and flaws share the columns Type, LowerBound and UpperBound, so one function serves
    // both; the report tells them apart by the table's name.
    CheckRollCoverage(data["Talents"], report);
    CheckRollCoverage(data["Flaws"], report);
    CheckProgressionsOffered(data, report);
}

}  // namespace varnholt::rules::validation
