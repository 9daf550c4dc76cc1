// Writing character files, sheets and stat blocks onto a disk that fails: from the command line
// and from the windows, a failed write or sync is a failure said as such, no file is left under
// the final name, and an older file of that name is kept.
#include <QDir>
#include <QFile>
#include <QTest>
#include <cerrno>
#include <sstream>

#include "app/command_line.h"
#include "shared_windows/character_export.h"
#include "support/failing_disk.h"
#include "support/saved_character.h"
#include "support/shipped_rules.h"
#include "support/test_database.h"
#include "support/window_test.h"
#include "ui/file_dialog.h"
#include "ui/message_box.h"

using namespace varnholt;
using testing::FailingDisk;

// Makes the enum known to Qt's meta type system, so that addColumn and QFETCH can carry a fault as
// a column of the data table.
Q_DECLARE_METATYPE(FailingDisk::Fault)

namespace {

// Each stat is 3 above the one before it, so Stats(40) begins 40, 43, 46 and Stats(85) begins 85,
// 88, 91. At the same index the second array is thus 45 above the first.
model::StatArray Stats(int16_t base) {
    model::StatArray stats{};
    for (size_t i = 0; i < stats.size(); ++i) stats[i] = static_cast<int16_t>(base + 3 * static_cast<int>(i));
    return stats;
}

// A file that cannot be opened gives the same empty result as an empty file, so compare against
// text that is not empty, as the tests do with "the older file".
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed QVERIFY returns from this helper only, and the calling test runs on although it is
// marked as failed. The file is closed when the helper returns, so the bytes are written before a
// caller sets up its FailingDisk.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

}  // namespace

// Both tests put an older file in place, run an export while a FailingDisk object is alive, and
// then check the reported reason and what the folder still holds.
class ExportFaultsTest : public varnholt::testing::WindowTest {
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and each data row. It hides the base class's
    // init, which therefore has to be called by hand.
    void init() {
        WindowTest::init();
        emptyFolder();
        useShippedRules();
        const auto professions = testing::ReadAllProfessions(testing::DatabasePath());
        const auto races = testing::ReadAllRaces(testing::DatabasePath());
        for (const char* name : {"Aldo", "Brena"})
            testing::SaveNew(testing::GenerateCharacter(name, races[0].IDRace, professions[2].IDProfession, 3,
                                                        Stats(40), Stats(85)));
    }

    void commandLineFailsAndKeepsTheOlderFile_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<FailingDisk::Fault>("fault");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("reason");
        const struct {
            const char* action;
            const char* extension;
        } actions[] = {{"--export", ".varnholt.json"}, {"--pdf", ".pdf"}, {"--text", ".txt"}};
        // Three actions with two faults each give six rows. A row ties the errno handed to the
        // disk to the sentence the user must read, such as ENOSPC to "The disk is full."
        for (const auto& a : actions) {
            QTest::addRow("%s, disk full", a.action)
                << a.action << a.extension << FailingDisk::Fault::Write << ENOSPC << "The disk is full.";
            QTest::addRow("%s, sync fails", a.action) << a.action << a.extension << FailingDisk::Fault::Sync << EIO
                                                      << "The disk reported an error while writing.";
        }
    }
    // Aldo has an older file in the folder, Brena none.
    void commandLineFailsAndKeepsTheOlderFile() {
        QFETCH(QString, action);
        QFETCH(QString, extension);
        QFETCH(FailingDisk::Fault, fault);
        QFETCH(int, error);
        QFETCH(QString, reason);
        const QString folder = dir_.filePath("out");
        QVERIFY(QDir().mkpath(folder));
        const QString older = QDir(folder).filePath("Aldo" + extension);
        WriteFile(older, "the older file");
        std::ostringstream out, err;
        int status = -1;
        {
            // The inner block ends the life of disk before the checks below read the folder back.
            FailingDisk disk(folder.toStdString(), fault, error);
            // With --overwrite the run may replace Aldo's file, so its survival comes from the
            // failed write and not from a refusal to overwrite.
            status = app::RunCommandLine({"varnholt", "--database", QString::fromStdString(testing::DatabasePath()),
                                          action, "Aldo", "Brena", "-o", folder, "--overwrite"},
                                         out, err);
        }
        const QString messages = QString::fromStdString(err.str());
        QCOMPARE(status, app::kExitFailed);
        for (const char* name : {"Aldo", "Brena"}) {
            // Both names need their own line, so a failure on Aldo must not end the run before
            // Brena is tried. The arguments go in with one arg call, which leaves a percent sign
            // inside a path alone.
            const QString line = QString("\"%1\" was not written to %2: %3\n")
                                     .arg(name, QDir(folder).filePath(name + extension), reason);
            QVERIFY2(messages.contains(line), qPrintable(messages));
        }
        QCOMPARE(Contents(older), QByteArray("the older file"));
        // Hidden files are listed too, so a temporary file left behind under a dotted name would
        // also fail here. Brena must not appear at all.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"Aldo" + extension});
    }

    // Export... of the character window says the file was not written.
    void windowExportSaysTheFileWasNotWritten() {
        const model::Character aldo = testing::LoadSaved(testing::StoredCharacterId("Aldo"));
        const QString older = dir_.filePath("aldo.varnholt.json");
        WriteFile(older, "the older file");
        {
            // Aldo is loaded and the older file written before this point, so the fault meets only
            // the export.
            FailingDisk disk(dir_.path().toStdString(), FailingDisk::Fault::Sync, EIO);
            // The name has to be set before the call, which would otherwise have to ask for one in
            // a dialog.
            ui::test_hooks::SetNextSaveFileName(older);
            shared_windows::ExportWithDialog(testing::TestCampaign(), aldo, nullptr);
        }
        QCOMPARE(takeMessages(),
                 QStringList{"The character could not be exported to " + QDir::toNativeSeparators(older) +
                             ".\n\nThe disk reported an error while writing."});
        QCOMPARE(Contents(older), QByteArray("the older file"));
    }
};

QTEST_MAIN(ExportFaultsTest)
#include "export_faults_test.moc"
