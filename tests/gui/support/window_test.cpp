/*
 * Points the program's global state at a temporary folder for one test object: message recording,
 * the settings file and the database path. The constructor notes the database path before a helper
 * replaces it, and the destructor puts it back. Between tests init clears only messages and
 * answers, so files and the database path carry over until a test changes them.
 */
#include "support/window_test.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include "app/campaign_settings.h"
#include "db/database.h"
#include "support/saved_character.h"
#include "support/schema_fixture.h"
#include "support/test_database.h"
#include "ui/message_box.h"

namespace varnholt::testing {

WindowTest::WindowTest(Messages messages) : previousPath_(testing::DatabasePath()) {
    ui::test_hooks::SetRecordMessagesOnly(messages == Messages::Recorded);
    // The campaign files the windows open are remembered here, not in the user's settings.
    app::test_hooks::SetSettingsFile(dir_.filePath(QStringLiteral("settings.ini")));
}

WindowTest::~WindowTest() {
    ui::test_hooks::SetRecordMessagesOnly(false);
    // Taken only to drop them, so that they do not reach the next test object.
    ui::test_hooks::TakeShownMessages();
    testing::SetDatabasePath(previousPath_);
}

QString WindowTest::filePath(const QString& name) const { return dir_.filePath(name); }

void WindowTest::emptyFolder() {
    QDir folder(dir_.path());
    for (const QString& entry : folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        QFileInfo info(folder.filePath(entry));
        // A link to a folder also counts as a directory; it is removed as a file, since going into
        // it would delete what lies outside the temporary folder.
        if (info.isDir() && !info.isSymLink())
            QDir(info.filePath()).removeRecursively();
        else
            folder.remove(entry);
    }
}

std::string WindowTest::freshDatabasePath(const QString& name) {
    if (!dir_.isValid()) QTest::qFail("the temporary folder could not be made", __FILE__, __LINE__);
    const QString path = dir_.filePath(name);
    QFile::remove(path);
    return path.toStdString();
}

std::string WindowTest::useEmptyTables() {
    const std::string path = freshDatabasePath();
    {
        // The block closes the database before the path is handed to the program.
        db::Database database(path, db::OpenMode::Create);
        CreateRulesTables(database);
        CreateCharacterTables(database);
    }
    testing::SetDatabasePath(path);
    return path;
}

std::string WindowTest::useShippedRules() {
    const std::string path = freshDatabasePath();
    // Builds the same tarvos.mdb that freshDatabasePath names by default, so the two names must
    // stay equal.
    UseShippedRules(dir_.path());
    return path;
}

std::string WindowTest::useDatabase(const std::function<void(const std::string& path)>& make) {
    const std::string path = freshDatabasePath();
    // The program's path is not switched yet, so make has to write at the path it is given.
    make(path);
    testing::SetDatabasePath(path);
    return path;
}

std::string WindowTest::makeDatabase(const QString& name, const std::function<void(const std::string& path)>& make) {
    const std::string path = freshDatabasePath(name);
    make(path);
    return path;
}

WindowTest::SwitchedDatabase::SwitchedDatabase(const std::string& path) : previous_(testing::DatabasePath()) {
    testing::SetDatabasePath(path);
}

WindowTest::SwitchedDatabase::~SwitchedDatabase() { testing::SetDatabasePath(previous_); }

WindowTest::RecordedMessages::RecordedMessages() {
    ui::test_hooks::SetRecordMessagesOnly(true);
    ui::test_hooks::TakeShownMessages();
}

// Recording goes off whatever it was before, so this suits only test objects made with
// Messages::Shown.
WindowTest::RecordedMessages::~RecordedMessages() { ui::test_hooks::SetRecordMessagesOnly(false); }

QStringList WindowTest::takeMessages() { return ui::test_hooks::TakeShownMessages(); }

void WindowTest::init() {
    ui::test_hooks::TakeShownMessages();
    // An answer left over would otherwise reply to a question in the next test.
    ui::test_hooks::ClearNextAnswers();
}

}  // namespace varnholt::testing
