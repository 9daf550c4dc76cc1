// Stored text formats and value ranges, row by row.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>

#include "rules/validator_internal.h"

#include "model/package_benefits.h"
#include "model/package_stat_gains.h"
#include "model/progression.h"
#include "model/rules_codes.h"
#include "model/skill_type_rules.h"

namespace varnholt::rules::validation {

namespace {

// Checks the stored rules row by row and reports values with a wrong format, a wrong range or a
// contradiction inside one row. CheckFormats hands each table to its checker, which sends whole
// numbers through Report::number and texts through the Require helpers or the parsers further
// down. Those parsers first ask the model's readers whether a text parses and then apply narrower
// content rules. A problem does not end the check of a table, so one row can give several reports;
// tests that combine columns run only on values that parsed.
constexpr int64_t kMaxKey = std::numeric_limits<int32_t>::max();

// A decimal number: optional sign, digits, optional fraction.
std::optional<float> ParseDecimal(const std::string& text) {
    // The scan settles the accepted form before any conversion, so exponents, spaces and words
    // such as "inf" are refused even though from_chars could read some of them.
    size_t i = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
    size_t digits = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        size_t fraction = 0;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++fraction;
        // A point needs digits after it: "1." fails here, and ".5" fails below because it has no
        // digits before the point.
        if (fraction == 0) return std::nullopt;
    }
    if (digits == 0 || i != text.size()) return std::nullopt;
    float value = 0;
    // from_chars takes a leading minus but not a plus, so the plus is skipped. Reading text[0] is
    // valid because at least one digit was found, so the text is not empty.
    const char* begin = text.data() + (text[0] == '+' ? 1 : 0);
    const auto [end, ec] = std::from_chars(begin, text.data() + text.size(), value);
    // A well-formed number can still fail here when it does not fit a float.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The empty text is refused explicitly, since the loop alone would accept it; ParseMoney relies on
// this when nothing stands before the final character.
bool IsDigits(const std::string& text) {
    if (text.empty()) return false;
    for (const char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// Gives at most one report per cell. The quote is refused because specific-skill texts put the
// name between double quotes, and IsSpecificSkillText rejects a name that holds one.
void RequireName(Report& report, const TableRows& table, const Row& row, const std::string& column) {
    const Cell& cell = row[column];
    if (cell.null || cell.text.empty())
        report.add(table, row, column, "is empty");
    else if (cell.text.find('"') != std::string::npos)
        report.add(table, row, column,
                   "\"" + cell.text + "\" holds a double quote, which a specific-skill text cannot carry");
}

void RequireProgression(Report& report, const TableRows& table, const Row& row, const std::string& column,
                        bool markerAllowed) {
    const Cell& cell = row[column];
    if (cell.null) return report.add(table, row, column, "is empty");
    // The marker is compared as exact text and before the progression test, so it passes only
    // where the caller allows it. CheckCategories allows it for Skill_Rank_Bonus but not for
    // Cat_Rank_Bonus.
    if (markerAllowed && cell.text == kRaceProgressionMarker) return;
    if (!IsProgressionText(cell.text))
        report.add(table, row, column,
                   "\"" + cell.text + "\" is not a progression (five numbers joined by \":\"" +
                       (markerAllowed ? std::string(", or exactly X:X:X:X:X)") : std::string(")")));
}

void RequireYesNo(Report& report, const TableRows& table, const Row& row, const std::string& column, bool required) {
    const Cell& cell = row[column];
    // An empty value is an error only for a required column; otherwise it passes in silence.
    // Stored values are compared as text, so "01" or "yes" is reported.
    if (cell.null) {
        if (required) report.add(table, row, column, "is empty");
        return;
    }
    if (cell.text != "0" && cell.text != "1")
        report.add(table, row, column, "\"" + cell.text + "\" is neither Yes nor No");
}

void CheckRaces(const TableRows& t, Report& r) {
    static const char* resistances[] = {"RR_Mod_Essence", "RR_Mod_Channelling", "RR_Mod_Mentalism", "RR_Mod_Poison",
                                        "RR_Mod_Disease"};
    for (const Row& row : t.rows) {
        r.number(t, row, "IDRace", 1, kMaxKey);
        RequireName(r, t, row, "Name");
        for (std::string_view column : model::kRaceStatModColumns) r.number(t, row, std::string(column), -50, 50);
        for (const char* column : resistances) r.number(t, row, column, -100, 100);
        r.number(t, row, "BG_Options", 2, 6);
        RequireProgression(r, t, row, "Skill_Body_Dev", false);
        for (std::string_view column : model::kRacePowerPointColumns)
            RequireProgression(r, t, row, std::string(column), false);
        r.number(t, row, "Hobby_Ranks", 0, 100);
        r.number(t, row, "Soul_Departure", 1, 100);
        const Cell& multiplier = row["Recovery_Multiplier"];
        // An empty multiplier becomes nullopt and so shares the report for malformed, zero and
        // negative values.
        const std::optional<float> value = multiplier.null ? std::nullopt : ParseDecimal(multiplier.text);
        if (!value || *value <= 0)
            r.add(t, row, "Recovery_Multiplier", "\"" + multiplier.text + "\" is not a positive number");
    }
}

void CheckProfessions(const TableRows& t, Report& r) {
    for (const Row& row : t.rows) {
        r.number(t, row, "IDProfession", 1, kMaxKey);
        RequireName(r, t, row, "Name");
        // A non-empty set of stats as bits: 1023 is the sum of the ten single codes 1, 2, 4 and so
        // on up to 512.
        r.number(t, row, "Prime_Stats", 1, 1023);
        const std::optional<int64_t> type = r.number(t, row, "Spell_User_Type", 0, 3);
        const std::optional<int64_t> realm = r.number(t, row, "Realm_Power", 0, 8);
        // The rules below need both values, and number has already reported the one that failed.
        if (!type || !realm) continue;
        // Realms are bits. A single realm has one bit set, while the hybrids are the pairs 1+2,
        // 1+4 and 2+4. Realm 7 lies in the accepted range but belongs to neither group, so it is
        // reported for every type.
        const bool single = *realm == 1 || *realm == 2 || *realm == 4 || *realm == 8;
        const bool hybrid = *realm == 3 || *realm == 5 || *realm == 6;
        if (*type == 0 && !(single || *realm == 0))
            r.add(t, row, "Realm_Power",
                  "a profession whose player chooses the realm has 0 or a single realm, not " + std::to_string(*realm));
        if ((*type == 1 || *type == 3) && !single)
            r.add(t, row, "Realm_Power",
                  "a single-realm spell user needs realm 1, 2, 4 or 8, not " + std::to_string(*realm));
        if (*type == 2 && !hybrid)
            r.add(t, row, "Realm_Power", "a two-realm profession needs realm 3, 5 or 6, not " + std::to_string(*realm));
    }
}

void CheckSpellLists(const TableRows& t, Report& r) {
    for (const Row& row : t.rows) {
        // Spell list keys stop at 32767, lower than the kMaxKey bound used for the other keys.
        r.number(t, row, "IDSpell", 1, std::numeric_limits<int16_t>::max());
        RequireName(r, t, row, "Name");
        r.number(t, row, "Realm", 0, 3);
        const std::optional<int64_t> type = r.number(t, row, "Type", -3, kMaxKey);
        // The range runs from -3 through the positive keys and so lets 0 in; this test takes it
        // out again.
        if (type && *type == 0)
            r.add(t, row, "Type", "0 is neither a profession nor a kind of general list (-1, -2, -3)");
    }
}

void CheckCategories(const TableRows& t, Report& r) {
    for (const Row& row : t.rows) {
        const std::optional<int64_t> id = r.number(t, row, "IDSkillCat", 1, kMaxKey);
        RequireName(r, t, row, "Skill_Cat_Name_A");
        RequireName(r, t, row, "Skill_Cat_Name_B");
        // These fixed category keys take their stats from the realm and may therefore have none of
        // their own. A key that did not parse counts as an ordinary category.
        const bool realmStats = id && (*id == 28 || (*id >= 34 && *id <= 42));
        std::vector<int64_t> seen;
        for (const char* column : {"AppStat1", "AppStat2", "AppStat3"}) {
            const std::optional<int64_t> code = r.number(t, row, column, 0, 512);
            if (!code) continue;
            // Zero means no stat, so it may appear more than once. For 4, 0, 4 the third column is
            // reported as a repeat; a code such as 6, with two bits set, is reported as not being
            // one stat, even when it appears twice.
            if (*code != 0 && !IsSingleStatCode(*code))
                r.add(t, row, column, std::to_string(*code) + " is not the code of one stat");
            else if (*code != 0 && std::find(seen.begin(), seen.end(), *code) != seen.end())
                r.add(t, row, column, "repeats a stat of the same category");
            seen.push_back(*code);
        }
        // Only the first column must be filled; 0 stays valid in the other two. An empty cell is
        // left out because number has already reported it.
        if (!realmStats && !row["AppStat1"].null && row["AppStat1"].text == "0")
            r.add(t, row, "AppStat1", "a category whose stats do not come from the realm needs at least one stat");
        RequireProgression(r, t, row, "Cat_Rank_Bonus", false);
        RequireProgression(r, t, row, "Skill_Rank_Bonus", true);
        r.number(t, row, "Classification", 0, 255);
    }
}

void CheckCosts(const TableRows& t, Report& r) {
    for (const Row& row : t.rows) {
        r.number(t, row, "IDSkillCat", 1, kMaxKey);
        r.number(t, row, "IDProfession", 1, kMaxKey);
        const Cell& cost = row["Cost"];
        // This is the narrower test defined below, so a cost with a zero part such as "3/0" is
        // reported too.
        if (cost.null || !IsRankCostText(cost.text))
            r.add(t, row, "Cost",
                  "\"" + cost.text + "\" is not a rank cost (one to three positive whole numbers joined by \"/\")");
    }
}

// Serves the four bonus tables, which differ only in their two key columns; the caller names
// those.
void CheckBonusTable(const TableRows& t, Report& r, const char* first, const char* second) {
    for (const Row& row : t.rows) {
        r.number(t, row, first, 1, kMaxKey);
        r.number(t, row, second, 1, kMaxKey);
        r.number(t, row, "Bonus", -100, 100);
    }
}

void CheckSkills(const TableRows& t, Report& r) {
    for (const Row& row : t.rows) {
        r.number(t, row, "IDSkill", 1, kMaxKey);
        r.number(t, row, "Skill_Category", 1, kMaxKey);
        RequireName(r, t, row, "Skill_Name");
        // Both flags may be left empty, unlike the flags of the package tables.
        RequireYesNo(r, t, row, "Multiple", false);
        RequireYesNo(r, t, row, "Restricted", false);
    }
}

void CheckSkillTypes(const TableRows& t, Report& r, const char* owner, bool profession) {
    for (const Row& row : t.rows) {
        r.number(t, row, owner, 1, kMaxKey);
        r.number(t, row, "IDSkill", 1, kMaxKey);
        r.number(t, row, "Type", 0, 3);
        const Cell& modifier = row["Modifier"];
        // An empty (NULL) modifier is valid and ends the row's checks. A stored text of length
        // zero is not NULL and falls through to the last branch, which reports it.
        if (modifier.null) continue;
        const std::string& text = modifier.text;
        // rfind with position 0 tests only the start of the text. The prefix picks which rule
        // applies, so a misspelt specific-skill text gets the message about that form and not the
        // general one.
        if (text.rfind("Sp", 0) == 0) {
            if (!IsSpecificSkillText(text))
                r.add(t, row, "Modifier",
                      "\"" + text + "\" is not a specific-skill text (Sp: and a name in double quotes)");
            else if (!profession && SpecificSkillName(text) == "Any")
                r.add(t, row, "Modifier",
                      "a race row cannot leave the variant to the player: Sp:\"Any\" would create a variant named Any");
        } else if (text.rfind('C', 0) == 0) {
            // "C0F" reaches this branch by its first letter and is reported, since a group must
            // offer at least one choice.
            if (!ChoiceGroupSize(text))
                r.add(t, row, "Modifier",
                      "\"" + text + "\" is not a choice group (\"C\", a number of at least 1, \"F\")");
        } else if (!(profession && text == "?Rlm<>Chan")) {
            r.add(t, row, "Modifier",
                  "\"" + text + "\" is none of: empty, a specific-skill text, a choice group" +
                      (profession ? std::string(", ?Rlm<>Chan") : std::string()));
        }
    }
}

void CheckHobbies(const TableRows& t, Report& r) {
    for (const Row& row : t.rows) {
        r.number(t, row, "IDRace", 1, kMaxKey);
        r.number(t, row, "IDSkill", 1, kMaxKey);
        const Cell& qualifier = row["Qualifier"];
        // "Any" is not refused here, in contrast to the modifier of a race's skill type row.
        if (!qualifier.null && !IsSpecificSkillText(qualifier.text))
            r.add(t, row, "Qualifier", "\"" + qualifier.text + "\" is neither empty nor a specific-skill text");
    }
}

void CheckLanguages(const TableRows& t, Report& r) {
    for (const Row& row : t.rows) {
        r.number(t, row, "IDRace", 1, kMaxKey);
        RequireName(r, t, row, "Modifier");
        r.number(t, row, "Rank", 1, 50);
        const Cell& time = row["Time"];
        const std::optional<float> value = time.null ? std::nullopt : ParseDecimal(time.text);
        // Zero is valid here, while Recovery_Multiplier must be above it.
        if (!value || *value < 0) r.add(t, row, "Time", "\"" + time.text + "\" is not a number of 0 or more");
    }
}

void CheckAdolescence(const TableRows& t, Report& r) {
    for (const Row& row : t.rows) {
        r.number(t, row, "IDRace", 1, kMaxKey);
        // Both keys admit 0 so that the test below can see which one the row leaves out.
        const std::optional<int64_t> category = r.number(t, row, "IDSkillCat", 0, kMaxKey);
        const std::optional<int64_t> skill = r.number(t, row, "IDSkill", 0, kMaxKey);
        r.number(t, row, "Rank", 1, 20);
        // The two comparisons are equal when both keys are 0 or both are set. With 0 and 0 the
        // report goes to IDSkill; with 12 and 7 it goes to IDSkillCat.
        if (category && skill && (*category == 0) == (*skill == 0))
            r.add(t, row, *category == 0 ? "IDSkill" : "IDSkillCat",
                  "a row names either a category or a skill (the other 0)");
    }
}

void CheckPackages(const TableRows& t, Report& r) {
    for (const Row& row : t.rows) {
        r.number(t, row, "IDPackage", 1, kMaxKey);
        RequireName(r, t, row, "Name");
        r.number(t, row, "Time", 0, 255);
        const Cell& money = row["Money"];
        if (money.null || !ParseMoney(money.text))
            r.add(t, row, "Money", "\"" + money.text + "\" is not a money text (N-, 0-, 10OE or 100OE)");
        const Cell& gains = row["StatGains"];
        const std::optional<StatGainsText> sets = gains.null ? std::nullopt : ParseStatGains(gains.text);
        if (!sets) {
            // Only a second set of exactly one stat can be used up by the first roll. A second set
            // of 0 or of several stats skips this test.
            r.add(t, row, "StatGains",
                  "\"" + gains.text + "\" is not a stat gains text (0, or first:second stat sets, RS first)");
        } else if (!sets->none && IsSingleStatCode(sets->second)) {
            // The second roll leaves out the stat taken first: a second set of one stat that the
            // first set also holds is lost when the player takes that stat first.
            constexpr int kRealmStats = 32 | 64 | 128;  // Em, In, Pr: what "RS" can stand for
            // With first 24 (8+16) and second 8 the sets share bit 8, so the row is reported; with
            // first 16 they share nothing. For "RS" the bits of all three realm stats stand in, so
            // a second set of 64 is reported whichever realm the character has.
            const int first = sets->realmStats ? kRealmStats : sets->first;
            if (first & sets->second)
                r.add(t, row, "StatGains",
                      "\"" + gains.text + "\": the second roll is lost when its one stat is taken first");
        }
        RequireYesNo(r, t, row, "Vocation", true);
    }
}

void CheckPackageCosts(const TableRows& t, Report& r) {
    for (const Row& row : t.rows) {
        r.number(t, row, "IDProfession", 1, kMaxKey);
        r.number(t, row, "IDPackage", 1, kMaxKey);
        r.number(t, row, "Cost", 1, 255);
    }
}

void CheckBonusRanks(const TableRows& t, Report& r) {
    for (const Row& row : t.rows) {
        r.number(t, row, "IDPackage", 1, kMaxKey);
        RequireYesNo(r, t, row, "SkillCategory", true);
        const std::optional<int64_t> relevant = r.number(t, row, "IDRelevant", 1, kMaxKey);
        const std::optional<int64_t> ranks = r.number(t, row, "BonusRanks", 0, 10);
        const std::optional<int64_t> choices = r.number(t, row, "NumSkillChoices", 0, 10);
        const std::optional<int64_t> shared = r.number(t, row, "NumSkillBonusRanks", 0, 20);
        const bool category = row["SkillCategory"].text == "1";
        // The rules below compare these four values, so they wait until all of them are valid.
        // They are independent of each other: a skill row with 2 choices and no shared ranks is
        // reported both here and for the missing ranks.
        if (!relevant || !ranks || !choices || !shared) continue;
        if (!category && (*choices != 0 || *shared != 0))
            r.add(t, row, "NumSkillChoices",
                  "a skill row shares no skill ranks (NumSkillChoices and NumSkillBonusRanks 0)");
        // Together with the next test this keeps choices and shared ranks either both 0 or both
        // positive. A category row with 2 choices and 5 shared ranks passes even when BonusRanks
        // is 0.
        if (*choices == 0 && *shared != 0)
            r.add(t, row, "NumSkillBonusRanks", "skill ranks to share need NumSkillChoices of at least 1");
        if (*choices != 0 && *shared == 0)
            r.add(t, row, "NumSkillBonusRanks", "NumSkillChoices without skill ranks to share");
        if (*choices == 0 && *ranks == 0) r.add(t, row, "BonusRanks", "the row gives nothing");
        // The two choice code tests leave one valid use: a category row with at least one skill
        // choice.
        if (category && model::IsPackageChoiceCode(*relevant) && *choices == 0)
            r.add(t, row, "NumSkillChoices",
                  "a category choice code is only resolved for a row that shares skill ranks");
        if (!category && model::IsPackageChoiceCode(*relevant))
            r.add(t, row, "SkillCategory", "a category choice code needs SkillCategory Yes");
    }
}

void CheckSpecials(const TableRows& t, Report& r) {
    for (const Row& row : t.rows) {
        r.number(t, row, "IDPackage", 1, kMaxKey);
        r.number(t, row, "ItemOrder", 1, kMaxKey);
        // Tested directly and not through RequireName, because a description may contain double
        // quotes.
        if (row["Description"].null || row["Description"].text.empty()) r.add(t, row, "Description", "is empty");
        r.number(t, row, "Chance", 1, 100);
    }
}

void CheckTalentRows(const TableRows& t, Report& r) {
    for (const Row& row : t.rows) {
        r.number(t, row, "Type", 1, 4);
        const std::optional<int64_t> low = r.number(t, row, "LowerBound", 1, 100);
        const std::optional<int64_t> high = r.number(t, row, "UpperBound", 1, 100);
        // Equal bounds are valid and cover a single value. The order is tested only when both
        // bounds parsed.
        if (low && high && *low > *high) r.add(t, row, "UpperBound", "lies below LowerBound");
        if (row["Name"].null || row["Name"].text.empty()) r.add(t, row, "Name", "is empty");
        // Talents and Flaws share this checker, so the table's name decides which word the message
        // uses.
        if (row["Description"].null || row["Description"].text.empty())
            r.add(t, row, "Description",
                  "is empty: say what the " + std::string(t.name == "Flaws" ? "flaw" : "talent") + " does");
    }
}

}  // namespace

// The program's own readers decide what parses; the validator adds what the content must also
// satisfy (positive costs, a name in every specific-skill text, a group of at least one).
bool IsProgressionText(const std::string& text) { return model::IsProgressionText(text); }

// The text is tested before it is parsed, so callers get nullopt for a malformed text and can use
// this without a check of their own.
std::optional<std::vector<float>> ProgressionValues(const std::string& text) {
    if (!model::IsProgressionText(text)) return std::nullopt;
    const model::Progression values = model::ParseProgression(text);
    return std::vector<float>(values.begin(), values.end());
}

bool IsRankCostText(const std::string& text) {
    // The model's test has to come first: the count below moves an iterator into parts, and only
    // an accepted text has no more parts than that array holds.
    if (!model::IsRankCostText(text)) return false;
    const model::RankCostParts parts = model::ParseRankCost(text);
    // One slash means two parts, so for "4/7" the first two are tested. Parts that the text does
    // not give are not held to the positive rule.
    const size_t given = static_cast<size_t>(std::count(text.begin(), text.end(), '/')) + 1;
    return std::all_of(parts.begin(), parts.begin() + static_cast<std::ptrdiff_t>(given),
                       [](int16_t part) { return part > 0; });
}

// Adds two demands to the model's form: the name is not empty, and it holds no further double
// quote.
bool IsSpecificSkillText(const std::string& text) {
    if (!model::IsSpecificSkillText(text)) return false;
    const std::string name = SpecificSkillName(text);
    return !name.empty() && name.find('"') == std::string::npos;
}

std::string SpecificSkillName(const std::string& text) {
    // Cuts the four characters Sp:" from the front and the closing quote from the end: Sp:"Any"
    // has 8 characters, so 3 are taken from position 4. Under 5 characters the unsigned
    // subtraction would wrap around, hence the empty result. The form itself is not tested here,
    // so check it with IsSpecificSkillText first.
    return text.size() < 5 ? std::string() : text.substr(4, text.size() - 5);
}

std::optional<int> ChoiceGroupSize(const std::string& text) {
    const std::optional<int> n = model::ChoiceGroupSize(text);
    // Turns a group size below 1 into the same nullopt as a text that does not parse, so callers
    // need a single test.
    if (!n || *n < 1) return std::nullopt;
    return n;
}

// The program's package readers decide what parses; the content also keeps to the written
// forms: "N-" with N in digits, "10OE" and "100OE", "0" alone for no stat gains, a first set of
// at least one stat.
std::optional<MoneyKind> ParseMoney(const std::string& text) {
    const std::optional<model::MoneyRule> rule = model::ParseMoney(text);
    if (!rule) return std::nullopt;
    switch (rule->kind) {
        case model::MoneyRule::Kind::None:
            return MoneyKind::None;
        case model::MoneyRule::Kind::Uniform:
            // Removes the last character and wants digits only in what is left: "50-" leaves "50"
            // and passes, while a sign or a space before the number is refused.
            return IsDigits(text.substr(0, text.size() - 1)) ? std::optional(MoneyKind::UpTo) : std::nullopt;
        case model::MoneyRule::Kind::OpenTen:
            // The exact comparison keeps out other spellings that the model's reader might take
            // for the same rule.
            return text == "10OE" ? std::optional(MoneyKind::OpenTen) : std::nullopt;
        case model::MoneyRule::Kind::OpenPercentile:
            return text == "100OE" ? std::optional(MoneyKind::OpenPercent) : std::nullopt;
    }
    return std::nullopt;
}

std::optional<StatGainsText> ParseStatGains(const std::string& text) {
    const std::optional<model::StatGainSets> sets = model::ParseStatGains(text, 0);
    if (!sets) return std::nullopt;
    StatGainsText gains;
    if (sets->none) {
        // Stat gains can be declared absent only by the exact text "0".
        if (text != "0") return std::nullopt;
        gains.none = true;
        return gains;
    }
    // Read from the text itself, because the realm stats have to stay recognisable whatever number
    // the reader gives for the first set.
    gains.realmStats = text.rfind("RS:", 0) == 0;
    gains.first = sets->first;
    gains.second = sets->second;
    // An empty first set is an error only when it is written as a number; with "RS" the stats come
    // from the realm.
    if (!gains.realmStats && gains.first == 0) return std::nullopt;
    return gains;
}

std::string CategoryDisplayName(const std::string& group, const std::string& category) {
    // "-" marks a group without a category name of its own, so the group stands alone. The two
    // escaped bytes are the middle dot in UTF-8. NamesOf uses this result as the key of its
    // category map, so a change to the separator changes those keys as well.
    return category == "-" ? group : group + " \xC2\xB7 " + category;
}

int CompareNoCase(const std::string& a, const std::string& b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // The cast is needed because tolower is undefined for negative values, which the bytes of
        // non-ASCII characters become where char is signed.
        const int x = std::tolower(static_cast<unsigned char>(a[i]));
        const int y = std::tolower(static_cast<unsigned char>(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    // When one text begins with the whole of the other, the shorter sorts first: "Arm" comes
    // before "armor".
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// A power of two shares no bit with the number below it: 64 & 63 is 0, but 96 & 95 is 64, so 96 is
// refused. The test for above 0 is needed because 0 would pass the bit test.
bool IsSingleStatCode(int64_t code) { return code > 0 && code <= 512 && (code & (code - 1)) == 0; }

// No check uses the result of another, so a table can be added or moved without affecting the
// rest. Keys are only tested for their range here, not for whether the row they name exists.
void CheckFormats(const RulesData& data, Report& report) {
    CheckRaces(data["Races"], report);
    CheckProfessions(data["Professions"], report);
    CheckSpellLists(data["Spell_Lists"], report);
    CheckCategories(data["Skill_Categories"], report);
    CheckCosts(data["Skill_Costs"], report);
    CheckBonusTable(data["Skill_Cat_Bonus_Race"], report, "IDSkillCat", "IDRace");
    CheckBonusTable(data["Skill_Cat_Bonus_Profession"], report, "IDSkillCat", "IDProfession");
    CheckBonusTable(data["Skill_Bonus_Profession"], report, "IDSkill", "IDProfession");
    CheckBonusTable(data["Skill_Bonus_Race"], report, "IDSkill", "IDRace");
    CheckSkills(data["Skills"], report);
    // The last argument tells race rows from profession rows; only profession rows may use
    // Sp:"Any" and the realm condition.
    CheckSkillTypes(data["Skill_Type_Race"], report, "IDRace", false);
    CheckSkillTypes(data["Skill_Type_Profession"], report, "IDProfession", true);
    CheckHobbies(data["Skill_Hobby_Race"], report);
    CheckLanguages(data["Language_Race"], report);
    CheckAdolescence(data["Adolescence_Ranks"], report);
    CheckPackages(data["Training_Packages"], report);
    CheckPackageCosts(data["Training_Packages_Costs"], report);
    CheckBonusRanks(data["Training_Packages_Bonus_Ranks"], report);
    CheckSpecials(data["Training_Packages_Special"], report);
    CheckTalentRows(data["Talents"], report);
    CheckTalentRows(data["Flaws"], report);
}

}  // namespace varnholt::rules::validation
