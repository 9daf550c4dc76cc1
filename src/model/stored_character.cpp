/*
 * Describes the stored form of a character as tables of columns, each with a name, a type, a
 * range, a place in the file and a pair of functions that read and write one member as a
 * StoredValue. Templates produce those functions from member pointers; lambdas cover nested or
 * computed values. Each table is built on the first call of its accessor and then shared
 * unchanged. AssignStoredPart runs over the character columns to copy a loaded character into an
 * existing one, so a column added to that table is copied as well.
 */
#include "model/stored_character.h"

#include <deque>
#include <limits>
#include <type_traits>
#include <utility>

#include "model/progression.h"
#include "model/skill_rules.h"

namespace varnholt::model {

namespace {

// Ranges are held as int64_t because a StoredValue carries whole numbers in that type, whatever
// the member's own width. Text columns get the int16_t limits merely as filler.
constexpr int64_t kInt16Min = std::numeric_limits<int16_t>::min();
constexpr int64_t kInt16Max = std::numeric_limits<int16_t>::max();
constexpr int64_t kInt32Max = std::numeric_limits<int32_t>::max();

// Declared without a body, so a template argument that is not a pointer to a member fails to
// compile. The specialization below takes the record type out of the pointer, which lets callers
// name just the member.
template <typename>
struct MemberOf;
template <typename R, typename T>
struct MemberOf<T R::*> {
    using Record = R;
    using Type = T;
};

template <typename T>
StoredValue ToStored(const T& value) {
    // Integers of each width, and bool, widen to int64_t; text, progressions and rank costs go in
    // as they are.
    if constexpr (std::is_integral_v<T>)
        return static_cast<int64_t>(value);
    else
        return value;
}

template <typename T>
void FromStored(T& target, const StoredValue& value) {
    // Nonzero reads as true. The integer branch below narrows without a check, so 70000 put into
    // an int16_t member would become 4464: a value must be held to the column's range before it
    // gets here. std::get throws std::bad_variant_access when the value holds another kind than
    // the member needs.
    if constexpr (std::is_same_v<T, bool>)
        target = std::get<int64_t>(value) != 0;
    else if constexpr (std::is_integral_v<T>)
        target = static_cast<T>(std::get<int64_t>(value));
    else
        target = std::get<T>(value);
}

template <auto M>
StoredValue GetMember(const typename MemberOf<decltype(M)>::Record& record) {
    // The member is a template argument, so each one gets a plain function of its own whose
    // address a column can hold without any captured state.
    return ToStored(record.*M);
}

template <auto M>
void SetMember(typename MemberOf<decltype(M)>::Record& record, const StoredValue& value) {
    FromStored(record.*M, value);
}

// A column holding a member of the record itself.
template <auto M>
StoredColumn<typename MemberOf<decltype(M)>::Record> Member(const char* name, StoredType type, const char* file,
                                                            int64_t low = kInt16Min, int64_t high = kInt16Max) {
    // The closing 1 is the file version the column starts from; SinceVersion2 raises it. Without
    // explicit bounds a column gets the int16_t range, so a wider or narrower number must pass its
    // own.
    return {name, type, low, high, file, &GetMember<M>, &SetMember<M>, 1};
}

// A column the file holds from format version 2 on.
template <typename Record>
StoredColumn<Record> SinceVersion2(StoredColumn<Record> column) {
    column.fileVersion = 2;
    return column;
}

// Where a gain came from: the package ("" for a background option) and the level.
template <typename Record>
void AddSourceColumns(StoredColumns<Record>& columns) {
    // Written as lambdas because Package and Level sit inside Source, which a single member
    // pointer from the record cannot reach.
    columns.push_back({"Package", StoredType::Text, kInt16Min, kInt16Max, "package",
                       [](const Record& r) { return ToStored(r.Source.Package); },
                       [](Record& r, const StoredValue& v) { FromStored(r.Source.Package, v); }, 1});
    columns.push_back({"Level", StoredType::Int16, 0, kInt16Max, "level",
                       [](const Record& r) { return ToStored(r.Source.Level); },
                       [](Record& r, const StoredValue& v) { FromStored(r.Source.Level, v); }, 1});
}

// Element I of an array member of the character (a stat, an extra base list).
template <auto M, size_t I>
StoredValue GetElement(const Character& c) {
    return ToStored((c.*M)[I]);
}
template <auto M, size_t I>
void SetElement(Character& c, const StoredValue& v) {
    FromStored((c.*M)[I], v);
}

// Column and file names made once and kept for the program's run, as the tables point at them.
const char* Kept(std::string text) {
    // A vector would move its strings when it grows, and the pointers already handed out could
    // dangle. Nothing is ever removed from the deque, so the pointers last as long as the tables.
    // Calls come only from building the character table, which happens once.
    static std::deque<std::string> texts;  // a deque keeps its elements where they are
    return texts.emplace_back(std::move(text)).c_str();
}

// Column names count from 1 and file paths from 0: I = 0 gives ExtraBaseList1 and
// extraBaseLists[0].id. The range starts at -1, not 0.
template <size_t... I>
void AddListColumns(StoredColumns<Character>& columns, std::index_sequence<I...>) {
    (columns.push_back({Kept("ExtraBaseList" + std::to_string(I + 1)), StoredType::Int16, -1, kInt16Max,
                        Kept("extraBaseLists[" + std::to_string(I) + "].id"),
                        &GetElement<&Character::ExtraBaseLists, I>, &SetElement<&Character::ExtraBaseLists, I>, 1}),
     ...);
}

template <size_t... I>
void AddStatColumns(StoredColumns<Character>& columns, std::index_sequence<I...>) {
    // Joins the prefix and the stat's abbreviation: for a stat abbreviated Ag the names are TempAg
    // and stats.Ag.temp. The fold below calls it twice per stat, so each stat's temporary and
    // potential columns stand side by side.
    const auto add = [&](auto get, auto set, const char* prefix, const char* member, size_t index) {
        const std::string stat(kStatAbbreviations[index]);
        columns.push_back({Kept(prefix + stat), StoredType::Int16, kInt16Min, kInt16Max,
                           Kept("stats." + stat + "." + member), get, set, 1});
    };
    (..., (add(&GetElement<&Character::TempStats, I>, &SetElement<&Character::TempStats, I>, "Temp", "temp", I),
           add(&GetElement<&Character::PotStats, I>, &SetElement<&Character::PotStats, I>, "Pot", "potential", I)));
}

StoredTable<Character> MakeCharacterTable() {
    // Race and profession are represented by their ids and the realm alone; the other members of
    // those records have no column.
    StoredColumns<Character> columns{
        Member<&Character::Name>("Name", StoredType::Text, "name"),
        {"IDRace", StoredType::Int32, 1, kInt32Max, "race.id",
         [](const Character& c) { return ToStored(c.Race.IDRace); },
         [](Character& c, const StoredValue& v) { FromStored(c.Race.IDRace, v); }, 1},
        {"IDProfession", StoredType::Int32, 1, kInt32Max, "profession.id",
         [](const Character& c) { return ToStored(c.Profession.IDProfession); },
         [](Character& c, const StoredValue& v) { FromStored(c.Profession.IDProfession, v); }, 1},
        {"Realm", StoredType::Int16, kInt16Min, kInt16Max, "realm",
         [](const Character& c) { return ToStored(c.Profession.Realm); },
         [](Character& c, const StoredValue& v) { FromStored(c.Profession.Realm, v); }, 1},
        Member<&Character::Level>("Level", StoredType::Int16, "level", 0, kInt16Max),
        Member<&Character::Evil>("Evil", StoredType::YesNo, "evil", 0, 1),
    };
    // Must match the number of extra base lists to be stored, as an entry past the fourth gets no
    // column.
    AddListColumns(columns, std::make_index_sequence<4>());
    AddStatColumns(columns, std::make_index_sequence<kStatCount>());
    columns.push_back(Member<&Character::Appearance>("Appearance", StoredType::Byte, "appearance", 1, 100));
    columns.push_back(Member<&Character::WeaponOrder>("WeaponOrder", StoredType::Text, "weaponOrder"));
    columns.push_back(SinceVersion2(Member<&Character::Notes>("Notes", StoredType::Text, "notes")));
    return {"Characters", std::move(columns)};
}

}  // namespace

const StoredTable<Character>& CharacterTable() {
    // A local static is built on the first call, even with several threads calling, and stays
    // until the program ends, so callers may keep the reference.
    static const StoredTable<Character> table = MakeCharacterTable();
    return table;
}

const StoredTable<SkillCategory>& CategoryTable() {
    using C = SkillCategory;
    // Bonuses may be negative and keep the default range, while RanksCurrent starts at 0 and ids
    // at 1. ProgSkill has a type of its own, RaceProgressionText, where ProgCategory uses
    // ProgressionText.
    static const StoredTable<SkillCategory> table{
        "Characters_Skill_Categories",
        {
            Member<&C::IDSkillCat>("IDSkillCat", StoredType::Int32, "id", 1, kInt32Max),
            Member<&C::Group>("Group", StoredType::Text, "group"),
            Member<&C::Category>("Category", StoredType::Text, "category"),
            Member<&C::AppStat1>("AppStat1", StoredType::StatCode, "appStats[0]"),
            Member<&C::AppStat2>("AppStat2", StoredType::StatCode, "appStats[1]"),
            Member<&C::AppStat3>("AppStat3", StoredType::StatCode, "appStats[2]"),
            Member<&C::ProgCategory>("ProgCategory", StoredType::ProgressionText, "progCategory"),
            Member<&C::ProgSkill>("ProgSkill", StoredType::RaceProgressionText, "progSkill"),
            Member<&C::SkillClass>("SkillClass", StoredType::Byte, "skillClass", 0, 255),
            Member<&C::BonusProf>("BonusProf", StoredType::Int16, "bonusProf"),
            Member<&C::BonusSpec>("BonusSpec", StoredType::Int16, "bonusSpec"),
            Member<&C::BonusRace>("BonusRace", StoredType::Int16, "bonusRace"),
            Member<&C::RankCost>("RankCost", StoredType::RankCostText, "rankCost"),
            Member<&C::RanksCurrent>("RanksCurrent", StoredType::Int16, "ranks", 0, kInt16Max),
        },
        "categories"};
    return table;
}

const StoredTable<Skill>& SkillTable() {
    using S = Skill;
    // Qualifier is the one OptionalText column here, declared without NOT NULL. HalfRank reads
    // through HalfRankAsStored but writes the member directly, so the value read for storing can
    // differ from the raw member.
    static const StoredTable<Skill> table{
        "Characters_Skills",
        {
            Member<&S::IDSkill>("IDSkill", StoredType::Int32, "id", 1, kInt32Max),
            Member<&S::IDSkillCat>("IDSkillCat", StoredType::Int32, "categoryId", 1, kInt32Max),
            Member<&S::Name>("Name", StoredType::Text, "name"),
            Member<&S::Qualifier>("Qualifier", StoredType::OptionalText, "qualifier"),
            Member<&S::ProgSkill>("ProgSkill", StoredType::ProgressionText, "progSkill"),
            Member<&S::SkillType>("SkillType", StoredType::Byte, "skillType", 0, 3),
            Member<&S::BonusProf>("BonusProf", StoredType::Int16, "bonusProf"),
            Member<&S::BonusSpec>("BonusSpec", StoredType::Int16, "bonusSpec"),
            Member<&S::BonusRace>("BonusRace", StoredType::Int16, "bonusRace"),
            Member<&S::BonusItem>("BonusItem", StoredType::Int16, "bonusItem"),
            Member<&S::RankCost>("RankCost", StoredType::RankCostText, "rankCost"),
            Member<&S::RanksCurrent>("RanksCurrent", StoredType::Int16, "ranks", 0, kInt16Max),
            // A half rank is stored as the next step will hold it, and only by a restricted skill.
            {"HalfRank", StoredType::YesNo, 0, 1, "halfRank",
             [](const Skill& s) { return ToStored(HalfRankAsStored(s)); },
             [](Skill& s, const StoredValue& v) { FromStored(s.HalfRank, v); }, 1},
        },
        "skills"};
    return table;
}

const StoredTable<TraitRecord>& TraitTable() {
    using T = TraitRecord;
    static const StoredTable<TraitRecord> table{"Characters_Traits",
                                                {
                                                    Member<&T::Flaw>("Flaw", StoredType::YesNo, "flaw", 0, 1),
                                                    Member<&T::Name>("Name", StoredType::Text, "name"),
                                                    Member<&T::Degree>("Degree", StoredType::Text, "degree"),
                                                    Member<&T::Effect>("Effect", StoredType::Text, "effect"),
                                                },
                                                "traits",
                                                2};
    return table;
}

const StoredTable<MoneyRecord>& MoneyTable() {
    // Built in a lambda because the source columns have to be appended before the table becomes
    // const. The order is Amount, Unit, Package, Level.
    static const StoredTable<MoneyRecord> table = [] {
        StoredColumns<MoneyRecord> columns{
            Member<&MoneyRecord::Amount>("Amount", StoredType::Int32, "amount", 0, kInt32Max),
            Member<&MoneyRecord::Unit>("Unit", StoredType::Text, "unit"),
        };
        AddSourceColumns(columns);
        return StoredTable<MoneyRecord>{"Characters_Money", std::move(columns), "money", 2};
    }();
    return table;
}

const StoredTable<ItemRecord>& ItemTable() {
    static const StoredTable<ItemRecord> table = [] {
        StoredColumns<ItemRecord> columns{
            Member<&ItemRecord::Description>("Description", StoredType::Text, "description"),
        };
        AddSourceColumns(columns);
        return StoredTable<ItemRecord>{"Characters_Items", std::move(columns), "items", 2};
    }();
    return table;
}

// Gives the SQL declaration for a column of this type. Progressions and rank costs default to
// zeros in their text form, five parts and three parts, rather than to empty text. A type without
// a case here falls through to plain TEXT, which allows null.
std::string StoredColumnDeclaration(StoredType type) {
    switch (type) {
        case StoredType::Int16:
        case StoredType::Int32:
        case StoredType::Byte:
        case StoredType::StatCode:
            return "INTEGER NOT NULL DEFAULT 0";
        case StoredType::YesNo:
            return "BOOLEAN NOT NULL DEFAULT 0";
        case StoredType::Text:
            return "TEXT NOT NULL DEFAULT ''";
        case StoredType::OptionalText:
            return "TEXT";
        case StoredType::ProgressionText:
        case StoredType::RaceProgressionText:
            return "TEXT NOT NULL DEFAULT '0:0:0:0:0'";
        case StoredType::RankCostText:
            return "TEXT NOT NULL DEFAULT '0/0/0'";
    }
    return "TEXT";
}

// Members that have no column and are not named here keep the value they had in target, so a new
// stored member needs a column or a line of its own. Afterwards loaded has been moved from and
// should not be read.
void AssignStoredPart(Character& target, Character&& loaded) {
    target.Race = std::move(loaded.Race);
    target.Profession = std::move(loaded.Profession);
    // Runs after Race and Profession were moved, which works because their columns are plain
    // numbers and a move leaves those in place. A text column inside either record would have to
    // be read before the move.
    for (const StoredColumn<Character>& column : CharacterTable().columns) column.set(target, column.get(loaded));
    target.Categories = std::move(loaded.Categories);
    target.Skills = std::move(loaded.Skills);
    target.Traits = std::move(loaded.Traits);
    target.Money = std::move(loaded.Money);
    target.Items = std::move(loaded.Items);
    // TraitBonuses, the id and the revision have no column in the character table, so the loop
    // above does not carry them over.
    target.TraitBonuses = loaded.TraitBonuses;
    target.IDCharacter = loaded.IDCharacter;
    target.Revision = loaded.Revision;
}

std::string StoredValueText(const StoredValue& value) {
    // A yes/no value is held as a whole number too, so it comes out as 1 or 0.
    if (const auto* whole = std::get_if<int64_t>(&value)) return std::to_string(*whole);
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* progression = std::get_if<Progression>(&value)) return FormatProgression(*progression);
    // Rank costs are the one kind left after the three tests above.
    return FormatRankCost(std::get<RankCostParts>(value));
}

}  // namespace varnholt::model
