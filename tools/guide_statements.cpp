// Guide sections that are sentences: the statements of the prose that rest on the data (how the
// prime stats give development points, the logic of the skill types, how many categories there
// are), written from the data so that no statement can drift from it.
#include <algorithm>
#include <bit>
#include <cctype>
#include <cmath>
#include <iterator>
#include <set>

#include "guide_internal.h"
#include "model/rules_codes.h"

namespace varnholt::tools::guide {

namespace {

constexpr int64_t kDevelopmentStats = 1 | 2 | 4 | 8 | 16;  // Ag, Co, Me, Re, SD give the DPs
constexpr int kPool = 660, kPrimeStart = 90, kOtherStart = 31, kStats = 10, kDevelopmentStatCount = 5;
constexpr int64_t kRestrictedType = 2;

int Count(int64_t codes) { return std::popcount(static_cast<uint64_t>(codes)); }

std::string Article(const std::string& name) { return "the " + name; }

std::string CountWord(size_t n) {
    static const char* words[] = {"no", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
    return n < std::size(words) ? words[n] : std::to_string(n);
}

std::string Capitalized(std::string text) {
    if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

// Professions by name, a whole kind of spell user named as the kind ("the hybrids").
std::vector<std::string> ProfessionsByKind(const GuideData& data, const std::set<int64_t>& ids) {
    static const char* kinds[] = {"the professions without spells", "the single-realm spell users", "the hybrids",
                                  "the pure spell users"};
    std::map<int64_t, std::vector<int64_t>> ofKind;
    for (const Row& profession : data.rules["Professions"].rows)
        ofKind[GuideData::Number(profession, "Spell_User_Type")].push_back(
            GuideData::Number(profession, "IDProfession"));
    std::vector<std::string> names;
    std::set<int64_t> named;
    for (const auto& [kind, members] : ofKind)
        if (kind >= 0 && kind < 4 &&
            std::all_of(members.begin(), members.end(), [&](int64_t id) { return ids.count(id) > 0; })) {
            names.emplace_back(kinds[kind]);
            named.insert(members.begin(), members.end());
        }
    for (const Row& profession : data.rules["Professions"].rows) {
        const int64_t id = GuideData::Number(profession, "IDProfession");
        if (ids.count(id) && !named.count(id)) names.push_back(Article(profession["Name"].text));
    }
    return names;
}

// The DPs a level gives with the given prime stats and the rest of the pool spread evenly.
int EvenBuildDPs(int primes, int developmentPrimes) {
    const int others = kStats - primes;
    const int even = kOtherStart + (kPool - kPrimeStart * primes - kOtherStart * others) / others;
    const double mean = (kPrimeStart * developmentPrimes + even * (kDevelopmentStatCount - developmentPrimes)) / 5.0;
    return static_cast<int>(std::lround(mean));
}

std::string DevelopmentPoints(const GuideData& data) {
    std::map<int, std::vector<std::string>> byCount;  // prime stats among the five -> professions
    int primes = 0;
    for (const Row& profession : data.rules["Professions"].rows) {
        const int64_t codes = GuideData::Number(profession, "Prime_Stats");
        primes = std::max(primes, Count(codes));
        byCount[Count(codes & kDevelopmentStats)].push_back(profession["Name"].text);
    }
    if (byCount.empty()) return "No profession is defined.\n";
    const int most = byCount.rbegin()->first;
    std::string text =
        "Development points come from five stats only: a level gives the mean of your temporary Ag, Co, Me, Re "
        "and SD, rounded. A prime stat among those five therefore works twice. No profession has more than " +
        std::string(most == 1 ? "one" : std::to_string(most)) + " of them";
    const auto none = byCount.find(0);
    if (none == byCount.end()) return text + ".\n";
    std::vector<std::string> names = none->second;
    std::transform(names.begin(), names.end(), names.begin(), Article);
    const int with = EvenBuildDPs(primes, most), without = EvenBuildDPs(primes, 0);
    const int fewer = static_cast<int>(std::lround(100.0 * (with - without) / with));
    return text + ", and " + CountWord(names.size()) + " professions (" + JoinWords(names) +
           ") have none: with the remaining points spread evenly over the other stats, a profession with " +
           (most == 1 ? "one" : std::to_string(most)) + " gets " + std::to_string(with) +
           " DPs a level and one without " + std::to_string(without) + ", " + std::to_string(fewer) + "% fewer.\n";
}

struct TypeRow {
    int64_t profession = 0, skill = 0, type = 0;
    std::string modifier;
};

std::vector<TypeRow> TypeRows(const GuideData& data) {
    std::vector<TypeRow> rows;
    for (const Row& row : data.rules["Skill_Type_Profession"].rows)
        rows.push_back({GuideData::Number(row, "IDProfession"), GuideData::Number(row, "IDSkill"),
                        GuideData::Number(row, "Type"), row["Modifier"].text});
    return rows;
}

// Categories every profession of the kind restricts whole.
std::vector<std::string> RestrictedCategories(const GuideData& data, const std::vector<TypeRow>& rows,
                                              bool spellUsers) {
    std::map<int64_t, std::set<int64_t>> restricted;  // profession -> skills
    for (const TypeRow& row : rows)
        if (row.type == kRestrictedType && row.modifier.empty()) restricted[row.profession].insert(row.skill);
    std::map<int64_t, std::vector<int64_t>> skillsOf;
    for (const auto& [skill, category] : data.skillCategory) skillsOf[category].push_back(skill);
    std::vector<std::string> names;
    for (const auto& [category, skills] : skillsOf) {
        bool all = true, any = false;
        for (const Row& profession : data.rules["Professions"].rows) {
            if ((GuideData::Number(profession, "Spell_User_Type") != 0) != spellUsers) continue;
            any = true;
            const std::set<int64_t>& held = restricted[GuideData::Number(profession, "IDProfession")];
            all = all && std::all_of(skills.begin(), skills.end(), [&](int64_t s) { return held.count(s) > 0; });
        }
        if (any && all) names.push_back(data.CategoryText(category));
    }
    return names;
}

std::string TypeWord(int64_t type) {
    static const char* words[] = {"occupational", "everyman", "restricted", "ordinary"};
    return words[std::clamp<int64_t>(type, 0, 3)];
}

// "the Riftcaller learns Abyssal Lore as everyman", by skill, profession kinds grouped by type.
std::string ForbiddenArts(const GuideData& data, const std::vector<TypeRow>& rows) {
    std::vector<int64_t> arts;
    for (const Row& row : data.rules["Skills"].rows)
        if (row["Restricted"].text == "1") arts.push_back(GuideData::Number(row, "IDSkill"));
    std::vector<std::string> names;
    names.reserve(arts.size());
    for (const int64_t art : arts) names.push_back(data.SkillText(art));
    std::string text = "- " + Capitalized(CountWord(names.size())) +
                       " forbidden arts are restricted for everyone unless a calling opens them: " + JoinWords(names) +
                       ".";
    for (const int64_t art : arts) {
        std::map<std::string, std::set<int64_t>> byType;  // type (and condition) -> professions
        for (const TypeRow& row : rows) {
            if (row.skill != art || row.type == kRestrictedType) continue;
            std::string type = TypeWord(row.type);
            if (row.modifier == "?Rlm<>Chan") type += " outside Channelling";
            byType[type].insert(row.profession);
        }
        std::vector<std::string> opened;
        opened.reserve(byType.size());
        for (const auto& [type, professions] : byType)
            opened.push_back(JoinWords(ProfessionsByKind(data, professions)) + " as " + type);
        if (!opened.empty()) text += " " + data.SkillText(art) + " is opened to " + JoinWords(opened) + ".";
    }
    return text + "\n";
}

// Which professions carry a realm condition, and on what.
std::string RealmConditions(const GuideData& data, const std::vector<TypeRow>& rows) {
    std::map<int64_t, std::vector<std::string>> conditioned;  // profession -> skills
    for (const TypeRow& row : rows)
        if (row.modifier == "?Rlm<>Chan")
            conditioned[row.profession].push_back(data.SkillText(row.skill) + " as " + TypeWord(row.type));
    std::vector<std::string> with, without;
    for (const Row& profession : data.rules["Professions"].rows) {
        if (GuideData::Number(profession, "Spell_User_Type") != 0) continue;
        const int64_t id = GuideData::Number(profession, "IDProfession");
        const auto found = conditioned.find(id);
        if (found == conditioned.end())
            without.push_back(Article(profession["Name"].text));
        else
            with.push_back(Article(profession["Name"].text) + " gets " + JoinWords(found->second));
    }
    std::string text = "- Only professions whose player chooses the realm carry a realm condition";
    if (with.empty()) return text + ", and none does.\n";
    text += ": unless the chosen realm is Channelling, " + JoinWords(with) + ".";
    if (!without.empty())
        text += " " + Capitalized(JoinWords(without)) + (without.size() == 1 ? " has" : " have") + " none.";
    return text + "\n";
}

std::string SkillTypeLogic(const GuideData& data) {
    const std::vector<TypeRow> rows = TypeRows(data);
    const std::vector<std::string> casters = RestrictedCategories(data, rows, true);
    const std::vector<std::string> others = RestrictedCategories(data, rows, false);
    std::string text =
        "- Restrictions cover whole categories. Every spell user (single-realm, hybrid or pure) is "
        "restricted in " +
        (casters.empty() ? std::string("no category") : JoinWords(casters)) + "; every profession without spells in " +
        (others.empty() ? std::string("no category") : JoinWords(others)) + ".\n";
    return text + ForbiddenArts(data, rows) + RealmConditions(data, rows);
}

std::string CategoryCount(const GuideData& data) {
    std::vector<std::string> empty;
    for (const int32_t id : model::kUnlistedCategories)
        if (data.categoryName.count(id)) empty.push_back(data.CategoryText(id));
    return "Skills sit in " + std::to_string(data.rules["Skill_Categories"].rows.size()) + " categories" +
           (empty.empty() ? "" : " (" + JoinWords(empty) + " hold none)") + ".\n";
}

}  // namespace

void AddStatementSections(const GuideData& data, std::map<std::string, std::string>& sections) {
    sections["development-points"] = DevelopmentPoints(data);
    sections["skill-type-logic"] = SkillTypeLogic(data);
    sections["category-count"] = CategoryCount(data);
}

}  // namespace varnholt::tools::guide
