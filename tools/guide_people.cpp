// Guide sections on the peoples: their modifiers, fixed values and progressions, and what each
// grants in adolescence (ranks, languages, hobby skills, skill types, bonuses).
#include <cctype>

#include "guide_internal.h"

namespace varnholt::tools::guide {

namespace {

// Rows of Adolescence_Ranks with this IDSkill and no category are read by RaceDetails as a pool of
// language ranks to spread, not as ranks in a skill.
constexpr int64_t kLanguageSkill = 68;

std::string ModifierTable(const GuideData& data) {
    // Cells are placed by position, so these columns, the headings and the flag list below must
    // keep the same order and length, after the leading name column. A new stat means a change in
    // all three.
    static const char* columns[] = {"Mod_AG", "Mod_CO", "Mod_ME", "Mod_RE", "Mod_SD",
                                    "Mod_EM", "Mod_IN", "Mod_PR", "Mod_QU", "Mod_ST"};
    std::vector<std::vector<std::string>> rows;
    for (const Row& race : data.rules["Races"].rows) {
        std::vector<std::string> row{race["Name"].text};
        for (const char* column : columns) row.push_back(Signed(GuideData::Number(race, column)));
        rows.push_back(row);
    }
    return MarkdownTable({"People", "Ag", "Co", "Me", "Re", "SD", "Em", "In", "Pr", "Qu", "St"}, rows,
                         {false, true, true, true, true, true, true, true, true, true, true});
}

// Resistance modifiers are read as numbers and pass through Signed. Background options, hobby
// ranks and soul departure are shown exactly as their cells hold them, and the recovery multiplier
// gets an "x" after it, so "2" becomes "2x".
std::string FixedTable(const GuideData& data) {
    std::vector<std::vector<std::string>> rows;
    for (const Row& race : data.rules["Races"].rows)
        rows.push_back({race["Name"].text, Signed(GuideData::Number(race, "RR_Mod_Essence")),
                        Signed(GuideData::Number(race, "RR_Mod_Channelling")),
                        Signed(GuideData::Number(race, "RR_Mod_Mentalism")),
                        Signed(GuideData::Number(race, "RR_Mod_Poison")),
                        Signed(GuideData::Number(race, "RR_Mod_Disease")), race["BG_Options"].text,
                        race["Hobby_Ranks"].text, race["Soul_Departure"].text, race["Recovery_Multiplier"].text + "x"});
    return MarkdownTable({"People", "RR Essence", "RR Channelling", "RR Mentalism", "RR Poison", "RR Disease",
                          "Background options", "Hobby ranks", "Soul departure (rounds)", "Recovery multiplier"},
                         rows, {false, true, true, true, true, true, true, true, true, true});
}

// The order of the cells must follow the headings, which put Channelling before Essence. A
// category marked "your people's" in CategoryTable sends the reader to progressions such as these.
std::string ProgressionTable(const GuideData& data) {
    std::vector<std::vector<std::string>> rows;
    for (const Row& race : data.rules["Races"].rows)
        rows.push_back(
            {race["Name"].text, ProgressionText(race["Skill_Body_Dev"].text),
             ProgressionText(race["Skill_PP_Channeling"].text), ProgressionText(race["Skill_PP_Essence"].text),
             ProgressionText(race["Skill_PP_Mentalism"].text), ProgressionText(race["Skill_PP_Arcane"].text)});
    return MarkdownTable({"People", "Body Development", "PP Channelling", "PP Essence", "PP Mentalism", "PP Arcane"},
                         rows);
}

// Any code other than 0, 1 and 2 reads as "ordinary", so an unexpected value still gives a word.
// The words are in lower case because they mostly follow a skill name; RaceDetails capitalises the
// one that opens a line.
std::string TypeWord(int64_t type) {
    switch (type) {
        case 0:
            return "occupational";
        case 1:
            return "everyman";
        case 2:
            return "restricted";
        default:
            return "ordinary";
    }
}

// Builds one people's Markdown entry by gathering its rows from several tables through IDRace. The
// lines for languages, adolescence ranks and hobbies are written even when their lists are empty,
// while skill types, the choice group and bonuses appear only when there are some. The text ends
// in a newline, on which AddPeopleSections builds its spacing.
std::string RaceDetails(const GuideData& data, const Row& race) {
    const int64_t id = GuideData::Number(race, "IDRace");
    std::string text = "### " + race["Name"].text + "\n\n";

    std::vector<std::string> known, learnable;
    for (const Row* row : data.RowsWhere("Language_Race", "IDRace", id)) {
        // Time is compared as text, so both spellings of zero have to be accepted. With Rank 5, a
        // birth language reads "5 ranks" after its name, and one with any other Time reads "(up to
        // 5)".
        const bool birth = (*row)["Time"].text == "0" || (*row)["Time"].text == "0.0";
        (birth ? known : learnable)
            .push_back((*row)["Modifier"].text +
                       (birth ? " " + (*row)["Rank"].text + " ranks" : " (up to " + (*row)["Rank"].text + ")"));
    }
    // Stays 0 when the people has no language row; with several such rows the last one sets it.
    int64_t pool = 0;
    std::vector<std::string> categoryRanks, skillRanks;
    for (const Row* row : data.RowsWhere("Adolescence_Ranks", "IDRace", id)) {
        const int64_t category = GuideData::Number(*row, "IDSkillCat");
        const int64_t skill = GuideData::Number(*row, "IDSkill");
        const std::string ranks = " " + (*row)["Rank"].text;
        // The category is tested first, so a row with a nonzero IDSkillCat counts as category
        // ranks whatever its IDSkill holds. Only rows with category 0 go on to the language pool
        // or the skill list.
        if (category != 0)
            categoryRanks.push_back(data.CategoryText(category) + ranks);
        else if (skill == kLanguageSkill)
            pool = GuideData::Number(*row, "Rank");
        else
            skillRanks.push_back(data.SkillText(skill) + (data.skillMultiple.at(skill) ? " (a kind you name)" : "") +
                                 ranks);
    }
    text += "- Languages from birth: " + JoinWords(known) + ".\n";
    text += "- Language ranks to spread: " + std::to_string(pool) + ", over " + JoinWords(learnable) + ".\n";
    text += "- Adolescence ranks in categories: " + JoinWords(categoryRanks) + "; in skills: " + JoinWords(skillRanks) +
            ".\n";

    std::vector<std::string> hobbies;
    for (const Row* row : data.RowsWhere("Skill_Hobby_Race", "IDRace", id)) {
        const int64_t skill = GuideData::Number(*row, "IDSkill");
        // Null has to be tested before the text is used, because it is a case of its own: the
        // skill without a set kind, with a note if it has several. "Any" covers every kind the
        // character has, and other texts name one kind.
        const validation::Cell& qualifier = (*row)["Qualifier"];
        if (qualifier.null)
            hobbies.push_back(data.SkillText(skill) + (data.skillMultiple.at(skill) ? " (a kind you name)" : ""));
        else if (VariantName(qualifier.text) == "Any")
            hobbies.push_back(data.SkillText(skill) + " (every kind you have)");
        else
            hobbies.push_back(data.SkillText(skill) + " (" + VariantName(qualifier.text) + ")");
    }
    text += "- Hobby skills: " + JoinWords(hobbies) + ".\n";

    // Rows whose Modifier gives a choice size are collected in group and share one line, while the
    // rest are listed singly with their type.
    std::vector<std::string> types, group;
    // Each group row overwrites this text, so the size and type shown are those of the last one,
    // and all group rows of a people are joined as a single choice. Type 1 with size 2 gives
    // "everyman, choose 2 of: ".
    std::string groupText;
    for (const Row* row : data.RowsWhere("Skill_Type_Race", "IDRace", id)) {
        const int64_t skill = GuideData::Number(*row, "IDSkill");
        const std::string& modifier = (*row)["Modifier"].text;
        const std::string type = TypeWord(GuideData::Number(*row, "Type"));
        if (const auto size = validation::ChoiceGroupSize(modifier)) {
            group.push_back(data.SkillText(skill));
            groupText = type + ", choose " + std::to_string(*size) + " of: ";
        } else if (validation::IsSpecificSkillText(modifier)) {
            types.push_back(data.SkillText(skill) + " (" + VariantName(modifier) + ") " + type);
        } else {
            types.push_back(data.SkillText(skill) + " " + type);
        }
    }
    if (!types.empty()) text += "- Skill types: " + JoinWords(types) + ".\n";
    if (!group.empty()) {
        // The text cannot be empty here, as it is set whenever a skill joins group. The cast to
        // unsigned char is needed because toupper is undefined for negative char values other than
        // EOF.
        groupText[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(groupText[0])));
        text += "- " + groupText + JoinWords(group) + ".\n";
    }

    // Category bonuses and skill bonuses share one line, categories first.
    std::vector<std::string> bonuses;
    for (const Row* row : data.RowsWhere("Skill_Cat_Bonus_Race", "IDRace", id))
        bonuses.push_back(data.CategoryText(GuideData::Number(*row, "IDSkillCat")) + " " +
                          Signed(GuideData::Number(*row, "Bonus")));
    for (const Row* row : data.RowsWhere("Skill_Bonus_Race", "IDRace", id))
        bonuses.push_back(data.SkillText(GuideData::Number(*row, "IDSkill")) + " " +
                          Signed(GuideData::Number(*row, "Bonus")));
    if (!bonuses.empty()) text += "- Bonuses: " + JoinWords(bonuses) + ".\n";
    return text;
}

}  // namespace

// Assigning by key replaces text already stored under these four names.
void AddPeopleSections(const GuideData& data, std::map<std::string, std::string>& sections) {
    sections["race-modifiers"] = ModifierTable(data);
    sections["race-fixed"] = FixedTable(data);
    sections["race-progressions"] = ProgressionTable(data);
    std::string details;
    // Each entry already ends in a newline, so one more before every entry but the first leaves a
    // blank line between them and none at the top.
    for (const Row& race : data.rules["Races"].rows) details += (details.empty() ? "" : "\n") + RaceDetails(data, race);
    sections["race-details"] = details;
}

}  // namespace varnholt::tools::guide
