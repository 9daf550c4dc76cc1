/*
 * Formats skills and categories as fixed-column text and runs the plus and minus steps that buy
 * ranks or take them back. The free functions read a Character and build lines, panels and cost
 * texts; SkillBrowserLogic keeps the shown category and selected skill and calls them. A step
 * passes its guards, prices the rank as text, lets the host take or return the points, and reports
 * what to redraw. DevelopedSpellLists on the character is shared state: the steps maintain it and
 * SkillCostText counts it. Call load() first, then showCategory() and selectLine(), since a skill
 * step does nothing without a selected line.
 */
#include "model/browser_logic.h"

#include <algorithm>
#include <cctype>

#include "model/line_readings.h"
#include "model/progression.h"
#include "model/skill_rules.h"
#include "model/stat_rules.h"

namespace varnholt::model {

namespace {

// In UTF-8 every byte after the first of a character has the bit pattern 10xxxxxx, so skipping
// these bytes counts characters.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Byte offset at which character n of text begins (text.size() when it has fewer).
size_t ByteOffsetOfCharacter(const std::string& text, int n) {
    size_t offset = 0;
    int count = 0;
    while (offset < text.size()) {
        // Characters count from 0 at their lead byte. In "a·b" the dot takes two bytes, so
        // character 2 begins at offset 3.
        if (!IsContinuationByte(text[offset])) {
            if (count == n) return offset;
            ++count;
        }
        ++offset;
    }
    return text.size();
}

std::string Number(int value) { return std::to_string(value); }

}  // namespace

int TextLength(const std::string& text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) { return !IsContinuationByte(c); }));
}

std::string TextPrefix(const std::string& text, int n) {
    if (n <= 0) return {};
    return text.substr(0, ByteOffsetOfCharacter(text, n));
}

void PadToColumn(std::string& text, int n) {
    const int length = TextLength(text);
    if (length < n) text.append(static_cast<size_t>(n - length), ' ');
}

// With 20 characters and n = 17, the cut falls at the start of character 3, never inside a
// multi-byte character.
std::string TextSuffix(const std::string& text, int n) {
    const int length = TextLength(text);
    if (length <= n) return text;
    return text.substr(ByteOffsetOfCharacter(text, length - n));
}

bool ListTextLess(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // The cast to unsigned char is needed because std::tolower is undefined for negative
        // values, which bytes of non-ASCII text can be.
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

// The lines must already be sorted by ListTextLess for the binary search to work. Inserting "bow"
// into Axe, Bow, Club gives 2, after its equal.
int SortedInsertPosition(const std::vector<std::string>& lines, const std::string& text) {
    const auto it = std::upper_bound(lines.begin(), lines.end(), text, ListTextLess);
    return static_cast<int>(it - lines.begin());
}

std::string CategoryDisplayName(const SkillCategory& category) {
    if (category.Category == "-") return category.Group;
    return category.Group + " \u00b7 " + category.Category;
}

std::string SkillDisplayName(const Skill& skill) {
    if (skill.Qualifier == kNotMultiple) return skill.Name;
    if (skill.Qualifier.empty()) return skill.Name + "*";
    return skill.Name + " (" + skill.Qualifier + ")";
}

std::string SkillLine(const Skill& skill, int16_t categoryTotalBonus, int developmentCount) {
    using namespace skill_line;
    // The name is cut before the qualifier is added and the result is cut again, so a name of 35
    // characters or more shows no qualifier at all. A 33-character name keeps just the first two
    // characters of " (Bow)".
    std::string line = TextPrefix(skill.Name, kNameWidth);
    if (skill.Qualifier != kNotMultiple)
        line += skill.Qualifier.empty() ? std::string("*") : " (" + skill.Qualifier + ")";
    // Ending the name at 35 leaves at least two blanks before the ranks at column 37.
    line = TextPrefix(line, kNameWidth);
    PadToColumn(line, kRanks);
    line += Number(skill.RanksCurrent);
    PadToColumn(line, kDevelopment);
    line += Number(developmentCount);
    PadToColumn(line, kClass);
    // A letter or blank followed by four blanks makes five characters, which carry the line from
    // column 50 to kRankBonus at 55. That is why no padding comes before the rank bonus; a new
    // type needs the same width.
    switch (skill.SkillType) {
        case kOccupational:
            line += "O    ";
            break;
        case kEveryman:
            line += "E    ";
            break;
        case kRestricted:
            line += "R    ";
            break;
        case kNoSkillType:
            line += "     ";
            break;
        default:
            break;
    }
    line += Number(skill.BonusRank);
    PadToColumn(line, kItemBonus);
    line += Number(skill.BonusItem);
    PadToColumn(line, kCategoryBonus);
    line += Number(categoryTotalBonus);
    PadToColumn(line, kSpecialBonus);
    // What talents and flaws give counts with the special bonuses, so that the columns add up.
    line += Number(skill.BonusSpec + skill.BonusProf + skill.BonusRace + skill.BonusTrait);
    PadToColumn(line, kTotalBonus);
    line += Number(SkillTotalBonus(skill, categoryTotalBonus));
    return line;
}

bool CategoryTakesNoRanks(const SkillCategory& category) {
    const std::string shown = "Category Progression:  " + DisplayProgression(category.ProgCategory);
    // Five zeros and four separators of three characters each make 5 + 12 = 17. The count works
    // because TextSuffix measures characters, while each dot takes two bytes.
    return TextSuffix(shown, 17) == "0 \u00b7 0 \u00b7 0 \u00b7 0 \u00b7 0";
}

// Default host rules: every skill may be developed, categories take no ranks, all squares show.
bool BrowserHost::mayDevelopSkill(const Character&, int) const { return true; }
void BrowserHost::variantNamed(Character&, int) {}
bool BrowserHost::mayTakeBackSkillRank(const Character&, int) const { return true; }
bool BrowserHost::categoryRanksAllowed() const { return false; }
// A host that allows category ranks must override this too, or categoryPlus is still refused;
// without its own refundCategoryRank, categoryMinus would return no points.
bool BrowserHost::payCategoryRank(Character&, int, const std::string&) { return false; }
void BrowserHost::refundCategoryRank(Character&, int, const std::string&) {}
std::array<bool, 3> BrowserHost::visibleSquares(const SkillCategory&) const { return {true, true, true}; }
int BrowserHost::developmentCount(const Skill& skill) const { return skill.RanksNew; }
std::string BrowserHost::skillMark(const Character&, int) const { return {}; }

std::vector<SkillListLine> FillSkillList(const Character& character, int c, const BrowserHost& host) {
    std::vector<SkillListLine> lines;
    if (c < 0 || c >= static_cast<int>(character.Categories.size())) return lines;
    const SkillCategory& category = character.Categories[static_cast<size_t>(c)];
    const int16_t categoryTotal = CategoryTotalBonus(category);
    for (size_t i = 0; i < character.Skills.size(); ++i) {
        const Skill& skill = character.Skills[i];
        if (skill.IDSkillCat != category.IDSkillCat) continue;
        // The index into Skills travels with the text, because sorting separates a line's position
        // from its skill's.
        lines.push_back({SkillLine(skill, categoryTotal, host.developmentCount(skill)), static_cast<int>(i)});
    }
    // The whole line is compared, so the name decides first and the figures only between lines
    // that match up to them.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const SkillListLine& a, const SkillListLine& b) { return ListTextLess(a.text, b.text); });
    return lines;
}

CategoryPanel BuildCategoryPanel(const Character& character, int c, const BrowserHost& host) {
    CategoryPanel panel;
    if (c < 0 || c >= static_cast<int>(character.Categories.size())) return panel;
    const SkillCategory& category = character.Categories[static_cast<size_t>(c)];
    panel.categoryIndex = c;
    panel.caption = CategoryDisplayName(category);
    panel.ranksText = "# Ranks: " + Number(category.RanksCurrent);
    // The panel has three squares, so 5 new ranks still fill 3.
    panel.filledSquares = std::clamp<int>(category.RanksNew, 0, 3);
    panel.visibleSquares = host.visibleSquares(category);
    panel.rankCostText = "Rank Cost: " + ShortRankCost(category.RankCost);
    panel.progressionCatText = "Category Progression:  " + DisplayProgression(category.ProgCategory);
    panel.progressionSkillText = "Skill Progression:  " + DisplayProgression(category.ProgSkill);
    std::string stats = category.AppStat1 != 0 ? StatAbbreviation(category.AppStat1) : std::string();
    for (int16_t code : {category.AppStat2, category.AppStat3}) {
        if (code != 0) stats += " + " + StatAbbreviation(code);
    }
    panel.appStatsText = stats;
    // The order is profession, stat, rank, special and total. Race and trait bonuses are folded
    // into the special value, as in SkillLine, and the total is filled in next from the four
    // values shown.
    panel.bonusValues = {category.BonusProf, category.BonusStat, category.BonusRank,
                         static_cast<int16_t>(category.BonusSpec + category.BonusRace + category.BonusTrait), 0};
    panel.bonusValues[4] =
        static_cast<int16_t>(panel.bonusValues[0] + panel.bonusValues[1] + panel.bonusValues[2] + panel.bonusValues[3]);
    panel.lines = FillSkillList(character, c, host);
    return panel;
}

// The index s must be valid; it is not checked here.
std::string SkillCostText(const Character& character, int s) {
    const Skill& skill = character.Skills[static_cast<size_t>(s)];
    if (IsSpellListSkill(skill.IDSkill)) {
        const auto& developed = character.DevelopedSpellLists;
        int count = static_cast<int>(developed.size());
        // A list not yet developed is counted as if it were, so the price already includes it.
        // With lists 4 and 9 developed, skill 12 is priced for three lists and skill 9 for two.
        if (std::find(developed.begin(), developed.end(), s) == developed.end()) ++count;
        return ScaleRankCost(SpellListRankCost(character, s), SpellListCountFactor(count));
    }
    const SkillCategory* category = CategoryOfSkill(character, skill);
    return ShortRankCost(category ? category->RankCost : RankCostParts{});
}

std::string EnterSpecificSkillPrompt(const std::string& skillName) {
    return "You must select a specific skill for " + skillName + ".";
}

// Only references are kept, so the character, host and prompt must outlive this object.
SkillBrowserLogic::SkillBrowserLogic(Character& character, BrowserHost& host, SpecificSkillPrompt& namePrompt)
    : character_(character), host_(host), namePrompt_(namePrompt) {}

void SkillBrowserLogic::load() {
    // A list left over from an earlier visit would raise the count by which SkillCostText scales
    // its prices.
    character_.DevelopedSpellLists.clear();
    FillSpellListCosts(character_);
    selectedSkill_ = 0;
    lineSelected_ = false;
    category_ = -1;
}

std::vector<std::pair<std::string, int>> SkillBrowserLogic::categoryEntries() const {
    std::vector<std::pair<std::string, int>> entries;
    for (size_t i = 0; i < character_.Categories.size(); ++i)
        entries.emplace_back(CategoryDisplayName(character_.Categories[i]), static_cast<int>(i));
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return ListTextLess(a.first, b.first); });
    return entries;
}

CategoryPanel SkillBrowserLogic::showCategory(int c) {
    category_ = c;
    // The old selectedSkill_ stays, but clearing the flag keeps plus and minus from acting on a
    // skill of the category left behind.
    lineSelected_ = false;
    return BuildCategoryPanel(character_, c, host_);
}

void SkillBrowserLogic::selectLine(int s) {
    // An index out of range leaves the previous selection in place.
    if (s < 0 || s >= static_cast<int>(character_.Skills.size())) return;
    selectedSkill_ = s;
    lineSelected_ = true;
}

std::string SkillBrowserLogic::selectedSkillText() const {
    if (!lineSelected_) return {};
    return SkillDisplayName(character_.Skills[static_cast<size_t>(selectedSkill_)]);
}

std::string SkillBrowserLogic::lineOf(int s) const {
    const Skill& skill = character_.Skills[static_cast<size_t>(s)];
    const SkillCategory* category = CategoryOfSkill(character_, skill);
    // A skill whose category is not found is shown with a category bonus of 0.
    return SkillLine(skill, category ? CategoryTotalBonus(*category) : int16_t{0}, host_.developmentCount(skill));
}

std::string SkillBrowserLogic::readingOf(int s) const {
    const Skill& skill = character_.Skills[static_cast<size_t>(s)];
    const SkillCategory* category = CategoryOfSkill(character_, skill);
    std::string reading =
        SkillLineReading(skill, category ? CategoryTotalBonus(*category) : int16_t{0}, host_.developmentCount(skill));
    const std::string mark = markOf(s);
    return mark.empty() ? reading : reading + ", " + mark;
}

std::string SkillBrowserLogic::markOf(int s) const { return host_.skillMark(character_, s); }

bool SkillBrowserLogic::inDevelopedSpellLists(int s) const {
    const auto& developed = character_.DevelopedSpellLists;
    return std::find(developed.begin(), developed.end(), s) != developed.end();
}

// Works in the order guards, naming, pricing, payment, rank. Nothing has changed on the character
// when the guards or an empty answer end it early.
BrowserChange SkillBrowserLogic::skillPlus() {
    if (!lineSelected_ || host_.poolLeft() <= 0) return {};
    int s = selectedSkill_;
    if (!host_.mayDevelopSkill(character_, s)) return {};

    // A template asks which variant takes the rank; the variant stays even if the rank is refused.
    bool named = false;
    bool created = false;
    if (character_.Skills[static_cast<size_t>(s)].Qualifier.empty()) {
        const Skill& templ = character_.Skills[static_cast<size_t>(s)];
        const std::string answer =
            namePrompt_.askSpecificSkill(EnterSpecificSkillPrompt(templ.Name), kEnterSpecificSkillTitle, "");
        if (answer.empty()) return {};
        // The size tells a newly added variant from one that was already there, which decides
        // between NewSkillLine and SkillLine.
        const size_t countBefore = character_.Skills.size();
        // Adding a variant can reallocate Skills, so templ must not be used after this call; the
        // skill is fetched again by index below.
        const int v = FindOrAddSpecificSkill(character_, templ.IDSkill, templ.SkillType, "Sp:\"" + answer + "\"");
        if (v < 0) return {};
        named = true;
        created = character_.Skills.size() > countBefore;
        s = v;
        selectedSkill_ = v;
        host_.variantNamed(character_, v);
    }
    // Captures by reference, so the line is built from the figures as they stand when it is
    // called, after the rank if one was bought.
    const auto redraw = [&]() {
        return BrowserChange{created ? BrowserChange::Kind::NewSkillLine : BrowserChange::Kind::SkillLine, s,
                             lineOf(s)};
    };
    // A refused rank after naming still shows the named variant, selected, so the window and
    // the selected skill agree.
    const auto refuse = [&]() { return named ? redraw() : BrowserChange{}; };

    // Priced only now, because s may have changed from the template to its variant.
    const std::string cost = SkillCostText(character_, s);
    Skill& skill = character_.Skills[static_cast<size_t>(s)];
    if (skill.RanksNew >= MaxRanksPerStep(cost) || !RankIsForSale(cost, skill.RanksNew)) return refuse();
    // Payment comes before the rank, so a refusal by the host leaves the ranks as they were.
    if (!host_.paySkillRank(character_, s, cost)) return refuse();
    host_.addSkillRank(skill);
    // Each list is entered once, at its first rank. Its own price does not change by this, as
    // SkillCostText had already counted it.
    if (IsSpellListSkill(skill.IDSkill) && !inDevelopedSpellLists(s)) character_.DevelopedSpellLists.push_back(s);
    return redraw();
}

BrowserChange SkillBrowserLogic::skillMinus() {
    // A pool equal to the grant means there is nothing to return.
    if (!lineSelected_ || host_.poolLeft() == host_.poolGranted()) return {};
    const int s = selectedSkill_;
    Skill& skill = character_.Skills[static_cast<size_t>(s)];
    if (skill.RanksNew <= 0 || !host_.mayTakeBackSkillRank(character_, s)) return {};
    // The rank goes first, because the refund is priced and looked up with RanksNew already
    // lowered.
    host_.takeBackSkillRank(skill);
    host_.refundSkillRank(character_, s, SkillCostText(character_, s));
    // A list without new ranks no longer counts towards the price of the others; one that still
    // has some stays in.
    if (IsSpellListSkill(skill.IDSkill) && skill.RanksNew == 0) {
        auto& developed = character_.DevelopedSpellLists;
        developed.erase(std::remove(developed.begin(), developed.end(), s), developed.end());
    }
    return {BrowserChange::Kind::SkillLine, s, lineOf(s)};
}

BrowserChange SkillBrowserLogic::categoryPlus() {
    if (!host_.categoryRanksAllowed() || category_ < 0 || host_.poolLeft() <= 0) return {};
    SkillCategory& category = character_.Categories[static_cast<size_t>(category_)];
    // Tested even when the host allows category ranks, so a category with an all-zero progression
    // is never charged.
    if (CategoryTakesNoRanks(category)) return {};
    const std::string cost = ShortRankCost(category.RankCost);
    if (category.RanksNew >= MaxRanksPerStep(cost) || !RankIsForSale(cost, category.RanksNew)) return {};
    if (!host_.payCategoryRank(character_, category_, cost)) return {};
    PurchaseCategoryRank(category);
    // The category's total bonus is printed in each of its skill lines, so the whole category is
    // redrawn and no single skill is named.
    return {BrowserChange::Kind::Category, -1, {}};
}

BrowserChange SkillBrowserLogic::categoryMinus() {
    if (!host_.categoryRanksAllowed() || category_ < 0 || host_.poolLeft() == host_.poolGranted()) return {};
    SkillCategory& category = character_.Categories[static_cast<size_t>(category_)];
    if (CategoryTakesNoRanks(category) || category.RanksNew <= 0) return {};
    // As with skills, the rank is lowered before the host is asked to refund it.
    TakeBackCategoryRank(category);
    host_.refundCategoryRank(character_, category_, ShortRankCost(category.RankCost));
    return {BrowserChange::Kind::Category, -1, {}};
}

}  // namespace varnholt::model
