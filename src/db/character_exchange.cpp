// Character files against the database: export with the rules version and names, and the check
// of a file's identifiers against the rules before an import writes anything.
#include "db/character_exchange.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>

#include "db/character_revisions.h"
#include "db/character_store.h"
#include "db/database.h"
#include "db/saved_category_moves.h"
#include "model/browser_logic.h"
#include "model/category_moves.h"
#include "model/category_rules.h"
#include "model/shown_text.h"

namespace varnholt::db {

namespace {

int64_t UserVersion(Database& database) {
    Statement pragma(database, "PRAGMA user_version", "rules version");
    return pragma.next() ? pragma.getInt64("user_version") : 0;
}

// One rules table as identifier and the names the file carries for it.
struct RulesNames {
    std::map<int32_t, std::string> byId;

    // The identifier bearing this name, when exactly one does.
    std::optional<int32_t> uniqueIdOf(const std::string& name) const {
        std::optional<int32_t> found;
        for (const auto& [id, entry] : byId) {
            if (entry != name) continue;
            if (found) return std::nullopt;
            found = id;
        }
        return found;
    }
};

RulesNames ReadNames(Database& database, const std::string& sql, const std::string& table, const char* idColumn,
                     const std::vector<const char*>& nameColumns) {
    RulesNames names;
    Statement rows(database, sql, table);
    while (rows.next()) {
        std::string name;
        for (const char* column : nameColumns) name += (name.empty() ? "" : "\x1f") + rows.getText(column);
        names.byId[rows.getInt32(idColumn)] = name;
    }
    return names;
}

}  // namespace

struct ImportRules {
    RulesNames races, professions, spellLists, categories, skills;
};

namespace {

ImportRules ReadRules(Database& database) {
    ImportRules rules;
    rules.races = ReadNames(database, "SELECT IDRace, Name FROM Races", "Races", "IDRace", {"Name"});
    rules.professions =
        ReadNames(database, "SELECT IDProfession, Name FROM Professions", "Professions", "IDProfession", {"Name"});
    rules.spellLists = ReadNames(database, "SELECT IDSpell, Name FROM Spell_Lists", "Spell_Lists", "IDSpell", {"Name"});
    rules.categories =
        ReadNames(database, "SELECT IDSkillCat, Skill_Cat_Name_A, Skill_Cat_Name_B FROM Skill_Categories",
                  "Skill_Categories", "IDSkillCat", {"Skill_Cat_Name_A", "Skill_Cat_Name_B"});
    rules.skills = ReadNames(database, "SELECT IDSkill, Skill_Name FROM Skills", "Skills", "IDSkill", {"Skill_Name"});
    return rules;
}

std::string Quoted(const std::string& text) { return "\"" + model::ShownText(text) + "\""; }

// Matches one file entry against a rules table. Same rules version: the identifier must be
// there. Another version: identifier and name together, else the name alone (unique, and no
// other entry of the file took that identifier already).
class Matcher {
public:
    Matcher(ImportCheck& check, bool otherVersion) : check_(check), otherVersion_(otherVersion) {}

    // The identifier to use, or nullopt when the entry has no match (then recorded).
    // mustMatch: the import cannot go on without this entry (race, profession).
    std::optional<int32_t> match(const RulesNames& table, std::set<int32_t>& taken, int32_t id, const std::string& name,
                                 const std::string& path, const std::string& what, bool mustMatch) {
        const auto byId = table.byId.find(id);
        const std::string described = what + " " + std::to_string(id) + " " + Quoted(Shown(name));
        if (!otherVersion_) {
            if (byId != table.byId.end()) return id;
            check_.problems.push_back({path, described + " is unknown to this database"});
            return std::nullopt;
        }
        if (byId != table.byId.end() && byId->second == name && taken.insert(id).second) return id;
        if (const auto other = table.uniqueIdOf(name); other && !taken.count(*other)) {
            taken.insert(*other);
            check_.renumbered.push_back(described + " is " + what + " " + std::to_string(*other) + " here");
            return *other;
        }
        const std::string message = described + " matches nothing in this database's rules";
        if (mustMatch)
            check_.problems.push_back({path, message});
        else
            check_.unmatched.push_back({path, message});
        return std::nullopt;
    }

private:
    // A category's two names are kept joined by a unit separator; show them as the browser does.
    static std::string Shown(const std::string& name) {
        const size_t separator = name.find('\x1f');
        if (separator == std::string::npos) return name;
        model::SkillCategory category;
        category.Group = name.substr(0, separator);
        category.Category = name.substr(separator + 1);
        return model::CategoryDisplayName(category);
    }

    ImportCheck& check_;
    bool otherVersion_;
};

void MatchEntries(const ImportRules& rules, const model::CharacterFile& file, ImportCheck& check) {
    Matcher matcher(check, check.otherRulesVersion);
    model::Character& character = check.character;
    std::set<int32_t> racesTaken, professionsTaken, listsTaken, categoriesTaken, skillsTaken;

    if (const auto id = matcher.match(rules.races, racesTaken, character.Race.IDRace, character.Race.Name,
                                      "character.race.id", "race", true))
        character.Race.IDRace = *id;
    if (const auto id = matcher.match(rules.professions, professionsTaken, character.Profession.IDProfession,
                                      character.Profession.Name, "character.profession.id", "profession", true))
        character.Profession.IDProfession = *id;
    for (size_t i = 0; i < 4; ++i) {
        const model::SpellListRef& list = file.extraBaseLists[i];
        if (list.id < 0) continue;
        const std::string path = "character.extraBaseLists[" + std::to_string(i) + "].id";
        if (const auto id = matcher.match(rules.spellLists, listsTaken, list.id, list.name, path, "spell list", false))
            character.ExtraBaseLists[i] = static_cast<int16_t>(*id);
    }

    std::map<int32_t, int32_t> categoryIds;  // file's identifier -> the one written
    for (size_t i = 0; i < character.Categories.size(); ++i) {
        model::SkillCategory& category = character.Categories[i];
        const std::string path = "character.categories[" + std::to_string(i) + "].id";
        const auto id = matcher.match(rules.categories, categoriesTaken, category.IDSkillCat,
                                      category.Group + "\x1f" + category.Category, path, "category", false);
        categoryIds[category.IDSkillCat] = id.value_or(category.IDSkillCat);
    }
    // Skills: the same skill of several variants keeps one identifier.
    std::map<int32_t, int32_t> skillIds;
    for (size_t i = 0; i < character.Skills.size(); ++i) {
        model::Skill& skill = character.Skills[i];
        const std::string path = "character.skills[" + std::to_string(i) + "].id";
        if (const auto known = skillIds.find(skill.IDSkill); known == skillIds.end()) {
            const auto id = matcher.match(rules.skills, skillsTaken, skill.IDSkill, skill.Name, path, "skill", false);
            skillIds[skill.IDSkill] = id.value_or(skill.IDSkill);
        }
    }
    // A renumbering may fall on the number of an unmatched entry kept as it is.
    const auto collides = [](const std::map<int32_t, int32_t>& ids) {
        std::set<int32_t> written;
        for (const auto& [from, to] : ids)
            if (!written.insert(to).second) return true;
        return false;
    };
    if (collides(categoryIds) || collides(skillIds))
        check.problems.push_back({"character",
                                  "after matching the entries to this database's rules two of them "
                                  "would have the same identifier"});
    for (model::SkillCategory& category : character.Categories) category.IDSkillCat = categoryIds[category.IDSkillCat];
    for (model::Skill& skill : character.Skills) {
        skill.IDSkillCat = categoryIds[skill.IDSkillCat];
        skill.IDSkill = skillIds[skill.IDSkill];
    }
    // The tables keep ascending identifiers, as saving and loading give them.
    std::stable_sort(character.Categories.begin(), character.Categories.end(),
                     [](const auto& a, const auto& b) { return a.IDSkillCat < b.IDSkillCat; });
    std::stable_sort(character.Skills.begin(), character.Skills.end(),
                     [](const auto& a, const auto& b) { return a.IDSkill < b.IDSkill; });
    // Under the identifiers written: a realm-stat category takes the realm's stats, as it does
    // when built and loaded.
    for (model::SkillCategory& category : character.Categories) model::DeriveCategoryFields(character, category);
}

}  // namespace

int64_t RulesVersion(Database& database) { return UserVersion(database); }

std::string HouseRulesInForce(Database& database) {
    if (!database.tableExists("House_Rules")) return {};
    Statement head(database, "SELECT Name, Version FROM House_Rules LIMIT 1", "House_Rules");
    return head.next() ? head.getText(0) + " " + head.getText(1) : std::string();
}

CharacterFileWriter::CharacterFileWriter(Database& database)
    : rulesVersion_(UserVersion(database)), houseRules_(HouseRulesInForce(database)) {
    Statement lists(database, "SELECT IDSpell, Name FROM Spell_Lists", "Spell_Lists");
    const int id = lists.columnIndex("IDSpell"), name = lists.columnIndex("Name");
    while (lists.next()) spellLists_.emplace(lists.getInt32(id), lists.getText(name));
}

std::string CharacterFileWriter::text(const model::Character& character) const {
    model::CharacterFile file;
    file.character = character;
    file.rulesVersion = rulesVersion_;
    file.houseRules = houseRules_;
    for (size_t i = 0; i < 4; ++i) {
        const int16_t id = character.ExtraBaseLists[i];
        file.extraBaseLists[i].id = id;
        if (id < 0) continue;
        if (const auto list = spellLists_.find(id); list != spellLists_.end())
            file.extraBaseLists[i].name = list->second;
    }
    return model::WriteCharacterFile(file);
}

std::string CharacterFileText(Database& database, const model::Character& character) {
    return CharacterFileWriter(database).text(character);
}

CharacterImporter::CharacterImporter(Database& database)
    : database_(database),
      rulesVersion_(UserVersion(database)),
      houseRules_(HouseRulesInForce(database)),
      movedCategories_(RulesHaveMovedCategories(database)),
      rules_(std::make_unique<ImportRules>(ReadRules(database))) {}

CharacterImporter::~CharacterImporter() = default;

ImportCheck CharacterImporter::check(std::string_view text) const { return check(model::ReadCharacterFile(text)); }

ImportCheck CharacterImporter::check(model::CharacterFileRead read) const {
    ImportCheck check;
    if (!read.ok) {
        check.problems = std::move(read.problems);
        check.characterFile = read.characterFile;
        return check;
    }
    check.character = std::move(read.file.character);
    // House rules other than those in force here are other rules too.
    check.otherRulesVersion = read.file.rulesVersion != rulesVersion_ || read.file.houseRules != houseRules_;
    // A file of earlier rules first follows the renumbered categories, as saved characters did.
    if (read.file.rulesVersion != rulesVersion_ && movedCategories_) model::ApplyCategoryMoves(check.character);
    MatchEntries(*rules_, read.file, check);
    // What matches nothing most likely comes from the house rules the file names: say so.
    if (!read.file.houseRules.empty() && read.file.houseRules != houseRules_) {
        const model::FileProblem hint{
            "houseRules", "the character was made under the house rules " + read.file.houseRules +
                              ", which are not in force here; apply them first to import the character as it is"};
        if (!check.problems.empty())
            check.problems.push_back(hint);
        else if (!check.unmatched.empty())
            check.unmatched.push_back(hint);
    }
    check.nameTaken = NameTakenIn(database_, check.character.Name, 0);
    return check;
}

int32_t CharacterImporter::import(const model::Character& character) {
    model::Character imported = character;
    // Each import its own savepoint: one that fails leaves the batch's others as they are.
    database_.execScript("SAVEPOINT import_one", "begin import");
    try {
        SaveNewCharacterIn(database_, imported);  // a new row whatever the file says
    } catch (...) {
        if (database_.inTransaction())
            database_.execScript("ROLLBACK TO import_one; RELEASE import_one", "undo import");
        throw;
    }
    database_.execScript("RELEASE import_one", "end import");
    return imported.IDCharacter;
}

ImportCheck CheckCharacterImport(Database& database, std::string_view text) {
    return CharacterImporter(database).check(text);
}

int32_t ImportCharacter(Database& database, const model::Character& character) {
    model::Character imported = character;
    SaveNewCharacter(database, imported);  // a new row whatever the file says; the name as names are kept
    return imported.IDCharacter;
}

}  // namespace varnholt::db
