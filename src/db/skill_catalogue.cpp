/*
 * Builds a character's category and skill records from the rules tables. For each table the row
 * count is taken first to size the progress phase, then the profession's and race's rows are
 * loaded into maps, and one pass over the main table joins them in memory. ReadSkillTable takes
 * progression and cost from character.Categories, so the result of ReadCategoryTable must be
 * stored there before it is called. Unusable values end the read with a DbError, mostly through
 * BadRulesRow, which adds the table and the row.
 */
#include "db/skill_catalogue.h"

#include <cctype>
#include <unordered_map>

#include "model/category_rules.h"
#include "model/progression.h"

namespace varnholt::db {

namespace {

// The query must name its count n. COUNT(*) without GROUP BY gives exactly one row even for an
// empty table, so the result of next() needs no check.
int CountRows(Database& db, const char* sql, const char* table) {
    Statement count(db, sql, table);
    count.next();
    return count.getInt32("n");
}

// One owner's rows of a lookup table (a profession's costs, a race's bonuses), read with one
// SELECT of two columns, the key and the value, and kept by key; the first row of a key counts.
// A row whose key is no whole number matches nothing, as no lookup by key would find it.
template <typename Value, typename Read>
std::unordered_map<int32_t, Value> ReadOwnerRows(Database& db, const std::string& sql, const char* table, int32_t owner,
                                                 Read read) {
    Statement rows(db, sql, table);
    rows.bind(1, owner);
    std::unordered_map<int32_t, Value> values;
    while (rows.next()) {
        int32_t key = 0;
        try {
            key = rows.getInt32(0);
        } catch (const DbError&) {
            continue;
        }
        // read runs only for the first row of a key, so an unusable value in a later duplicate
        // raises no error. Which row is first depends on the ORDER BY of the query passed in.
        if (!values.count(key)) values.emplace(key, read(rows, key));
    }
    return values;
}

// A bonus table of one owner: the Bonus by key, 0 without a row.
class BonusLookup {
public:
    // Reads all of the owner's rows at once, so an unusable Bonus is an error even when no
    // category or skill uses its key. Table and column names are joined into the SQL and must be
    // fixed names from the code; only the owner is bound.
    BonusLookup(Database& db, const char* table, const char* keyColumn, const char* ownerColumn, int32_t owner) {
        const std::string sql = std::string("SELECT ") + keyColumn + ", Bonus FROM " + table + " WHERE " + ownerColumn +
                                " = ? ORDER BY rowid";
        const std::string ownerName = std::string(ownerColumn) + " " + std::to_string(owner);
        bonuses_ = ReadOwnerRows<int16_t>(db, sql, table, owner, [&](const Statement& row, int32_t key) {
            try {
                return row.getInt16(1);
            } catch (const DbError& error) {
                throw BadRulesRow(table, std::string(keyColumn) + " " + std::to_string(key) + ", " + ownerName,
                                  error.what());
            }
        });
    }
    int16_t find(int32_t key) const {
        const auto found = bonuses_.find(key);
        return found == bonuses_.end() ? int16_t{0} : found->second;
    }

private:
    std::unordered_map<int32_t, int16_t> bonuses_;
};

std::string CategoryRowName(int32_t id) { return "IDSkillCat " + std::to_string(id); }

// The text is checked before it is parsed, so a malformed progression is reported with its column
// and row and does not reach ParseProgression.
model::Progression ReadProgressionText(const std::string& text, const char* column, int32_t id) {
    if (!model::IsProgressionText(text))
        throw BadRulesRow(
            "Skill_Categories", CategoryRowName(id),
            std::string(column) + " \"" + text + "\" is not a progression (five numbers joined by \":\")");
    return model::ParseProgression(text);
}

}  // namespace

// Returns the error without throwing it; callers write throw themselves. With row "IDSkillCat 12"
// the detail begins "row IDSkillCat 12: ".
DbError BadRulesRow(const std::string& table, const std::string& row, const std::string& fault) {
    return DbError("Unusable rules data", table, "row " + row + ": " + fault);
}

std::vector<model::SkillCategory> ReadCategoryTable(Database& db, const model::Character& character,
                                                    model::ProgressReporter& progress) {
    // The count serves the progress range and the reserve only; the loop below runs for as long as
    // there are rows.
    const int rowCount = CountRows(db, "SELECT COUNT(*) AS n FROM Skill_Categories", "Skill_Categories");
    progress.beginPhase("Reading Skill Categories...", rowCount);

    Statement rows(db,
                   "SELECT IDSkillCat, Skill_Cat_Name_A, Skill_Cat_Name_B, AppStat1, AppStat2, AppStat3, "
                   "Cat_Rank_Bonus, Skill_Rank_Bonus, Classification FROM Skill_Categories ORDER BY IDSkillCat",
                   "Skill_Categories");
    const int32_t profession = character.Profession.IDProfession;
    const int32_t race = character.Race.IDRace;
    // Costs are kept as raw text and checked when a category picks them up, so a malformed cost
    // for a key outside Skill_Categories goes unreported.
    const auto costs = ReadOwnerRows<std::string>(
        db, "SELECT IDSkillCat, Cost FROM Skill_Costs WHERE IDProfession = ? ORDER BY rowid", "Skill_Costs", profession,
        [](const Statement& row, int32_t) { return row.getText(1); });
    const BonusLookup professionBonus(db, "Skill_Cat_Bonus_Profession", "IDSkillCat", "IDProfession", profession);
    const BonusLookup raceBonus(db, "Skill_Cat_Bonus_Race", "IDSkillCat", "IDRace", race);
    // Columns in the order of the SELECT above.
    enum { kId, kNameA, kNameB, kStat1, kStat2, kStat3, kCatRank, kSkillRank, kClass };

    std::vector<model::SkillCategory> categories;
    categories.reserve(static_cast<size_t>(rowCount));
    while (rows.next()) {
        model::SkillCategory entry;
        // Read ahead of the try block because the error message there needs the id to name the
        // row.
        const int32_t id = rows.getInt32(kId);
        try {
            entry.IDSkillCat = id;
            entry.Group = rows.getText(kNameA);
            entry.Category = rows.getText(kNameB);
            if (!model::IsRealmStatCategory(id)) {  // those take the realm's (DeriveCategoryFields)
                entry.AppStat1 = rows.getInt16(kStat1);
                entry.AppStat2 = rows.getInt16(kStat2);
                entry.AppStat3 = rows.getInt16(kStat3);
            }
            entry.SkillClass = rows.getByte(kClass);
        } catch (const DbError& error) {
            throw BadRulesRow("Skill_Categories", CategoryRowName(id), error.what());
        }
        // ReadProgressionText already throws a complete BadRulesRow. Inside the try block above,
        // the catch would wrap that error a second time.
        entry.ProgCategory = ReadProgressionText(rows.getText(kCatRank), "Cat_Rank_Bonus", id);
        const std::string skillRank = rows.getText(kSkillRank);
        // The marker in place of numbers means that the progression depends on the character.
        // RaceProgression is handed the half-filled entry, which by now has its id, names, class
        // and category progression but no bonuses.
        entry.ProgSkill = skillRank == model::kProgressionMarker
                              ? model::RaceProgression(character, entry)
                              : ReadProgressionText(skillRank, "Skill_Rank_Bonus", id);
        entry.BonusProf = professionBonus.find(id);
        entry.BonusRace = raceBonus.find(id);
        // Runs after the progressions and bonuses are set, so that they are there to derive from;
        // RankCost is still at its default here.
        model::DeriveCategoryFields(character, entry);

        // A category without a cost row for the profession is kept, with RankCost as the record's
        // default.
        if (const auto cost = costs.find(id); cost != costs.end()) {
            const std::string& text = cost->second;
            if (!model::IsRankCostText(text))
                throw BadRulesRow("Skill_Costs", CategoryRowName(id) + ", IDProfession " + std::to_string(profession),
                                  "Cost \"" + text + "\" is not a rank cost (one to three numbers joined by \"/\")");
            entry.RankCost = model::ParseRankCost(text);
        }
        categories.push_back(std::move(entry));
        progress.setProgress(static_cast<int>(categories.size()));
    }
    return categories;
}

std::vector<model::Skill> ReadSkillTable(Database& db, const model::Character& character,
                                         model::ProgressReporter& progress) {
    const int rowCount = CountRows(db, "SELECT COUNT(*) AS n FROM Skills", "Skills");
    progress.beginPhase("Reading Skills...", rowCount);

    Statement rows(db, "SELECT IDSkill, Skill_Category, Skill_Name, Multiple, Restricted FROM Skills ORDER BY IDSkill",
                   "Skills");
    // These bonuses are keyed by IDSkill and belong to the skill itself; the bonuses of its
    // category are not copied into it.
    const BonusLookup professionBonus(db, "Skill_Bonus_Profession", "IDSkill", "IDProfession",
                                      character.Profession.IDProfession);
    const BonusLookup raceBonus(db, "Skill_Bonus_Race", "IDSkill", "IDRace", character.Race.IDRace);

    // The first category entry of each key, as a skill finds its category.
    std::unordered_map<int32_t, size_t> categoryIndex;
    for (size_t i = 0; i < character.Categories.size(); ++i)
        categoryIndex.emplace(character.Categories[i].IDSkillCat, i);

    // Columns in the order of the SELECT above.
    enum { kId, kCategory, kName, kMultiple, kRestricted };
    std::vector<model::Skill> skills;
    skills.reserve(static_cast<size_t>(rowCount) + 64);
    while (rows.next()) {
        model::Skill entry;
        const int32_t id = rows.getInt32(kId);
        try {
            entry.IDSkill = id;
            entry.IDSkillCat = rows.getInt32(kCategory);
            entry.Name = rows.getText(kName);
            // Qualifier is left empty for a skill that may be taken several times and is set to
            // kNotMultiple for the others.
            entry.Qualifier = rows.getYesNo(kMultiple) ? "" : model::kNotMultiple;
            entry.SkillType = rows.getYesNo(kRestricted) ? model::kRestricted : model::kNoSkillType;
        } catch (const DbError& error) {
            throw BadRulesRow("Skills", "IDSkill " + std::to_string(id), error.what());
        }
        // A skill must belong to a category the character already has. With character.Categories
        // still empty, the first skill would end the read here.
        const auto category = categoryIndex.find(entry.IDSkillCat);
        if (category == categoryIndex.end())
            throw BadRulesRow(
                "Skills", "IDSkill " + std::to_string(id) + " (" + entry.Name + ")",
                "its Skill_Category " + std::to_string(entry.IDSkillCat) + " is not a category of Skill_Categories");
        const model::SkillCategory& owner = character.Categories[category->second];
        // Skills has no progression or cost columns, so both come from the category. They are
        // taken once, and a later change to the category does not reach the skill.
        entry.ProgSkill = owner.ProgSkill;
        entry.RankCost = owner.RankCost;
        // The bonus for 0 ranks, which has to follow the assignment of ProgSkill that it is
        // computed from.
        entry.BonusRank = model::RankBonus(entry.ProgSkill, 0);
        entry.BonusProf = professionBonus.find(id);
        entry.BonusRace = raceBonus.find(id);
        skills.push_back(std::move(entry));
        progress.setProgress(static_cast<int>(skills.size()));
    }
    return skills;
}

}  // namespace varnholt::db
