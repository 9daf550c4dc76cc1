// The character file format without the database: what is written reads back equal, and a
// damaged file is refused with every problem named by its place in the file.
#include "model/character_file.h"
#include "model/stored_character.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "model/progression.h"
#include "model/skill_rules.h"
#include "support/schema_fixture.h"

namespace varnholt::model {
namespace {

using Json = nlohmann::ordered_json;

// Builds one valid, fully filled character, a fresh copy at each call, so a test may change its
// own without touching another's. The tests below rely on its ids, texts and list positions:
// skills[0] is Soft Leather, skills[1] the Language template, skills[2] its Old Tongue variant and
// skills[3] Ward Lore. Moving an entry or changing a value here means changing the expected
// problems too.
CharacterFile SampleFile() {
    CharacterFile file;
    file.rulesVersion = 123456789;
    Character& c = file.character;
    c.Name = "Mira of the Fen";
    c.Race = {};
    c.Race.IDRace = 3;
    c.Race.Name = "Fen <b>Walker</b>";  // names are data: markup travels as it is
    c.Profession.IDProfession = 7;
    c.Profession.Name = "Seer";
    c.Profession.Realm = 6;
    c.Level = 4;
    c.Evil = true;
    // The ids stand in the character and the names beside them in the file, slot by slot. Slots 1
    // and 3 hold -1 and a default reference, so a list left unchosen between chosen ones must keep
    // its place.
    c.ExtraBaseLists = {12, -1, 30, -1};
    file.extraBaseLists = {SpellListRef{12, "Tides"}, SpellListRef{}, SpellListRef{30, "Embers"}, SpellListRef{}};
    // Within each array no two stats get the same figure: index 3, for instance, holds 55 and 72.
    // Two stats swapped by the writer or the reader therefore show up in the comparison.
    for (size_t i = 0; i < c.TempStats.size(); ++i) {
        c.TempStats[i] = static_cast<int16_t>(40 + 5 * static_cast<int>(i));
        c.PotStats[i] = static_cast<int16_t>(60 + 4 * static_cast<int>(i));
    }
    // Must follow the loop, which has just put 50 in this place.
    c.TempStats[2] = -3;  // stat losses have no lower limit
    c.Appearance = 87;
    c.WeaponOrder = "3127456";
    // The last skill progression figure, 0.1f, is chosen because a float can't hold it exactly.
    // Widened carelessly to a double it would be written with a long tail of digits, where the
    // tests expect plain 0.1.
    const SkillCategory armour{.IDSkillCat = 2,
                               .Group = "Armour",
                               .Category = "Light",
                               .AppStat1 = 1,
                               .AppStat2 = 512,
                               .ProgCategory = {-15, 2, 1, 0.5f, 0},
                               .ProgSkill = {-15, 3, 2, 1, 0.1f},
                               .SkillClass = 4,
                               .BonusProf = 5,
                               .BonusSpec = -2,
                               .BonusRace = 10,
                               .RankCost = {2, 5, 0},
                               .RanksCurrent = 3};
    // The same stat stands first and third here, so a repeated stat must survive. The fields left
    // out keep their defaults, while the armour category fills most of them.
    const SkillCategory lore{.IDSkillCat = 20,
                             .Group = "Lore",
                             .Category = "-",
                             .AppStat1 = 4,
                             .AppStat2 = 8,
                             .AppStat3 = 4,
                             .ProgCategory = {0, 0, 0, 0, 0},
                             .ProgSkill = {-15, 3, 2, 1, 0.5f},
                             .RankCost = {3, 0, 0}};
    c.Categories = {armour, lore};
    // An empty qualifier is a value of its own and must not be read as a missing one.
    const Skill tongue{.IDSkill = 68,
                       .IDSkillCat = 20,
                       .Name = "Language",
                       .Qualifier = "",  // the template
                       .ProgSkill = lore.ProgSkill,
                       .RankCost = {1, 2, 0}};
    // Shares id 68 with the template, so the two differ only by qualifier and ranks. This is the
    // valid side of the rule that a skill is known by id and qualifier together; the "skill twice"
    // case breaks it by emptying this qualifier.
    Skill variant = tongue;
    variant.Qualifier = "Old Tongue";
    variant.RanksCurrent = 6;
    // The mix matters: an occupational skill that may hold no half rank comes first, and a
    // restricted one that does hold it comes last, where the half rank test fetches it with
    // back().
    c.Skills = {
        {.IDSkill = 5,
         .IDSkillCat = 2,
         .Name = "Soft Leather",
         .Qualifier = kNotMultiple,
         .ProgSkill = armour.ProgSkill,
         .SkillType = kOccupational,
         .BonusItem = 15,
         .RankCost = {1, 1, 1},
         .RanksCurrent = 12},
        tongue,
        variant,
        {.IDSkill = 90,
         .IDSkillCat = 20,
         .Name = "Ward Lore",
         .Qualifier = kNotMultiple,
         .ProgSkill = lore.ProgSkill,
         .SkillType = kRestricted,
         .RankCost = {4, 0, 0},
         .RanksCurrent = 2,
         .HalfRank = true},
    };
    // The line break is deliberate: JSON allows none inside a text, so it has to be escaped on
    // writing and restored on reading.
    c.Notes = "Tall, grey-eyed.\nOwes the ferryman 3 gp.";
    // One of each kind, so the flag that parts flaws from talents is tried with both values.
    c.Traits = {{.Flaw = false, .Name = "Steady Hands", .Degree = "Lesser", .Effect = "+5 to Lock Picking."},
                {.Flaw = true, .Name = "Hot Temper", .Degree = "Minor", .Effect = "-10 to Diplomacy."}};
    // One sum has an empty source and the other a named one with a level, in two different units.
    // The items below repeat the pairing of empty and named sources.
    c.Money = {{.Amount = 35, .Unit = "gp", .Source = {}},
               {.Amount = 120, .Unit = "coins", .Source = {"Caravan Guard", 3}}};
    c.Items = {{.Description = "A +1 spell adder", .Source = {}},
               {.Description = "A sturdy pack mule", .Source = {"Caravan Guard", 3}}};
    return file;
}

// Flattens a file into text so that two can be compared with one EXPECT_EQ, and a failure shows
// the lines that differ. A field not printed here isn't compared: formatVersion, BonusRank and
// RanksNew are left out. Leaving out formatVersion is what lets the version 1 test compare an old
// file with a current sample.
std::string Describe(const CharacterFile& file) {
    std::ostringstream out;
    const Character& c = file.character;
    // The int casts here and below make the stream print a figure even if the field is a one-byte
    // integer, which would otherwise come out as a character.
    out << file.rulesVersion << '|' << c.Name << '|' << c.Race.IDRace << ' ' << c.Race.Name << '|'
        << c.Profession.IDProfession << ' ' << c.Profession.Name << '|' << c.Profession.Realm << '|' << c.Level << '|'
        << c.Evil << '|' << int(c.Appearance) << '|' << c.WeaponOrder << '\n';
    // Prints the id from the character next to the id and name from the file, so the two parallel
    // arrays are both checked, empty slots included.
    for (size_t i = 0; i < 4; ++i)
        out << c.ExtraBaseLists[i] << ' ' << file.extraBaseLists[i].id << ' ' << file.extraBaseLists[i].name << '\n';
    for (size_t i = 0; i < c.TempStats.size(); ++i) out << c.TempStats[i] << '/' << c.PotStats[i] << ' ';
    out << '\n';
    // Category fields are named one by one, so a new field needs a line here before the round trip
    // can notice its loss. The same holds for the skills below.
    for (const SkillCategory& k : c.Categories) {
        out << k.IDSkillCat << '|' << k.Group << '|' << k.Category << '|' << k.AppStat1 << ' ' << k.AppStat2 << ' '
            << k.AppStat3 << '|' << int(k.SkillClass) << '|' << k.BonusProf << ' ' << k.BonusSpec << ' ' << k.BonusRace
            << '|' << FormatRankCost(k.RankCost) << '|' << k.RanksCurrent << '|' << FormatProgression(k.ProgCategory)
            << '|' << FormatProgression(k.ProgSkill) << '\n';
    }
    for (const Skill& s : c.Skills) {
        out << s.IDSkill << '|' << s.IDSkillCat << '|' << s.Name << '|' << s.Qualifier << '|' << int(s.SkillType) << '|'
            << s.BonusProf << ' ' << s.BonusSpec << ' ' << s.BonusRace << ' ' << s.BonusItem << '|'
            << FormatRankCost(s.RankCost) << '|' << s.RanksCurrent << '|' << s.HalfRank << '|'
            << FormatProgression(s.ProgSkill) << '\n';
    }
    out << c.Notes << '\n';
    // The lambda is generic because the lists hold different record types. Tables with a
    // fileVersion under 2 are skipped; the later ones are printed through their own column
    // descriptions, so a column added to such a table is compared without any change here.
    VisitStoredLists(c, [&](const auto& table, const auto& records) {
        if (table.fileVersion < 2) return;
        for (const auto& record : records) {
            for (const auto& column : table.columns) out << StoredValueText(column.get(record)) << '|';
            out << '\n';
        }
    });
    return out.str();
}

// Checks the round trip in three ways: the values read equal those written, chosen pieces of the
// text have their exact form, and writing the result again gives the same text.
TEST(CharacterFileTest, WhatIsWrittenReadsBackEqual) {
    const CharacterFile file = SampleFile();
    const std::string text = WriteCharacterFile(file);
    const CharacterFileRead read = ReadCharacterFile(text);
    // An ASSERT, since the lines below index into the skills that were read, and a refused file
    // might hold none.
    ASSERT_TRUE(read.ok) << ProblemsText(read.problems);
    EXPECT_EQ(Describe(read.file), Describe(file));
    // Compared apart because Describe leaves it out. The sample never sets it, so this also shows
    // that the writer puts the current version in the file.
    EXPECT_EQ(read.file.formatVersion, kCharacterFileFormatVersion);
    // Recomputed on reading, as loading does.
    EXPECT_EQ(read.file.character.Skills[0].BonusRank, RankBonus(file.character.Skills[0].ProgSkill, 12));
    // Readable without the program: the names are there, fractions in their short form.
    EXPECT_NE(text.find("\"name\": \"Fen <b>Walker</b>\""), std::string::npos);
    EXPECT_NE(text.find("\"qualifier\": \"Old Tongue\""), std::string::npos);
    // The shortest text that stands for the float: neither 0.10000000149 from widening to double
    // nor the 0.100000 of fixed six-digit formatting, which the next check excludes for the whole
    // file.
    EXPECT_NE(text.find("\"progSkill\": [-15, 3, 2, 1, 0.1]"), std::string::npos);
    EXPECT_EQ(text.find("0.100000"), std::string::npos);
    // One line to an entry, so a file kept under version control shows a change per skill.
    EXPECT_NE(text.find("\n      {\"id\": 5, \"categoryId\": 2, \"name\": \"Soft Leather\", \"qualifier\": \"Not "
                        "Multiple\", \"progSkill\": [-15, 3, 2, 1, 0.1], \"skillType\": 0, \"bonusProf\": 0, "
                        "\"bonusSpec\": 0, \"bonusRace\": 0, \"bonusItem\": 15, \"rankCost\": [1, 1, 1], \"ranks\": "
                        "12, \"halfRank\": false},\n"),
              std::string::npos)
        << text;
    // Whatever the writer writes must come back unchanged from the reader, so this also covers
    // written members that Describe might not print.
    EXPECT_EQ(WriteCharacterFile(read.file), text);
}

// The half rank is written as a save stores it: turned over by an odd count of ranks bought in
// the current step; a skill that is not restricted never holds one.
// The file's layout rendered from parsed values with the library's own scalar texts: two blanks
// a level, and a value whose members are all scalars or lists of scalars on one line.
std::string LibraryLayout(const Json& value, int depth) {
    // Null, true or false, numbers and texts: whatever is neither object nor list.
    const auto scalar = [](const Json& v) { return !v.is_object() && !v.is_array(); };
    // Held in a std::function because it calls itself, which a plain auto lambda can't do by name.
    // Only single values and keys go through dump(), which takes care of escaping; the ", " and ":
    // " are added here, since dump() without an indent writes no blanks. A skill's costs come out
    // as "rankCost": [1, 1, 1].
    const std::function<std::string(const Json&)> oneLine = [&](const Json& v) {
        if (scalar(v)) return v.dump();
        std::string text = v.is_array() ? "[" : "{";
        for (auto it = v.begin(); it != v.end(); ++it)
            text += (it == v.begin() ? "" : ", ") + (v.is_object() ? Json(it.key()).dump() + ": " : "") + oneLine(*it);
        return text + (v.is_array() ? "]" : "}");
    };
    // A list counts as flat only when its entries are single values; a list of lists or of objects
    // does not.
    const auto flatList = [&](const Json& v) {
        return scalar(v) || (v.is_array() && std::all_of(v.begin(), v.end(), scalar));
    };
    // Lists and objects are judged differently. An object may hold flat lists and still take one
    // line, as a skill does with its progression and costs, but a list goes on one line only if
    // its entries are single values, so the list of skills is broken up. An empty list or object
    // counts as flat, because all_of is true for an empty range.
    const bool flat = scalar(value) || (value.is_array() ? std::all_of(value.begin(), value.end(), scalar)
                                                         : std::all_of(value.begin(), value.end(), flatList));
    if (flat) return oneLine(value);
    // Entries are indented one level deeper than the bracket that closes them. The root is depth
    // 0, character 1 and its skills list 2, so a skill starts after 2 * (2 + 1) = 6 blanks, as the
    // round trip test expects.
    std::string text = value.is_array() ? "[\n" : "{\n";
    for (auto it = value.begin(); it != value.end(); ++it)
        text += (it == value.begin() ? "" : ",\n") + std::string(2 * (depth + 1), ' ') +
                (value.is_object() ? Json(it.key()).dump() + ": " : "") + LibraryLayout(*it, depth + 1);
    return text + "\n" + std::string(2 * depth, ' ') + (value.is_array() ? "]" : "}");
}

// The writer writes numbers and texts itself: it must give the library's texts for them.
TEST(CharacterFileTest, TextIsTheLibrarysForTheSameValues) {
    CharacterFile file = SampleFile();
    Character& c = file.character;
    // Mixes what JSON must escape, namely the quote, the backslash and the control characters
    // below 0x20, with what the library leaves as it is: the UTF-8 letters and 0x7f.
    c.Categories[0].Group = "Quote \" back\\slash \t tab \x01 \xc3\xa9t\xc3\xa9 \x7f";
    // Covers negative fractions, a figure a float holds exactly (1.25), one it does not (0.1), and
    // one small enough for the library to use an exponent.
    c.Categories[1].ProgSkill = {-2.5f, -0.5f, 1.25f, 0.1f, 1e-5f};
    c.Skills[1].Name = "\xe6\x97\xa5\xe6\x9c\xac \"Tongue\"";
    c.Items[0].Description = "Line one\nline two";
    const std::string text = WriteCharacterFile(file);
    // The expected text is laid out from the writer's own output, so this checks the form of the
    // text and not whether the values are right, which the round trip test does. It works because
    // ordered_json keeps members in the order they were read; a sorting Json type would shuffle
    // them. The layout ends without a line break, hence the one added.
    EXPECT_EQ(text, LibraryLayout(Json::parse(text), 0) + "\n");
}

// Ward Lore holds a half rank and buys one rank, an odd count, so the stored flag turns from true
// to false. Soft Leather is given a half rank although it is occupational, and the writer must
// drop it: the reader would refuse the file otherwise.
TEST(CharacterFileTest, HalfRankIsWrittenAsSavingStoresIt) {
    CharacterFile file = SampleFile();
    // A reference into the file, so the change below reaches what is written.
    Skill& ward = file.character.Skills.back();
    ward.RanksNew = 1;
    file.character.Skills[0].HalfRank = true;
    const CharacterFileRead read = ReadCharacterFile(WriteCharacterFile(file));
    ASSERT_TRUE(read.ok) << ProblemsText(read.problems);
    EXPECT_FALSE(read.file.character.Skills.back().HalfRank);
    EXPECT_FALSE(read.file.character.Skills[0].HalfRank);
}

// One way to spoil a valid file, with the problem it must lead to; the name only labels a failure.
struct DamageCase {
    const char* name;
    // Changes the parsed file in place, before it is turned back into text for the reader.
    std::function<void(Json&)> damage;
    const char* expectedProblem;  // a problem's text contains this
};

// From here on the plain name Character means this function inside the unnamed namespace and hides
// the model's type, so a later test that needs the type must write model::Character. Like
// operator[] in general, it adds a null member if the key is absent.
Json& Character(Json& root) { return root["character"]; }
// The index is the skill's place in SampleFile, which is also the number in the expected path.
Json& SkillAt(Json& root, size_t i) { return root["character"]["skills"][i]; }

// Expected texts give the path, what is wrong and, in some cases, the entry's name. They hold
// literal figures: the "newer" case expects version 3 because the current one is 2, so raising the
// version means changing it. The huge number is the largest unsigned 64-bit value, which no signed
// type holds. The name with control characters is built with its length, 10, because the zero byte
// would end it after "Mi".
const DamageCase kDamageCases[] = {
    {"wrong type of a number", [](Json& r) { Character(r)["level"] = "four"; },
     "character.level: must be a whole number, not a text"},
    {"fraction for a whole number", [](Json& r) { SkillAt(r, 0)["ranks"] = 2.5; },
     "character.skills[0].ranks: must be a whole number, not a number with a fraction (2.5) (in skill \"Soft "
     "Leather\")"},
    {"wrong type of a flag", [](Json& r) { Character(r)["evil"] = 1; }, "character.evil: must be true or false"},
    {"wrong type of a text", [](Json& r) { SkillAt(r, 2)["qualifier"] = 7; },
     "character.skills[2].qualifier: must be a text, not a whole number"},
    {"wrong type of a list", [](Json& r) { Character(r)["skills"] = Json::object(); },
     "character.skills: must be a list, not an object"},
    {"missing field", [](Json& r) { Character(r)["categories"][1].erase("rankCost"); },
     "character.categories[1].rankCost: is missing (in category \"Lore\")"},
    {"missing character", [](Json& r) { r.erase("character"); }, "character: is missing"},
    {"newer format version", [](Json& r) { r["formatVersion"] = kCharacterFileFormatVersion + 1; },
     "formatVersion: the file has format version 3, written by a newer Varnholt"},
    {"format version 0", [](Json& r) { r["formatVersion"] = 0; }, "formatVersion: 0 is no format version"},
    {"not a character file", [](Json& r) { r["format"] = "Something else"; },
     "format: \"Something else\" is not \"Varnholt character\""},
    {"ranks below 0", [](Json& r) { SkillAt(r, 0)["ranks"] = -1; },
     "character.skills[0].ranks: -1 is outside its range 0 to 32767"},
    {"bonus beyond 16 bits", [](Json& r) { Character(r)["categories"][0]["bonusProf"] = 40000; },
     "character.categories[0].bonusProf: 40000 is outside its range -32768 to 32767"},
    {"huge number", [](Json& r) { Character(r)["race"]["id"] = 18446744073709551615u; },
     "character.race.id: 18446744073709551615 is outside its range 1 to 2147483647"},
    {"appearance out of range", [](Json& r) { Character(r)["appearance"] = 0; },
     "character.appearance: 0 is outside its range 1 to 100"},
    {"skill type out of range", [](Json& r) { SkillAt(r, 0)["skillType"] = 4; },
     "character.skills[0].skillType: 4 is outside its range 0 to 3"},
    {"realm code", [](Json& r) { Character(r)["realm"] = 7; }, "character.realm: 7 is no realm code"},
    {"progression value", [](Json& r) { Character(r)["categories"][0]["progSkill"][4] = 1e6; },
     "character.categories[0].progSkill[4]: 1000000.0 is outside its range -10000 to 10000"},
    {"progression length", [](Json& r) { SkillAt(r, 1)["progSkill"].erase(0); },
     "character.skills[1].progSkill: must be a list of 5 values, not 4"},
    {"rank cost part", [](Json& r) { SkillAt(r, 1)["rankCost"][1] = -2; },
     "character.skills[1].rankCost[1]: -2 is outside its range 0 to 32767"},
    {"applicable stat", [](Json& r) { Character(r)["categories"][0]["appStats"][2] = "Luck"; },
     "character.categories[0].appStats[2]: \"Luck\" is no stat"},
    {"stat missing", [](Json& r) { Character(r)["stats"].erase("Pr"); }, "character.stats.Pr: is missing"},
    {"extra base lists count", [](Json& r) { Character(r)["extraBaseLists"].erase(3); },
     "character.extraBaseLists: must be a list of 4 values, not 3"},
    {"weapon order", [](Json& r) { Character(r)["weaponOrder"] = "1123456"; },
     "character.weaponOrder: \"1123456\" must hold the digits 1 to 7, each once, or be empty"},
    {"name refused", [](Json& r) { Character(r)["name"] = "Mira/../etc"; },
     "character.name: \"Mira/../etc\" holds characters a name may not hold"},
    {"name with control characters", [](Json& r) { Character(r)["name"] = std::string("Mi\0ra\x1b[2J\n", 10); },
     "character.name: \"Mi\\0ra\\x1B[2J\\n\" holds characters a name may not hold"},
    {"long value", [](Json& r) { Character(r)["level"] = std::string(100000, 'x'); },
     "character.level: must be a whole number, not a text (\"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...)"},
    {"fraction written as an exponent", [](Json& r) { Character(r)["level"] = 1e300; },
     "character.level: 1e+300 is outside its range 0 to 32767"},
    {"name empty", [](Json& r) { Character(r)["name"] = ""; }, "character.name: is empty"},
    {"name too long", [](Json& r) { Character(r)["name"] = std::string(129, 'a'); },
     "character.name: is longer than 128 characters"},
    {"category twice", [](Json& r) { Character(r)["categories"][1]["id"] = 2; },
     "character.categories[1].id: category 2 is already at character.categories[0]"},
    {"skill twice", [](Json& r) { SkillAt(r, 2)["qualifier"] = ""; },
     "character.skills[2].qualifier: skill 68 with qualifier \"\" is already at character.skills[1]"},
    {"skill of an unknown category", [](Json& r) { SkillAt(r, 3)["categoryId"] = 21; },
     "character.skills[3].categoryId: skill \"Ward Lore\" belongs to category 21, which character.categories does "
     "not hold"},
    {"half rank of a skill that is not restricted", [](Json& r) { SkillAt(r, 0)["halfRank"] = true; },
     "character.skills[0].halfRank: only a restricted skill (skillType 2) holds a half rank"},
    {"entry not an object", [](Json& r) { Character(r)["categories"][0] = 3; },
     "character.categories[0]: must be an object, not a whole number"},
};

// Each case goes through text and the public reader, as a real file would.
TEST(CharacterFileTest, DamagedFilesAreRefusedNamingTheField) {
    const Json valid = Json::parse(WriteCharacterFile(SampleFile()));
    for (const DamageCase& damage : kDamageCases) {
        // A fresh copy for each case, so that damage does not pile up from one to the next.
        Json damaged = valid;
        damage.damage(damaged);
        // This indented layout differs from the writer's own, so the reader can't depend on how
        // the file is laid out.
        const CharacterFileRead read = ReadCharacterFile(damaged.dump(2));
        EXPECT_FALSE(read.ok) << damage.name;
        const std::string problems = ProblemsText(read.problems);
        // Looks for the expected text among the problems instead of comparing the whole list,
        // because one change can upset more than one rule: giving the second category id 2 also
        // leaves no category 20 for the skills that name it.
        EXPECT_NE(problems.find(damage.expectedProblem), std::string::npos)
            << damage.name << ": expected \"" << damage.expectedProblem << "\" among:\n"
            << problems;
    }
}

// JSON does not tell 3 from 3.0, and JSON Schema's integer takes both: so does the reader.
TEST(CharacterFileTest, WholeNumbersMayBeWrittenWithAZeroFraction) {
    // Assigning a double makes the library write 4.0, 2.0 and 5.0. Level and cost keep their
    // sample values, while the ranks change from 12 to 2. The counterpart is the damage case with
    // 2.5 ranks, which is refused.
    Json file = Json::parse(WriteCharacterFile(SampleFile()));
    Character(file)["level"] = 4.0;
    SkillAt(file, 0)["ranks"] = 2e0;
    Character(file)["categories"][0]["rankCost"][1] = 5.0;
    const CharacterFileRead read = ReadCharacterFile(file.dump());
    ASSERT_TRUE(read.ok) << ProblemsText(read.problems);
    EXPECT_EQ(read.file.character.Level, 4);
    EXPECT_EQ(read.file.character.Skills[0].RanksCurrent, 2);
    EXPECT_EQ(read.file.character.Categories[0].RankCost[1], 5);
}

// A file nested far deeper than a character file is refused before it is held; a value of the
// wrong kind, however large, is shown by its start.
TEST(CharacterFileTest, DeepAndLargeValuesAreRefusedWithAShortCut) {
    // Puts the opening text before the inner one and the closing text after it, depth times each:
    // depth 3 with {"a": and 1 gives {"a": {"a": {"a": 1}}}.
    const auto nested = [](int depth, const std::string& open, const std::string& inner, const std::string& close) {
        std::string text;
        for (int i = 0; i < depth; ++i) text += open;
        text += inner;
        for (int i = 0; i < depth; ++i) text += close;
        return text;
    };
    // A list of 100001 zeros, some 300 KB of text but only one level deep, so it passes the
    // nesting limit and tries the shortening of the shown value alone.
    std::string wide = "[0";
    for (int i = 0; i < 100000; ++i) wide += ", 0";
    wide += "]";
    // The 26 lists are chosen to stay just under the limit: progSkill already lies 5 deep,
    // counting the root, character, skills and the skill, and 5 + 26 = 31. That value therefore
    // reaches the check of its field and gets a path, while the 100000 levels are refused for the
    // file as a whole. Shown values are cut: the wide list appears as its bracket and thirteen
    // zeros, 40 characters, and then the dots.
    const struct {
        // Returns a reference, and the lambdas spell out -> Json& for it: without that they would
        // return a copy and the marker would never reach the file.
        std::function<Json&(Json&)> member;
        // Raw JSON text rather than a Json value, so the test never has to hold or write out the
        // deep nesting itself.
        std::string value;
        const char* expected;
    } cases[] = {
        {[](Json& r) -> Json& { return Character(r)["level"]; }, nested(100000, "[", "", "]"),
         "the file nests lists and objects more than 32 deep; a character file nests them 5 deep"},
        {[](Json& r) -> Json& { return Character(r)["name"]; }, nested(100000, "{\"a\": ", "1", "}"),
         "the file nests lists and objects more than 32 deep"},
        {[](Json& r) -> Json& { return SkillAt(r, 0)["progSkill"][2]; }, nested(26, "[", "1", "]"),
         "character.skills[0].progSkill[2]: must be a number, not a list "
         "([[[[[[[[[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]...)"},
        {[](Json& r) -> Json& { return Character(r)["level"]; }, wide,
         "character.level: must be a whole number, not a list ([0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, ...)"},
        {[](Json& r) -> Json& { return Character(r)["evil"]; }, nested(3, "{\"\x7f\": ", "\"\u0085\"", "}"),
         "character.evil: must be true or false, not an object ({\"\\x7F\": {\"\\x7F\": {\"\\x7F\": \"\\u0085\"}}})"},
    };
    for (const auto& c : cases) {
        Json file = Json::parse(WriteCharacterFile(SampleFile()));
        // Marks the place with a text that occurs nowhere else in the sample, to be swapped for
        // the raw value once the file is text.
        c.member(file) = "@value@";
        std::string text = file.dump();
        // The marker is 9 characters long with its quotes, which must go too, or the value would
        // be read as a text. If the marker were not found, replace would throw.
        text.replace(text.find("\"@value@\""), 9, c.value);
        const CharacterFileRead read = ReadCharacterFile(text);
        EXPECT_FALSE(read.ok) << c.expected;
        EXPECT_NE(ProblemsText(read.problems).find(c.expected), std::string::npos) << ProblemsText(read.problems);
    }
}

// Covers what a user might pick by mistake, from an empty file to another program's JSON, and
// checks that the reader tells these apart from a damaged character file.
TEST(CharacterFileTest, TextThatIsNoCharacterFileIsRefused) {
    // The flag is true only in the two cases that parse as JSON and carry the right format name.
    // The text that breaks off after its first member has that name but is still false, since it
    // can't be parsed. It is 32 characters long, so the error lies at column 33, just past its
    // end.
    const struct {
        const char* text;
        const char* expected;
        bool characterFile;  // a Varnholt character file, damaged, rather than some other file
    } cases[] = {
        {"", "the file is empty", false},
        {" \n\t\n", "the file is empty", false},
        {"hello there\n", "the file is not valid JSON: parse error at line 1, column 1", false},
        {"%PDF-1.4\n", "the file is not valid JSON", false},
        {"{\"format\": \"Varnholt character\",", "the file is not valid JSON: parse error at line 1, column 33", false},
        {"[1, 2, 3]", "the file must hold a JSON object, not a list", false},
        {"{}", "format: is missing", false},
        {"{\"hello\": 1}", "format: is missing", false},
        {"{\"format\": \"Other program\", \"formatVersion\": 1}", "format: \"Other program\" is not", false},
        {"\xff\xfe{}", "the file is not valid JSON", false},
        {"{\"format\": \"Varnholt character\", \"formatVersion\": 1}", "character: is missing", true},
        {"{\"format\": \"Varnholt character\", \"formatVersion\": 1, \"rulesVersion\": 1, \"character\": 5}",
         "character: must be an object, not a whole number", true},
    };
    for (const auto& c : cases) {
        const CharacterFileRead read = ReadCharacterFile(c.text);
        EXPECT_FALSE(read.ok) << c.text;
        EXPECT_EQ(read.characterFile, c.characterFile) << c.text;
        EXPECT_NE(ProblemsText(read.problems).find(c.expected), std::string::npos) << c.text << "\n"
                                                                                   << ProblemsText(read.problems);
    }
    // One byte over the limit is refused.
    EXPECT_FALSE(ReadCharacterFile(std::string(kCharacterFileMaxBytes + 1, ' ')).ok);
    // The flag tells what kind of file it is and not whether it was read, so it is true for an
    // intact file as well.
    EXPECT_TRUE(ReadCharacterFile(WriteCharacterFile(SampleFile())).characterFile);
}

// Every problem of a file is reported, not only the first; a long list is cut in the text.
TEST(CharacterFileTest, EveryProblemIsListed) {
    Json damaged = Json::parse(WriteCharacterFile(SampleFile()));
    // Four skills spoiled here and the level below make the five problems expected.
    for (Json& skill : damaged["character"]["skills"]) skill["ranks"] = -5;
    damaged["character"]["level"] = -1;
    const CharacterFileRead read = ReadCharacterFile(damaged.dump());
    // An ASSERT, because the checks below index up to problem 4.
    ASSERT_EQ(read.problems.size(), 5u) << ProblemsText(read.problems);
    // The level was damaged last but is reported first: problems follow the reader's way through
    // the character, not the order in which the damage was done.
    EXPECT_EQ(read.problems[0].path, "character.level");
    EXPECT_EQ(read.problems[4].path, "character.skills[3].ranks");
    // With a limit of 2 the first two problems are printed and the other 5 - 2 = 3 only counted.
    EXPECT_EQ(ProblemsText(read.problems, 2),
              read.problems[0].text() + "\n" + read.problems[1].text() + "\n... and 3 more problem(s).");
}

// The documented schema names every member the writer writes, and requires each of them.
TEST(CharacterFileTest, SchemaRequiresWhatIsWritten) {
    // The path is joined by the compiler from adjacent literals, so VARNHOLT_RULES_DIR must be
    // defined as a quoted string.
    const Json schema =
        Json::parse(varnholt::testing::ReadTextFile(VARNHOLT_RULES_DIR "/../../docs/character_file.schema.json"));
    // Const, so operator[] can't add a missing member and may only be used on ones that exist. The
    // sample must therefore keep at least one entry in each of the five lists compared below.
    const Json written = Json::parse(WriteCharacterFile(SampleFile()));
    // Names are sorted here and in the next helper, because the schema need not list them in the
    // order they are written.
    const auto keys = [](const Json& object) {
        std::vector<std::string> names;
        for (auto it = object.begin(); it != object.end(); ++it) names.push_back(it.key());
        std::sort(names.begin(), names.end());
        return names;
    };
    const auto required = [](const Json& definition) {
        std::vector<std::string> names = definition["required"].get<std::vector<std::string>>();
        std::sort(names.begin(), names.end());
        return names;
    };
    const Json& character = schema["properties"]["character"];
    EXPECT_EQ(keys(written), required(schema));
    // Version 2 requires its own members beside those of version 1.
    std::vector<std::string> characterRequired = required(character);
    // These come from the schema's conditional branch, which applies to the current version only.
    // They are appended to the common ones and the whole sorted again, or the comparison would
    // fail on order alone.
    for (const std::string& key : required(schema["then"]["properties"]["character"])) characterRequired.push_back(key);
    std::sort(characterRequired.begin(), characterRequired.end());
    EXPECT_EQ(keys(written["character"]), characterRequired);
    EXPECT_EQ(schema["if"]["properties"]["formatVersion"]["const"], kCharacterFileFormatVersion);
    // Pairs each list in the file with the schema definition of one entry; most differ as plural
    // and singular. The first entry stands for its list.
    for (const auto& [list, definition] :
         {std::pair{"categories", "category"}, std::pair{"skills", "skill"}, std::pair{"traits", "trait"},
          std::pair{"money", "money"}, std::pair{"items", "item"}})
        EXPECT_EQ(keys(written["character"][list][0]), required(schema["$defs"][definition])) << list;
    EXPECT_EQ(keys(written["character"]["stats"]), required(character["properties"]["stats"]));
    std::vector<int> versions = schema["properties"]["formatVersion"]["enum"].get<std::vector<int>>();
    // Expects the versions in rising order with the newest last, so a new format version must be
    // added at the end of the schema's list.
    EXPECT_EQ(versions.back(), kCharacterFileFormatVersion);
}

// A file of format version 1 has no notes, talents, flaws, money or items: it reads with none.
// Version 2 requires them.
TEST(CharacterFileTest, Version1FilesReadWithoutTheLaterParts) {
    // An old file is made from a current one by setting its version back and removing what version
    // 1 did not have.
    Json v1 = Json::parse(WriteCharacterFile(SampleFile()));
    v1["formatVersion"] = 1;
    for (const char* key : {"notes", "traits", "money", "items"}) v1["character"].erase(key);
    const CharacterFileRead read = ReadCharacterFile(v1.dump(2));
    ASSERT_TRUE(read.ok) << ProblemsText(read.problems);
    EXPECT_EQ(read.file.formatVersion, 1);
    // The sample with the later parts emptied is what an old file should give. Describe prints no
    // format version, so the two can be equal though one is version 1.
    CharacterFile expected = SampleFile();
    expected.character.Notes.clear();
    expected.character.Traits.clear();
    expected.character.Money.clear();
    expected.character.Items.clear();
    EXPECT_EQ(Describe(read.file), Describe(expected));

    // The same content, now claiming version 2: what may be absent depends on the version the file
    // states, and the members are not silently taken as empty.
    v1["formatVersion"] = 2;
    const CharacterFileRead v2 = ReadCharacterFile(v1.dump(2));
    EXPECT_FALSE(v2.ok);
    EXPECT_NE(ProblemsText(v2.problems).find("character.traits: is missing"), std::string::npos)
        << ProblemsText(v2.problems);
}

// Shows the rules by example: characters such as slashes, colons, quotes, tabs and line breaks
// turn into underscores, dots and blanks are taken off both ends, and letters beyond ASCII stay.
// In "../../etc/passwd" the slashes become underscores and the two leading dots go, while those in
// the middle remain. When nothing is left, as with "...", the stem is "Character".
TEST(CharacterFileTest, FileStemsAreSafeNames) {
    const std::pair<const char*, const char*> cases[] = {
        {"Mira of the Fen", "Mira of the Fen"},
        {"a/b\\c:d*e?f\"g<h>i|j", "a_b_c_d_e_f_g_h_i_j"},
        {"../../etc/passwd", "_.._etc_passwd"},
        {"  .hidden. ", "hidden"},
        {"", "Character"},
        {"...", "Character"},
        {"Zoë", "Zoë"},
        {"tab\there\nnew", "tab_here_new"},
    };
    for (const auto& [name, stem] : cases) EXPECT_EQ(FileStemForName(name), stem) << name;
}

}  // namespace
}  // namespace varnholt::model
