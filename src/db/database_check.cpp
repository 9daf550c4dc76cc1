#include "db/database_check.h"

#include <filesystem>
#include <fstream>

#include "db/database.h"

namespace varnholt::db {

namespace fs = std::filesystem;

const std::vector<std::string>& RequiredTables() {
    static const std::vector<std::string> tables = {"Races",
                                                    "Professions",
                                                    "Spell_Lists",
                                                    "Skill_Categories",
                                                    "Skill_Costs",
                                                    "Skill_Cat_Bonus_Race",
                                                    "Skill_Cat_Bonus_Profession",
                                                    "Skills",
                                                    "Skill_Bonus_Profession",
                                                    "Skill_Bonus_Race",
                                                    "Skill_Type_Race",
                                                    "Skill_Type_Profession",
                                                    "Skill_Hobby_Race",
                                                    "Language_Race",
                                                    "Adolescence_Ranks",
                                                    "Training_Packages",
                                                    "Training_Packages_Costs",
                                                    "Training_Packages_Bonus_Ranks",
                                                    "Training_Packages_Special",
                                                    "Talents",
                                                    "Flaws",
                                                    "Characters",
                                                    "Characters_Skill_Categories",
                                                    "Characters_Skills"};
    return tables;
}

std::string CheckRulesDatabase(const std::string& path) {
    const std::string named = "The rules database \"" + path + "\"";
    const std::string remedy =
        " Varnholt keeps its rules and saved characters in this file; build or install the "
        "program again to create it.";
    const std::string restore =
        " Put back a saved copy of the file, or move it aside and build or install the "
        "program again.";
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (!fs::exists(status)) return named + " was not found." + remedy;
    if (fs::is_directory(status)) return named + " is a folder, not a file." + remedy;
    if (!std::ifstream(path, std::ios::binary)) return named + " cannot be read: permission was refused.";
    if (fs::file_size(path, error) == 0 && !error) return named + " is empty." + restore;

    std::vector<std::string> missing;
    std::string damage;
    try {
        // A reading connection still undoes the journal of a save that was cut off (a crash,
        // a power cut), so such a file is accepted with its last complete save.
        Database database(path, OpenMode::ReadOnly);
        for (const std::string& table : RequiredTables())
            if (!database.tableExists(table)) missing.push_back(table);
        // A truncated or partly overwritten file can still list its tables; the quick check reads
        // every page, so such damage is found now rather than in the middle of a save.
        Statement check(database, "PRAGMA quick_check(1)");
        if (check.next() && check.getText("quick_check") != "ok") damage = check.getText("quick_check");
    } catch (const DbError& failure) {
        return named + " cannot be opened: it is damaged or is not a database (the database engine reports: " +
               failure.engineMessage() + ")." + restore;
    }
    if (!damage.empty()) return named + " is damaged (the database engine reports: " + damage + ")." + restore;
    if (missing.empty()) return {};
    std::string list;
    for (const std::string& table : missing) list += (list.empty() ? "" : ", ") + table;
    return named + " is incomplete: it lacks the table" + (missing.size() == 1 ? " " : "s ") + list + "." + restore;
}

}  // namespace varnholt::db
