#pragma once
// Builds the rules tables of tarvos.mdb from the reviewable text sources under data/rules/.
// Rules tables are replaced in one transaction; the character tables are created when
// missing, and saved characters only follow a renumbering of categories (MoveSavedCategories) in
// that transaction, so a rebuild never loses a saved character.

#include <stdexcept>
#include <string>
#include <vector>

namespace varnholt::tools {

// A fault in the sources; the message names the file and, for a row, its line.
class RulesSourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Column names and declared types of one table, as the schema gives them.
struct TableColumn {
    std::string name;
    std::string type;  // INTEGER, REAL, BOOLEAN or TEXT
};

// Replaces the rules tables of the database at dbPath (created when missing) with the
// rows of rulesDir/tables/*.txt, after running the validator. Throws RulesSourceError.
void BuildRulesDatabase(const std::string& rulesDir, const std::string& dbPath);

// Names of the tables created by a schema script, in their order in the script.
std::vector<std::string> TablesInSchema(const std::string& schemaSql);

}  // namespace varnholt::tools
