/*
 * Settles which campaign file the windows open, opens it, tells what the opening found, and runs
 * the splash and the roster over it. RunApplication takes a file named by its caller, else the
 * last one remembered, else the one LocateDatabase finds. A refused named file ends the run, while
 * a refused remembered one falls through to the search. Each attempt goes through OpenForWindows,
 * which returns an owned campaign, or null with the reason in problem; RunWithCampaign then takes
 * over the ownership.
 */
#include "app/application.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "app/campaign_settings.h"
#include "app/frm_main.h"
#include "app/frm_splash.h"
#include "db/character_tables_upgrade.h"
#include "db/database.h"
#include "db/database_check.h"
#include "db/database_location.h"
#include "model/character.h"
#include "session/campaign.h"
#include "session/campaign_opening.h"
#include "ui/message_box.h"

namespace varnholt::app {

namespace {

std::string localPath(const QString& path) { return QFile::encodeName(QDir::toNativeSeparators(path)).toStdString(); }

// Returned by reference, so the test hook writes the same string ProgramDirectory reads; empty
// means no override.
QString& programDirectoryHook() {
    static QString directory;
    return directory;
}

QString ProgramDirectory() {
    return programDirectoryHook().isEmpty() ? QCoreApplication::applicationDirPath() : programDirectoryHook();
}

}  // namespace

QString StrayJournalTexts(const std::string& path, const std::vector<db::StrayJournal>& journals,
                          QStringList& notices) {
    QStringList unmoved;
    // The target list is chosen per journal: with three journals of which one could not be moved,
    // notices gains two texts and the result holds the third.
    for (const db::StrayJournal& journal : journals)
        (journal.failure.empty() ? notices : unmoved) << QString::fromStdString(db::StrayJournalText(path, journal));
    return unmoved.join("\n\n");
}

QString LocateDatabase(std::string& path, QStringList& notices) {
    const QString programDir = ProgramDirectory();
    db::DatabaseLocationInput where;
    where.programDirectory = localPath(programDir);
    where.userDataDirectory = localPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    db::DatabaseLocation location;
    try {
        location = db::PrepareDatabaseLocation(where);
    } catch (const db::DbError& error) {
        return ui::FailureText("Varnholt could not prepare its database.", error);
    }
    // A search that finds nothing comes back as an ordinary result rather than an exception, so it
    // needs its own test.
    if (location.source == db::DatabaseSource::NotFound)
        return QString::fromStdString(db::DatabaseNotFoundText(location));
    // Set even when a journal could not be moved, so callers must judge by the returned text and
    // not by whether path is filled.
    path = location.path;
    return StrayJournalTexts(location.path, location.strayJournals, notices);
}

std::string ShippedRulesPath() {
    const QString programDir = ProgramDirectory();
    std::string rules = db::ShippedDatabasePath(localPath(programDir));
    if (!QFileInfo::exists(QString::fromStdString(rules))) rules = localPath(QDir(programDir).filePath("tarvos.mdb"));
    return rules;
}

void ShowOpeningNotices(QWidget* parent, const session::CampaignOpening& opening) {
    for (const std::string& notice : opening.notices) ui::ShowError(parent, QString::fromStdString(notice));
    // A refused file stops here, after its notices; OpenForWindows passes the reason on through
    // problem.
    if (!opening.campaign) return;
    if (opening.rulesMergeFailure)
        ui::ShowFailure(
            parent, "The rules of this version could not be brought into the campaign file: it keeps the rules it had.",
            *opening.rulesMergeFailure);
    if (opening.upgradeFailure)
        // Each save tries again and reports its own failure; viewing works without it.
        ui::ShowFailure(parent, "The saved characters could not be brought up to date for this version.",
                        *opening.upgradeFailure);
}

namespace test_hooks {
void SetProgramDirectory(const QString& directory) { programDirectoryHook() = directory; }
}  // namespace test_hooks

namespace {

// Opens the campaign file at path for the windows, telling what the opening found on the way;
// null when the file was refused, with why in problem. A file that opened is remembered.
std::unique_ptr<session::Campaign> OpenForWindows(const std::string& path, db::DatabaseOrigin origin,
                                                  QString& problem) {
    session::CampaignOpening opening = session::OpenCampaignFile(path, origin, ShippedRulesPath());
    ShowOpeningNotices(nullptr, opening);
    if (!opening.campaign) {
        problem = QString::fromStdString(opening.problem);
        return nullptr;
    }
    RememberCampaign(path);
    // The campaign is a member of a local, which a plain return would not move, so the move is
    // spelled out.
    return std::move(opening.campaign);
}

int CloseWith(const QString& problem) {
    ui::ShowError(nullptr, problem + "\n\nVarnholt will now close.");
    return 1;
}

// The splash, then the roster over the campaign until the program ends.
int RunWithCampaign(QApplication& qtApp, std::unique_ptr<session::Campaign> campaign) {
    // Between the splash closing and the roster showing no window is open; that moment must
    // not end the program.
    const bool quitOnLastWindow = qtApp.quitOnLastWindowClosed();
    qtApp.setQuitOnLastWindowClosed(false);
    {
        // The inner scope destroys the splash before the roster is built.
        frmSplash splash;
        if (splash.exec() != QDialog::Accepted) {
            qtApp.setQuitOnLastWindowClosed(quitOnLastWindow);
            return 0;
        }
    }
    model::Character character;  // the one Character every window works on
    // Declared after character, so it is destroyed first and the Character outlives the window
    // working on it.
    frmMain roster(std::move(campaign), character);
    roster.show();
    qtApp.setQuitOnLastWindowClosed(quitOnLastWindow);
    return qtApp.exec();
}

}  // namespace

int RunApplication(QApplication& qtApp, const std::string& databaseFile) {
    // Comes first because Qt builds the AppDataLocation folder, which LocateDatabase asks for,
    // from the application's name.
    qtApp.setApplicationName("Varnholt");
    QString problem;
    std::unique_ptr<session::Campaign> campaign;
    if (!databaseFile.empty()) {
        // Made absolute, so the path remembered for the next start does not depend on the folder
        // this one was started in.
        campaign = OpenForWindows(localPath(QFileInfo(QString::fromStdString(databaseFile)).absoluteFilePath()),
                                  db::DatabaseOrigin::Named, problem);
        return campaign ? RunWithCampaign(qtApp, std::move(campaign)) : CloseWith(problem);
    }
    if (const std::string last = LastCampaign(); !last.empty()) {
        campaign = OpenForWindows(last, db::DatabaseOrigin::Named, problem);
        // The message tells what happens next; the null campaign then leads into the search below.
        if (!campaign)
            ui::ShowError(nullptr, problem +
                                       "\n\nVarnholt opens the database file it keeps beside the program or in "
                                       "your data folder instead.");
    }
    if (!campaign) {
        QStringList notices;
        std::string path;
        problem = LocateDatabase(path, notices);
        // Told before the problem is tested, since some journals may have been moved even when
        // another one stops the start.
        for (const QString& notice : notices) ui::ShowError(nullptr, notice);
        if (!problem.isEmpty()) return CloseWith(problem);
        campaign = OpenForWindows(path, db::DatabaseOrigin::Found, problem);
        if (!campaign) return CloseWith(problem);
    }
    return RunWithCampaign(qtApp, std::move(campaign));
}

// Opens path as if the search had found it; there is no fallback, so a refused file ends in
// CloseWith.
int RunFromSplash(QApplication& qtApp, const std::string& path) {
    QString problem;
    std::unique_ptr<session::Campaign> campaign = OpenForWindows(path, db::DatabaseOrigin::Found, problem);
    return campaign ? RunWithCampaign(qtApp, std::move(campaign)) : CloseWith(problem);
}

}  // namespace varnholt::app
