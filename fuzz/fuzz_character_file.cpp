// The character file reader: any bytes are read without fault; a file it accepts (of any
// version) is written back in the current version and read again to the same text.
#include <cstdint>
#include <string>
#include <string_view>

#include "model/character_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace varnholt::model;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const CharacterFileRead read = ReadCharacterFile(text);
    if (read.ok != read.problems.empty()) __builtin_trap();
    if (!read.ok) {
        for (const FileProblem& problem : read.problems)
            if (problem.text().empty()) __builtin_trap();
        return 0;
    }
    const std::string written = WriteCharacterFile(read.file);
    const CharacterFileRead again = ReadCharacterFile(written);
    if (!again.ok || again.file.formatVersion != kCharacterFileFormatVersion) __builtin_trap();
    if (WriteCharacterFile(again.file) != written) __builtin_trap();
    return 0;
}
