// Makes a benchmark fixture: bench_make_fixture <path> <number of characters>.
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "support/bench_fixture.h"

// Turns the two arguments into one fixture file, ending with 2 on bad usage, 1 when making it
// throws and 0 otherwise; a count of 0 is accepted.
int main(int argc, char** argv) {
    if (argc != 3 || std::atoi(argv[2]) < 0) {
        std::fprintf(stderr, "usage: %s <path of the tarvos.mdb to make> <number of characters>\n", argv[0]);
        return 2;
    }
    try {
        varnholt::bench::MakeCharacterFile(argv[1], std::atoi(argv[2]));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
