// Command-line entry of the rules database builder: build_rules_db <rules dir> <tarvos.mdb>.
#include <cstdio>
#include <exception>

#include "rules_builder.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <rules directory> <database file>\n", argv[0]);
        return 2;
    }
    try {
        varnholt::tools::BuildRulesDatabase(argv[1], argv[2]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "build_rules_db: %s\n", error.what());
        return 1;
    }
    return 0;
}
