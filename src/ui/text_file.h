#pragma once
// Whole text files as export and import use them: written so that a failed write leaves the
// file as it was, read with a size limit. Errors come back as a sentence, not as an exception.

#include <QString>
#include <optional>
#include <string>

namespace varnholt::ui {

// Writes text (UTF-8 bytes) to path, replacing the file only once all of it is written.
// Empty, or what went wrong.
QString WriteTextFile(const QString& path, const std::string& text);

// The whole file, or nullopt with *error saying why (missing, a folder, a pipe or device,
// unreadable, larger than maxBytes).
std::optional<std::string> ReadTextFile(const QString& path, qint64 maxBytes, QString* error);

}  // namespace varnholt::ui
