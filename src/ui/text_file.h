#pragma once
// Whole text files as import reads them, with a size limit (session/whole_files.h writes them).
// Errors come back as a sentence, not as an exception.

#include <QString>
#include <optional>
#include <string>

namespace varnholt::ui {

// The whole file, or nullopt with *error saying why (missing, a folder, a pipe or device,
// unreadable, larger than maxBytes).
std::optional<std::string> ReadTextFile(const QString& path, qint64 maxBytes, QString* error);

}  // namespace varnholt::ui
