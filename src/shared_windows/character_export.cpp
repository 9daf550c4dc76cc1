/*
 * Turns a character into text and stores it on disk, either as the character file or as the text
 * stat block. The path decides the kind: ExportWithDialog suggests a name, asks for the real one,
 * reads the kind back from its ending and hands both to ExportCharacter. Errors come back as text,
 * empty on success, so a caller has to test the result; ExportWithDialog is the one place here
 * that shows it.
 */
#include "shared_windows/character_export.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <exception>

#include "db/character_exchange.h"
#include "model/character.h"
#include "model/character_file.h"
#include "model/stat_block.h"
#include "ui/file_dialog.h"
#include "ui/message_box.h"
#include "ui/text_file.h"

namespace varnholt::shared_windows {

namespace {

const QString kTextFilter = QStringLiteral("Text stat block (*.txt)");
const QString kTitle = QStringLiteral("Export Character");

}  // namespace

const QString kCharacterFileFilter = QStringLiteral("Varnholt characters (*.varnholt.json)");

QString ExportExtension(ExportKind kind) {
    return kind == ExportKind::StatBlock ? QStringLiteral(".txt") : QString::fromUtf8(model::kCharacterFileExtension);
}

ExportKind ExportKindOf(const QString& path) {
    return path.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive) ? ExportKind::StatBlock
                                                                      : ExportKind::CharacterFile;
}

QString ExportFilePath(const QString& folder, const std::string& characterName, ExportKind kind) {
    // A list of one name cannot clash with itself, so no number is added, and front() has the one
    // path to return.
    return FilePathsForNames(folder, {characterName}, ExportExtension(kind)).front();
}

std::vector<QString> FilePathsForNames(const QString& folder, const std::vector<std::string>& characterNames,
                                       const QString& extension) {
    std::vector<QString> paths;
    // Holds lower-cased full paths, so "Aldo" and "aldo" clash: the second becomes "aldo (2).txt".
    // The names of this one call are compared with each other; files already in the folder are not
    // looked at.
    QSet<QString> taken;
    for (const std::string& name : characterNames) {
        const QString stem = QDir(folder).filePath(QString::fromStdString(model::FileStemForName(name)));
        QString path = stem + extension;
        for (int n = 2; taken.contains(path.toLower()); ++n) path = stem + QStringLiteral(" (%1)").arg(n) + extension;
        // The numbered path is recorded too, so a later name that itself reads "Aldo (2)" moves on
        // to "Aldo (2) (2)".
        taken.insert(path.toLower());
        paths.push_back(path);
    }
    return paths;
}

QString ExportCharacter(const model::Character& character, const QString& path, ExportKind kind) {
    std::string text;
    // The text is complete before the path is touched, so a failure while building it leaves an
    // existing file as it was.
    try {
        text = kind == ExportKind::StatBlock ? model::StatBlockText(character) : db::CharacterFileText(character);
    } catch (const std::exception& error) {
        return ui::FailureText(QStringLiteral("The rules version and spell list names could not be read."), error);
    }
    return ui::WriteTextFile(path, text);
}

void ExportWithDialog(const model::Character& character, QWidget* parent) {
    const QString suggested = ExportFilePath(QDir::homePath(), character.Name, ExportKind::CharacterFile);
    // A name without an extension takes the one of the kind chosen; one ending in ".txt" is a
    // stat block whichever kind was chosen.
    const ui::SaveFileChoice choice =
        ui::AskSaveFileName(parent, kTitle, suggested, {kCharacterFileFilter, kTextFilter});
    if (choice.path.isEmpty()) return;
    const QString error = ExportCharacter(character, choice.path, ExportKindOf(choice.path));
    if (!error.isEmpty())
        ui::ShowError(
            parent, "The character could not be exported to " + QDir::toNativeSeparators(choice.path) + ".\n\n" + error,
            kTitle);
}

}  // namespace varnholt::shared_windows
