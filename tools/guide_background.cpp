// Guide sections on the background options: the program's item and money tables, the talent
// price table, and every talent and flaw with its effect.
#include "guide_internal.h"
#include "model/background_options.h"
#include "model/talent_rules.h"

namespace varnholt::tools::guide {

namespace {

// Turns the background rules into Markdown stored in the caller's section map under fixed keys.
// The two option tables and the price grid come from model functions, while talents and flaws come
// from the rules rows through GuideData. The degree names serve both halves: the price grid
// indexes them from 0, whereas flaw types and the Type column count from 1 and have one subtracted
// first.
const char* kDegrees[] = {"Lesser", "Minor", "Major", "Greater"};
const char* kModes[] = {"Random w/ Flaw",   "Random w/ no Flaw",   "Random w/ Flaw+1",
                        "Selected w/ Flaw", "Selected w/ no Flaw", "Selected w/ Flaw+1"};

// A range of a single number is shown once: 7 to 7 gives "7", 1 to 5 gives "1–5".
std::string Roll(int64_t low, int64_t high) {
    return low == high ? std::to_string(low) : std::to_string(low) + "–" + std::to_string(high);
}

std::string OptionTable(std::span<const model::OptionTableRow> table, const std::string& what) {
    std::vector<std::vector<std::string>> rows;
    for (const model::OptionTableRow& row : table) rows.push_back({Roll(row.Low, row.High), row.Text});
    return MarkdownTable({"Roll", what}, rows, {true, false});
}

std::string TalentPriceTable() {
    std::vector<std::vector<std::string>> rows;
    // The indexes go straight into kDegrees and kModes, so both arrays must keep the model's order
    // and cover its counts.
    for (int d = 0; d < model::kDegreeCount; ++d) {
        std::vector<std::string> row{kDegrees[d]};
        for (int m = 0; m < model::kModeCount; ++m) {
            const int16_t price = model::TalentPrice(d, m);
            const int flaw = model::FlawType(d, m);
            // A price of 0 prints a dash and drops the flaw note. Flaw type 0 adds no note, and
            // type 2 reads kDegrees[1], giving " (Minor flaw)".
            row.push_back(price == 0 ? "-"
                                     : std::to_string(price) +
                                           (flaw == 0 ? "" : " (" + std::string(kDegrees[flaw - 1]) + " flaw)"));
        }
        rows.push_back(row);
    }
    std::vector<std::string> header{"Degree"};
    header.insert(header.end(), std::begin(kModes), std::end(kModes));
    return MarkdownTable(header, rows);
}

std::string EntryTables(const GuideData& data, const std::string& table, const std::string& what) {
    std::string text;
    // Rows whose Type is outside 1 to 4 appear in none of the four tables.
    for (int64_t type = 1; type <= 4; ++type) {
        std::vector<std::vector<std::string>> rows;
        for (const Row* row : data.RowsWhere(table, "Type", type))
            rows.push_back({Roll(GuideData::Number(*row, "LowerBound"), GuideData::Number(*row, "UpperBound")),
                            (*row)["Name"].text, (*row)["Description"].text});
        text += (text.empty() ? "" : "\n") + std::string("**") + kDegrees[type - 1] + " " + what + "s**\n\n" +
                MarkdownTable({"Roll", what, "Effect"}, rows, {true, false, false});
    }
    return text;
}

}  // namespace

void AddBackgroundSections(const GuideData& data, std::map<std::string, std::string>& sections) {
    sections["special-items"] = OptionTable(model::SpecialItemTable(), "Special item");
    sections["extra-money"] = OptionTable(model::ExtraMoneyTable(), "Extra money");
    sections["talent-prices"] = TalentPriceTable();
    sections["talents"] = EntryTables(data, "Talents", "Talent");
    sections["flaws"] = EntryTables(data, "Flaws", "Flaw");
}

}  // namespace varnholt::tools::guide
