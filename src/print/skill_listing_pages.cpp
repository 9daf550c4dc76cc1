#include "print/skill_listing_pages.h"

#include <QPen>
#include <algorithm>

#include "model/browser_logic.h"
#include "model/rules_codes.h"
#include "model/skill_rules.h"
#include "print/sheet_fonts.h"
#include "print/sheet_print_error.h"
#include "print/sheet_rules.h"
#include "print/sheet_text_flow.h"

namespace varnholt::print {

namespace {

constexpr int kLinePitchTwips = 178;
constexpr int kPageWidthTwips = 11500;
constexpr int kPageHeightTwips = 15000;
constexpr int kDividerTwips = 5687;
// Both columns start one character column right of their left rule. (Counted from the page's
// left edge, the right column would start at character column 95, which puts its last figures
// across the right border and beyond the printable area.)
constexpr int kColumnStart = 2;
constexpr int kColumnLeftTwips[] = {0, kDividerTwips};
// A blank listing page: four blocks of twelve rows to a column fill it.
constexpr int kBlankBlockRows = 12;
constexpr int kBlankBlocksPerPage = 8;

// The browser's view of a category without a development step: no pool, nothing for sale.
class ListingHost : public model::BrowserHost {
public:
    int poolLeft() const override { return 0; }
    int poolGranted() const override { return 0; }
    bool paySkillRank(model::Character&, int, const std::string&) override { return false; }
    void addSkillRank(model::Skill&) override {}
    void takeBackSkillRank(model::Skill&) override {}
    void refundSkillRank(model::Character&, int, const std::string&) override {}
};

std::string Upper(const std::string& text) { return QString::fromStdString(text).toUpper().toStdString(); }

std::string ClassMark(uint8_t skillType) {
    switch (skillType) {
        case model::kOccupational:
            return "O";
        case model::kEveryman:
            return "E";
        case model::kRestricted:
            return "R";
        default:
            return {};
    }
}

bool Listed(const model::SkillCategory& category) {
    return std::find(model::kUnlistedCategories.begin(), model::kUnlistedCategories.end(), category.IDSkillCat) ==
           model::kUnlistedCategories.end();
}

std::string Num(int value) { return std::to_string(value); }
QString Text(const std::string& text) { return QString::fromStdString(text); }

// Lines (index from the top of the page) on which a block's two rules fall.
struct BlockRules {
    int thinLine = 0;
    int thickLine = 0;
};

// The page frame and the column divider.
constexpr Rule kFrame[] = {
    {16, 8, 0, 8, kPageHeightTwips},
    {16, kPageWidthTwips, 0, kPageWidthTwips, kPageHeightTwips},
    {16, 8, 8, kPageWidthTwips, 8},
    {16, 0, kPageHeightTwips, kPageWidthTwips, kPageHeightTwips},
    {16, kDividerTwips, 0, kDividerTwips, kPageHeightTwips},
};

void DrawPageRules(QPainter& painter, const std::vector<BlockRules> (&columns)[2]) {
    for (const Rule& rule : kFrame) DrawRule(painter, rule);
    // Each rule runs through the middle of its empty line: the thin one under the block's
    // heading lines, the thick one closing the block.
    const int lefts[] = {0, kDividerTwips};
    const int rights[] = {kDividerTwips, kPageWidthTwips};
    for (int c = 0; c < 2; ++c) {
        for (const BlockRules& block : columns[c]) {
            const int thin = static_cast<int>((block.thinLine + 0.5) * kLinePitchTwips);
            const int thick = static_cast<int>((block.thickLine + 0.5) * kLinePitchTwips);
            DrawRule(painter, {4, lefts[c], thin, rights[c], thin});
            DrawRule(painter, {16, lefts[c], thick, rights[c], thick});
        }
    }
    painter.setPen(RulePen(*painter.device(), 8));
}

BlockRules DrawBlock(SheetTextFlow& p, int t, const ListingBlock& block) {
    BlockRules rules;
    p.at(t, Text(block.group));
    if (!block.category.empty()) p.append(QString::fromUtf8(" \u00b7 ") + Text(block.category));
    p.at(t + 60, "Profession Bonus:"), p.at(t + 84, Text(block.bonusProf)), p.endLine();
    p.at(t + 44, Text(block.appStatsText)), p.at(t + 60, "Stat Bonus:"), p.at(t + 84, Text(block.bonusStat)),
        p.endLine();
    p.at(t, Text(block.rankCostText)), p.at(t + 44, Text(block.ranksText)), p.at(t + 60, "Rank Bonus:"),
        p.at(t + 84, Text(block.bonusRank)), p.endLine();
    p.at(t, Text(block.progressionCatText)), p.at(t + 60, "Special Bonus:"), p.at(t + 84, Text(block.bonusSpecial)),
        p.endLine();
    p.at(t, Text(block.progressionSkillText)), p.at(t + 60, "Total Category Bonus:"),
        p.at(t + 84, Text(block.categoryTotal)), p.endLine();
    rules.thinLine = p.lineIndex();
    p.endLine();
    p.setItalic(true);
    p.at(t, "Skill"), p.at(t + 34, "# Ranks"), p.at(t + 44, "Class"), p.at(t + 59, "Rank"), p.at(t + 65, "Item"),
        p.at(t + 71, "Cat."), p.at(t + 76, "Spec."), p.at(t + 83, "Tot."), p.endLine();
    p.setItalic(false);
    for (const ListingRow& row : block.rows) {
        p.at(t, Text(row.name)), p.at(t + 37, Text(row.ranks)), p.at(t + 46, Text(row.classMark));
        p.setItalic(true);
        p.at(t + 51, "Bonus:");
        p.setItalic(false);
        p.at(t + 60, Text(row.rankBonus)), p.at(t + 66, Text(row.itemBonus)), p.at(t + 72, Text(row.categoryBonus)),
            p.at(t + 78, Text(row.specialBonus)), p.at(t + 84, Text(row.totalBonus)), p.endLine();
    }
    rules.thickLine = p.lineIndex();
    p.endLine();
    return rules;
}

}  // namespace

std::vector<ListingBlock> BuildSkillListing(const model::Character& character) {
    ListingHost host;
    std::vector<ListingBlock> blocks;
    for (size_t c = 0; c < character.Categories.size(); ++c) {
        const model::SkillCategory& category = character.Categories[c];
        if (!Listed(category)) continue;
        // The category's own entry, whatever its place in the browser's combo.
        const model::CategoryPanel panel = model::BuildCategoryPanel(character, static_cast<int>(c), host);
        ListingBlock block;
        block.categoryIndex = static_cast<int>(c);
        block.group = Upper(category.Group);
        if (category.Category != "-") block.category = Upper(category.Category);
        block.appStatsText = panel.appStatsText;
        block.rankCostText = panel.rankCostText;
        block.ranksText = panel.ranksText;
        block.progressionCatText = panel.progressionCatText;
        block.progressionSkillText = panel.progressionSkillText;
        const int16_t categoryTotal = model::CategoryTotalBonus(category);
        block.bonusProf = Num(category.BonusProf);
        block.bonusStat = Num(category.BonusStat);
        block.bonusRank = Num(category.BonusRank);
        block.bonusSpecial = Num(category.BonusSpec + category.BonusRace + category.BonusTrait);
        block.categoryTotal = Num(categoryTotal);
        for (const model::SkillListLine& line : panel.lines) {
            const model::Skill& skill = character.Skills[static_cast<size_t>(line.skillIndex)];
            // A template without ranks is left out; one with ranks (a package's direct ranks,
            // say) prints, so that every rank the character has is on the sheet. Decided on the
            // record, since a long name can push the template's "*" out of the line.
            if (skill.Qualifier.empty() && skill.RanksCurrent == 0) continue;
            ListingRow row;
            row.name = model::TextPrefix(line.text, model::kListedNameWidth);
            while (!row.name.empty() && row.name.back() == ' ') row.name.pop_back();
            row.ranks = Num(skill.RanksCurrent);
            row.classMark = ClassMark(skill.SkillType);
            row.rankBonus = Num(skill.BonusRank);
            row.itemBonus = Num(skill.BonusItem);
            row.categoryBonus = block.categoryTotal;
            row.specialBonus = Num(skill.BonusSpec + skill.BonusProf + skill.BonusRace + skill.BonusTrait);
            row.totalBonus = Num(model::SkillTotalBonus(skill, categoryTotal));
            block.rows.push_back(std::move(row));
        }
        blocks.push_back(std::move(block));
    }
    return blocks;
}

std::vector<ListingBlock> BlankListing() {
    const auto blank = [](int length) { return std::string(static_cast<size_t>(length), '_'); };
    ListingBlock block;
    block.group = blank(24);
    block.appStatsText = blank(8);
    block.rankCostText = "Rank Cost: " + blank(8);
    block.ranksText = "# Ranks: " + blank(3);
    block.progressionCatText = "Category Progression:  " + blank(12);
    block.progressionSkillText = "Skill Progression:  " + blank(12);
    // The figures at the right edge of a column get two underscores, to stay clear of its rule.
    block.bonusProf = block.bonusStat = block.bonusRank = block.bonusSpecial = block.categoryTotal = blank(2);
    ListingRow row;
    row.name = blank(26);
    row.ranks = blank(3);
    row.classMark = blank(1);
    row.rankBonus = row.itemBonus = row.categoryBonus = row.specialBonus = blank(3);
    row.totalBonus = blank(2);
    block.rows.assign(kBlankBlockRows, row);
    return std::vector<ListingBlock>(kBlankBlocksPerPage, block);
}

std::vector<BlockPlacement> PlaceBlocks(const std::vector<int>& printableRows) {
    std::vector<BlockPlacement> placements;
    BlockPlacement at;
    for (int n : printableRows) {
        if (at.linesBefore + n > kColumnCapacity) {
            at.linesBefore = 0;
            if (++at.column > 1) {
                at.column = 0;
                ++at.page;
            }
        }
        placements.push_back(at);
        at.linesBefore += kBlockExtraLines + n;
    }
    return placements;
}

QRectF ListingPageExtent() { return RulesExtent(kFrame); }

void DrawSkillListingPages(QPainter& painter, QPagedPaintDevice& device, const std::vector<ListingBlock>& blocks,
                           const QTransform& pageTransform) {
    if (blocks.empty()) return;
    std::vector<int> counts;
    counts.reserve(blocks.size());
    for (const ListingBlock& block : blocks) counts.push_back(static_cast<int>(block.rows.size()));
    const std::vector<BlockPlacement> placements = PlaceBlocks(counts);

    const auto newPage = [&]() {
        if (!device.newPage()) throw SheetPrintError("The printer could not start a new page.");
        painter.setTransform(pageTransform);
    };
    newPage();
    SheetTextFlow flow(painter, SheetFont(8), kLinePitchTwips);
    // The first block begins on the second line of the page.
    flow.home();
    flow.endLine();

    std::vector<BlockRules> columns[2];
    int page = 0;
    int column = 0;
    for (size_t i = 0; i < blocks.size(); ++i) {
        const BlockPlacement& place = placements[i];
        if (place.page != page) {
            DrawPageRules(painter, columns);
            columns[0].clear();
            columns[1].clear();
            newPage();
            page = place.page;
            column = 0;
            flow.home();
            flow.endLine();
        } else if (place.column != column) {
            column = place.column;
            flow.home();
            flow.endLine();
        }
        flow.setColumnOrigin(TwipsPoint(device, kColumnLeftTwips[column], 0).x());
        columns[column].push_back(DrawBlock(flow, kColumnStart, blocks[i]));
    }
    DrawPageRules(painter, columns);
}

}  // namespace varnholt::print
