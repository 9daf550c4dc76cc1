/*
 * Builds databases of saved characters for the benchmarks and keeps them on disk for reuse.
 * CharacterFileIn has MakeCharacterFile build a file when the one for its count is absent: the
 * rules first, then a few characters made and saved one at a time, then CopyCharacters filling up
 * the rest in bulk SQL. The making steps share the database behind testing::Connect(), while key
 * lookups and copying open their own connections by path. Names, races and professions follow from
 * the character's number and the rules, so a rebuilt roster has the same ones.
 */
#include "support/bench_fixture.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <vector>

#include "db/adolescence_reads.h"
#include "db/character_store.h"
#include "db/database.h"
#include "db/rules_lists.h"
#include "db/skill_catalogue.h"
#include "model/name_rules.h"
#include "session/catalogue_build.h"
#include "support/first_choice_prompts.h"
#include "support/shipped_rules.h"
#include "support/test_database.h"

namespace varnholt::bench {

namespace fs = std::filesystem;

namespace {

// "Varbre Kaos 000042": two syllable words drawn from the number by a hash, so sorting by name
// walks the file in no particular order, as a roster saved over years of play does.
std::string HeroName(int number) {
    static const char* const kSyllables[] = {"Al",   "Bre", "Cor", "Dun", "El",  "Fa",  "Gor", "Hal",
                                             "Ith",  "Jor", "Ka",  "Lem", "Mor", "Nyl", "Os",  "Pel",
                                             "Quin", "Ras", "Sil", "Tor", "Ul",  "Var", "Wen", "Yr"};
    constexpr uint32_t kCount = sizeof kSyllables / sizeof kSyllables[0];
    // Number 1 hashes to 2654356959, whose base-24 digits from the lowest up are 15, 14, 18 and
    // 10: Pel, os, Sil, ka, so "Pelos Silka 000001". The number at the end keeps names distinct
    // where the syllables repeat.
    uint32_t hash = static_cast<uint32_t>(number) * 2654435761u;
    hash ^= hash >> 15;
    std::string name;
    for (int part = 0; part < 4; ++part) {
        std::string syllable = kSyllables[hash % kCount];
        hash /= kCount;
        if (part % 2) syllable[0] = static_cast<char>(syllable[0] - 'A' + 'a');
        name += syllable + (part % 2 ? " " : "");
    }
    char digits[16];
    std::snprintf(digits, sizeof digits, "%06d", number);
    return name + digits;
}

// The query has to name its key column k, and its ORDER BY decides the order of the result.
std::vector<int32_t> Keys(const std::string& path, const char* sql) {
    db::Database database(path, db::OpenMode::ReadOnly);
    db::Statement rows(database, sql);
    std::vector<int32_t> keys;
    while (rows.next()) keys.push_back(static_cast<int32_t>(rows.getInt64("k")));
    return keys;
}

// Copies the made characters' rows until count characters are saved: each copy's rows follow
// one another in the file, as one save writes them.
void CopyCharacters(const std::string& path, int made, int count) {
    db::Database database(path);
    // These come before the transaction because SQLite does not change the journal mode inside
    // one. With no journal a failed run cannot be rolled back and may leave the file corrupt, so
    // path must be a file that can be thrown away.
    database.execScript("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; PRAGMA cache_size = -200000");
    db::Transaction transaction(database);
    database.execScript("CREATE TEMP TABLE Copies (IDCharacter INTEGER PRIMARY KEY, Source INTEGER NOT NULL)");
    db::Statement copy(
        database,
        "INSERT INTO Characters SELECT NULL, ?, IDRace, IDProfession, Level, Realm, ExtraBaseList1, "
        "ExtraBaseList2, ExtraBaseList3, ExtraBaseList4, Evil, TempAg, TempCo, TempMe, TempRe, "
        "TempSD, TempEm, TempIn, TempPr, TempQu, TempSt, PotAg, PotCo, PotMe, PotRe, PotSD, PotEm, "
        "PotIn, PotPr, PotQu, PotSt, WeaponOrder, Appearance, Notes, 1, ? FROM Characters WHERE IDCharacter = ?");
    db::Statement remember(database, "INSERT INTO Copies VALUES (?, ?)");
    // Read before the first insert, so that only made characters serve as sources. There must be
    // at least made of them: with made at 16, number 17 copies index 1 and number 32 copies index
    // 0.
    const std::vector<int32_t> sources = Keys(path, "SELECT IDCharacter AS k FROM Characters ORDER BY IDCharacter");
    for (int number = made + 1; number <= count; ++number) {
        const int32_t source = sources[static_cast<size_t>(number % made)];
        const std::string name = HeroName(number);
        const int64_t key = copy.bind(1, name).bind(2, model::NameKey(name)).bind(3, source).runInsert();
        remember.bind(1, key).bind(2, source).run();
    }
    // The skill rows wait until every new key is in Copies, then one sorted insert per table keeps
    // each copy's rows together and in its source's order.
    database.execScript(
        "INSERT INTO Characters_Skill_Categories SELECT c.IDCharacter, k.IDSkillCat, k.\"Group\", k.Category, "
        "k.AppStat1, k.AppStat2, k.AppStat3, k.ProgCategory, k.ProgSkill, k.SkillClass, k.BonusProf, k.BonusSpec, "
        "k.BonusRace, k.RankCost, k.RanksCurrent FROM Copies c JOIN Characters_Skill_Categories k "
        "ON k.IDCharacter = c.Source ORDER BY c.IDCharacter, k.rowid;"
        "INSERT INTO Characters_Skills SELECT c.IDCharacter, s.IDSkill, s.IDSkillCat, s.Name, s.Qualifier, "
        "s.ProgSkill, s.SkillType, s.BonusProf, s.BonusSpec, s.BonusRace, s.BonusItem, s.RankCost, s.RanksCurrent, "
        "s.HalfRank FROM Copies c JOIN Characters_Skills s ON s.IDCharacter = c.Source "
        "ORDER BY c.IDCharacter, s.rowid;"
        "DROP TABLE Copies;");
    transaction.commit();
}

}  // namespace

model::Character MakeCharacter(const std::string& name, int32_t idRace, int32_t idProfession) {
    model::Character character;
    character.Name = name;
    character.Race = db::ReadRaceChoice(*testing::Connect(), idRace, model::RaceRecord{}).value();
    character.Profession = db::ReadProfession(*testing::Connect(), idProfession).value();
    // Replaces the realm read from the rules, before the tables are built from the character.
    if (character.Profession.Spell_User_Type == 0) character.Profession.Realm = 4;
    character.TempStats.fill(60);
    character.PotStats.fill(80);
    character.Appearance = 50;
    testing::FirstChoicePrompts answers("Bench");
    const auto campaign = testing::OpenCampaign();
    session::BuildCategoryTable(*campaign, character, answers.prompts());
    session::BuildSkillTable(*campaign, character, answers.prompts());
    db::ApplyAdolescenceRanks(*testing::Connect(), character, answers);
    return character;
}

void MakeCharacterFile(const std::string& path, int count) {
    // SQLite could take a journal left by an interrupted build for one belonging to the new file
    // and roll its old pages back into it.
    fs::remove(path + "-journal");
    testing::BuildShippedRules(path);
    const std::vector<int32_t> races = Keys(path, "SELECT IDRace AS k FROM Races ORDER BY IDRace");
    const std::vector<int32_t> professions =
        Keys(path, "SELECT IDProfession AS k FROM Professions ORDER BY IDProfession");
    // A count of 10 makes 10 and copies none; a count of 1000 makes 16 and copies 984.
    const int made = count < kMadeCharacters ? count : kMadeCharacters;
    for (int number = 1; number <= made; ++number) {
        // Both lists are walked in step and wrap round: with 10 races, number 12 would take index
        // 2. Neither list may be empty.
        const int32_t race = races[static_cast<size_t>(number) % races.size()];
        const int32_t profession = professions[static_cast<size_t>(number) % professions.size()];
        model::Character character = MakeCharacter(HeroName(number), race, profession);
        db::SaveNewCharacter(*testing::Connect(), character);
    }
    if (count > made) CopyCharacters(path, made, count);
}

// Copies have as many skill rows as their sources, so looking at the first keys is enough,
// provided the made characters hold keys 1 to kMadeCharacters. A tie goes to the lowest key, and a
// file without skill rows gives 0.
int32_t LargestCharacter(const std::string& path) {
    db::Database database(path, db::OpenMode::ReadOnly);
    db::Statement largest(database,
                          "SELECT IDCharacter FROM Characters_Skills WHERE IDCharacter <= ? GROUP BY IDCharacter "
                          "ORDER BY COUNT(*) DESC, IDCharacter LIMIT 1");
    largest.bind(1, int32_t{kMadeCharacters});
    return largest.next() ? largest.getInt32("IDCharacter") : 0;
}

std::string CharacterFileIn(const std::string& dir, int count) {
    const fs::path folder = fs::path(dir) / std::to_string(count);
    const std::string path = (folder / "tarvos.mdb").string();
    if (!fs::exists(path)) {
        fs::create_directories(folder);
        // Built under another name and renamed when complete, so an interrupted build is never
        // mistaken for a finished file. A finished file is reused unchecked: delete it to see
        // changed rules or making code.
        MakeCharacterFile(path + ".part", count);
        fs::rename(path + ".part", path);
    }
    // Needed after a build too, since that worked under the .part name.
    testing::SetDatabasePath(path);
    return path;
}

std::string BenchDir() {
    const char* dir = std::getenv("VARNHOLT_BENCH_DIR");
    return dir && *dir ? dir : (fs::temp_directory_path() / "varnholt-bench").string();
}

std::vector<int64_t> BenchCounts() {
    const char* text = std::getenv("VARNHOLT_BENCH_COUNTS");
    std::vector<int64_t> counts;
    std::stringstream list(text && *text ? text : "1000,10000");
    // Empty items are skipped, so "1000,,5000" gives two counts; an item that does not start with
    // a number makes stoll throw.
    for (std::string item; std::getline(list, item, ',');)
        if (!item.empty()) counts.push_back(std::stoll(item));
    return counts;
}

}  // namespace varnholt::bench
