// The character file format: writing it, and reading and checking every version of it.
#include "model/character_file.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>

#include "model/browser_logic.h"
#include "model/category_rules.h"
#include "model/name_rules.h"
#include "model/progression.h"
#include "model/shown_text.h"
#include "model/skill_rules.h"
#include "model/stored_character.h"

namespace varnholt::model {

namespace {

using Json = nlohmann::ordered_json;

constexpr std::array<const char*, kStatCount> kStatKeys = {"Ag", "Co", "Me", "Re", "SD", "Em", "In", "Pr", "Qu", "St"};
constexpr int16_t kRealmCodes[] = {1, 2, 3, 4, 5, 6, 8};
// Progression values stay within this; the rules' own are a few dozen at most.
constexpr double kProgressionLimit = 10000.0;
constexpr int64_t kInt16Max = std::numeric_limits<int16_t>::max();
constexpr int64_t kInt32Min = std::numeric_limits<int32_t>::min();
constexpr int64_t kInt32Max = std::numeric_limits<int32_t>::max();

// ---- writing

// A progression value as the number its shortest text says, so 0.1 is written as 0.1.
Json ProgressionValue(float value) {
    // Whole values are written without a fraction, 3.0 as 3. The limit keeps the cast well inside
    // int64_t. Reader::progression takes both whole and fractional numbers, so either form reads
    // back.
    if (value == std::floor(value) && std::fabs(value) < 1e9f) return static_cast<int64_t>(value);
    char buffer[64];
    // Without a precision, to_chars gives the fewest digits that still identify the float.
    // Widening 0.1f directly to double would print as 0.10000000149011612; going through the text
    // "0.1" gives the double that prints as 0.1.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::stod(std::string(buffer, end));
}

// The values are stored by position only, p0 first, and Reader::progression demands exactly as
// many as Progression holds. Changing the size of Progression therefore makes existing files
// unreadable.
Json ProgressionJson(const Progression& progression) {
    Json values = Json::array();
    for (float value : progression) values.push_back(ProgressionValue(value));
    return values;
}

Json RankCostJson(const RankCostParts& parts) { return Json::array({parts[0], parts[1], parts[2]}); }

// Turns a one-bit stat code into its file key: 4 is 1 << 2, so it gives "Me". Code 0, and any code
// that is not exactly one stat's bit, gives the empty text, which StatCodeFor reads back as 0.
std::string StatKey(int16_t code) {
    for (int i = 0; i < kStatCount; ++i)
        if (code == (1 << i)) return kStatKeys[static_cast<size_t>(i)];
    return "";
}

// One step of a file place: a member ("stats") or a list element ("[1]").
struct PlaceStep {
    std::string key;
    int index = -1;
};

// "stats.Ag.temp" is three members; "extraBaseLists[2].id" a member, an element, a member.
std::vector<PlaceStep> PlaceSteps(std::string_view place) {
    std::vector<PlaceStep> steps;
    size_t i = 0;
    while (i < place.size()) {
        if (place[i] == '.') {
            ++i;
        } else if (place[i] == '[') {
            const size_t close = place.find(']', i);
            steps.push_back({{}, std::stoi(std::string(place.substr(i + 1, close - i - 1)))});
            i = close + 1;
        } else {
            const size_t end = std::min(place.find_first_of(".[", i), place.size());
            steps.push_back({std::string(place.substr(i, end - i))});
            i = end;
        }
    }
    return steps;
}

// The value of a stored field as the file writes it.
Json FileValue(StoredType type, const StoredValue& value) {
    switch (type) {
        case StoredType::YesNo:
            return StoredWhole(value) != 0;
        case StoredType::Text:
        case StoredType::OptionalText:
            return StoredText(value);
        case StoredType::StatCode:
            return StatKey(static_cast<int16_t>(StoredWhole(value)));
        case StoredType::ProgressionText:
        case StoredType::RaceProgressionText:
            return ProgressionJson(std::get<Progression>(value));
        case StoredType::RankCostText:
            return RankCostJson(std::get<RankCostParts>(value));
        case StoredType::Int16:
        case StoredType::Int32:
        case StoredType::Byte:
            break;
    }
    return StoredWhole(value);
}

// Writes every stored column of a record into its place in the entry.
template <typename Record>
Json EntryJson(const StoredTable<Record>& table, const Record& record, Json entry = Json::object()) {
    for (const auto& column : table.columns) {
        Json* at = &entry;
        for (const PlaceStep& step : PlaceSteps(column.file))
            at = step.index < 0 ? &(*at)[step.key] : &(*at)[static_cast<size_t>(step.index)];
        *at = FileValue(column.type, column.get(record));
    }
    return entry;
}

// Null counts as a scalar too, so the writer puts it on the line like a number or a text.
bool IsScalar(const Json& value) { return !value.is_object() && !value.is_array(); }

// Whether a value is written on one line: a scalar, a list of scalars, or an object whose
// members are such (a category, a skill, a stat, a race), so each entry is one line of the file.
bool IsFlat(const Json& value, bool allowObject = true) {
    // Only the outermost value may be an object: the recursive call passes allowObject as false. A
    // category is flat although it holds lists such as appStats, while "stats" is not, because its
    // members are objects. An empty list or object is flat, since all_of holds for no elements,
    // and comes out as [] or {}.
    if (IsScalar(value)) return true;
    if (value.is_array()) return std::all_of(value.begin(), value.end(), [](const Json& v) { return IsScalar(v); });
    return allowObject && std::all_of(value.begin(), value.end(), [](const Json& v) { return IsFlat(v, false); });
}

// Whether a text is written as it is between the quotes: printable ASCII without quote or
// backslash. Others go through the library's escaping.
bool IsPlainText(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7f && c != '"' && c != '\\'; });
}

void AppendText(const std::string& text, std::string& out) {
    if (IsPlainText(text)) {
        out += '"';
        out += text;
        out += '"';
    } else {
        out += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
    }
}

// A scalar as the library writes it; whole numbers, truth values and plain texts without it
// (a file holds thousands of them).
void AppendScalar(const Json& value, std::string& out) {
    char digits[24];
    switch (value.type()) {
        case Json::value_t::number_integer:
            out.append(digits, std::to_chars(digits, digits + sizeof digits, value.get<int64_t>()).ptr);
            return;
        case Json::value_t::number_unsigned:
            out.append(digits, std::to_chars(digits, digits + sizeof digits, value.get<uint64_t>()).ptr);
            return;
        case Json::value_t::boolean:
            out += value.get<bool>() ? "true" : "false";
            return;
        case Json::value_t::string:
            AppendText(value.get_ref<const std::string&>(), out);
            return;
        default:
            out += value.dump(-1, ' ', false, Json::error_handler_t::replace);
    }
}

void AppendOneLine(const Json& value, std::string& out) {
    if (IsScalar(value)) {
        AppendScalar(value, out);
        return;
    }
    out += value.is_array() ? '[' : '{';
    bool first = true;
    for (auto it = value.begin(); it != value.end(); ++it) {
        if (!first) out += ", ";
        first = false;
        if (value.is_object()) {
            AppendText(it.key(), out);
            out += ": ";
        }
        AppendOneLine(*it, out);
    }
    out += value.is_array() ? ']' : '}';
}

// A progression value as AppendScalar writes ProgressionValue's number: whole numbers and halves
// here, other fractions by the library.
void AppendProgressionValue(float value, std::string& out) {
    char digits[24];
    const float twice = value * 2;
    if (value != std::floor(value) && twice == std::floor(twice) && std::fabs(value) < 1e6f) {
        const auto whole = static_cast<int64_t>(std::fabs(value));
        if (value < 0) out += '-';
        out.append(digits, std::to_chars(digits, digits + sizeof digits, whole).ptr);
        out += ".5";
        return;
    }
    AppendScalar(ProgressionValue(value), out);
}

// A stored value as AppendOneLine writes FileValue's, without making the value.
void AppendFileValue(StoredType type, const StoredValue& value, std::string& out) {
    char digits[24];
    switch (type) {
        case StoredType::YesNo:
            out += StoredWhole(value) != 0 ? "true" : "false";
            return;
        case StoredType::Text:
        case StoredType::OptionalText:
            AppendText(StoredText(value), out);
            return;
        case StoredType::StatCode:
            AppendText(StatKey(static_cast<int16_t>(StoredWhole(value))), out);
            return;
        case StoredType::ProgressionText:
        case StoredType::RaceProgressionText: {
            out += '[';
            const char* separator = "";
            for (float part : std::get<Progression>(value)) {
                out += separator;
                separator = ", ";
                AppendProgressionValue(part, out);
            }
            out += ']';
            return;
        }
        case StoredType::RankCostText: {
            const RankCostParts& parts = std::get<RankCostParts>(value);
            out += '[';
            for (size_t i = 0; i < parts.size(); ++i) {
                if (i > 0) out += ", ";
                out.append(digits, std::to_chars(digits, digits + sizeof digits, parts[i]).ptr);
            }
            out += ']';
            return;
        }
        case StoredType::Int16:
        case StoredType::Int32:
        case StoredType::Byte:
            break;
    }
    out.append(digits, std::to_chars(digits, digits + sizeof digits, StoredWhole(value)).ptr);
}

// The places of a table whose entries are one line each (a category, a skill): members, and
// list elements ("appStats[1]") that follow one another. Read once per table.
template <typename Record>
const std::vector<PlaceStep>& FlatPlaces(const StoredTable<Record>& table) {
    static const std::vector<PlaceStep> places = [&table] {
        std::vector<PlaceStep> found;
        for (const auto& column : table.columns) {
            const std::vector<PlaceStep> steps = PlaceSteps(column.file);
            found.push_back({steps.front().key, steps.size() > 1 ? steps[1].index : -1});
        }
        return found;
    }();
    return places;
}

// Whether every place of the table is a member or an element of a member list.
template <typename Record>
bool HasFlatPlaces(const StoredTable<Record>& table) {
    static const bool flat = std::all_of(table.columns.begin(), table.columns.end(), [](const auto& column) {
        const std::vector<PlaceStep> steps = PlaceSteps(column.file);
        return steps.size() == 1 || (steps.size() == 2 && steps[1].index >= 0);
    });
    return flat;
}

// One entry as AppendOneLine writes EntryJson's, without building it: the members in the
// table's order, each list's elements together.
template <typename Record>
void AppendEntryLine(const StoredTable<Record>& table, const Record& record, std::string& out) {
    const std::vector<PlaceStep>& places = FlatPlaces(table);
    out += '{';
    for (size_t i = 0; i < places.size(); ++i) {
        const PlaceStep& place = places[i];
        const bool listGoesOn = place.index > 0;
        if (!listGoesOn) {
            if (i > 0) out += ", ";
            AppendText(place.key, out);
            out += ": ";
            if (place.index == 0) out += '[';
        } else {
            out += ", ";
        }
        AppendFileValue(table.columns[i].type, table.columns[i].get(record), out);
        const bool listEnds = place.index >= 0 && (i + 1 == places.size() || places[i + 1].index <= 0);
        if (listEnds) out += ']';
    }
    out += '}';
}

void WritePretty(const Json& value, int depth, std::string& out);

// A list of entries as WritePretty writes a list of flat objects at this depth.
template <typename Record>
void AppendEntryList(const StoredTable<Record>& table, const std::vector<Record>& records, int depth,
                     std::string& out) {
    if (!HasFlatPlaces(table)) {  // entries of several lines: through the library's values
        Json list = Json::array();
        for (const Record& record : records) list.push_back(EntryJson(table, record));
        WritePretty(list, depth, out);
        return;
    }
    if (records.empty()) {
        out += "[]";
        return;
    }
    const std::string inner(static_cast<size_t>(2 * (depth + 1)), ' ');
    out += "[\n";
    for (size_t i = 0; i < records.size(); ++i) {
        if (i > 0) out += ",\n";
        out += inner;
        AppendEntryLine(table, records[i], out);
    }
    out += "\n" + std::string(static_cast<size_t>(2 * depth), ' ') + "]";
}

// Indented by two blanks a level, flat values on one line.
void WritePretty(const Json& value, int depth, std::string& out) {
    if (IsFlat(value)) {
        AppendOneLine(value, out);
        return;
    }
    const std::string inner(static_cast<size_t>(2 * (depth + 1)), ' ');
    out += value.is_array() ? "[\n" : "{\n";
    bool first = true;
    for (auto it = value.begin(); it != value.end(); ++it) {
        if (!first) out += ",\n";
        first = false;
        out += inner;
        if (value.is_object()) {
            AppendText(it.key(), out);
            out += ": ";
        }
        WritePretty(*it, depth + 1, out);
    }
    out += "\n" + std::string(static_cast<size_t>(2 * depth), ' ') + (value.is_array() ? "]" : "}");
}

// ---- reading

// Where the reader is in the file, as it is named in problems: "character.skills[12]".
std::string Member(const std::string& path, const std::string& key) { return path.empty() ? key : path + "." + key; }
// The index counts from 0, as in the file's own list: the first skill is character.skills[0].
std::string Element(const std::string& path, size_t index) { return path + "[" + std::to_string(index) + "]"; }

std::string Quoted(const std::string& text) { return "\"" + ShownText(text) + "\""; }

constexpr size_t kShownValueLength = 40;

// Appends value as JSON text until out holds limit characters; false when it was cut. Each level
// of a nested value adds a character, so the depth it descends stays within the limit.
bool AppendShort(const Json& value, size_t limit, std::string& out) {
    if (out.size() >= limit) return false;
    const auto appendText = [&](const std::string& text) {
        const std::string head = TextPrefix(text, static_cast<int>(limit - out.size()));
        out += Json(head).dump(-1, ' ', false, Json::error_handler_t::replace);
        return head.size() == text.size();
    };
    if (value.is_string()) return appendText(value.get_ref<const std::string&>());
    if (IsScalar(value)) {
        out += value.dump();
        return true;
    }
    out += value.is_array() ? "[" : "{";
    bool first = true;
    for (auto it = value.begin(); it != value.end(); ++it) {
        if (!first) out += ", ";
        first = false;
        if (value.is_object() && !appendText(it.key())) return false;
        if (value.is_object()) out += ": ";
        if (!AppendShort(*it, limit, out)) return false;
    }
    out += value.is_array() ? "]" : "}";
    return true;
}

// A JSON value as a problem shows it: short, on one line, control characters escaped; a value
// of any size or depth is cut to its first few characters.
std::string Shown(const Json& value) {
    std::string text;
    const int length = static_cast<int>(kShownValueLength);
    if (AppendShort(value, kShownValueLength, text) && TextLength(text) <= length) return EscapedText(text);
    return EscapedText(TextPrefix(text, length)) + "...";
}

// The wording fits after "must be ..., not". A number written as 3.0 is parsed as a float, so it
// is called a number with a fraction even though the fraction is zero.
std::string KindOf(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::object:
            return "an object";
        case Json::value_t::array:
            return "a list";
        case Json::value_t::string:
            return "a text";
        case Json::value_t::boolean:
            return "true or false";
        case Json::value_t::number_float:
            return "a number with a fraction";
        // Signed and unsigned whole numbers are separate types in the library, and both end here.
        default:
            return "a whole number";
    }
}

// A character file nests its lists and objects this deep (the root, the character, its skills,
// a skill, its progression); the reader takes a few levels more and refuses files nested deeper
// before it holds them, whose values it could not copy or show without running out of stack.
constexpr int kCharacterFileNesting = 5;
constexpr int kMaxNesting = 32;

struct TooDeeplyNested : std::runtime_error {
    TooDeeplyNested() : std::runtime_error("nested too deep") {}
};

// Whether the text nests lists and objects at most kMaxNesting deep (strings skipped): such a
// text is parsed without the nesting callback, which costs a call per value.
bool NestsAtMostTheLimit(std::string_view text) {
    int open = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++open > kMaxNesting) return false;
        } else if ((c == '}' || c == ']') && open > 0) {
            --open;
        }
    }
    return true;
}

bool RefuseDeepNesting(int depth, Json::parse_event_t event, Json&) {
    const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
    if (opens && depth >= kMaxNesting) throw TooDeeplyNested();
    return true;
}

// Reads the members of one version's layout, collecting problems. Each reader of a field returns
// nullopt when the field is missing or wrong and has recorded why.
class Reader {
public:
    std::vector<FileProblem> problems;
    int version = 1;  // the file's format version: members of later versions are not looked for

    // The context is added at the end of the message, giving for example: is missing (in skill
    // "Ambush"). Outside an entry the context is empty and the message stands as it is.
    void problem(const std::string& path, const std::string& message) {
        problems.push_back({path, context_.empty() ? message : message + " (in " + context_ + ")"});
    }
    // Names the entry being read in the problems that follow ("skill \"Ambush\"").
    void setContext(std::string context) { context_ = std::move(context); }

    // The pointer leads into the parsed document and is valid only while that document lives
    // unchanged. A member present with the value null is found, not missing; the type checks of
    // the callers then refuse it.
    const Json* field(const Json& object, const std::string& path, const char* key) {
        const auto found = object.find(key);
        if (found == object.end()) {
            problem(Member(path, key), "is missing");
            return nullptr;
        }
        return &*found;
    }

    // Null covers both a missing member and one of the wrong type. The problem is already recorded
    // in either case, so callers simply return or skip.
    const Json* object(const Json& parent, const std::string& path, const char* key) {
        const Json* value = field(parent, path, key);
        if (value && !value->is_object()) {
            problem(Member(path, key), "must be an object, not " + KindOf(*value));
            return nullptr;
        }
        return value;
    }

    const Json* list(const Json& parent, const std::string& path, const char* key) {
        const Json* value = field(parent, path, key);
        if (value && !value->is_array()) {
            problem(Member(path, key), "must be a list, not " + KindOf(*value));
            return nullptr;
        }
        return value;
    }

    // A whole number may be written with a zero fraction (3.0, 3e2), as JSON Schema's integer allows.
    std::optional<int64_t> wholeValue(const Json& value, const std::string& path, int64_t low, int64_t high) {
        const bool integral = value.is_number_float() && std::isfinite(value.get<double>()) &&
                              value.get<double>() == std::trunc(value.get<double>());
        if (!value.is_number_integer() && !integral) {
            problem(path, "must be a whole number, not " + KindOf(value) + " (" + Shown(value) + ")");
            return std::nullopt;
        }
        // Beyond the 64-bit range (or a float past it) is out of every range.
        const bool tooLarge =
            integral ? std::fabs(value.get<double>()) >= 9.2e18
                     : value.is_number_unsigned() &&
                           value.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
        const int64_t number = tooLarge   ? 0
                               : integral ? static_cast<int64_t>(value.get<double>())
                                          : value.get<int64_t>();
        if (tooLarge || number < low || number > high) {
            problem(path,
                    Shown(value) + " is outside its range " + std::to_string(low) + " to " + std::to_string(high));
            return std::nullopt;
        }
        return number;
    }

    std::optional<int64_t> whole(const Json& parent, const std::string& path, const char* key, int64_t low,
                                 int64_t high) {
        const Json* value = field(parent, path, key);
        if (!value) return std::nullopt;
        return wholeValue(*value, Member(path, key), low, high);
    }

    // On a problem the target keeps the value it had, normally the field's default. The cast
    // itself checks nothing, so low and high must lie within what T can hold: 0 to 255 for a
    // uint8_t such as SkillClass.
    template <typename T>
    void wholeInto(T& target, const Json& parent, const std::string& path, const char* key, int64_t low, int64_t high) {
        if (const auto value = whole(parent, path, key, low, high)) target = static_cast<T>(*value);
    }

    std::optional<std::string> textValue(const Json& value, const std::string& path) {
        if (!value.is_string()) {
            problem(path, "must be a text, not " + KindOf(value) + " (" + Shown(value) + ")");
            return std::nullopt;
        }
        return value.get<std::string>();
    }

    std::optional<std::string> text(const Json& parent, const std::string& path, const char* key) {
        const Json* value = field(parent, path, key);
        if (!value) return std::nullopt;
        return textValue(*value, Member(path, key));
    }

    std::optional<bool> yesNoValue(const Json& value, const std::string& path) {
        if (!value.is_boolean()) {
            problem(path, "must be true or false, not " + KindOf(value) + " (" + Shown(value) + ")");
            return std::nullopt;
        }
        return value.get<bool>();
    }

    std::optional<bool> yesNo(const Json& parent, const std::string& path, const char* key) {
        const Json* value = field(parent, path, key);
        if (!value) return std::nullopt;
        return yesNoValue(*value, Member(path, key));
    }

    // A list of exactly count elements.
    const Json* fixedList(const Json& parent, const std::string& path, const char* key, size_t count) {
        // Callers index the result without further checks, which is sound only because a list of
        // any other length is turned into null here.
        const Json* value = list(parent, path, key);
        if (value && value->size() != count) {
            problem(Member(path, key),
                    "must be a list of " + std::to_string(count) + " values, not " + std::to_string(value->size()));
            return nullptr;
        }
        return value;
    }

    // A list of exactly count values, given as the value itself.
    const Json* fixedListValue(const Json& value, const std::string& path, size_t count) {
        if (!value.is_array()) {
            problem(path, "must be a list, not " + KindOf(value));
            return nullptr;
        }
        if (value.size() != count) {
            problem(path,
                    "must be a list of " + std::to_string(count) + " values, not " + std::to_string(value.size()));
            return nullptr;
        }
        return &value;
    }

    // The values a progression list holds; a value out of place is reported and left 0.
    std::optional<Progression> progressionValue(const Json& list, const std::string& path) {
        Progression target{};
        const Json* values = fixedListValue(list, path, target.size());
        if (!values) return std::nullopt;
        for (size_t k = 0; k < target.size(); ++k) {
            const Json& value = (*values)[k];
            const std::string at = Element(path, k);
            if (!value.is_number()) {
                problem(at, "must be a number, not " + KindOf(value) + " (" + Shown(value) + ")");
                continue;
            }
            const double number = value.get<double>();
            if (!std::isfinite(number) || std::fabs(number) > kProgressionLimit) {
                problem(at, Shown(value) + " is outside its range -10000 to 10000");
                continue;
            }
            target[k] = static_cast<float>(number);
        }
        return target;
    }

    std::optional<RankCostParts> rankCostValue(const Json& list, const std::string& path) {
        RankCostParts target{};
        const Json* values = fixedListValue(list, path, target.size());
        if (!values) return std::nullopt;
        for (size_t k = 0; k < target.size(); ++k)
            if (const auto part = wholeValue((*values)[k], Element(path, k), 0, kInt16Max))
                target[k] = static_cast<int16_t>(*part);
        return target;
    }

private:
    std::string context_;
};

// What the file holds beyond the column's range: a name by the name rule, a realm code, a
// weapon order. The problem found, or nothing.
std::optional<std::string> CharacterValueProblem(std::string_view column, const StoredValue& value) {
    if (column == "Name") {
        switch (CheckName(StoredText(value))) {
            case NameCheck::Empty:
                return "is empty";
            case NameCheck::TooLong:
                return "is longer than " + std::to_string(kNameMaxLength) + " characters";
            case NameCheck::RefusedCharacter:
                return Quoted(StoredText(value)) + " holds characters a name may not hold (only " +
                       kNameCharactersAllowed + ")";
            case NameCheck::Valid:
                break;
        }
    } else if (column == "Realm") {
        const int64_t realm = StoredWhole(value);
        if (std::find(std::begin(kRealmCodes), std::end(kRealmCodes), realm) == std::end(kRealmCodes))
            return std::to_string(realm) + " is no realm code (1, 2, 3, 4, 5, 6 or 8)";
    } else if (column == "WeaponOrder") {
        const std::string& text = StoredText(value);
        std::set<char> digits(text.begin(), text.end());
        const bool allDigits = std::all_of(text.begin(), text.end(), [](char c) { return c >= '1' && c <= '7'; });
        if (!text.empty() && (text.size() != 7 || digits.size() != 7 || !allDigits))
            return Quoted(text) + " must hold the digits 1 to 7, each once, or be empty";
    }
    return std::nullopt;
}

// The reverse of StatKey: "Me" is at index 2 and gives 1 << 2, which is 4. The result 0 means
// either no stat or a refused value; only the recorded problem tells them apart. The match is
// exact, so "ag" is refused.
int16_t StatCodeFor(Reader& reader, const Json& value, const std::string& path) {
    if (!value.is_string()) {
        reader.problem(path, "must be a text, not " + KindOf(value) + " (" + Shown(value) + ")");
        return 0;
    }
    const std::string key = value.get<std::string>();
    if (key.empty()) return 0;
    for (int i = 0; i < kStatCount; ++i)
        if (key == kStatKeys[static_cast<size_t>(i)]) return static_cast<int16_t>(1 << i);
    reader.problem(path, Quoted(key) + " is no stat (Ag, Co, Me, Re, SD, Em, In, Pr, Qu, St, or empty for none)");
    return 0;
}

// A value of the file as its column's type reads it; nothing (and a problem) when it is wrong.
std::optional<StoredValue> ReadFileValue(Reader& reader, const Json& value, const std::string& path, StoredType type,
                                         int64_t low, int64_t high) {
    switch (type) {
        case StoredType::Int16:
        case StoredType::Int32:
        case StoredType::Byte:
            if (const auto number = reader.wholeValue(value, path, low, high)) return *number;
            return std::nullopt;
        case StoredType::YesNo:
            if (const auto yes = reader.yesNoValue(value, path)) return int64_t{*yes ? 1 : 0};
            return std::nullopt;
        case StoredType::Text:
        case StoredType::OptionalText:
            if (auto text = reader.textValue(value, path)) return std::move(*text);
            return std::nullopt;
        case StoredType::StatCode:
            return int64_t{StatCodeFor(reader, value, path)};
        case StoredType::ProgressionText:
        case StoredType::RaceProgressionText:
            if (const auto values = reader.progressionValue(value, path)) return *values;
            return std::nullopt;
        case StoredType::RankCostText:
            if (const auto parts = reader.rankCostValue(value, path)) return *parts;
            return std::nullopt;
    }
    return std::nullopt;
}

// The places of a table's columns, split into steps once for every entry read.
struct StoredLayout {
    std::vector<std::vector<PlaceStep>> steps;  // by column
    // Lists along the way hold exactly the elements the columns place in them.
    std::map<std::string, size_t> listSizes;
};

template <typename Record>
const StoredLayout& LayoutOf(const StoredTable<Record>& table) {
    static const StoredLayout layout = [&table] {
        StoredLayout made;
        for (const auto& column : table.columns) {
            made.steps.push_back(PlaceSteps(column.file));
            std::string place;
            for (const PlaceStep& step : made.steps.back()) {
                if (step.index >= 0)
                    made.listSizes[place] = std::max(made.listSizes[place], static_cast<size_t>(step.index) + 1);
                place = step.index < 0 ? Member(place, step.key) : Element(place, static_cast<size_t>(step.index));
            }
        }
        return made;
    }();
    return layout;
}

// Reads every stored column of one entry (the character, a category, a skill) from its place;
// a member or list missing on the way is reported once. check adds what a range cannot say.
template <typename Record, typename Check>
void ReadStoredEntry(Reader& reader, const Json& entry, const std::string& at, const StoredTable<Record>& table,
                     Record& record, Check check) {
    const StoredLayout& layout = LayoutOf(table);
    const std::map<std::string, size_t>& listSizes = layout.listSizes;
    std::map<std::string, const Json*> containers;  // by place; nullptr once refused
    for (size_t c = 0; c < table.columns.size(); ++c) {
        const auto& column = table.columns[c];
        if (column.fileVersion > reader.version) continue;
        const std::vector<PlaceStep>& steps = layout.steps[c];
        const Json* value = &entry;
        std::string place;
        std::string path = at;
        for (size_t k = 0; k < steps.size() && value; ++k) {
            const PlaceStep& step = steps[k];
            const bool last = k + 1 == steps.size();
            const std::string next =
                step.index < 0 ? Member(place, step.key) : Element(place, static_cast<size_t>(step.index));
            if (last) {
                value = step.index < 0 ? reader.field(*value, path, step.key.c_str())
                                       : &(*value)[static_cast<size_t>(step.index)];
            } else if (const auto known = containers.find(next); known != containers.end()) {
                value = known->second;
            } else {
                const Json* container = nullptr;
                if (step.index >= 0) {
                    container = &(*value)[static_cast<size_t>(step.index)];
                    if (!container->is_object()) {
                        reader.problem(Element(path, static_cast<size_t>(step.index)),
                                       "must be an object, not " + KindOf(*container));
                        container = nullptr;
                    }
                } else if (const auto size = listSizes.find(next); size != listSizes.end()) {
                    container = reader.fixedList(*value, path, step.key.c_str(), size->second);
                } else {
                    container = reader.object(*value, path, step.key.c_str());
                }
                value = containers.emplace(next, container).first->second;
            }
            place = next;
            path = step.index < 0 ? Member(path, step.key) : Element(path, static_cast<size_t>(step.index));
        }
        if (!value) continue;
        std::optional<StoredValue> read = ReadFileValue(reader, *value, path, column.type, column.low, column.high);
        if (!read) continue;
        if (const std::optional<std::string> problem = check(column.name, *read)) {
            reader.problem(path, *problem);
            continue;
        }
        column.set(record, *read);
    }
}

constexpr auto kNoCheck = [](std::string_view, const StoredValue&) { return std::optional<std::string>(); };

// The readable name beside an identifier: "race": {"id": 3, "name": "Hillfolk"}.
void ReadIdName(Reader& reader, const Json& parent, const std::string& path, const char* key, std::string& name) {
    const auto found = parent.find(key);
    if (found == parent.end() || !found->is_object()) return;  // reported with its id
    if (auto text = reader.text(*found, Member(path, key), "name")) name = std::move(*text);
}

void ReadExtraBaseListNames(Reader& reader, const Json& character, CharacterFile& file) {
    for (size_t i = 0; i < 4; ++i) file.extraBaseLists[i].id = file.character.ExtraBaseLists[i];
    const auto lists = character.find("extraBaseLists");
    if (lists == character.end() || !lists->is_array() || lists->size() != 4) return;  // reported with the ids
    for (size_t i = 0; i < 4; ++i) {
        const Json& entry = (*lists)[i];
        if (!entry.is_object()) continue;
        if (auto name = reader.text(entry, Element("character.extraBaseLists", i), "name"))
            file.extraBaseLists[i].name = std::move(*name);
    }
}

// The entry's name for the problems that follow ("skill \"Ambush\""), as far as its texts are texts.
std::string TextMember(const Json& entry, const char* key) {
    const auto found = entry.find(key);
    return found != entry.end() && found->is_string() ? found->get<std::string>() : std::string();
}

void ReadCategory(Reader& reader, const Json& entry, const std::string& at, SkillCategory& category) {
    SkillCategory named;
    named.Group = TextMember(entry, "group");
    named.Category = TextMember(entry, "category");
    reader.setContext("category " + Quoted(CategoryDisplayName(named)));
    ReadStoredEntry(reader, entry, at, CategoryTable(), category, kNoCheck);
    reader.setContext({});
}

void ReadSkill(Reader& reader, const Json& entry, const std::string& at, Skill& skill) {
    Skill named;
    named.Name = TextMember(entry, "name");
    named.Qualifier = TextMember(entry, "qualifier");
    reader.setContext("skill " + Quoted(SkillDisplayName(named)));
    ReadStoredEntry(reader, entry, at, SkillTable(), skill, kNoCheck);
    if (skill.HalfRank && skill.SkillType != kRestricted) {
        reader.problem(Member(at, "halfRank"), "only a restricted skill (skillType 2) holds a half rank");
        skill.HalfRank = false;
    }
    skill.BonusRank = RankBonus(skill.ProgSkill, skill.RanksCurrent);
    reader.setContext({});
}

// The entries of a list member, each an object, read by readEntry.
template <typename T, typename ReadEntry>
void ReadEntries(Reader& reader, const Json& character, const char* key, std::vector<T>& target, ReadEntry readEntry) {
    const Json* entries = reader.list(character, "character", key);
    if (!entries) return;
    const std::string path = Member("character", key);
    // Too long a list gives one problem and none of its entries are read. The limit also means
    // every index into the list fits an int16_t, the type of SkillIndex in LanguageChoice.
    if (entries->size() > static_cast<size_t>(kInt16Max)) {
        reader.problem(path, "holds more than 32767 entries");
        return;
    }
    for (size_t i = 0; i < entries->size(); ++i) {
        const Json& entry = (*entries)[i];
        const std::string at = Element(path, i);
        if (!entry.is_object()) {
            reader.problem(at, "must be an object, not " + KindOf(entry));
            continue;
        }
        // The entry is added with its defaults first and then filled in place, so an entry with
        // problems stays in the list, partly read. The reference is good only until the next entry
        // is added, as the vector may move its elements.
        readEntry(entry, at, target.emplace_back());
    }
}

// Links between entries: each category once, each skill (id and qualifier) once, and every
// skill in a category the file holds.
void CheckEntryLinks(Reader& reader, const Character& character) {
    std::map<int32_t, size_t> categories;
    for (size_t i = 0; i < character.Categories.size(); ++i) {
        // emplace leaves an existing key alone, so the iterator then points to the first holder.
        // If entries 0 and 2 both have id 5, the problem is placed at entry 2 and names entry 0.
        const auto [at, added] = categories.emplace(character.Categories[i].IDSkillCat, i);
        if (!added)
            reader.problem(Member(Element("character.categories", i), "id"),
                           "category " + std::to_string(at->first) + " is already at character.categories[" +
                               std::to_string(at->second) + "]");
    }
    // The same skill id may appear several times as long as the qualifiers differ, which is how
    // variants of one skill are held. Only the pair of both must be unique.
    std::map<std::pair<int32_t, std::string>, size_t> skills;
    for (size_t i = 0; i < character.Skills.size(); ++i) {
        const Skill& skill = character.Skills[i];
        const std::string at = Element("character.skills", i);
        const auto [first, added] = skills.emplace(std::pair{skill.IDSkill, skill.Qualifier}, i);
        if (!added)
            reader.problem(Member(at, "qualifier"), "skill " + std::to_string(skill.IDSkill) + " with qualifier " +
                                                        Quoted(skill.Qualifier) + " is already at character.skills[" +
                                                        std::to_string(first->second) + "]");
        if (!categories.count(skill.IDSkillCat))
            reader.problem(Member(at, "categoryId"), "skill " + Quoted(SkillDisplayName(skill)) +
                                                         " belongs to category " + std::to_string(skill.IDSkillCat) +
                                                         ", which character.categories does not hold");
    }
}

// Every format version: version 1 holds the stored columns and the categories and skills;
// version 2 adds the notes, the talents and flaws, the money and the items.
void ReadCharacter(Reader& reader, const Json& root, CharacterFile& file) {
    if (const auto version = reader.whole(root, "", "rulesVersion", kInt32Min, kInt32Max)) file.rulesVersion = *version;
    if (const auto house = root.find("houseRules"); house != root.end())
        if (auto name = reader.textValue(*house, "houseRules")) file.houseRules = std::move(*name);
    const Json* character = reader.object(root, "", "character");
    if (!character) return;
    Character& target = file.character;
    ReadStoredEntry(reader, *character, "character", CharacterTable(), target, CharacterValueProblem);
    ReadIdName(reader, *character, "character", "race", target.Race.Name);
    ReadIdName(reader, *character, "character", "profession", target.Profession.Name);
    ReadExtraBaseListNames(reader, *character, file);
    VisitStoredLists(target, [&](const auto& table, auto& records) {
        using Record = typename std::decay_t<decltype(records)>::value_type;
        if (table.fileVersion > reader.version) return;
        ReadEntries(reader, *character, table.file, records,
                    [&](const Json& entry, const std::string& at, Record& record) {
                        if constexpr (std::is_same_v<Record, SkillCategory>)
                            ReadCategory(reader, entry, at, record);
                        else if constexpr (std::is_same_v<Record, Skill>)
                            ReadSkill(reader, entry, at, record);
                        else
                            ReadStoredEntry(reader, entry, at, table, record, kNoCheck);
                    });
    });
    CheckEntryLinks(reader, target);
    for (SkillCategory& category : target.Categories) DeriveCategoryFields(target, category);
}

}  // namespace

std::string WriteCharacterFile(const CharacterFile& file) {
    const Character& character = file.character;
    Json root;
    root["format"] = kCharacterFileFormatName;
    root["formatVersion"] = kCharacterFileFormatVersion;
    root["rulesVersion"] = file.rulesVersion;
    if (!file.houseRules.empty()) root["houseRules"] = file.houseRules;
    Json& out = root["character"] = EntryJson(CharacterTable(), character);
    out["race"]["name"] = character.Race.Name;
    out["profession"]["name"] = character.Profession.Name;
    for (size_t i = 0; i < 4; ++i) {
        const int16_t id = character.ExtraBaseLists[i];
        const std::string name = file.extraBaseLists[i].id == id ? file.extraBaseLists[i].name : std::string();
        out["extraBaseLists"][i]["name"] = id < 0 ? std::string() : name;
    }
    std::string text;
    text.reserve(2048 + 320 * (character.Categories.size() + character.Skills.size()));  // about a line each
    WritePretty(root, 0, text);
    // The character is the last member of the file: its lists, written line by line without
    // making their values, go before its closing brace.
    constexpr std::string_view kClose = "\n  }\n}";
    std::string lists;
    VisitStoredLists(character, [&](const auto& table, const auto& records) {
        lists += ",\n    ";
        AppendText(table.file, lists);
        lists += ": ";
        AppendEntryList(table, records, 2, lists);
    });
    text.insert(text.size() - kClose.size(), lists);
    text += '\n';
    return text;
}

CharacterFileRead ReadCharacterFile(std::string_view text) {
    CharacterFileRead result;
    Reader reader;
    if (text.size() > kCharacterFileMaxBytes) {
        result.problems.push_back({"", "the file is larger than " +
                                           std::to_string(kCharacterFileMaxBytes / 1024 / 1024) +
                                           " MB; a character file is much smaller"});
        return result;
    }
    result.characterFile = false;  // until the file shows this program's format
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        result.problems.push_back({"", "the file is empty"});
        return result;
    }
    Json root;
    // The library's words say where: "[json.exception.parse_error.101] parse error at line 3,
    // column 5: ..., last read: '...'"; the text it last read is cut.
    const auto libraryWords = [](const Json::exception& error) {
        std::string what = error.what();
        if (const size_t end = what.find("] "); end != std::string::npos) what = what.substr(end + 2);
        return ShownText(what, 200);
    };
    try {
        root = NestsAtMostTheLimit(text) ? Json::parse(text.begin(), text.end())
                                         : Json::parse(text.begin(), text.end(), RefuseDeepNesting);
    } catch (const TooDeeplyNested&) {
        result.problems.push_back({"", "the file nests lists and objects more than " + std::to_string(kMaxNesting) +
                                           " deep; a character file nests them " +
                                           std::to_string(kCharacterFileNesting) + " deep"});
        return result;
    } catch (const Json::parse_error& error) {
        result.problems.push_back({"", "the file is not valid JSON: " + libraryWords(error)});
        return result;
    } catch (const Json::exception& error) {
        result.problems.push_back({"", "the file could not be read as JSON: " + libraryWords(error)});
        return result;
    }
    if (!root.is_object()) {
        result.problems.push_back({"", "the file must hold a JSON object, not " + KindOf(root)});
        return result;
    }
    const auto format = reader.text(root, "", "format");
    if (format && *format != kCharacterFileFormatName) {
        reader.problem("format", Quoted(*format) + " is not " + Quoted(kCharacterFileFormatName));
    }
    const auto version = reader.whole(root, "", "formatVersion", kInt32Min, kInt32Max);
    result.characterFile = format && *format == kCharacterFileFormatName;
    if (!format || !version || *format != kCharacterFileFormatName) {
        result.problems = std::move(reader.problems);
        return result;
    }
    if (*version > kCharacterFileFormatVersion) {
        reader.problem("formatVersion", "the file has format version " + std::to_string(*version) +
                                            ", written by a newer Varnholt; this one reads versions 1 to " +
                                            std::to_string(kCharacterFileFormatVersion));
    } else if (*version < 1) {
        reader.problem("formatVersion", std::to_string(*version) + " is no format version (the first is 1)");
    } else {
        result.file.formatVersion = static_cast<int>(*version);
        reader.version = result.file.formatVersion;
        ReadCharacter(reader, root, result.file);
    }
    result.problems = std::move(reader.problems);
    result.ok = result.problems.empty();
    return result;
}

// With 12 problems and maxShown 10 this gives ten lines and then "... and 2 more problem(s)." An
// empty list gives an empty text.
std::string ProblemsText(const std::vector<FileProblem>& problems, std::size_t maxShown) {
    std::string text;
    for (size_t i = 0; i < problems.size() && i < maxShown; ++i) text += problems[i].text() + "\n";
    if (problems.size() > maxShown)
        text += "... and " + std::to_string(problems.size() - maxShown) + " more problem(s).\n";
    // Every line above ends in a line break; the last one is dropped so that the caller gets none
    // at the end.
    if (!text.empty()) text.pop_back();
    return text;
}

std::string FileStemForName(const std::string& name) {
    std::string stem;
    // The bytes are taken as unsigned because isalnum is undefined for negative values and, where
    // char is signed, the test against 0x80 would not hold for any byte.
    for (unsigned char c : name) {
        // Bytes from 0x80 up are parts of multi-byte UTF-8 characters and are kept, so accented
        // letters survive whole. Everything not listed becomes an underscore: "A/B" gives "A_B".
        const bool plain = c >= 0x80 || std::isalnum(c) || c == ' ' || c == '-' || c == '_' || c == '`' || c == '.' ||
                           c == ',' || c == '(' || c == ')' || c == '\'';
        stem += plain ? static_cast<char>(c) : '_';
    }
    // Dots and blanks are stripped from the front here and from the back below, so ". Bo. " gives
    // "Bo". Those inside the name stay.
    const size_t start = stem.find_first_not_of(". ");
    stem = start == std::string::npos ? std::string() : stem.substr(start);
    while (!stem.empty() && (stem.back() == ' ' || stem.back() == '.')) stem.pop_back();
    return stem.empty() ? "Character" : stem;
}

}  // namespace varnholt::model
