// Newer shipped rules come into a campaign file, under its house rules where a set is in force;
// the rules of an older Varnholt never replace those of a newer one, and a file of a newer
// version is never written.
#include "session/shipped_rules_merge.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "db/database.h"
#include "db/rules_release.h"
#include "rules/house_rules.h"
#include "support/shipped_rules.h"
#include "support/store_fixture.h"

namespace varnholt::session {
namespace {

namespace fs = std::filesystem;

// Reads in binary mode so that two calls can be compared byte for byte, which is how a refused
// merge is shown to have written nothing. A file that cannot be opened gives an empty string.
std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Gives the first column of the first row, or an empty string when the query finds no row. The
// database is opened read-only, so looking at the campaign cannot change it.
std::string Text(const std::string& path, const std::string& sql) {
    db::Database database(path, db::OpenMode::ReadOnly);
    db::Statement select(database, sql);
    return select.next() ? select.getText(0) : std::string();
}

// The release the rules of the file at path are recorded with; none takes the record away.
void SetRelease(const std::string& path, const char* release) {
    db::Database database(path);
    if (release == nullptr) return database.execScript("DROP TABLE Rules_Release");
    // The update has no WHERE clause, so whatever rows the record holds get the same release.
    db::Statement update(database, "UPDATE Rules_Release SET Program = ?");
    update.bind(1, release);
    update.run();
}

// The visible mark of a merge: the campaign has this skill name afterwards only if the shipped
// rules came in.
constexpr const char* kRenamed = "UPDATE Skills SET Skill_Name = 'Beast Handling and Care' WHERE IDSkill = 1";
// Takes a category out of the new shipped rules; the case that uses it expects the campaign's
// house rules to no longer fit them, and so the merge to be refused.
constexpr const char* kClashingWithTheExampleSet = "DELETE FROM Skill_Categories WHERE IDSkillCat = 26";

// The defaults describe a plain merge that succeeds without a word to the player, so a case lists
// the later fields only where it departs from that. The two releases are what SetRelease records
// in the campaign and in the new rules.
struct MergeCase {
    const char* name;
    bool houseRules;
    const char* campaignRelease;  // nullptr: rules from before the release record
    const char* shippedRelease;
    const char* shippedChange = kRenamed;
    bool newerCharacterTables = false;
    bool merged = true;
    bool told = false;  // the player is told why the file keeps its rules
};

TEST(ShippedRulesMergeTest, NewerRulesComeInAndOlderOnesNever) {
    const std::string shipped = testing::TempDatabasePath("merge-shipped");
    testing::BuildShippedRules(shipped);
    const std::string campaign = testing::TempDatabasePath("merge-campaign");
    const std::string newRules = testing::TempDatabasePath("merge-new-rules");
    // The pair 1.10 and 1.9 guards against comparing releases as text: there the character 9 sorts
    // after 1, so 1.9 would pass for the newer one and replace the rules of 1.10. By number 10 is
    // above 9, and the campaign must keep its rules.
    const MergeCase cases[] = {
        {"rules from before the release record", false, nullptr, "1.0"},
        {"a later release", false, "1.0", "1.1"},
        {"the same release, rebuilt", false, "1.0", "1.0"},
        {"an earlier release", false, "1.1", "1.0", kRenamed, false, false},
        {"an earlier release, compared by number", false, "1.10", "1.9", kRenamed, false, false},
        {"character tables of a newer version", false, "1.0", "1.1", kRenamed, true, false},
        {"under house rules, a later release", true, "1.0", "1.1"},
        {"under house rules, an earlier release", true, "1.1", "1.0", kRenamed, false, false},
        {"under house rules, character tables of a newer version", true, "1.0", "1.1", kRenamed, true, false},
        {"under house rules that no longer fit", true, "1.0", "1.1", kClashingWithTheExampleSet, false, false, true},
    };
    for (const MergeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh copy, since the case before it may have merged into the
        // campaign; without overwrite_existing the second copy would fail on the file already
        // there.
        fs::copy_file(shipped, campaign, fs::copy_options::overwrite_existing);
        if (c.houseRules) {
            db::Database database(campaign);
            rules::ApplyHouseRulesFolder(database,
                                         (fs::path(VARNHOLT_DATA_DIR) / "house_rules" / "marchlands").string());
        }
        SetRelease(campaign, c.campaignRelease);
        if (c.newerCharacterTables) testing::MarkWrittenByNewerVersion(campaign);
        fs::copy_file(shipped, newRules, fs::copy_options::overwrite_existing);
        // The user_version set here is the number expected back as shippedVersion after a merge,
        // which shows that the version came in together with the rows. The temporary database
        // closes at the end of this statement, before SetRelease opens the file again.
        db::Database(newRules).execScript(std::string(c.shippedChange) + "; PRAGMA user_version = 12345");
        SetRelease(newRules, c.shippedRelease);
        // Taken after all the preparation, so that any difference found later comes from the merge
        // alone.
        const std::string before = FileBytes(campaign);

        const std::string notice = MergeShippedRulesInto(campaign, newRules);
        // Checked in both directions: the notice must name the campaign file when the house rules
        // do not fit, and must not hold this sentence in any other case, including the refusals
        // for an older release or newer character tables.
        EXPECT_EQ(notice.find("do not fit the house rules in force in " + campaign) != std::string::npos, c.told)
            << notice;
        if (!c.merged) {
            EXPECT_EQ(FileBytes(campaign), before);
            continue;
        }
        EXPECT_EQ(Text(campaign, "SELECT Skill_Name FROM Skills WHERE IDSkill = 1"), "Beast Handling and Care");
        // In the first case the campaign had lost its Rules_Release table, so the merge has to
        // bring the record in as well as update it.
        EXPECT_EQ(Text(campaign, "SELECT Program FROM Rules_Release"), c.shippedRelease);
        db::Database database(campaign);
        // A merge keeps the house rules in force if there were any, and must not report any where
        // there were none.
        EXPECT_EQ(rules::ReadRulesInForce(database).houseRules, c.houseRules);
        EXPECT_EQ(rules::ReadRulesInForce(database).shippedVersion, 12345);
    }
    for (const std::string& path : {shipped, campaign, newRules}) fs::remove(path);
}

TEST(ShippedRulesMergeTest, ReleasesAreOrderedNumberByNumber) {
    struct Order {
        const char* earlier;
        const char* later;
        bool before;
    };
    // Parts are compared as numbers from the left, and a missing part counts as zero: 1 and 1.0
    // are equal, so neither is earlier, while 1.0 comes before 1.0.1. An empty release is earlier
    // than 1.0 but not earlier than another empty one. Text after a number does not hinder the
    // order, as 1.2rc1 comes before 1.3.
    for (const Order& o : {Order{"", "1.0", true},
                           {"1.0", "", false},
                           {"", "", false},
                           {"1.9", "1.10", true},
                           {"1.10", "1.9", false},
                           {"1", "1.0", false},
                           {"1.0", "1", false},
                           {"1.0", "1.0.1", true},
                           {"2.0", "1.12", false},
                           {"1.2rc1", "1.3", true}}) {
        SCOPED_TRACE(std::string(o.earlier) + " / " + o.later);
        EXPECT_EQ(db::EarlierRelease(o.earlier, o.later), o.before);
    }
}

}  // namespace
}  // namespace varnholt::session
