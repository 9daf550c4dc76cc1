#pragma once
// The base of every window test object: a temporary folder, a fixture database in it made the
// program's database, message boxes recorded instead of shown, and all of it undone at the end.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <string>

namespace varnholt::testing {

class WindowTest : public QObject {
    Q_OBJECT

public:
    // Recorded: message boxes are recorded instead of shown, for the whole test object. Shown:
    // for tests of the boxes themselves, or that answer real ones.
    enum class Messages { Recorded, Shown };

    explicit WindowTest(Messages messages = Messages::Recorded);
    // Puts back the database path that was set before and shows message boxes again.
    ~WindowTest() override;

    // While it lives, path is the program's database (a missing, damaged or partial one amid
    // tests of the fixture); then the one before is put back.
    class SwitchedDatabase {
    public:
        explicit SwitchedDatabase(const std::string& path);
        ~SwitchedDatabase();
        SwitchedDatabase(const SwitchedDatabase&) = delete;
        SwitchedDatabase& operator=(const SwitchedDatabase&) = delete;

    private:
        std::string previous_;
    };

    // While it lives, message boxes are recorded (forgetting those before) in a test object whose
    // boxes are shown; then they are shown again.
    class RecordedMessages {
    public:
        RecordedMessages();
        ~RecordedMessages();
        RecordedMessages(const RecordedMessages&) = delete;
        RecordedMessages& operator=(const RecordedMessages&) = delete;
    };

protected:
    // A file in the temporary folder (which is removed with the test object).
    QString filePath(const QString& name) const;
    // Empties the temporary folder, for tests that each start from nothing.
    void emptyFolder();
    // tarvos.mdb in the temporary folder, made afresh and made the program's database: the
    // rules and character tables, empty; the shipped rules; or what make writes at the path.
    std::string useEmptyTables();
    std::string useShippedRules();
    std::string useDatabase(const std::function<void(const std::string& path)>& make);
    // Another database file in the temporary folder, made afresh by make; the program's database
    // stays as it is.
    std::string makeDatabase(const QString& name, const std::function<void(const std::string& path)>& make);
    // The message boxes and prompts shown since the last call (or since the test began).
    QStringList takeMessages();

    QTemporaryDir dir_;

protected slots:
    // Before each test: forgets the messages and the unused answers the test before left. A test
    // object with an init() of its own calls this one first.
    void init();

private:
    std::string freshDatabasePath(const QString& name = QStringLiteral("tarvos.mdb"));

    std::string previousPath_;
};

}  // namespace varnholt::testing
