// The text stat block: the character window's figures as fixed-width plain text.
#include "model/stat_block.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <sstream>
#include <vector>

#include "model/browser_logic.h"
#include "model/level_advancement.h"
#include "model/skill_rules.h"
#include "model/view_figures.h"

namespace varnholt::model {
namespace {

// A character with known figures for all tests here. Several tests reach into it by position, such
// as Skills[3] for "fauna Lore", and compare printed figures, so a change to a value or to the
// order has to be followed through their expectations.
Character Sample() {
    Character c;
    c.Name = "Mira <i>of</i> the Fen";
    c.Race.Name = "Fenfolk";
    // Racial modifiers run in the same stat order as TempStats and PotStats. The -1 at index 4 is
    // the one printed in the Self-Discipline row.
    c.Race.StatMods = {1, 2, 0, 0, -1, 0, 3, 0, 0, 0};
    c.Race.RR_Mod_Poison = 10;
    c.Race.RR_Mod_Disease = 5;
    c.Race.Skill_Body_Dev = "0:6:4:2:1";
    c.Race.SkillPP = {"0:6:5:4:3", "0:6:5:4:3", "0:6:5:4:3", "0:5:4:3:2"};
    c.Race.Recovery_Multiplier = "1";
    c.Profession.Name = "Seer";
    c.Profession.Realm = 6;
    c.Profession.Spell_User_Type = 2;
    c.Level = 3;
    c.Evil = true;
    c.TempStats = {90, 75, 50, 50, 15, 60, 95, 40, 55, 101};
    c.PotStats = {95, 80, 60, 60, 50, 70, 99, 60, 70, 101};
    c.Appearance = 61;
    c.Categories = {
        {.IDSkillCat = 12, .Group = "Body Development", .Category = "-", .BonusProf = 2, .RanksCurrent = 0},
        {.IDSkillCat = 20, .Group = "Lore", .Category = "General", .BonusStat = 4, .BonusRank = 6, .RanksCurrent = 2},
    };
    struct Line {
        int32_t id, category;
        const char *name, *qualifier;
        int16_t ranks, rankBonus;
    };
    // The three Language entries share one id and differ by qualifier; the one with an empty
    // qualifier is the template. Rank bonuses are 5 per rank, so 4 ranks give 20, and -15 for no
    // ranks. The entries are stored out of their listed order, which lets the listing test see the
    // sorting.
    const Line lines[] = {
        {30, 12, "Body Development", kNotMultiple, 4, 20},
        {68, 20, "Language", "", 0, -15},
        {68, 20, "Language", "Old Tongue", 3, 15},
        {70, 20, "fauna Lore", kNotMultiple, 1, 5},
        {68, 20, "Language", "Coastal", 5, 25},
    };
    for (const Line& l : lines)
        c.Skills.push_back({.IDSkill = l.id,
                            .IDSkillCat = l.category,
                            .Name = l.name,
                            .Qualifier = l.qualifier,
                            .BonusRank = l.rankBonus,
                            .BonusItem = 5,
                            .RanksCurrent = l.ranks});
    return c;
}

// getline drops the newlines and gives no empty last element for a text that ends in one. The last
// element is therefore the last printed line, which the listing test relies on when it counts back
// from the end.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(StatBlockTest, ShowsTheFiguresOfTheCharacterWindowInFixedColumns) {
    const Character c = Sample();
    const std::string text = StatBlockText(c);
    const std::vector<std::string> lines = Lines(text);
    // The expected resistance, hits and points come from the same functions the program offers for
    // them, so those checks cover layout and agreement, not the formulas.
    const ViewFigures figures = ComputeViewFigures(c);
    // Stops the test before the fixed indices below, up to 25, could reach past the end.
    ASSERT_GT(lines.size(), 30u);
    EXPECT_EQ(text.back(), '\n');
    // The tags in the name come out unchanged, since the block is plain text and not markup.
    EXPECT_EQ(lines[0], "Mira <i>of</i> the Fen");
    EXPECT_EQ(lines[2], "Race:       Fenfolk                       Level: 3");
    EXPECT_EQ(lines[3], "Profession: Seer                          Realm: Channelling/Essence");
    EXPECT_EQ(lines[4], "                                          Evil");
    EXPECT_EQ(lines[6], "Stat                Temp   Pot  Basic Racial  Spec.  Total");
    EXPECT_EQ(lines[7], "Agility               90    95      5      1      0      6");
    EXPECT_EQ(lines[11], "Self-Discipline       15    50     -4     -1      0     -5");
    EXPECT_EQ(lines[16], "Strength             101   101     12      0      0     12");
    EXPECT_EQ(lines[17], "Appearance            61");
    EXPECT_EQ(lines[19], "Resistance rolls");
    EXPECT_EQ(lines[22], "  Arcane           " + std::to_string(figures.rrArcane) + "     Poison/Dis.   " +
                             figures.poisonDiseaseText + "     Fear            " + std::to_string(figures.rrFear));
    EXPECT_EQ(lines[24], "Hits: " + std::to_string(figures.concussionHits) +
                             "    Exhaustion points: " + std::to_string(figures.exhaustionPoints) +
                             "    Power points: " + std::to_string(figures.powerPoints));
    EXPECT_EQ(lines[25], "Development points per level: " + std::to_string(DevelopmentPointsForLevel(c)));
    for (const std::string& line : lines) EXPECT_LE(TextLength(line), kStatBlockWidth) << line;
}

// Every category, and under it its skills as the browser lists and sorts them, templates
// marked "*", with ranks and total bonus.
TEST(StatBlockTest, ListsEveryCategoryWithItsSkills) {
    const Character c = Sample();
    const std::vector<std::string> lines = Lines(StatBlockText(c));
    // The sample has no traits, money, items or notes, so the text ends with the listing: one
    // heading and seven rows.
    std::vector<std::string> listing(lines.end() - 8, lines.end());
    const int16_t loreTotal = CategoryTotalBonus(c.Categories[1]);
    // Builds a row as a name padded to 58 columns and two figures right-aligned in 7 columns each.
    // Padding goes by TextLength because the middle dot takes two bytes in UTF-8. Names must fit
    // 58 columns and figures 7, or the unsigned subtraction would wrap to a huge count.
    const auto row = [](const std::string& name, int ranks, int total) {
        const std::string line = name + std::string(static_cast<size_t>(58 - TextLength(name)), ' ');
        const std::string r = std::to_string(ranks), t = std::to_string(total);
        return line + std::string(7 - r.size(), ' ') + r + std::string(7 - t.size(), ' ') + t;
    };
    // The heading reuses row() for its padding and cuts the two dummy figures off at column 58.
    // Under Lore, "fauna Lore" precedes "Language" because case is ignored, and the template comes
    // after its qualified entries.
    const std::vector<std::string> expected = {
        row("Skill categories and skills", 0, 0).substr(0, 58) + "  Ranks  Total",
        row("Body Development", 0, CategoryTotalBonus(c.Categories[0])),
        row("  Body Development", 4, SkillTotalBonus(c.Skills[0], CategoryTotalBonus(c.Categories[0]))),
        row("Lore \u00b7 General", 2, loreTotal),
        row("  fauna Lore", 1, SkillTotalBonus(c.Skills[3], loreTotal)),
        row("  Language (Coastal)", 5, SkillTotalBonus(c.Skills[4], loreTotal)),
        row("  Language (Old Tongue)", 3, SkillTotalBonus(c.Skills[2], loreTotal)),
        row("  Language*", 0, SkillTotalBonus(c.Skills[1], loreTotal)),
    };
    EXPECT_EQ(listing, expected);
}

// Names as long as the rules allow and figures at their extremes: every line keeps within the
// width, no name loses a character and no two figures run together.
TEST(StatBlockTest, WrapsLongNamesAndKeepsFiguresApart) {
    const std::string words =
        "Aldo of the Long Name and the Even Longer Title Who Came Down From the High Passes "
        "At Dawn With Seven";
    // The first name has no space to break at and must be split inside the word; the second can
    // wrap between words.
    const std::vector<std::string> names = {std::string(128, 'W'), words.substr(0, 128)};
    for (const std::string& name : names) {
        Character c = Sample();
        c.Name = name;
        c.Race.Name = "Children of the Very Long Winter Night";
        c.Profession.Name = "Wanderer of the Forty Roads Beneath the Hills";
        // -32768 is the lowest int16_t and, at six characters, the longest one to print, so it
        // puts the most strain on the columns.
        c.TempStats.fill(-32768);
        c.PotStats.fill(-32768);
        c.Race.StatMods.fill(-32768);
        c.Categories[1].Group = "A Group Whose Name Runs On And On Beyond Its Column";
        c.Categories[1].Category = "And A Category Too";
        c.Categories[1].BonusProf = -32768;
        c.Skills[3].Name = "A Skill Named At Such Length That The Name Column Cannot Hold It";
        c.Skills[3].SkillType = kRestricted;
        c.Skills[3].HalfRank = true;
        const std::string text = StatBlockText(c);
        const std::vector<std::string> lines = Lines(text);
        for (const std::string& line : lines) {
            EXPECT_LE(TextLength(line), kStatBlockWidth) << line;
            // A minus sign between two digits, as in "5-32768", means two figures have run
            // together. The bounds keep both neighbours inside the line, and adding to i instead
            // of subtracting from size() keeps empty lines from wrapping around. isdigit needs the
            // unsigned char cast because bytes of "·" or "½" may be negative as char.
            for (size_t i = 1; i + 1 < line.size(); ++i)
                EXPECT_FALSE(std::isdigit(static_cast<unsigned char>(line[i - 1])) && line[i] == '-' &&
                             std::isdigit(static_cast<unsigned char>(line[i + 1])))
                    << line;
        }
        // Every name whole, read across the lines it wraps onto (an entry's in its name column).
        std::string joined, columns;
        // The last 14 columns hold ranks and total, 7 each. Leaving them out of the second string
        // keeps a row's figures from landing in the middle of an entry name that goes on in the
        // next line.
        for (const std::string& line : lines) {
            joined += line;
            columns += TextPrefix(line, kStatBlockWidth - 14);
        }
        // Wrapping adds indents and padding, so both sides are compared without spaces.
        const auto squeezed = [](std::string t) {
            t.erase(std::remove(t.begin(), t.end(), ' '), t.end());
            return t;
        };
        for (const std::string& whole : {name, c.Race.Name, c.Profession.Name})
            EXPECT_NE(squeezed(joined).find(squeezed(whole)), std::string::npos) << whole << "\n" << text;
        for (const std::string& whole : {CategoryDisplayName(c.Categories[1]), c.Skills[3].Name})
            EXPECT_NE(squeezed(columns).find(squeezed(whole)), std::string::npos) << whole << "\n" << text;
        // rfind with position 0 matches only at the start of a line. It finds the first line of
        // the wrapped skill, which is also the one that carries its figures.
        const auto atLine = std::find_if(lines.begin(), lines.end(),
                                         [](const std::string& l) { return l.rfind("  A Skill Named", 0) == 0; });
        ASSERT_NE(atLine, lines.end());
        // One rank with HalfRank set prints as "1½". The spaces around it in the search make sure
        // it stands apart from its neighbours.
        EXPECT_NE(atLine->find(" " + std::to_string(c.Skills[3].RanksCurrent) + "\u00bd "), std::string::npos)
            << *atLine;
    }
}

// Talents and flaws with their effects and what counts, money with its total and sources,
// items and notes, each wrapped within the width.
TEST(StatBlockTest, ListsWhatTheCharacterGained) {
    Character c = Sample();
    // The talent's effect names a skill the character has, which is what the "Counted: +5" line
    // below reports. The flaw's text is too long for one line and has to wrap.
    c.Traits = {{false, "Steady Hands", "Lesser", "+5 to " + c.Skills[0].Name + "."},
                {true, "Dread of Sorcery", "Major",
                 "Once a level the Game Master has a successful resistance roll of theirs made again; the worse "
                 "result stands, whatever the roll was for."}};
    // The total adds amounts whatever their unit text: 35 gp + 120 coins = 155 gp. An empty source
    // prints as "background option", a named one with its level.
    c.Money = {{35, "gp", {}}, {120, "coins", {"Caravan Guard", 2}}};
    c.Items = {{"A sturdy pack mule", {"Caravan Guard", 2}}};
    c.Notes = "Tall and grey-eyed.\nOwes the ferryman.";
    const std::string text = StatBlockText(c);
    // Each expected piece spans several lines, so the search also fixes their order, their indents
    // and that nothing stands between them. The line break in the notes starts a new indented
    // line.
    for (const std::string& expected :
         {"Talents and flaws\n  Talent (Lesser): Steady Hands\n    +5 to " + c.Skills[0].Name + ".\n    Counted: +5 " +
              c.Skills[0].Name + "\n  Flaw (Major): Dread of Sorcery\n",
          std::string("Money: 155 gp\n  35 gp (background option)\n  120 coins (Caravan Guard, level 2)\n"),
          std::string("Items\n  A sturdy pack mule (Caravan Guard, level 2)\n"),
          std::string("Notes\n  Tall and grey-eyed.\n  Owes the ferryman.\n")})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    for (const std::string& line : Lines(text)) EXPECT_LE(TextLength(line), kStatBlockWidth) << line;
    // Without traits the heading is left out too.
    EXPECT_EQ(StatBlockText(Sample()).find("Talents and flaws"), std::string::npos);
}

}  // namespace
}  // namespace varnholt::model
