/*
 * Reads a whole file into a string once the path has proved to exist, to be a regular file and to
 * keep within the size limit; a failure sets *error and returns nullopt.
 */
#include "ui/text_file.h"

#include <QFile>
#include <QFileInfo>

namespace varnholt::ui {

std::optional<std::string> ReadTextFile(const QString& path, qint64 maxBytes, QString* error) {
    const QFileInfo info(path);
    if (!info.exists()) {
        *error = QStringLiteral("The file does not exist.");
        return std::nullopt;
    }
    if (info.isDir()) {
        *error = QStringLiteral("This is a folder, not a file.");
        return std::nullopt;
    }
    // Opening a pipe waits for a writer, and a device may never end: only files are read.
    if (!info.isFile()) {
        *error = QStringLiteral("This is not a file but a pipe, a device or a socket.");
        return std::nullopt;
    }
    // The message rounds the limit down to whole megabytes: 5000000 bytes reads as 4 MB.
    if (info.size() > maxBytes) {
        *error = QStringLiteral("The file is larger than %1 MB; a character file is much smaller.")
                     .arg(maxBytes / 1024 / 1024);
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return std::nullopt;
    }
    const QByteArray bytes = file.read(maxBytes + 1);
    // The bytes alone cannot tell a failed read from an empty file, which is a valid result and
    // comes back as an empty string.
    if (file.error() != QFileDevice::NoError) {
        *error = file.errorString();
        return std::nullopt;
    }
    return bytes.toStdString();
}

}  // namespace varnholt::ui
