/*
 * Stores the recent campaign files and the last one opened in QSettings, each under its own key.
 * Every access makes a short-lived QSettings through Settings(), which uses an INI file once a
 * test has named one and the user's own store otherwise.
 */
#include "app/campaign_settings.h"

#include <QSettings>
#include <QStringList>
#include <memory>

#include "session/recent_campaigns.h"

namespace varnholt::app {

namespace {

QString& settingsFile() {
    static QString file;
    return file;
}

std::unique_ptr<QSettings> Settings() {
    if (!settingsFile().isEmpty()) return std::make_unique<QSettings>(settingsFile(), QSettings::IniFormat);
    return std::make_unique<QSettings>(QStringLiteral("Varnholt"), QStringLiteral("Varnholt"));
}

const QString kRecentKey = QStringLiteral("campaigns/recent");
const QString kLastKey = QStringLiteral("campaigns/last");

}  // namespace

std::vector<std::string> RecentCampaigns() {
    std::vector<std::string> recent;
    // toStringList returns a list of its own, so the loop does not depend on the temporary
    // settings object.
    for (const QString& path : Settings()->value(kRecentKey).toStringList()) recent.push_back(path.toStdString());
    // A stored list longer than the limit loses the entries at its end.
    if (recent.size() > session::kMaxRecentCampaigns) recent.resize(session::kMaxRecentCampaigns);
    return recent;
}

void SetRecentCampaigns(const std::vector<std::string>& recent) {
    QStringList paths;
    for (const std::string& path : recent) paths << QString::fromStdString(path);
    Settings()->setValue(kRecentKey, paths);
}

std::string LastCampaign() { return Settings()->value(kLastKey).toString().toStdString(); }

void RememberCampaign(const std::string& path) {
    SetRecentCampaigns(session::WithRecentCampaign(RecentCampaigns(), path));
    Settings()->setValue(kLastKey, QString::fromStdString(path));
}

namespace test_hooks {
void SetSettingsFile(const QString& path) { settingsFile() = path; }
}  // namespace test_hooks

}  // namespace varnholt::app
