#pragma once
// What a database path names, found without opening it: opening a named pipe waits for a writer
// that never comes, and a device or socket is no database either.

#include <string>

namespace varnholt::db {

// Empty when path is a regular file (or a link to one) or names nothing; otherwise what it is
// instead: "a named pipe", "a device", "a socket", "a folder" or "not an ordinary file".
std::string SpecialFileKind(const std::string& path);

// Whether path is a name the engine opens by itself rather than a file: ":memory:", "" or a
// "file:" URI.
bool IsEngineName(const std::string& path);

}  // namespace varnholt::db
