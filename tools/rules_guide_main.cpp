// Command-line entry of the guide generator:
//   rules_guide <tarvos.mdb> <rules.md>          rewrites the generated sections of the guide;
//   rules_guide --package-costs <tarvos.mdb>     prints Training_Packages_Costs at the model's prices.
#include <cstdio>
#include <exception>
#include <fstream>
#include <sstream>
#include <string>

#include "rules_guide.h"

int main(int argc, char** argv) {
    // Both forms take exactly two arguments. Wrong usage exits with 2, and a failure during the
    // work exits with 1.
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <database file> <rules.md>\n       %s --package-costs <database file>\n",
                     argv[0], argv[0]);
        return 2;
    }
    try {
        // Has to be tested before the ordinary form, which would take the option for the name of a
        // database file.
        if (std::string(argv[1]) == "--package-costs") {
            varnholt::db::Database database(argv[2], varnholt::db::OpenMode::ReadOnly);
            std::fputs(varnholt::tools::PackageCostsSource(database).c_str(), stdout);
            return 0;
        }
        varnholt::db::Database database(argv[1], varnholt::db::OpenMode::ReadOnly);
        std::ifstream in(argv[2], std::ios::binary);
        if (!in) throw std::runtime_error(std::string(argv[2]) + ": cannot be read");
        std::ostringstream guide;
        guide << in.rdbuf();
        // The whole new text is built before the guide is opened for writing. Opening truncates
        // the file, so a missing marker or section must throw here, while the old guide is still
        // intact.
        const std::string updated = varnholt::tools::UpdateGuide(guide.str(), varnholt::tools::GuideSections(database));
        in.close();
        std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
        out << updated;
        if (!out) throw std::runtime_error(std::string(argv[2]) + ": cannot be written");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "rules_guide: %s\n", error.what());
        return 1;
    }
    return 0;
}
