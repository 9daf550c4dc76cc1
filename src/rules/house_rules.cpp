/*
 * Merges a parsed set of rows over a campaign database's rules tables, and keeps copies of those
 * tables so that the merge can be redone or undone. Applying a set notes which rules rows saved
 * characters already miss, restores the copies, deletes the removals, writes the set's rows,
 * validates the result and compares the missing rows again. Problems are gathered along the way
 * and thrown before the commit, so the helpers rely on a transaction opened by their caller. The
 * copy of the Races table doubles as the flag that a set is in force.
 */
#include "rules/house_rules.h"

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "db/character_tables_upgrade.h"
#include "db/database_location.h"
#include "db/rules_release.h"
#include "rules/rules_validator.h"

namespace varnholt::rules {

namespace {

const std::string kShippedPrefix = "Shipped_";

// Quotes an SQL identifier and doubles the quotes inside it, so a"b becomes "a""b" and cannot end
// the name early.
std::string Quoted(const std::string& identifier) {
    std::string text = "\"";
    for (char c : identifier) text += c == '"' ? std::string("\"\"") : std::string(1, c);
    return text + "\"";
}

std::string ShippedCopy(const std::string& table) { return Quoted(kShippedPrefix + table); }

// The copy of Races stands for the whole group, since KeepShippedTables and DropShippedTables make
// and drop the copies together. The name goes to tableExists unquoted, unlike in ShippedCopy,
// which builds SQL text.
bool HouseRulesInForce(db::Database& campaign) { return campaign.tableExists(kShippedPrefix + "Races"); }

void CreateHouseRulesTables(db::Database& campaign) {
    campaign.execScript(
        "CREATE TABLE IF NOT EXISTS House_Rules (Name TEXT NOT NULL, Version TEXT NOT NULL, "
        "ShippedVersion INTEGER NOT NULL);"
        "CREATE TABLE IF NOT EXISTS House_Rules_Files (File TEXT PRIMARY KEY, Content TEXT NOT NULL);",
        "create the house rules tables");
}

int64_t UserVersion(db::Database& campaign) {
    db::Statement pragma(campaign, "PRAGMA user_version", "rules version");
    return pragma.next() ? pragma.getInt64("user_version") : 0;
}

// The campaign's rules tables as shipped: kept aside when a set first comes into force, put
// back before each set is merged over them.
void KeepShippedTables(db::Database& campaign) {
    for (const RulesTable& table : RulesTables()) {
        // A rules table this campaign lacks gets no copy, and RestoreShippedTables then leaves it
        // alone for the same reason.
        if (!campaign.tableExists(table.name)) continue;
        // CREATE TABLE AS takes over values but no primary key or constraints, so the copy is
        // storage and not a replacement table. It fails when the copy exists already: callers
        // check HouseRulesInForce or drop the old copies first.
        campaign.execScript(
            "CREATE TABLE " + ShippedCopy(table.name) + " AS SELECT * FROM " + Quoted(table.name) + " ORDER BY rowid",
            "keep the shipped " + table.name);
    }
}

void RestoreShippedTables(db::Database& campaign) {
    for (const RulesTable& table : RulesTables()) {
        if (!campaign.tableExists(kShippedPrefix + table.name)) continue;
        // Refills the existing table instead of swapping in the copy, so its keys and constraints
        // stay. SELECT * pairs columns by position, which needs the table and its copy to have the
        // same columns in the same order.
        campaign.execScript("DELETE FROM " + Quoted(table.name) + "; INSERT INTO " + Quoted(table.name) +
                                " SELECT * FROM " + ShippedCopy(table.name) + " ORDER BY rowid",
                            "restore the shipped " + table.name);
    }
}

void DropShippedTables(db::Database& campaign) {
    for (const RulesTable& table : RulesTables())
        campaign.execScript("DROP TABLE IF EXISTS " + ShippedCopy(table.name), "drop the shipped copy");
}

// A saved character's use of a rules row: the character's name and the row.
using RowUse = std::pair<std::string, std::string>;

// The rows saved characters use that the rules tables lack.
std::set<RowUse> MissingRows(db::Database& campaign) {
    struct Query {
        const char* table;
        const char* key;
        std::string sql;
    };
    std::vector<Query> queries = {
        {"Races", "IDRace",
         "SELECT c.Name, c.IDRace FROM Characters c WHERE NOT EXISTS (SELECT 1 FROM Races r WHERE r.IDRace = "
         "c.IDRace)"},
        {"Professions", "IDProfession",
         "SELECT c.Name, c.IDProfession FROM Characters c WHERE NOT EXISTS (SELECT 1 FROM Professions p WHERE "
         "p.IDProfession = c.IDProfession)"},
        {"Skill_Categories", "IDSkillCat",
         "SELECT DISTINCT c.Name, k.IDSkillCat FROM Characters_Skill_Categories k JOIN Characters c ON "
         "c.IDCharacter = k.IDCharacter WHERE NOT EXISTS (SELECT 1 FROM Skill_Categories s WHERE s.IDSkillCat = "
         "k.IDSkillCat)"},
        {"Skills", "IDSkill",
         "SELECT DISTINCT c.Name, k.IDSkill FROM Characters_Skills k JOIN Characters c ON c.IDCharacter = "
         "k.IDCharacter WHERE NOT EXISTS (SELECT 1 FROM Skills s WHERE s.IDSkill = k.IDSkill)"},
    };
    // The columns ExtraBaseList1 to ExtraBaseList4 each get their own query. The "> 0" leaves out
    // NULL and 0, which therefore never count as a missing spell list.
    for (int list = 1; list <= 4; ++list) {
        const std::string column = "c.ExtraBaseList" + std::to_string(list);
        queries.push_back({"Spell_Lists", "IDSpell",
                           "SELECT c.Name, " + column + " FROM Characters c WHERE " + column +
                               " > 0 AND NOT EXISTS (SELECT 1 FROM Spell_Lists l WHERE l.IDSpell = " + column + ")"});
    }
    std::set<RowUse> missing;
    // Must come before the queries are prepared, as they all read Characters. Without that table
    // there is nothing a change could take away.
    if (!campaign.tableExists("Characters")) return missing;
    for (const Query& query : queries) {
        db::Statement select(campaign, query.sql, query.table);
        while (select.next())
            missing.insert(
                {select.getText(0), std::string(query.table) + " row " + query.key + "=" + select.getText(1)});
    }
    return missing;
}

// Every character that would lose a row it uses, with those rows.
std::vector<HouseRulesProblem> RowsCharactersLose(const std::set<RowUse>& before, const std::set<RowUse>& after) {
    std::map<std::string, std::vector<std::string>> lost;
    for (const RowUse& use : after)
        if (!before.count(use)) lost[use.first].push_back(use.second);
    std::vector<HouseRulesProblem> problems;
    for (const auto& [character, rows] : lost) {
        std::string list;
        for (const std::string& row : rows) list += (list.empty() ? "" : "; ") + row;
        problems.push_back({"", 0, "",
                            "the saved character \"" + character + "\" uses " + list +
                                ", which the change would remove; export the character to keep it, then delete it"});
    }
    return problems;
}

// Positions count from 1, as SQLite numbers its parameters. Yes/No values arrive here as Integer 1
// or 0.
void Bind(db::Statement& statement, int position, const HouseValue& value) {
    switch (value.kind) {
        case HouseValue::Kind::Null:
            statement.bindNull(position);
            break;
        case HouseValue::Kind::Integer:
            statement.bind(position, value.integer);
            break;
        case HouseValue::Kind::Real:
            statement.bind(position, value.real);
            break;
        case HouseValue::Kind::Text:
            statement.bind(position, value.text);
            break;
    }
}

// "k1 IS ?1 AND k2 IS ?2", the key columns bound from first.
std::string KeyCondition(const RulesTable& table, int first) {
    std::string condition;
    for (size_t k = 0; k < table.keyColumns.size(); ++k)
        condition += (k ? " AND " : "") + Quoted(table.keyColumns[k]) + " IS ?" + std::to_string(first + int(k));
    return condition;
}

// The row's key as the validator names it, read back from the stored row.
std::string StoredRowKey(db::Database& campaign, const RulesTable& table, int64_t rowid) {
    std::string columns;
    for (const std::string& key : table.keyColumns) columns += (columns.empty() ? "" : ", ") + Quoted(key);
    db::Statement select(campaign, "SELECT " + columns + " FROM " + Quoted(table.name) + " WHERE rowid = ?",
                         table.name);
    select.bind(1, rowid);
    std::string text;
    if (!select.next()) return text;
    for (size_t k = 0; k < table.keyColumns.size(); ++k) {
        const int index = static_cast<int>(k);
        text += (k ? ", " : "") + table.keyColumns[k] + "=" +
                (select.isNull(index) ? std::string("(empty)") : select.getText(index));
    }
    return text;
}

// Where a merged row came from: the set's file and the line in it.
struct Origin {
    std::string file;
    int line;
};
using Origins = std::map<std::pair<std::string, std::string>, Origin>;  // (table, row key) -> place in the set

// Runs before ApplyRows, so a key that is both removed and listed as a row is deleted first and
// then inserted anew.
void ApplyRemovals(db::Database& campaign, const HouseRulesSet& set, std::vector<HouseRulesProblem>& problems) {
    for (const HouseRemoval& removal : set.removals) {
        // Dereferenced without a check, because ReadRemovals admits a removal only after
        // FindRulesTable has found its table.
        const RulesTable& table = *FindRulesTable(removal.table);
        // The subquery with LIMIT 1 confines a removal to one row even if several share the key.
        db::Statement remove(campaign,
                             "DELETE FROM " + Quoted(table.name) + " WHERE rowid = (SELECT rowid FROM " +
                                 Quoted(table.name) + " WHERE " + KeyCondition(table, 1) + " LIMIT 1)",
                             table.name);
        for (size_t k = 0; k < removal.key.size(); ++k) Bind(remove, static_cast<int>(k + 1), removal.key[k]);
        remove.run();
        // Zero changed rows means the key matched nothing. The check has to follow run() directly,
        // as another write would replace the count.
        if (campaign.changes() == 0)
            problems.push_back({kHouseRulesRemovalFile, removal.line, "Row", "names no row of the shipped rules"});
    }
}

// Updates the row that holds the same key or inserts a new one, and notes in origins where each
// written row came from. Rows are written whole, so a set cannot change one column and leave the
// others to the shipped rules.
void ApplyRows(db::Database& campaign, const HouseRulesSet& set, const RulesSchema& schema, Origins& origins,
               std::vector<HouseRulesProblem>& problems) {
    for (const auto& [tableName, rows] : set.rows) {
        const RulesTable& table = *FindRulesTable(tableName);
        const std::vector<RulesColumn>& columns = schema.at(tableName);
        const std::string file = tableName + ".txt";
        // For columns A and B these become "A", "B" for names, ?, ? for marks and "A" = ?, "B" = ?
        // for assignments. All follow the schema's order, which is also the order of row.values.
        std::string names, marks, assignments;
        for (size_t c = 0; c < columns.size(); ++c) {
            names += (c ? ", " : "") + Quoted(columns[c].name);
            marks += c ? ", ?" : "?";
            assignments += (c ? ", " : "") + Quoted(columns[c].name) + " = ?";
        }
        db::Statement find(campaign,
                           "SELECT rowid FROM " + Quoted(tableName) + " WHERE " + KeyCondition(table, 1) + " LIMIT 1",
                           tableName);
        db::Statement update(campaign, "UPDATE " + Quoted(tableName) + " SET " + assignments + " WHERE rowid = ?",
                             tableName);
        db::Statement insert(campaign, "INSERT INTO " + Quoted(tableName) + " (" + names + ") VALUES (" + marks + ")",
                             tableName);
        // Collected in the order of table.keyColumns, because KeyCondition numbers its
        // placeholders that way.
        std::vector<size_t> keyIndex;
        for (const std::string& key : table.keyColumns)
            for (size_t c = 0; c < columns.size(); ++c)
                if (columns[c].name == key) keyIndex.push_back(c);
        for (const HouseRow& row : rows) {
            // Caught row by row, so a constraint the database enforces is reported with the line
            // that broke it and the remaining rows are still tried.
            try {
                find.reset();
                for (size_t k = 0; k < keyIndex.size(); ++k)
                    Bind(find, static_cast<int>(k + 1), row.values[keyIndex[k]]);
                int64_t rowid = 0;
                if (find.next()) {
                    rowid = find.getInt64(0);
                    // Ends the lookup before the table it reads is written to.
                    find.reset();
                    // An empty field is bound as NULL and overwrites the shipped value.
                    for (size_t c = 0; c < columns.size(); ++c) Bind(update, static_cast<int>(c + 1), row.values[c]);
                    // The rowid takes the placeholder after the columns: with 5 columns it is
                    // number 6.
                    update.bind(static_cast<int>(columns.size() + 1), rowid);
                    update.run();
                } else {
                    find.reset();
                    for (size_t c = 0; c < columns.size(); ++c) Bind(insert, static_cast<int>(c + 1), row.values[c]);
                    rowid = insert.runInsert();
                }
                // Done after the write, so the key is read as stored and a rowid assigned on
                // insert is known.
                origins[{tableName, StoredRowKey(campaign, table, rowid)}] = {file, row.line};
            } catch (const db::DbError& error) {
                problems.push_back({file, row.line, "", error.engineMessage()});
            }
        }
    }
}

// The validator's findings on the merged rules, each placed in the set where the set holds the row.
void Validate(db::Database& campaign, const Origins& origins, std::vector<HouseRulesProblem>& problems) {
    for (const RulesViolation& violation : ValidateRules(campaign)) {
        const auto origin = origins.find({violation.table, violation.row});
        if (origin != origins.end())
            problems.push_back({origin->second.file, origin->second.line, violation.column, violation.problem});
        else
            problems.push_back({"", 0, "", "with the house rules, the shipped " + violation.text()});
    }
}

// Stores the files' texts rather than parsed rows, so StoredSet can parse them again against
// whatever schema the tables have later. The version stored beside them tells which shipped rules
// the set was merged over.
void StoreSet(db::Database& campaign, const HouseRulesSet& set) {
    CreateHouseRulesTables(campaign);
    // The tables hold one set at a time, and readers take the first row of House_Rules.
    campaign.execScript("DELETE FROM House_Rules; DELETE FROM House_Rules_Files", "replace the house rules");
    db::Statement head(campaign, "INSERT INTO House_Rules (Name, Version, ShippedVersion) VALUES (?, ?, ?)",
                       "House_Rules");
    head.bind(1, set.name).bind(2, set.version).bind(3, UserVersion(campaign)).run();
    db::Statement file(campaign, "INSERT INTO House_Rules_Files (File, Content) VALUES (?, ?)", "House_Rules_Files");
    for (const auto& [name, content] : set.files) {
        file.reset();
        file.bind(1, name).bind(2, content).run();
    }
}

}  // namespace

std::string RulesInForce::text() const {
    std::string text = shippedRelease.empty() ? "Shipped rules " + std::to_string(shippedVersion)
                                              : "Shipped rules of Varnholt " + shippedRelease;
    if (houseRules) text += " with the house rules " + houseName + " " + houseVersion;
    return text;
}

RulesInForce ReadRulesInForce(db::Database& campaign) {
    RulesInForce rules;
    rules.shippedVersion = UserVersion(campaign);
    rules.shippedRelease = db::RulesRelease(campaign, "main");
    // Both the copies and House_Rules must be present, otherwise the rules are described as plain
    // shipped ones.
    if (!HouseRulesInForce(campaign) || !campaign.tableExists("House_Rules")) return rules;
    db::Statement head(campaign, "SELECT Name, Version FROM House_Rules LIMIT 1", "House_Rules");
    if (head.next()) {
        rules.houseRules = true;
        rules.houseName = head.getText("Name");
        rules.houseVersion = head.getText("Version");
    }
    return rules;
}

namespace {

// Inside the caller's transaction: the shipped copy into the rules tables, the set merged over
// them and checked; throws HouseRulesError. before: the rows characters missed beforehand.
void MergeOverShipped(db::Database& campaign, const HouseRulesSet& set, const std::set<RowUse>& before) {
    const RulesSchema schema = ReadRulesSchema(campaign);
    // Starts from the copies even when another set is in force, so the rows of the earlier set do
    // not survive into the new merge.
    RestoreShippedTables(campaign);
    std::vector<HouseRulesProblem> problems;
    Origins origins;
    ApplyRemovals(campaign, set, problems);
    ApplyRows(campaign, set, schema, origins, problems);
    // Skipped when a removal or row has failed already, since a half-merged set would bring
    // findings that are mere consequences. The check for rows characters lose runs either way.
    if (problems.empty()) Validate(campaign, origins, problems);
    for (HouseRulesProblem& problem : RowsCharactersLose(before, MissingRows(campaign)))
        problems.push_back(std::move(problem));
    // By now the rules tables have been changed, and only the caller's transaction can undo that.
    if (!problems.empty()) throw HouseRulesError(std::move(problems));
    StoreSet(campaign, set);
}

// The set in force, as the campaign keeps its files.
HouseRulesSet StoredSet(db::Database& campaign) {
    std::map<std::string, std::string> files;
    db::Statement select(campaign, "SELECT File, Content FROM House_Rules_Files", "House_Rules_Files");
    while (select.next()) files[select.getText(0)] = select.getText(1);
    return ParseHouseRulesSet(files, ReadRulesSchema(campaign));
}

// The rules tables now hold new shipped rules: they become the shipped copy, and the set in
// force is merged over them again.
void MergeStoredSetOverNewShipped(db::Database& campaign, const std::set<RowUse>& before) {
    // The set is parsed before the copies are touched. The old copies must then go before new ones
    // are made: CREATE TABLE would fail on them, and restoring from them would bring back the old
    // shipped rules.
    const HouseRulesSet set = StoredSet(campaign);
    DropShippedTables(campaign);
    KeepShippedTables(campaign);
    MergeOverShipped(campaign, set, before);
}

}  // namespace

void ApplyHouseRules(db::Database& campaign, const HouseRulesSet& set) {
    db::Transaction transaction(campaign);
    // Taken before anything is written, while the tables still hold what the characters have been
    // using.
    const std::set<RowUse> before = MissingRows(campaign);
    // With a set in force the tables hold merged rows, and copying them now would pass house rows
    // off as shipped ones.
    if (!HouseRulesInForce(campaign)) KeepShippedTables(campaign);
    MergeOverShipped(campaign, set, before);
    transaction.commit();
}

bool MergeHouseRulesOverRebuiltRules(db::Database& campaign) {
    if (!HouseRulesInForce(campaign)) return false;
    // The tables are rebuilt already, so what was missing earlier can no longer be told. With an
    // empty before, every row a character misses counts as lost and refuses the merge.
    MergeStoredSetOverNewShipped(campaign, {});
    return true;
}

bool MergeShippedRulesUnderHouseRules(db::Database& campaign, const std::string& shippedPath) {
    if (!HouseRulesInForce(campaign) || db::WrittenByNewerVersion(campaign)) return false;
    // Declared before the transaction, so it is destroyed after it and the attached database
    // outlasts the transaction.
    db::AttachedShippedRules shipped(campaign, shippedPath);
    // Stays 0 when House_Rules has no row. The inner block finishes the SELECT before the
    // transaction begins.
    int64_t mergedOver = 0;
    {
        db::Statement head(campaign, "SELECT ShippedVersion FROM House_Rules LIMIT 1", "House_Rules");
        if (head.next()) mergedOver = head.getInt64(0);
    }
    if (shipped.version() == mergedOver || shipped.olderThanTarget()) return false;
    db::Transaction transaction(campaign);
    // Must precede replaceRules, so that rows dropped by the new shipped rules count as lost, not
    // just those the set removes.
    const std::set<RowUse> before = MissingRows(campaign);
    shipped.replaceRules();
    MergeStoredSetOverNewShipped(campaign, before);
    transaction.commit();
    return true;
}

HouseRulesSet ApplyHouseRulesFolder(db::Database& campaign, const std::string& folder) {
    // Reading and parsing happen before ApplyHouseRules opens its transaction, so a malformed set
    // is refused without a write.
    HouseRulesSet set = ReadHouseRulesSet(folder, ReadRulesSchema(campaign));
    ApplyHouseRules(campaign, set);
    return set;
}

bool RemoveHouseRules(db::Database& campaign) {
    db::Transaction transaction(campaign);
    if (!HouseRulesInForce(campaign)) return false;
    // Same comparison as when applying, in the other direction: rows that only the house rules
    // supplied vanish on restoring and show up as lost.
    const std::set<RowUse> before = MissingRows(campaign);
    RestoreShippedTables(campaign);
    std::vector<HouseRulesProblem> problems = RowsCharactersLose(before, MissingRows(campaign));
    if (!problems.empty()) throw HouseRulesError(std::move(problems));
    // From here on HouseRulesInForce answers false. It has to follow the restore, which reads
    // these copies.
    DropShippedTables(campaign);
    campaign.execScript("DROP TABLE IF EXISTS House_Rules; DROP TABLE IF EXISTS House_Rules_Files",
                        "remove the house rules");
    transaction.commit();
    return true;
}

}  // namespace varnholt::rules
