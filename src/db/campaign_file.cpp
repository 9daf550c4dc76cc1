/*
 * Builds a new campaign file by copying the table and index definitions of the character tables,
 * but no rows, from an attached rules database, then closes its connection before the merge and
 * the upgrade work on the file by path.
 */
#include "db/campaign_file.h"

#include <vector>

#include "db/character_tables_upgrade.h"
#include "db/database.h"
#include "db/database_location.h"

namespace varnholt::db {

void WriteEmptyCampaign(const std::string& path, const std::string& rulesSource) {
    {
        Database database(path, OpenMode::Create);
        {
            Statement attach(database, "ATTACH DATABASE ? AS source", "rules source");
            attach.bind(1, rulesSource);
            attach.run();
        }
        std::vector<std::string> schema;
        {
            // Indexes that SQLite makes itself for keys have no sql and come with their table.
            // Descending type puts "table" before "index", so each index finds its table.
            Statement objects(database,
                              "SELECT sql FROM source.sqlite_master WHERE sql IS NOT NULL AND type IN ('table', "
                              "'index') AND tbl_name IN ('Characters', 'Characters_Skill_Categories', "
                              "'Characters_Skills') ORDER BY type DESC, rowid",
                              "rules source");
            while (objects.next()) schema.push_back(objects.getText("sql"));
        }
        Transaction transaction(database);
        for (const std::string& sql : schema) database.execScript(sql, "create the character tables");
        transaction.commit();
        // SQLite refuses to detach inside a transaction, hence after the commit.
        database.execScript("DETACH DATABASE source", "detach the rules source");
    }
    // The character tables first: the rules merge moves saved characters' categories in them.
    MergeShippedRules(rulesSource, path);
    PrepareCharacterTables(path);
}

}  // namespace varnholt::db
