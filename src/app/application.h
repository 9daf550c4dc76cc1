#pragma once
// Start-up: checks the rules database, then shows the splash and the roster.

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "db/stray_journals.h"
#include "session/campaign_opening.h"

class QApplication;
class QWidget;

namespace varnholt::app {

// Runs the program until its last window closes; returns the exit status. Opens databaseFile as
// the campaign when one is given (--database); otherwise the campaign file the last run opened,
// and when that is gone or refused the database it finds (beside the program, else in the
// user's data folder); without one says where it looked.
int RunApplication(QApplication& qtApp, const std::string& databaseFile = {});

// Finds the database (beside the program, else in the user's data folder, prepared there) and
// sets path to it. Empty, or what is wrong in the words the windows show. Journals found beside
// it and moved aside are told in notices.
QString LocateDatabase(std::string& path, QStringList& notices);

// The texts about journals found beside the database at path: the moved ones go to notices; the
// ones that could not be moved are returned, as the reason the database may not be opened.
QString StrayJournalTexts(const std::string& path, const std::vector<db::StrayJournal>& journals, QStringList& notices);

// Checks the database at path; when it is unusable shows what is wrong and returns 1. Otherwise
// opens it as the campaign, shows the splash, then the roster until the program ends, and
// returns 0.
int RunFromSplash(QApplication& qtApp, const std::string& path);

// The rules database whose newer rules the campaigns opened take and New... makes campaigns of:
// the one an install ships, else the one built beside the program.
std::string ShippedRulesPath();

// Tells over parent what opening a campaign found on the way: journals moved aside, house rules
// the new rules do not fit, and the failures the campaign opens in spite of.
void ShowOpeningNotices(QWidget* parent, const session::CampaignOpening& opening);

namespace test_hooks {
// The folder taken for the program's own (where it looks for tarvos.mdb and the shipped rules),
// so a test of the start-up never writes beside the test program. Empty: the program's folder.
void SetProgramDirectory(const QString& directory);
}  // namespace test_hooks

}  // namespace varnholt::app
