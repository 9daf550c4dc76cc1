/*
 * Rewrites the category rows and skills of saved characters after a renumbering of the rules'
 * categories. MoveSavedCategories first checks that the tables exist, that the rules hold the new
 * categories and that some character still has an old one; otherwise it changes nothing. It then
 * runs three prepared statements for each move, in a fixed order, and at the end inserts the added
 * categories for characters that lack them. The inserts look for rows the moves have produced, so
 * they cannot come first.
 */
#include "db/saved_category_moves.h"

#include <string>

#include "model/category_moves.h"
#include "model/progression.h"

namespace varnholt::db {

namespace {

const std::string kCategories = "Characters_Skill_Categories";

// Gives every saved character that holds the moved categories (a whole category table) but lacks
// category id its row, built from the rules as the catalogue builds it for its race and profession.
void AddCategory(Database& database, int32_t id) {
    // Joining on one fixed IDSkillCat pairs each character with that single category. NOT EXISTS
    // drops characters that already have it, which keeps a second run from adding it twice. A
    // bonus without a row becomes 0 and a cost without a row an empty text, so the character still
    // gets the category.
    Statement rules(database,
                    "SELECT c.IDCharacter, s.Skill_Cat_Name_A, s.Skill_Cat_Name_B, s.AppStat1, s.AppStat2, "
                    "s.AppStat3, s.Cat_Rank_Bonus, s.Skill_Rank_Bonus, s.Classification, "
                    "COALESCE((SELECT Bonus FROM Skill_Cat_Bonus_Profession b WHERE b.IDSkillCat = s.IDSkillCat "
                    "AND b.IDProfession = c.IDProfession), 0) AS BonusProf, "
                    "COALESCE((SELECT Bonus FROM Skill_Cat_Bonus_Race r WHERE r.IDSkillCat = s.IDSkillCat "
                    "AND r.IDRace = c.IDRace), 0) AS BonusRace, "
                    "COALESCE((SELECT Cost FROM Skill_Costs k WHERE k.IDSkillCat = s.IDSkillCat "
                    "AND k.IDProfession = c.IDProfession), '') AS Cost "
                    "FROM Characters c JOIN Skill_Categories s ON s.IDSkillCat = ? "
                    "WHERE NOT EXISTS (SELECT 1 FROM Characters_Skill_Categories h "
                    "WHERE h.IDCharacter = c.IDCharacter AND h.IDSkillCat = s.IDSkillCat) "
                    "AND EXISTS (SELECT 1 FROM Characters_Skill_Categories m WHERE m.IDCharacter = c.IDCharacter "
                    "AND m.IDSkillCat = ? AND m.Category = ?)",
                    "Skill_Categories");
    // A row at the first move's target is the sign that a character holds the moved categories.
    // Characters without it are left as they are.
    const model::CategoryMove& moved = model::kCategoryMoves.front();
    rules.bind(1, id).bind(2, moved.toId).bind(3, std::string(moved.toCategory));
    Statement insert(database,
                     "INSERT INTO Characters_Skill_Categories (IDCharacter, IDSkillCat, \"Group\", Category, "
                     "AppStat1, AppStat2, AppStat3, ProgCategory, ProgSkill, SkillClass, BonusProf, BonusSpec, "
                     "BonusRace, RankCost, RanksCurrent) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?, 0)",
                     kCategories);
    while (rules.next()) {
        // The one prepared insert is run again for each character, so it is reset before new
        // values are bound.
        insert.reset();
        // Columns are read from 0 and parameters bound from 1, with the category id as parameter
        // 2, so from column 1 on, column n feeds parameter n + 2. BonusSpec and RanksCurrent are
        // the literal zeros in the SQL. Progressions and costs are parsed and formatted again,
        // which stores them in the program's own notation rather than in the text of the rules.
        insert.bind(1, rules.getInt32(0))
            .bind(2, id)
            .bind(3, rules.getText(1))
            .bind(4, rules.getText(2))
            .bind(5, rules.getInt16(3))
            .bind(6, rules.getInt16(4))
            .bind(7, rules.getInt16(5))
            .bind(8, model::FormatProgression(model::ParseProgression(rules.getText(6))))
            .bind(9, model::FormatProgression(model::ParseProgression(rules.getText(7))))
            .bind(10, rules.getByte(8))
            .bind(11, rules.getInt16(9))
            .bind(12, rules.getInt16(10))
            .bind(13, model::FormatRankCost(model::ParseRankCost(rules.getText(11))));
        insert.run();
    }
}

// Whether any saved character still holds a category a move leaves: one pass over the rows, so a
// file whose characters all moved long ago costs one read of the table on a merge.
bool AnyCategoryToMove(Database& database) {
    std::string sql = "SELECT 1 FROM Characters_Skill_Categories WHERE";
    // Each move adds one bracketed condition with three placeholders, joined by OR, so the number
    // of parameters follows the length of kCategoryMoves.
    for (size_t i = 0; i < model::kCategoryMoves.size(); ++i)
        sql += std::string(i == 0 ? "" : " OR") + " (IDSkillCat = ? AND \"Group\" = ? AND Category = ?)";
    Statement find(database, sql + " LIMIT 1", kCategories);
    // Counts parameters across all conditions: the first move binds 1 to 3, the second 4 to 6.
    int position = 1;
    for (const model::CategoryMove& move : model::kCategoryMoves) {
        find.bind(position, move.fromId).bind(position + 1, std::string(move.group));
        find.bind(position + 2, std::string(move.fromCategory));
        position += 3;
    }
    return find.next();
}

}  // namespace

bool RulesHaveMovedCategories(Database& database) {
    Statement find(database,
                   "SELECT 1 FROM Skill_Categories WHERE IDSkillCat = ? AND Skill_Cat_Name_A = ? AND "
                   "Skill_Cat_Name_B = ?",
                   "Skill_Categories");
    for (const model::CategoryMove& move : model::kCategoryMoves) {
        find.reset();
        // Number and both names must match, so rules that use the same number for another category
        // do not count. One absent target is enough for a no.
        find.bind(1, move.toId).bind(2, std::string(move.group)).bind(3, std::string(move.toCategory));
        if (!find.next()) return false;
    }
    return true;
}

void MoveSavedCategories(Database& database) {
    // The order of the checks matters: the later ones query the tables, so the table tests come
    // first, and the scan of the saved rows is left for last.
    if (!database.tableExists(kCategories) || !database.tableExists("Characters_Skills") ||
        !RulesHaveMovedCategories(database) || !AnyCategoryToMove(database))
        return;
    // A character's row of the old category, by number and names.
    const std::string oldRow =
        "SELECT 1 FROM Characters_Skill_Categories o WHERE o.IDCharacter = %s.IDCharacter AND o.IDSkillCat = ?1 "
        "AND o.\"Group\" = ?2 AND o.Category = ?3";
    // Puts the name of the updated table in place of %s, which ties the subquery to the character
    // of the row being updated.
    const auto holding = [&](const std::string& table) {
        std::string sql = oldRow;
        sql.replace(sql.find("%s"), 2, table);
        return sql;
    };
    // Only skills of a character that holds the old category under its old names are renumbered.
    // The old number alone is not proof, as it may belong to another category by now.
    Statement skills(database,
                     "UPDATE Characters_Skills SET IDSkillCat = ?4 WHERE IDSkillCat = ?1 AND EXISTS (" +
                         holding("Characters_Skills") + ")",
                     "Characters_Skills");
    // Renumbers the row unless the character already has the target category; a second row for the
    // same category would be a duplicate.
    Statement move(database,
                   "UPDATE Characters_Skill_Categories SET IDSkillCat = ?4, Category = ?5 "
                   "WHERE IDSkillCat = ?1 AND \"Group\" = ?2 AND Category = ?3 AND NOT EXISTS ("
                   "SELECT 1 FROM Characters_Skill_Categories t WHERE t.IDCharacter = "
                   "Characters_Skill_Categories.IDCharacter AND t.IDSkillCat = ?4 AND t.\"Group\" = ?2 "
                   "AND t.Category = ?5)",
                   kCategories);
    // Removes the old rows that the move passed over because the target was already there. For a
    // character whose row was moved it finds nothing.
    Statement merged(database,
                     "DELETE FROM Characters_Skill_Categories WHERE IDSkillCat = ?1 AND \"Group\" = ?2 AND "
                     "Category = ?3",
                     kCategories);
    for (const model::CategoryMove& m : model::kCategoryMoves) {
        // The order is needed: the skills update looks for the old category row, which move
        // renames and merged deletes. Deleting before moving would lose the row instead of
        // renumbering it.
        for (Statement* statement : {&skills, &move, &merged}) {
            statement->reset();
            statement->bind(1, m.fromId).bind(2, std::string(m.group)).bind(3, std::string(m.fromCategory));
            // Each statement gets just the parameters its SQL has: merged stops at ?3, skills at
            // ?4, and move goes up to ?5. SQLite rejects a bind to a number the statement lacks.
            if (statement != &merged) statement->bind(4, m.toId);
            if (statement == &move) statement->bind(5, std::string(m.toCategory));
            statement->run();
        }
    }
    // Reached only when this call found a category to move, but it then covers every saved
    // character, including those moved earlier.
    for (const int32_t id : model::kCategoriesAddedByMoves) AddCategory(database, id);
}

}  // namespace varnholt::db
