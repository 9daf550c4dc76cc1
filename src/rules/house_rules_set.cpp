/*
 * Turns text tables with "|" between the values into a typed HouseRulesSet, or throws one error
 * that carries the problems found. ReadHouseRulesSet loads a folder into a map of file names and
 * contents, and ParseHouseRulesSet hands each entry to the reader for its kind; the parser also
 * takes such a map from elsewhere. The readers share a FileReader, which numbers the content lines
 * and appends to a common problem list. A faulty line is reported and skipped so that later lines
 * are still checked, and a set is returned only when the list stays empty.
 */
#include "rules/house_rules_set.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

namespace varnholt::rules {

namespace fs = std::filesystem;

namespace {

// Both limits count code points, not bytes, so accented letters do not shorten the name a set may
// have.
constexpr size_t kNameLimit = 60;
constexpr size_t kVersionLimit = 20;

// Strips "\r" too, because lines are cut at "\n" and a file with Windows line ends leaves one
// behind. Text of nothing but blanks becomes empty.
std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return std::string(text.substr(first, last - first + 1));
}

// Yields one field more than there are bars: "12 | Elf |" gives "12", "Elf" and an empty third
// field, and a line without a bar is one field. There is no escape, so a value cannot contain "|".
std::vector<std::string> SplitFields(const std::string& line) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        const size_t bar = line.find('|', start);
        // Without a further bar the length passed is npos, which substr takes as "to the end".
        fields.push_back(Trim(std::string_view(line).substr(start, bar == std::string::npos ? bar : bar - start)));
        if (bar == std::string::npos) return fields;
        start = bar + 1;
    }
}

// The characters pass through as unsigned char because std::tolower is undefined for negative
// values, which bytes above 127 are where char is signed.
bool EqualsNoCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

// The number of single-character edits that turn a into b, ignoring case.
size_t EditDistance(const std::string& a, const std::string& b) {
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        // Holds the value up and to the left, which the assignment to row[j] has overwritten by
        // the time the next column needs it.
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t above = row[j];
            const bool same = std::tolower(static_cast<unsigned char>(a[i - 1])) ==
                              std::tolower(static_cast<unsigned char>(b[j - 1]));
            // The three candidates are dropping a character of a, inserting one of b, and
            // replacing or keeping one. "Rase" against "Race" keeps three letters and replaces
            // one, giving 1.
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// "; did you mean X?" for the one name among candidates that lies within two edits of name (a
// typo or a letter's case), or nothing.
std::string DidYouMean(const std::string& name, const std::vector<std::string>& candidates) {
    const std::string* best = nullptr;
    // One more than the largest distance accepted. The strict comparison lets the earliest
    // candidate win a tie, so "Skils" suggests "Skills" at distance 1.
    size_t bestDistance = 3;
    for (const std::string& candidate : candidates)
        if (const size_t distance = EditDistance(name, candidate); distance < bestDistance) {
            best = &candidate;
            bestDistance = distance;
        }
    return best ? "; did you mean " + *best + "?" : std::string();
}

// A line split by tabs rather than "|" is one field holding tabs.
bool SplitByTabs(const std::vector<std::string>& fields) {
    return fields.size() == 1 && fields.front().find('\t') != std::string::npos;
}

constexpr const char* kTabsNotBars = "separates its values by tabs; separate them by \"|\"";

// Byte offset of the first byte that breaks UTF-8 (overlong forms and surrogates included), or npos.
size_t FirstBadUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        size_t length = 0;
        // The smallest code point that needs this many bytes. Anything below is an overlong form:
        // C0 80 decodes to 0, which is less than 0x80, and is refused.
        uint32_t least = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            length = 2;
            least = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            length = 3;
            least = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            length = 4;
            least = 0x10000;
        } else {
            return i;
        }
        // Guards the loop below against reading past the end when the text stops inside a
        // sequence.
        if (i + length > text.size()) return i;
        // Keeps the payload bits of the lead byte: the mask is 0x1F for length 2, 0x0F for 3 and
        // 0x07 for 4.
        uint32_t point = c & (0x7F >> length);
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return i;
            point = (point << 6) | (next & 0x3F);
        }
        if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return i;
        i += length;
    }
    return std::string_view::npos;
}

// Counts the bytes that are not continuation bytes (10xxxxxx), so "é" with its two bytes counts as
// one. This holds for valid UTF-8, which contentLines has made sure of.
size_t CodePoints(const std::string& text) {
    return static_cast<size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// A value read by its column's type, as the rules builder reads it; nullopt with problem set
// when the text does not fit.
std::optional<HouseValue> ReadValue(const RulesColumn& column, const std::string& text, std::string& problem) {
    HouseValue value;
    // An empty field is accepted for every column type and gives the default value, the same one
    // ReadRowKey stores for "(empty)". Whether a key column may be empty is decided in ReadTable.
    if (text.empty()) return value;
    // std::from_chars does not accept a leading "+", so it is stepped over here and "+5" reads as
    // 5.
    const char* begin = text.data() + (text[0] == '+' ? 1 : 0);
    const char* end = text.data() + text.size();
    if (column.type == "INTEGER") {
        const auto [stop, ec] = std::from_chars(begin, end, value.integer);
        // Requiring stop to reach end refuses trailing text such as "12a" or "12.5". A number too
        // large for the integer sets ec and gets the same message.
        if (ec != std::errc() || stop != end || begin == end) {
            problem = "\"" + text + "\" is not a whole number";
            return std::nullopt;
        }
        value.kind = HouseValue::Kind::Integer;
    } else if (column.type == "REAL") {
        const auto [stop, ec] = std::from_chars(begin, end, value.real);
        // std::from_chars reads "inf" and "nan" as numbers, which the isfinite test turns away.
        if (ec != std::errc() || stop != end || begin == end || !std::isfinite(value.real)) {
            problem = "\"" + text + "\" is not a number";
            return std::nullopt;
        }
        value.kind = HouseValue::Kind::Real;
    } else if (column.type == "BOOLEAN") {
        if (!EqualsNoCase(text, "Yes") && !EqualsNoCase(text, "No")) {
            problem = "\"" + text + "\" is neither Yes nor No";
            return std::nullopt;
        }
        value.kind = HouseValue::Kind::Integer;
        // Stored as the integers 1 and 0, so comparing and binding need no separate boolean kind.
        value.integer = EqualsNoCase(text, "Yes") ? 1 : 0;
    } else {
        // A column type other than the three above is taken as text, unchanged apart from the
        // earlier trimming.
        value.kind = HouseValue::Kind::Text;
        value.text = text;
    }
    return value;
}

// A value as one text, for comparing keys.
std::string KeyText(const HouseValue& value) {
    switch (value.kind) {
        case HouseValue::Kind::Null:
            // Cannot collide with another value, as the other kinds begin with a letter.
            return "\x01";
        case HouseValue::Kind::Integer:
            return "i" + std::to_string(value.integer);
        case HouseValue::Kind::Real: {
            std::ostringstream out;
            // Seventeen significant digits are enough to tell any two doubles apart.
            out.precision(17);
            out << value.real;
            return "r" + out.str();
        }
        case HouseValue::Kind::Text:
            return "t" + value.text;
    }
    return {};
}

// The lines of one file that hold content (not blank, not a comment), with their numbers. A
// line that is not UTF-8 is reported and left out.
struct Line {
    int number;
    std::string text;
};

class FileReader {
public:
    FileReader(std::string file, std::vector<HouseRulesProblem>& problems)
        : file_(std::move(file)), problems_(problems) {}

    void report(int line, const std::string& column, const std::string& problem) {
        problems_.push_back({file_, line, column, problem});
    }

    std::vector<Line> contentLines(std::string_view content) {
        // Drops the byte order mark some editors write, which would otherwise become part of the
        // first column name.
        if (content.substr(0, 3) == "\xEF\xBB\xBF") content.remove_prefix(3);
        std::vector<Line> lines;
        int number = 0;
        size_t start = 0;
        // "<=" lets an empty text, or the end after a final newline, pass through once as a blank
        // line.
        while (start <= content.size()) {
            const size_t end = content.find('\n', start);
            const std::string_view raw = content.substr(start, end == std::string_view::npos ? end : end - start);
            // Counted for blank, comment and faulty lines too, so the numbers agree with what an
            // editor shows.
            ++number;
            // Checked on the raw line, before trimming, so that the reported byte position counts
            // from the start of the line.
            if (const size_t bad = FirstBadUtf8(raw); bad != std::string_view::npos) {
                report(number, "",
                       "is not UTF-8 text (byte " + std::to_string(bad + 1) + " of the line); save the file as UTF-8");
            } else if (const std::string text = Trim(raw); !text.empty() && text[0] != '#') {
                lines.push_back({number, text});
            }
            if (end == std::string_view::npos) break;
            start = end + 1;
        }
        return lines;
    }

    const std::string& file() const { return file_; }

private:
    std::string file_;
    std::vector<HouseRulesProblem>& problems_;
};

// A header line that names exactly the columns wanted, in any order: their places, or nullopt
// (reported).
std::optional<std::vector<size_t>> ReadHeader(FileReader& reader, const Line& header,
                                              const std::vector<RulesColumn>& columns) {
    const std::vector<std::string> names = SplitFields(header.text);
    if (SplitByTabs(names)) {
        reader.report(header.number, "", kTabsNotBars);
        return std::nullopt;
    }
    std::vector<std::string> known;
    known.reserve(columns.size());
    for (const RulesColumn& column : columns) known.push_back(column.name);
    // With columns Name, Version and the header "Version | Name" this becomes {1, 0}: field 0
    // belongs to column 1.
    std::vector<size_t> order;  // field -> column index
    std::set<size_t> seen;
    bool good = true;
    for (const std::string& name : names) {
        const auto found = std::find_if(columns.begin(), columns.end(),
                                        [&](const RulesColumn& column) { return EqualsNoCase(column.name, name); });
        if (found == columns.end()) {
            reader.report(header.number, name, "is not a column of this table" + DidYouMean(name, known));
            good = false;
            continue;
        }
        const auto index = static_cast<size_t>(found - columns.begin());
        if (!seen.insert(index).second) {
            reader.report(header.number, found->name, "is named twice");
            good = false;
        }
        // A repeated column is added too, but the order is then discarded because good is false.
        // What is returned names every column exactly once.
        order.push_back(index);
    }
    for (size_t i = 0; i < columns.size(); ++i)
        if (!seen.count(i)) {
            reader.report(header.number, columns[i].name, "is missing from the header; a row names every column");
            good = false;
        }
    if (!good) return std::nullopt;
    return order;
}

// The fields of a row in the header's order; nullopt (reported) when their count differs.
std::optional<std::vector<std::string>> RowFields(FileReader& reader, const Line& line, size_t count) {
    std::vector<std::string> fields = SplitFields(line.text);
    // With a single column a tab may be part of the value, so the hint about tabs is given only
    // when several fields are expected.
    if (count > 1 && SplitByTabs(fields)) {
        reader.report(line.number, "", kTabsNotBars);
        return std::nullopt;
    }
    if (fields.size() != count) {
        // A "|" closing the line, as some editors' table modes write it, makes an empty last field.
        const bool closingBar = fields.size() == count + 1 && fields.back().empty();
        reader.report(line.number, "",
                      "has " + std::to_string(fields.size()) + " fields separated by \"|\"; the header names " +
                          std::to_string(count) + (closingBar ? "; take away the \"|\" that ends the line" : ""));
        return std::nullopt;
    }
    return fields;
}

// Appends the rows that pass every check. Without a usable header no row can be read, so the
// function stops there; a faulty row is just skipped.
void ReadTable(FileReader& reader, const std::string& content, const RulesTable& table,
               const std::vector<RulesColumn>& columns, std::vector<HouseRow>& rows) {
    const std::vector<Line> lines = reader.contentLines(content);
    if (lines.empty()) {
        reader.report(0, "", "has no header line naming the columns");
        return;
    }
    const std::optional<std::vector<size_t>> order = ReadHeader(reader, lines.front(), columns);
    if (!order) return;
    // Follows the order of table.keyColumns, not of the header, so the same key gives the same
    // text in every file.
    std::vector<size_t> keyIndex;
    for (const std::string& key : table.keyColumns)
        for (size_t i = 0; i < columns.size(); ++i)
            if (columns[i].name == key) keyIndex.push_back(i);
    std::map<std::string, int> keys;  // key text -> line that holds it
    for (size_t l = 1; l < lines.size(); ++l) {
        const Line& line = lines[l];
        const std::optional<std::vector<std::string>> fields = RowFields(reader, line, order->size());
        if (!fields) continue;
        HouseRow row;
        row.line = line.number;
        // Values go to their column's place in the schema, whatever order the header uses.
        // ApplyRows binds them by that position.
        row.values.resize(columns.size());
        bool good = true;
        for (size_t f = 0; f < fields->size(); ++f) {
            const RulesColumn& column = columns[(*order)[f]];
            std::string problem;
            if (std::optional<HouseValue> value = ReadValue(column, (*fields)[f], problem)) {
                row.values[(*order)[f]] = std::move(*value);
            } else {
                reader.report(line.number, column.name, problem);
                good = false;
            }
        }
        // An empty number in a key would let the database pick the row's id, or match no row.
        for (size_t k : keyIndex)
            if (good && columns[k].type == "INTEGER" && row.values[k].kind == HouseValue::Kind::Null) {
                reader.report(line.number, columns[k].name, "is empty; a row names its key");
                good = false;
            }
        if (!good) continue;
        std::string key;
        // Built from parsed values, so "7" and "+7" are the same integer key. The NUL after each
        // part marks where it ends: the texts "a", "bc" and "ab", "c" would run together without
        // it.
        for (size_t k : keyIndex) key += KeyText(row.values[k]) + '\0';
        // emplace leaves an existing entry as it is, so a third row with the same key also points
        // to the line of the first.
        if (const auto [at, fresh] = keys.emplace(key, line.number); !fresh) {
            reader.report(
                line.number,
                table.keyColumns.front(), "repeats the key of line " + std::to_string(at->second) + " (" + [&] {
                    std::string names;
                    for (const std::string& name : table.keyColumns) names += (names.empty() ? "" : ", ") + name;
                    return names;
                }() + "); a set holds each row once");
            continue;
        }
        rows.push_back(std::move(row));
    }
}

// "IDSkillCat=12, IDProfession=3" against the table's key columns, in their order.
std::optional<std::vector<HouseValue>> ReadRowKey(const std::string& text, const RulesTable& table,
                                                  const std::vector<RulesColumn>& columns, std::string& problem) {
    std::vector<HouseValue> key;
    size_t at = 0;
    for (size_t k = 0; k < table.keyColumns.size(); ++k) {
        const std::string& name = table.keyColumns[k];
        // For the example above this is "IDSkillCat=" in the first round and ", IDProfession=" in
        // the second.
        const std::string lead = (k == 0 ? "" : ", ") + name + "=";
        if (text.compare(at, lead.size(), lead) != 0) {
            problem = "\"" + text + "\" does not name a row of " + table.name + " as \"" + [&] {
                std::string shape;
                for (const std::string& column : table.keyColumns)
                    shape += (shape.empty() ? "" : ", ") + column + "=...";
                return shape;
            }() + "\"";
            return std::nullopt;
        }
        at += lead.size();
        size_t end = text.size();
        if (k + 1 < table.keyColumns.size()) {
            // Looks for the next key's name and not for a bare comma, so a text value may contain
            // commas. If the name is absent the value runs to the end, and the next round finds
            // its lead missing and reports the shape expected.
            end = text.find(", " + table.keyColumns[k + 1] + "=", at);
            if (end == std::string::npos) end = text.size();
        }
        const std::string valueText = text.substr(at, end - at);
        at = end;
        const auto column =
            std::find_if(columns.begin(), columns.end(), [&](const RulesColumn& c) { return c.name == name; });
        if (column == columns.end()) {
            problem = "the table has no column " + name;
            return std::nullopt;
        }
        // Stands for an empty key column, which KeyCondition can match because it compares with
        // IS.
        if (valueText == "(empty)") {
            key.emplace_back();
            continue;
        }
        std::optional<HouseValue> value = ReadValue(*column, valueText, problem);
        if (!value) return std::nullopt;
        key.push_back(std::move(*value));
    }
    if (at != text.size()) {
        problem = "\"" + text + "\" holds more than the key of a row of " + table.name;
        return std::nullopt;
    }
    return key;
}

void ReadRemovals(FileReader& reader, const std::string& content, const RulesSchema& schema,
                  std::vector<HouseRemoval>& removals) {
    const std::vector<Line> lines = reader.contentLines(content);
    // A removal file with no content is accepted and removes nothing, whereas a table file needs
    // at least its header.
    if (lines.empty()) return;
    // A made-up two-column schema, so that ReadHeader and RowFields serve this file as they do the
    // rules tables.
    const std::vector<RulesColumn> columns{{"Table", "TEXT"}, {"Row", "TEXT"}};
    const std::optional<std::vector<size_t>> order = ReadHeader(reader, lines.front(), columns);
    if (!order) return;
    std::set<std::string> seen;
    for (size_t l = 1; l < lines.size(); ++l) {
        const Line& line = lines[l];
        const std::optional<std::vector<std::string>> fields = RowFields(reader, line, 2);
        if (!fields) continue;
        // order[0] is the column that the first field belongs to. If it is 0 the header reads
        // "Table | Row", otherwise the two are swapped.
        const std::string& tableName = (*fields)[(*order)[0] == 0 ? 0 : 1];
        const std::string& rowText = (*fields)[(*order)[0] == 0 ? 1 : 0];
        const RulesTable* table = FindRulesTable(tableName);
        const auto columns_ = schema.find(tableName);
        // The table must be both a known rules table and part of this database's schema, since the
        // key's column types come from the latter.
        if (!table || columns_ == schema.end()) {
            std::vector<std::string> known;
            known.reserve(RulesTables().size());
            for (const RulesTable& rulesTable : RulesTables()) known.push_back(rulesTable.name);
            reader.report(line.number, "Table",
                          "\"" + tableName + "\" is not a rules table" + DidYouMean(tableName, known));
            continue;
        }
        std::string problem;
        std::optional<std::vector<HouseValue>> key = ReadRowKey(rowText, *table, columns_->second, problem);
        if (!key) {
            reader.report(line.number, "Row", problem);
            continue;
        }
        // Compares the row text as written, with a NUL between table and row so that the two
        // cannot run together.
        if (!seen.insert(tableName + '\0' + rowText).second) {
            reader.report(line.number, "Row", "removes the same row twice");
            continue;
        }
        removals.push_back({tableName, line.number, std::move(*key)});
    }
}

// Expects a header and a single row. Values that pass go straight into the set, which
// ParseHouseRulesSet discards if anything was reported.
void ReadHead(FileReader& reader, const std::string& content, HouseRulesSet& set) {
    const std::vector<Line> lines = reader.contentLines(content);
    if (lines.empty()) {
        reader.report(0, "", "has no header line \"Name | Version\"");
        return;
    }
    const std::vector<RulesColumn> columns{{"Name", "TEXT"}, {"Version", "TEXT"}};
    const std::optional<std::vector<size_t>> order = ReadHeader(reader, lines.front(), columns);
    if (!order) return;
    // Comments and blank lines are gone by now, so two lines mean header and row. With no row the
    // report points to the header, with too many to the first surplus row.
    if (lines.size() != 2) {
        reader.report(lines.size() < 2 ? lines.front().number : lines[2].number, "",
                      "must hold exactly one row: the set's name and version");
        return;
    }
    const std::optional<std::vector<std::string>> fields = RowFields(reader, lines[1], 2);
    if (!fields) return;
    for (size_t f = 0; f < 2; ++f) {
        const std::string& text = (*fields)[f];
        // The fields are in the header's order, so the header decides which of them is the name.
        const bool isName = (*order)[f] == 0;
        const size_t limit = isName ? kNameLimit : kVersionLimit;
        const char* column = isName ? "Name" : "Version";
        if (text.empty())
            reader.report(lines[1].number, column, "is empty");
        else if (CodePoints(text) > limit)
            reader.report(lines[1].number, column, "is longer than " + std::to_string(limit) + " characters");
        else
            (isName ? set.name : set.version) = text;
    }
}

}  // namespace

std::string HouseRulesProblem::text() const {
    std::string place = file;
    if (line > 0) place += (place.empty() ? "line " : ", line ") + std::to_string(line);
    if (!column.empty()) place += (place.empty() ? "column " : ", column ") + column;
    return place.empty() ? problem : place + ": " + problem;
}

// The message is the first problem's text, read before the list is moved: a base class is
// initialised before the members, whatever the argument looks like afterwards.
HouseRulesError::HouseRulesError(std::vector<HouseRulesProblem> problems)
    : std::runtime_error(problems.empty() ? std::string("the house rules were refused") : problems.front().text()),
      problems_(std::move(problems)) {}

// Entries are visited in the map's name order, so problems come out in a stable sequence. They are
// collected over all files and thrown together at the end.
HouseRulesSet ParseHouseRulesSet(const std::map<std::string, std::string>& files, const RulesSchema& schema) {
    HouseRulesSet set;
    std::vector<HouseRulesProblem> problems;
    for (const auto& [name, content] : files) {
        FileReader reader(name, problems);
        // ReadHouseRulesSet checks the size too, but a map can also come from the campaign's
        // stored files, as in StoredSet.
        if (content.size() > kHouseRulesFileLimit) {
            reader.report(0, "", "is larger than 4 MiB; a set holds only the rows it adds or changes");
            continue;
        }
        if (name == kHouseRulesHeadFile) {
            ReadHead(reader, content, set);
            continue;
        }
        if (name == kHouseRulesRemovalFile) {
            ReadRemovals(reader, content, schema, set.removals);
            continue;
        }
        // A name that does not end in ".txt", or is nothing but that, leaves the table name empty.
        const std::string tableName = name.size() > 4 && name.ends_with(".txt") ? name.substr(0, name.size() - 4) : "";
        const RulesTable* table = FindRulesTable(tableName);
        const auto columns = schema.find(tableName);
        if (!table || columns == schema.end()) {
            std::vector<std::string> known{kHouseRulesHeadFile, kHouseRulesRemovalFile};
            for (const RulesTable& rulesTable : RulesTables()) known.push_back(rulesTable.name + ".txt");
            const std::string hint = DidYouMean(name, known);
            reader.report(0, "",
                          "is not a file of a house-rules set" +
                              (hint.empty() ? ": a set holds " + std::string(kHouseRulesHeadFile) + ", " +
                                                  kHouseRulesRemovalFile +
                                                  " and files named after the rules tables (Races.txt ...)"
                                            : hint));
            continue;
        }
        // The entry in rows is created even if the file has just a header, and it then holds no
        // rows to merge.
        ReadTable(reader, content, *table, columns->second, set.rows[tableName]);
    }
    if (!files.count(kHouseRulesHeadFile))
        problems.push_back({kHouseRulesHeadFile, 0, "", "is missing: it gives the set's name and version"});
    if (!problems.empty()) throw HouseRulesError(std::move(problems));
    // The original texts travel with the set because StoreSet writes them into the campaign.
    set.files = files;
    return set;
}

// Checks the folder's entries and loads them into memory before any parsing. A problem at this
// stage is thrown on its own, so faults in the tables' rows show up only once the folder itself is
// in order.
HouseRulesSet ReadHouseRulesSet(const std::string& folder, const RulesSchema& schema) {
    std::error_code error;
    if (!fs::is_directory(folder, error))
        throw HouseRulesError({{folder, 0, "", "is not a folder; a house-rules set is a folder of text tables"}});
    std::map<std::string, std::string> files;
    std::vector<HouseRulesProblem> problems;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        // Subfolders are refused rather than searched or ignored, and so is anything else that is
        // not a regular file.
        if (!entry.is_regular_file(error)) {
            problems.push_back({name, 0, "", "is not a file; a set holds only text tables"});
            continue;
        }
        // Tested before opening, so an oversized file is not read into memory.
        if (entry.file_size(error) > kHouseRulesFileLimit) {
            problems.push_back({name, 0, "", "is larger than 4 MiB; a set holds only the rows it adds or changes"});
            continue;
        }
        // Binary mode keeps the bytes as they are on disk, so the UTF-8 check and the stored copy
        // see the same text on each platform.
        std::ifstream in(entry.path(), std::ios::binary);
        if (!in.is_open()) {
            problems.push_back({name, 0, "", "cannot be read"});
            continue;
        }
        std::ostringstream text;
        text << in.rdbuf();
        files[name] = text.str();
    }
    // A folder that cannot be opened gives an iterator already at its end. The loop then runs zero
    // times, and this is where the failure gets reported.
    if (error) problems.push_back({folder, 0, "", "cannot be read: " + error.message()});
    if (!problems.empty()) throw HouseRulesError(std::move(problems));
    return ParseHouseRulesSet(files, schema);
}

}  // namespace varnholt::rules
