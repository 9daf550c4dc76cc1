#pragma once
// The skill development browser without its window: the texts it shows (category panel,
// SkillLine), and the common frame of plus and minus, into which a host window plugs its rules.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/catalogue_prompts.h"
#include "model/character.h"

namespace varnholt::model {

// Fixed-pitch line helpers (lengths count characters, not bytes, of UTF-8 text).
int TextLength(const std::string& text);
// The first n characters of text.
std::string TextPrefix(const std::string& text, int n);
// Appends blanks until text is n characters long; a longer text is left as it is.
void PadToColumn(std::string& text, int n);
// The last n characters of text (all of it when shorter).
std::string TextSuffix(const std::string& text, int n);

// Case-insensitive order with ties kept in insertion order, as the sorted lists and combos use.
bool ListTextLess(const std::string& a, const std::string& b);
// Where a sorted list inserts text: after every line that is not greater than it.
int SortedInsertPosition(const std::vector<std::string>& lines, const std::string& text);

// "Group", or "Group · Category" when Category is not "-".
std::string CategoryDisplayName(const SkillCategory& category);
// Name, then " (Qualifier)" for a variant or "*" for a template still to be named.
std::string SkillDisplayName(const Skill& skill);

// Columns of a skill line: the value of each column starts at its position.
namespace skill_line {
inline constexpr int kName = 0;
inline constexpr int kNameWidth = 35;
inline constexpr int kRanks = 37;
inline constexpr int kDevelopment = 45;
inline constexpr int kClass = 50;
inline constexpr int kRankBonus = 55;
inline constexpr int kItemBonus = 61;
inline constexpr int kCategoryBonus = 65;
inline constexpr int kSpecialBonus = 71;
inline constexpr int kTotalBonus = 75;
}  // namespace skill_line

// The fixed-width line of a skill in the browser's list. developmentCount is the figure of the
// "Dev." column (the host decides it: RanksNew, plus one for a carried half rank in a level).
std::string SkillLine(const Skill& skill, int16_t categoryTotalBonus, int developmentCount);

// Whether a category takes no ranks: its shown progression ends in "0 · 0 · 0 · 0 · 0".
bool CategoryTakesNoRanks(const SkillCategory& category);

// The rules a window adds to the browser. The browser runs the common frame of plus and minus
// and asks the host for the pool, the checks, the payment and how a rank is added.
class BrowserHost {
public:
    virtual ~BrowserHost() = default;

    // The pool shown by the host window (hobby ranks or development points left).
    virtual int poolLeft() const = 0;
    // The pool as granted; minus does nothing while the pool still equals it.
    virtual int poolGranted() const = 0;

    // Checked before a template asks for its variant name: may skill s take ranks here at all?
    virtual bool mayDevelopSkill(const Character& character, int s) const;
    // A template's plus named variant v (new or already present).
    virtual void variantNamed(Character& character, int v);
    // The host's checks and the payment for the next rank of skill s, priced by costText (already
    // known to be for sale and below the ranks per step). False refuses; nothing is then paid.
    virtual bool paySkillRank(Character& character, int s, const std::string& costText) = 0;
    // Adds the paid rank to the skill (and recomputes BonusRank).
    virtual void addSkillRank(Skill& skill) = 0;

    // Checked before minus takes a rank of skill s back.
    virtual bool mayTakeBackSkillRank(const Character& character, int s) const;
    // Takes one purchase back (and recomputes BonusRank).
    virtual void takeBackSkillRank(Skill& skill) = 0;
    // Returns the points of the rank just taken back; costText is priced for the skill as it is
    // now (RanksNew already lowered).
    virtual void refundSkillRank(Character& character, int s, const std::string& costText) = 0;

    // Whether categories take ranks in this window at all.
    virtual bool categoryRanksAllowed() const;
    // Checks and payment of the next rank of category c (for sale, below the ranks per step).
    virtual bool payCategoryRank(Character& character, int c, const std::string& costText);
    // Returns the points of a category rank just taken back (RanksNew already lowered).
    virtual void refundCategoryRank(Character& character, int c, const std::string& costText);

    // Which of the three "Developed" squares are shown for a category.
    virtual std::array<bool, 3> visibleSquares(const SkillCategory& category) const;
    // The figure of the "Dev." column of a skill line.
    virtual int developmentCount(const Skill& skill) const;
    // What the list says of skill s beyond its line (its line is then shown marked), or empty.
    virtual std::string skillMark(const Character& character, int s) const;
};

// One line of the skill list: its text and its item data (index into Skills).
struct SkillListLine {
    std::string text;
    int skillIndex = -1;
};

// The lines of the category's skills (index into Categories), in list order (sorted by text).
std::vector<SkillListLine> FillSkillList(const Character& character, int c, const BrowserHost& host);

// Everything ShowCategory puts on the screen for category c.
struct CategoryPanel {
    int categoryIndex = -1;
    std::string caption;       // fraSkillCategory and lblSkillCatAdj
    std::string appStatsText;  // lblAppStats
    std::string ranksText;     // lblRanks
    int filledSquares = 0;     // first RanksNew squares filled
    std::array<bool, 3> visibleSquares{true, true, true};
    std::string rankCostText;              // lblRankCost
    std::string progressionCatText;        // lblProgressionCat
    std::string progressionSkillText;      // lblProgressionSkill
    std::array<int16_t, 5> bonusValues{};  // lblBonusLabel(0..4)
    std::vector<SkillListLine> lines;      // lstSkills
};
CategoryPanel BuildCategoryPanel(const Character& character, int c, const BrowserHost& host);

// The cost text of the next rank of skill s: the spell-list table scaled by the number of lists
// developed in the step, or the rank cost of its category.
std::string SkillCostText(const Character& character, int s);

// What a plus or minus changed, for the window to redraw.
struct BrowserChange {
    enum class Kind {
        None,          // refused: nothing changed
        SkillLine,     // the line of skillIndex has new text; select it
        NewSkillLine,  // a new variant: add its line and select it
        Category,      // the category's labels and lines changed: show it again
    };
    Kind kind = Kind::None;
    int skillIndex = -1;
    std::string line;
};

// The browser's working state over one window's visit: the shown category, the selected skill
// and the spell lists developed in the step. Owned by the browser widget.
class SkillBrowserLogic {
public:
    SkillBrowserLogic(Character& character, BrowserHost& host, SpecificSkillPrompt& namePrompt);

    // Window load: empties the developed spell lists, fills the spell-list costs, SelectedSkill 0.
    void load();

    // The combo's entries (display name, index into Categories), sorted as the combo shows them.
    std::vector<std::pair<std::string, int>> categoryEntries() const;

    // Shows category c: the panel to draw; no line is selected afterwards.
    CategoryPanel showCategory(int c);
    int currentCategory() const { return category_; }

    // A line of the list was selected (its item data).
    void selectLine(int s);
    bool lineSelected() const { return lineSelected_; }
    int selectedSkill() const { return selectedSkill_; }
    // The text of lblSkillAdj: the display name of the selected skill, or empty with no line.
    std::string selectedSkillText() const;

    BrowserChange skillPlus();
    BrowserChange skillMinus();
    BrowserChange categoryPlus();
    BrowserChange categoryMinus();

    // The current line text of skill s.
    std::string lineOf(int s) const;
    // What a screen reader says for the line of skill s: its figures with their headings, and
    // the host's mark; the mark alone (empty for an unmarked line).
    std::string readingOf(int s) const;
    std::string markOf(int s) const;

    const Character& character() const { return character_; }
    const BrowserHost& host() const { return host_; }

private:
    bool inDevelopedSpellLists(int s) const;

    Character& character_;
    BrowserHost& host_;
    SpecificSkillPrompt& namePrompt_;
    int category_ = -1;
    int selectedSkill_ = 0;
    bool lineSelected_ = false;
};

inline constexpr const char* kEnterSpecificSkillTitle = "Enter Specific Skill";
// "You must select a specific skill for <Name>."
std::string EnterSpecificSkillPrompt(const std::string& skillName);

}  // namespace varnholt::model
