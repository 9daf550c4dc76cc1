#include "app/application.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "app/frm_main.h"
#include "app/frm_splash.h"
#include "db/character_tables_upgrade.h"
#include "db/database.h"
#include "db/database_check.h"
#include "db/database_location.h"
#include "model/character.h"
#include "session/campaign.h"
#include "ui/message_box.h"

namespace varnholt::app {

namespace {

std::string localPath(const QString& path) { return QFile::encodeName(QDir::toNativeSeparators(path)).toStdString(); }

}  // namespace

QString StrayJournalTexts(const std::string& path, const std::vector<db::StrayJournal>& journals,
                          QStringList& notices) {
    QStringList unmoved;
    for (const db::StrayJournal& journal : journals)
        (journal.failure.empty() ? notices : unmoved) << QString::fromStdString(db::StrayJournalText(path, journal));
    return unmoved.join("\n\n");
}

QString LocateDatabase(std::string& path, QStringList& notices) {
    const QString programDir = QCoreApplication::applicationDirPath();
    db::DatabaseLocationInput where;
    where.programDirectory = localPath(programDir);
    where.userDataDirectory = localPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    db::DatabaseLocation location;
    try {
        location = db::PrepareDatabaseLocation(where);
    } catch (const db::DbError& error) {
        return ui::FailureText("Varnholt could not prepare its database.", error);
    }
    if (location.source == db::DatabaseSource::NotFound)
        return QString::fromStdString(db::DatabaseNotFoundText(location));
    path = location.path;
    return StrayJournalTexts(location.path, location.strayJournals, notices);
}

int RunApplication(QApplication& qtApp) {
    qtApp.setApplicationName("Varnholt");
    QStringList notices;
    std::string path;
    const QString problem = LocateDatabase(path, notices);
    for (const QString& notice : notices) ui::ShowError(nullptr, notice);
    if (!problem.isEmpty()) {
        ui::ShowError(nullptr, problem + "\n\nVarnholt will now close.");
        return 1;
    }
    return RunFromSplash(qtApp, path);
}

int RunFromSplash(QApplication& qtApp, const std::string& path) {
    const std::string problem = db::CheckRulesDatabase(path);
    if (!problem.empty()) {
        ui::ShowError(nullptr, QString::fromStdString(problem) + "\n\nVarnholt will now close.");
        return 1;
    }
    try {
        db::PrepareCharacterTables(path);
    } catch (const db::DbError& error) {
        // Each save tries again and reports its own failure; viewing works without it.
        ui::ShowFailure(nullptr, "The saved characters could not be brought up to date for this version.", error);
    }
    std::unique_ptr<session::Campaign> campaign;
    try {
        campaign = std::make_unique<session::Campaign>(path);
    } catch (const db::DbError& error) {
        ui::ShowFailure(nullptr, "Varnholt could not open its database.", error);
        return 1;
    }
    // Between the splash closing and the roster showing no window is open; that moment must
    // not end the program.
    const bool quitOnLastWindow = qtApp.quitOnLastWindowClosed();
    qtApp.setQuitOnLastWindowClosed(false);
    {
        frmSplash splash;
        if (splash.exec() != QDialog::Accepted) {
            qtApp.setQuitOnLastWindowClosed(quitOnLastWindow);
            return 0;
        }
    }
    model::Character character;  // the one Character every window works on
    frmMain roster(std::move(campaign), character);
    roster.show();
    qtApp.setQuitOnLastWindowClosed(quitOnLastWindow);
    return qtApp.exec();
}

}  // namespace varnholt::app
