// The character sheet, offscreen: sheets written as PDF files and read back with pdftotext and
// pdfinfo; the block placement of the skill listing; the Print choice, preview and PDF fallback.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRawFont>
#include <QRectF>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "db/rules_lists.h"
#include "db/skill_catalogue.h"
#include "model/browser_logic.h"
#include "model/name_rules.h"
#include "model/skill_rules.h"
#include "model/skill_type_rules.h"
#include "model/view_figures.h"
#include "print/character_sheet.h"
#include "print/page_one_table.h"
#include "print/sheet_fonts.h"
#include "print/sheet_page_one.h"
#include "print/sheet_paper.h"
#include "print/sheet_print_error.h"
#include "print/skill_listing_pages.h"
#include "session/catalogue_build.h"
#include "support/first_choice_prompts.h"
#include "support/modal_driver.h"
#include "support/saved_character.h"
#include "support/shipped_rules.h"
#include "support/skill_records.h"
#include "support/test_database.h"
#include "support/window_test.h"
#include "ui/file_dialog.h"
#include "ui/message_box.h"

using namespace varnholt;
using varnholt::testing::ClickButton;
using varnholt::testing::FirstChoicePrompts;
using varnholt::testing::kCategoryProgression;
using varnholt::testing::kSkillProgression;
using varnholt::testing::WhenModalAppears;

namespace {

// A character whose stat bonuses are exactly the race's modifiers (every temporary stat 50)
// except Agility (72: basic bonus 1).
model::Character SheetCharacter() {
    // Many tests compare printed text with the figures set here, and some use positions:
    // Categories[0] is Gymnastic, [1] Artisan, [2] Lore, and Skills[0] is Climbing. Append new
    // entries at the end and recheck the expected strings after any change.
    model::Character c;
    c.Name = "Aldric Venn";
    c.Level = 3;
    c.Appearance = 47;
    c.Race.Name = "Lowland Hearthfolk";
    //             Ag Co Me Re SD  Em In Pr Qu St
    c.Race.StatMods = {0, 5, 1, 0, -2, 3, 2, 1, 0, 4};
    // These appear in the base column of the resistance rolls. Mixed rolls add them up:
    // Channelling/Essence 2 + 3 = 5, Arcane 2 + 3 + 4 = 9. Poison and disease share one line as
    // 10/5.
    c.Race.RR_Mod_Channelling = 2;
    c.Race.RR_Mod_Essence = 3;
    c.Race.RR_Mod_Mentalism = 4;
    c.Race.RR_Mod_Poison = 10;
    c.Race.RR_Mod_Disease = 5;
    c.Race.Soul_Departure = 12;
    c.Race.Recovery_Multiplier = "1.5";
    // Colons separate the steps here; the sheet prints them as "150 · 10 · 6 · 4 · 2".
    c.Race.Skill_Body_Dev = "150:10:6:4:2";
    // One progression per realm, Channelling first and Essence second. A character of both gets
    // the smaller value at each step: 0:6:5:4:3 and 0:7:4:4:2 give 0, 6, 4, 4, 2.
    c.Race.SkillPP = {"0:6:5:4:3", "0:7:4:4:2", "0:3:2:2:2", "0:5:4:3:2"};
    // The 6 is the realm, which the sheet prints as "Channelling/Essence".
    c.Profession = {"Warden", 1, 0, 6, 2};
    c.TempStats.fill(50);
    c.TempStats[0] = 72;
    // All ten differ, so a potential printed in another stat's row would be noticed.
    c.PotStats = {80, 81, 82, 83, 84, 85, 86, 87, 88, 89};

    // Agility the first stat of every category, the usual progressions, and costs of 2/5.
    c.Categories.push_back({.IDSkillCat = 3,
                            .Group = "Athletic",
                            .Category = "Gymnastic",
                            .AppStat1 = 1,
                            .ProgCategory = kCategoryProgression,
                            .ProgSkill = kSkillProgression,
                            .BonusProf = 5,
                            .BonusStat = 3,
                            .BonusRank = 10,
                            .BonusSpec = 2,
                            .RankCost = {2, 5, 0},
                            .RanksCurrent = 2});
    // The bonuses of the category above add up to 5 + 3 + 10 + 2 = 20. Climbing's row then shows
    // 20 for ranks, 5 for items, 20 for the category and 1 + 2 = 3 under special, which together
    // make 48.
    c.Skills.push_back({.IDSkill = 1,
                        .IDSkillCat = 3,
                        .Name = "Climbing",
                        .Qualifier = model::kNotMultiple,
                        .SkillType = model::kOccupational,
                        .BonusRank = 20,
                        .BonusItem = 5,
                        .BonusSpec = 1,
                        .BonusProf = 2,
                        .RanksCurrent = 4});
    // Added after Climbing although it sorts before it, so the listing test can tell sorting from
    // insertion order. It also has no ranks, yet still gets a line.
    c.Skills.push_back({.IDSkill = 2,
                        .IDSkillCat = 3,
                        .Name = "Acrobatics",
                        .Qualifier = model::kNotMultiple,
                        .SkillType = model::kRestricted});

    // Only templates (one with a name too long for its "*" to stay in the browser's line).
    c.Categories.push_back({.IDSkillCat = 8,
                            .Group = "Crafts",
                            .Category = "Artisan",
                            .AppStat1 = 1,
                            .ProgCategory = kCategoryProgression,
                            .ProgSkill = kSkillProgression,
                            .RankCost = {2, 5, 0}});
    // An empty Qualifier marks a template, while kNotMultiple marks an ordinary skill. A template
    // without ranks is not printed.
    c.Skills.push_back({.IDSkill = 3, .IDSkillCat = 8, .Name = "Smithing", .Qualifier = ""});
    c.Skills.push_back(
        {.IDSkill = 4, .IDSkillCat = 8, .Name = "Remarkably Protracted Template Skill Name", .Qualifier = ""});

    // The second name "-" means there is none, so the heading is LORE alone.
    c.Categories.push_back({.IDSkillCat = 20,
                            .Group = "Lore",
                            .Category = "-",
                            .AppStat1 = 1,
                            .ProgCategory = kCategoryProgression,
                            .ProgSkill = kSkillProgression,
                            .RankCost = {2, 5, 0}});
    // A template and a variant of it side by side: only the variant, which has a qualifier, prints
    // while neither has ranks.
    c.Skills.push_back({.IDSkill = 5, .IDSkillCat = 20, .Name = "Region Lore", .Qualifier = ""});
    c.Skills.push_back(
        {.IDSkill = 6, .IDSkillCat = 20, .Name = "Region Lore", .Qualifier = "Northern Marches Of Ilth"});

    // The listing leaves out the categories with ids 35 and 41. Each gets an ordinary skill, so
    // that a missing line is due to the category and not to an empty block.
    c.Categories.push_back({.IDSkillCat = 35,
                            .Group = "Spellwork",
                            .Category = "Foreign Callings",
                            .AppStat1 = 1,
                            .ProgCategory = kCategoryProgression,
                            .ProgSkill = kSkillProgression,
                            .RankCost = {2, 5, 0}});
    c.Skills.push_back({.IDSkill = 7, .IDSkillCat = 35, .Name = "Forbidden Chant", .Qualifier = model::kNotMultiple});
    c.Categories.push_back({.IDSkillCat = 41,
                            .Group = "Spellwork",
                            .Category = "Own Guarded",
                            .AppStat1 = 1,
                            .ProgCategory = kCategoryProgression,
                            .ProgSkill = kSkillProgression,
                            .RankCost = {2, 5, 0}});
    c.Skills.push_back({.IDSkill = 8, .IDSkillCat = 41, .Name = "Guarded Rite", .Qualifier = model::kNotMultiple});
    return c;
}

// A character whose listing has one category per entry of rowCounts with that many skills.
model::Character ListingCharacter(const std::vector<int>& rowCounts) {
    // Keeps the page one figures of SheetCharacter and replaces only what the listing prints.
    model::Character c = SheetCharacter();
    c.Categories.clear();
    c.Skills.clear();
    for (size_t i = 0; i < rowCounts.size(); ++i) {
        // Ids count from 1, so a list of 35 or more entries would reach id 35, which the listing
        // leaves out. Keep rowCounts shorter than that.
        const int32_t id = static_cast<int32_t>(i + 1);
        // The number is padded to two digits, so sorting by text and by number agree and "GROUP
        // 01" can be searched for as it stands.
        c.Categories.push_back({.IDSkillCat = id,
                                .Group = QString("Group %1").arg(id, 2, 10, QChar('0')).toStdString(),
                                .Category = "-",
                                .AppStat1 = 1,
                                .ProgCategory = kCategoryProgression,
                                .ProgSkill = kSkillProgression,
                                .RankCost = {2, 5, 0}});
        // Skill ids are unique as long as a category has at most 100 rows: the first category
        // takes 100 onwards, the second 200 onwards.
        for (int r = 0; r < rowCounts[i]; ++r)
            c.Skills.push_back({.IDSkill = id * 100 + r,
                                .IDSkillCat = id,
                                .Name = QString("Skill %1-%2").arg(id).arg(r, 2, 10, QChar('0')).toStdString(),
                                .Qualifier = model::kNotMultiple});
    }
    return c;
}

// Returns what the program prints. A program that cannot start, exceeds the minute or exits with
// an error gives a warning and an empty string, which the readers below turn into no pages or a
// count of -1, so the calling test fails at its own check.
QString RunPoppler(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of the PDF, page by page (pdftotext -layout ends each page with a form feed).
// Talents and flaws, money, items and notes (lines of notes after the first two).
void WithGains(model::Character& character, int noteLines) {
    character.Traits = {{false, "Keen Nose", "Lesser", "+5 to Swimming."},
                        {true, "Hot Temper", "Minor", "Shouts a lot."}};
    // The first amount has no source and the second one does. The sheet totals them as 35 + 120 =
    // 155 gp and prints the source beside the 120 coins.
    character.Money = {{35, "gp", {}}, {120, "coins", {"Caravan Guard", 2}}};
    character.Items = {
        {"A sturdy pack mule", {"Caravan Guard", 2}},
        {"Choice of the following: a +3 spell adder OR a Daily VIII item OR a loyal unusual creature", {}}};
    character.Notes = "Tall and grey-eyed.\nOwes the ferryman.";
    for (int line = 0; line < noteLines; ++line)
        character.Notes += "\nA long line of notes about the road from the high passes down to the sea, line " +
                           std::to_string(line) + ".";
}

// Text without blanks, so words wrapped or spread by the layout compare as written.
QString Squeezed(QString text) {
    // Use it on both sides of a comparison; a needle that still has blanks would never be found in
    // squeezed text.
    text.remove(QRegularExpression("\\s"));
    return text;
}

QStringList PdfPages(const QString& path) {
    // The form feed after the last page leaves one empty piece at the end, which is dropped. Just
    // one is removed, so an empty last page still counts. Output that is empty altogether gives an
    // empty list.
    QStringList pages = RunPoppler("pdftotext", {"-layout", path, "-"}).split(QChar('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

int PdfPageCount(const QString& path) {
    // The multiline option lets ^ match at the start of the "Pages:" line in the middle of
    // pdfinfo's output. Without such a line the result is -1, which equals no expected page count.
    const QRegularExpressionMatch match = QRegularExpression(R"(^Pages:\s+(\d+))", QRegularExpression::MultilineOption)
                                              .match(RunPoppler("pdfinfo", {path}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// A word of a PDF page as pdftotext -bbox places it, in points from the page's top-left corner.
struct PdfWord {
    QString text;
    QRectF box;
    // Positions may differ by less than a hundredth of a point, the text not at all.
    // QList::contains and the list comparisons use this operator, so the tolerance applies there
    // too.
    bool operator==(const PdfWord& other) const {
        const auto near = [](qreal a, qreal b) { return qAbs(a - b) < 0.01; };
        return text == other.text && near(box.left(), other.box.left()) && near(box.top(), other.box.top()) &&
               near(box.right(), other.box.right()) && near(box.bottom(), other.box.bottom());
    }
};
struct PdfPage {
    QSizeF size;  // points
    QList<PdfWord> words;
};

QString BoxText(const QRectF& box) {
    return QString("(%1, %2)-(%3, %4)").arg(box.left()).arg(box.top()).arg(box.right()).arg(box.bottom());
}

// Takes pdftotext's markup apart with two patterns: one finds the size of a page, the other its
// words. The pages keep their order, and a failed run gives an empty list.
QList<PdfPage> PdfWords(const QString& path) {
    const QString html = RunPoppler("pdftotext", {"-bbox", path, "-"});
    // The raw string needs the delimiter re, because the pattern itself contains a parenthesis
    // followed by a quote, which would end a plain raw string.
    static const QRegularExpression pageTag(R"re(<page width="([\d.]+)" height="([\d.]+)">)re");
    static const QRegularExpression wordTag(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    QList<PdfPage> pages;
    for (const QString& part : html.split("</page>")) {
        const QRegularExpressionMatch page = pageTag.match(part);
        // What follows the last closing page tag has no opening tag and is not a page.
        if (!page.hasMatch()) continue;
        PdfPage parsed;
        parsed.size = QSizeF(page.captured(1).toDouble(), page.captured(2).toDouble());
        for (auto it = wordTag.globalMatch(part); it.hasNext();) {
            const QRegularExpressionMatch word = it.next();
            QString text = word.captured(5);
            // The ampersand has to come last. If it went first, a printed "&lt;", written as
            // "&amp;lt;", would be decoded twice and end up as "<".
            text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&amp;", "&");
            parsed.words << PdfWord{text, QRectF(QPointF(word.captured(1).toDouble(), word.captured(2).toDouble()),
                                                 QPointF(word.captured(3).toDouble(), word.captured(4).toDouble()))};
        }
        pages << parsed;
    }
    return pages;
}

// The pages of a PDF rendered in grey at 72 dots per inch: one pixel to the point.
QList<QImage> PdfImages(const QString& path) {
    const QFileInfo pdf(path);
    // The images lie beside the PDF and carry its name, so the pages of one sheet are not picked
    // up for another.
    const QString prefix = pdf.completeBaseName() + "-page";
    // pdftoppm writes files and prints nothing, so the returned string says nothing about success.
    // A failure shows later, when the number of images differs from the number of pages.
    RunPoppler("pdftoppm", {"-r", "72", "-gray", path, pdf.dir().filePath(prefix)});
    QList<QImage> images;
    // Page numbers in the file names are padded to equal width, so sorting by name gives page
    // order.
    for (const QString& name : pdf.dir().entryList({prefix + "-*.pgm"}, QDir::Files, QDir::Name))
        images << QImage(pdf.dir().filePath(name));
    return images;
}

// The printable rectangle of a page of the given size (points or 72 dpi pixels): the page less
// the sheet's margins.
QRectF PrintableRect(const QSizeF& page) {
    // The margin is kept in inches, and 72 points or pixels make an inch. That is why one function
    // serves both the PDF's page size and the rendered image's size.
    const qreal margin = print::kSheetMarginInch * 72;
    return QRectF(margin, margin, page.width() - 2 * margin, page.height() - 2 * margin);
}

// What is drawn on a rendered page: the box around every dark pixel (the rules, the picture, the
// text), and how many pixels with any ink lie outside the area given.
struct Ink {
    // Stays a null rectangle when the page has no dark pixel.
    QRect box;
    int outside = 0;
};
Ink InkOf(const QImage& rendered, const QRect& area) {
    // One byte per pixel, so that line[x] below is the brightness of pixel x, from 0 for black to
    // 255 for white.
    const QImage image = rendered.convertToFormat(QImage::Format_Grayscale8);
    Ink ink;
    // The limits start inside out, so the first dark pixel sets all four of them. A right edge
    // still at -1 means that none was found.
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* line = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            // The box uses a stricter limit than the count outside. A faint edge pixel of 220 does
            // not widen the box, which the frame checks measure, but it does count as ink when it
            // lies outside the area.
            if (line[x] < 200) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
            if (line[x] < 250 && !area.contains(x, y)) ++ink.outside;
        }
    }
    // QRect built from two corner points includes both of them: left 10 and right 19 make a width
    // of 10.
    if (right >= 0) ink.box = QRect(QPoint(left, top), QPoint(right, bottom));
    return ink;
}

// Whether the text holds the items in this order on one line, separated by blanks only.
bool HasLine(const QString& text, const QStringList& items) {
    // Each item is escaped because many hold pattern characters, such as the brackets in
    // "Channelling (3 x In):" or the star in "Region Lore*".
    QStringList escaped;
    for (const QString& item : items) escaped << QRegularExpression::escape(item);
    // Only blanks and tabs may stand between the items, so a match cannot run on into the next
    // line. Neither end is anchored: other text may share the line, as page one's left column does
    // with the stat table.
    return QRegularExpression(escaped.join(R"([ \t]+)")).match(text).hasMatch();
}

// The text lines holding needle.
QStringList LinesWith(const QString& text, const QString& needle) {
    // Keeps the lines in page order, so the first entry is the topmost one on the page.
    QStringList found;
    for (const QString& line : text.split('\n'))
        if (line.contains(needle)) found << line;
    return found;
}

}  // namespace

// The fit test's row of the blank sheet, in place of a spell-user type.
constexpr int kBlankSheet = -1;
// Cannot be 0, which stands for gains with only the two fixed lines of notes.
constexpr int kNoGains = -1;

// The words of page one's labels, each as often as the page prints it; or only those of labels
// printed straight after a value, whose place follows the value's width.
QStringList PageOneLabelWords(bool afterAValueOnly = false) {
    QStringList words;
    // Header is added by hand because the loop below collects only the label items of
    // PageOneLines. The blank sheet test counts it among the printed words.
    if (!afterAValueOnly) words << "Header";
    // Labels are split at blanks, since pdftotext -bbox reports single words. A label with column
    // 0 has no place of its own and follows the value before it, so its position shifts with that
    // value's width.
    for (const print::PageOneLine& line : print::PageOneLines())
        for (const print::PageOneItem& item : line)
            if (item.kind == print::PageOneItem::Kind::Label && (!afterAValueOnly || item.column == 0))
                words << QString::fromLatin1(item.text).split(' ', Qt::SkipEmptyParts);
    return words;
}

// Recognises the write-in lines of the blank sheet. An empty word is ruled out first, as its zero
// underscores would equal its zero length.
bool Underscores(const QString& word) { return !word.isEmpty() && word.count('_') == word.size(); }

// The tests share the temporary folder dir_ of the base class and read each sheet back from the
// file written there. Tests that open a dialog first queue an answer or a handler, then call the
// print function, which returns when the dialogs are closed.
class PrintTest : public varnholt::testing::WindowTest {
    Q_OBJECT

private:
    // Counted up before use, so the files are sheet_1.pdf, sheet_2.pdf and so on. A test can write
    // two sheets and compare them without the second replacing the first.
    int files_ = 0;

    // A generated character over the shipped rules whose profession has this spell-user type
    // (no name when the rules hold none).
    model::Character ShippedCharacterOfType(int spellUserType) {
        const std::string rules = useShippedRules();
        const std::vector<model::RaceRecord> races = varnholt::testing::ReadAllRaces(rules);
        for (const model::ProfessionRecord& profession : varnholt::testing::ReadAllProfessions(rules)) {
            // Takes the first profession of the wanted type. Without any race the loop runs out
            // and the empty character is returned.
            if (profession.Spell_User_Type != spellUserType || races.empty()) continue;
            // The name begins with "Shipped ", so a generated character never has an empty name.
            // Callers rely on this to tell it from the empty result.
            return varnholt::testing::GenerateCharacter(
                "Shipped " + profession.Name, races.back().IDRace, profession.IDProfession, 4,
                {72, 65, 90, 55, 41, 77, 88, 60, 95, 70}, {90, 80, 95, 75, 70, 85, 92, 80, 98, 88});
        }
        return {};
    }

    // Writes the sheet to a new PDF file in the temporary folder on this paper; its path.
    QString Write(const model::Character& character, QPageSize::PageSizeId paper = QPageSize::Letter) {
        // An error is only warned about here. The path is returned all the same, and the test then
        // fails because the file has no pages to read.
        const QString path = dir_.filePath(QString("sheet_%1.pdf").arg(++files_));
        const QString error = print::SaveCharacterSheetPdf(character, path, paper);
        if (!error.isEmpty()) qWarning("sheet not written: %s", qPrintable(error));
        return path;
    }

private slots:
    void initTestCase() {
        // Under Xvfb a run can keep its sheets to look at them.
        if (qEnvironmentVariableIsSet("VARNHOLT_KEEP_SHEETS")) dir_.setAutoRemove(false);
    }
    // Names the folder only when the sheets were kept; otherwise it is deleted with its contents.
    void cleanupTestCase() {
        if (!dir_.autoRemove()) qInfo("sheets kept in %s", qPrintable(dir_.path()));
    }

    void pageOneShowsTheHeaderStatsAndResistanceRolls() {
        const model::Character character = SheetCharacter();
        const QString path = Write(character);
        const QStringList pages = PdfPages(path);
        QVERIFY(!pages.isEmpty());
        const QString& page = pages.first();

        // The left column and the stat table share text lines in pdftotext's layout. That is why
        // the race, profession and realm lines below go on with column headings or a stat's name.
        QVERIFY(HasLine(page, {"Character Name:", "Aldric Venn"}));
        QVERIFY(HasLine(page, {"Experience Points:", "Level: 3", "Campaign:"}));
        QVERIFY(HasLine(page, {"Race:", "Lowland Hearthfolk", "Basic", "Racial", "Special", "Stat"}));
        QVERIFY(HasLine(page, {"Profession:", "Warden", "STAT", "Temp", "Pot", "Bonus", "Bonus", "Bonus", "Bonus"}));
        QVERIFY(HasLine(page, {"Realm:", "Channelling/Essence", "Memory"}));

        // Every stat row: temporary, potential, basic, racial, special and total bonus.
        const char* names[10] = {"Agility", "Constitution", "Memory",   "Reasoning", "Self-Discipline",
                                 "Empathy", "Intuition",    "Presence", "Quickness", "Strength"};
        // Only Agility's temporary 72 gives a basic bonus, so each total is the racial modifier,
        // plus 1 for Agility: Agility 1 + 0 = 1, Strength 0 + 4 = 4, Self-Discipline 0 - 2 = -2.
        for (size_t i = 0; i < 10; ++i) {
            const int basic = i == 0 ? 1 : 0;
            const int racial = character.Race.StatMods[i];
            const QStringList row = {names[i],
                                     QString::number(character.TempStats[i]),
                                     QString::number(character.PotStats[i]),
                                     QString::number(basic),
                                     QString::number(racial),
                                     "0",
                                     QString::number(basic + racial)};
            QVERIFY2(HasLine(page, row), qPrintable(row.join(' ')));
        }

        // The rolls (B(In) 2, B(Em) 3, B(Pr) 1, B(Co) 5, B(SD) -2) and their base column.
        const QList<QStringList> rolls = {
            {"Channelling (3 x In):", "8", "2"},   {"Essence (3 x Em):", "12", "3"},
            {"Mentalism (3 x Pr):", "7", "4"},     {"Chan/Ess (In + Em):", "10", "5"},
            {"Chan/Ment (In + Pr):", "9", "6"},    {"Ess/Ment (Em + Pr):", "11", "7"},
            {"Arcane (Em + In + Pr):", "15", "9"}, {"Poison/Dis. (3 x Co):", "25/20", "10/5"},
            {"Fear (3 x SD):", "-6", "0"},
        };
        QVERIFY(HasLine(page, {"RESISTANCE ROLLS:", "Base"}));
        // Each roll is its stat part plus the base. Channelling is 3 x 2 + 2 = 8, Chan/Ess is 2 +
        // 3 + 5 = 10, Arcane is 3 + 2 + 1 + 9 = 15. Poison and disease start from 3 x 5 = 15 and
        // reach 25 and 20; Fear is 3 x -2 = -6.
        for (const QStringList& roll : rolls) QVERIFY2(HasLine(page, roll), qPrintable(roll.join(' ')));

        QVERIFY(HasLine(page, {"Soul Departure:", "12 Rounds"}));
        QVERIFY(HasLine(page, {"Recovery Multiplier:", "1.5x"}));
        QVERIFY(HasLine(page, {"Body Development Progression:", "COMMONLY USED ATTACKS"}));
        QVERIFY(HasLine(page, {"150 · 10 · 6 · 4 · 2", "Attack/Weapon", "Ranks", "Bonus", "F", "Str", "B#", "Ranges"}));
        // Hybrid of Channelling 0:6:5:4:3 and Essence 0:7:4:4:2: the smaller of each.
        QVERIFY(QString(page).replace(QRegularExpression(" *· *"), "·").contains("0·6·4·4·2"));
        QVERIFY(HasLine(page, {"Appearance:", "47", "Item", "Location", "Weight", "Description"}));
        // The power points come from the model's own calculation, so only their printing is tested
        // here. Hits and exhaustion points are fixed numbers and must be updated when the
        // character's stats change.
        const model::ViewFigures figures = model::ComputeViewFigures(character);
        QVERIFY(HasLine(
            page, {"Hits:", "18", "Exhaustion Points:", "55", "Power Points:", QString::number(figures.powerPoints)}));
        for (const char* label : {"COMMONLY USED SKILLS", "COMMONLY USED EQUIPMENT", "ROLE TRAITS:",
                                  "BACKGROUND INFORMATION:", "Home Town/City:", "Patron/Lord:", "Alignment:"})
            QVERIFY2(page.contains(label), label);
    }

    // Every character a name may hold is one the sheet's font prints, and names in the scripts
    // the rule allows read back from the sheet as they were given.
    void namesInEveryAllowedScriptPrint() {
        // QRawFont answers for this one font. An ordinary QFont could borrow a missing letter from
        // another font and hide the gap.
        const QRawFont font = QRawFont::fromFont(print::SheetFont(10));
        QVERIFY(font.isValid());
        QStringList missing;
        // Walks every 16-bit code and collects all those missing, so that one failure lists the
        // whole gap in hexadecimal.
        for (char32_t c = 1; c < 0x10000; ++c)
            if (model::NameCharacterAllowed(c, true) && !font.supportsCharacter(static_cast<quint32>(c)))
                missing << QString::number(c, 16);
        QVERIFY2(missing.isEmpty(), qPrintable("the sheet's font lacks " + missing.join(' ')));

        // pdftotext wraps right-to-left text in direction marks and may split it: compared
        // without blanks and format characters.
        const auto bare = [](QString text) {
            // Drops the invisible direction marks along with the blanks; both the line read and
            // the expected name go through it.
            text.removeIf([](QChar c) { return c.isSpace() || c.category() == QChar::Other_Format; });
            return text;
        };
        for (const char* name : {"Hélène Ŝtrauß-Nguyễn", "Ελένη Παππά", "Елена Юрьевна", "שרה"}) {
            model::Character character = SheetCharacter();
            character.Name = name;
            const QStringList pages = PdfPages(Write(character));
            QVERIFY(!pages.isEmpty());
            // The label must stand on exactly one line, and the name must follow it directly once
            // the blanks are gone.
            const QStringList lines = LinesWith(pages.first(), "Character Name:");
            QVERIFY2(
                lines.size() == 1 && bare(lines.first()).contains("CharacterName:" + bare(QString::fromUtf8(name))),
                name);
        }
    }

    void pageOneIsTheSameWhateverTheDesktopFont() {
        const model::Character character = SheetCharacter();
        const QList<PdfPage> usual = PdfWords(Write(character));
        // The application font is shared by all tests. It is put back before the first check,
        // because a failing check returns at once and would leave the large font in place.
        const QFont desktop = QApplication::font();
        // Size, weight and letter spacing all differ from the usual font, so any one of them
        // leaking into the sheet would move words.
        QFont large(QStringLiteral("DejaVu Sans"), 20);
        large.setBold(true);
        large.setLetterSpacing(QFont::PercentageSpacing, 120);
        QApplication::setFont(large);
        const QList<PdfPage> withLargeFont = PdfWords(Write(character));
        QApplication::setFont(desktop);

        QCOMPARE(withLargeFont.size(), usual.size());
        // Guards against a comparison that passes because hardly anything was read from either
        // file.
        QVERIFY(usual.first().words.size() > 100);
        for (int p = 0; p < usual.size(); ++p) {
            QCOMPARE(withLargeFont[p].words.size(), usual[p].words.size());
            for (int w = 0; w < usual[p].words.size(); ++w) {
                const PdfWord& expected = usual[p].words[w];
                const PdfWord& actual = withLargeFont[p].words[w];
                QVERIFY2(actual == expected,
                         qPrintable(QString("page %1: \"%2\" in %3 instead of %4")
                                        .arg(p + 1)
                                        .arg(expected.text, BoxText(actual.box), BoxText(expected.box))));
            }
        }
    }

    void recoveryLinesFollowConstitutionAndRealm_data() {
        QTest::addColumn<int>("co");
        QTest::addColumn<int>("realm");
        // The order is Empathy, Presence, Intuition, which is not the order of the stat array.
        QTest::addColumn<QList<int>>("emPrIn");
        QTest::addColumn<QList<int>>("expected");  // hits/hour, hits/sleep, PP/hour, PP/sleep
        // Half the bonus per hour and twice the bonus per sleep cycle, with halves rounded away
        // from zero. Constitution 5 gives 2.5, so 3, and 10; Intuition 4 gives 2 and 8. In the
        // next row -5 gives -3 and -10.
        QTest::newRow("Co +5, Channelling In 4") << 5 << 4 << QList<int>{0, 0, 4} << QList<int>{3, 10, 2, 8};
        QTest::newRow("Co -5, Essence Em 3") << -5 << 2 << QList<int>{3, 0, 0} << QList<int>{-3, -10, 2, 6};
        QTest::newRow("Mentalism Pr -3") << 0 << 1 << QList<int>{0, -3, 0} << QList<int>{0, 0, -2, -6};
        // Mixed realms work from the mean of their stats: (5 + 8) / 2 = 6.5 is rounded to 7, which
        // gives 3.5, so 4 per hour, and 14 per sleep cycle.
        QTest::newRow("Essence/Mentalism Em 5 Pr 8") << 0 << 3 << QList<int>{5, 8, 0} << QList<int>{0, 0, 4, 14};
        QTest::newRow("Channelling/Mentalism In 3 Pr 4") << 0 << 5 << QList<int>{0, 4, 3} << QList<int>{0, 0, 2, 8};
        QTest::newRow("Channelling/Essence In 1 Em 2") << 0 << 6 << QList<int>{2, 0, 1} << QList<int>{0, 0, 1, 4};
        // Three stats: (5 + 8 + 3) / 3 is about 5.3 and becomes 5, which gives 2.5, so 3 per hour,
        // and 10 per sleep cycle.
        QTest::newRow("Arcane Em 5 Pr 8 In 3") << 0 << 8 << QList<int>{5, 8, 3} << QList<int>{0, 0, 3, 10};
        // Without a realm no power points come back, whatever the stats are. The hits still follow
        // Constitution: 2 gives 1 and 4.
        QTest::newRow("no realm") << 2 << 0 << QList<int>{5, 8, 3} << QList<int>{1, 4, 0, 0};
    }
    void recoveryLinesFollowConstitutionAndRealm() {
        QFETCH(int, co);
        QFETCH(int, realm);
        QFETCH(QList<int>, emPrIn);
        QFETCH(QList<int>, expected);
        model::Character character = SheetCharacter();
        // Clears the fixture's own modifiers first. A temporary stat of 50 adds no basic bonus, so
        // the modifiers set below are the whole bonus of their stats.
        character.Race.StatMods = {};
        character.Race.StatMods[1] = static_cast<int16_t>(co);
        character.Race.StatMods[5] = static_cast<int16_t>(emPrIn[0]);
        // Index 7 is Presence and 6 is Intuition, so the second and third values go in crosswise.
        character.Race.StatMods[7] = static_cast<int16_t>(emPrIn[1]);
        character.Race.StatMods[6] = static_cast<int16_t>(emPrIn[2]);
        character.Profession.Realm = static_cast<int16_t>(realm);
        character.Profession.Spell_User_Type = 1;

        // value(0) gives an empty string when the PDF could not be read, so the checks fail
        // instead of reading past the end of the list.
        const QString page = PdfPages(Write(character)).value(0);
        QVERIFY(HasLine(page, {"Recover:", QString::number(expected[0]), "hits/hour resting"}));
        QVERIFY(HasLine(page, {QString::number(expected[1]), "hits/sleep cycle"}));
        QVERIFY(HasLine(page, {QString::number(expected[2]), "PP/hour resting"}));
        QVERIFY(HasLine(page, {QString::number(expected[3]), "PP/sleep cycle"}));
    }

    void anItemLeftOfThePrintPositionGoesToTheNextLine() {
        model::Character character = SheetCharacter();
        // Long enough to run past the place where the stat table's STAT heading starts on the same
        // line.
        character.Profession.Name = "Wandering Keeper Of The Sunken Archives And Tidewater Shrines";
        const QString page = PdfPages(Write(character)).value(0);
        const QStringList lines = page.split('\n');
        const auto profession = std::find_if(lines.begin(), lines.end(),
                                             [](const QString& line) { return line.contains("Wandering Keeper"); });
        // Has to hold before the iterator is used below.
        QVERIFY(profession != lines.end());
        QVERIFY(!profession->contains("STAT"));
        // The displaced heading stands on the line directly below, still followed by the rest of
        // the table's headings.
        QVERIFY(HasLine(*(profession + 1), {"STAT", "Temp", "Pot"}));
    }

    // Talents and flaws (what counts), the money with its total and sources, the items and the
    // notes: in page one's equipment block when they fit there, else on the page after the
    // listing; the blank sheet has the headings to write under on that page.
    void theSheetCarriesTheGains_data() {
        QTest::addColumn<int>("noteLines");
        // An index into the pages: 0 is page one, 2 is the page after the listing.
        QTest::addColumn<int>("page");
        QTest::newRow("few gains, on page one") << 0 << 0;
        QTest::newRow("long notes, on their own page") << 12 << 2;
    }
    void theSheetCarriesTheGains() {
        QFETCH(int, noteLines);
        QFETCH(int, page);
        model::Character character = SheetCharacter();
        WithGains(character, noteLines);
        // Read without the layout: page one's left column would run through the gains' lines.
        const QString path = Write(character);
        // Gains that fit leave page one and the listing; gains that do not fit add a third page.
        QCOMPARE(PdfPageCount(path), page == 0 ? 2 : 3);
        const QStringList pages = RunPoppler("pdftotext", {path, "-"}).split(QChar('\f'));
        // The gains take the place of the equipment block, so its heading is there only when they
        // went to their own page.
        QCOMPARE(pages[0].contains("COMMONLY USED EQUIPMENT"), page != 0);
        const QString& gains = pages[page];
        // Compared without blanks, because longer entries wrap at places that depend on the
        // layout.
        for (const QString& expected :
             {QString("Talents and Flaws"), QString("Talent (Lesser): Keen Nose: +5 to Swimming."),
              QString("Flaw (Minor): Hot Temper: Shouts a lot."), QString("Money: 155 gp"),
              QString("120 coins (Caravan Guard, level 2)"), QString("A sturdy pack mule (Caravan Guard, level 2)"),
              QString("Owes the ferryman")})
            QVERIFY2(Squeezed(gains).contains(Squeezed(expected)), qPrintable(expected + "\n" + gains));

        const QString blankPath = dir_.filePath("blank_gains.pdf");
        QCOMPARE(print::SaveBlankSheetPdf(blankPath, QPageSize::A4), QString());
        // The blank sheet's third page. If it were missing, value would give an empty string and
        // the first heading would fail.
        const QString blank = PdfPages(blankPath).value(2);
        for (const char* heading : {"Talents and Flaws", "Money", "Items", "Notes"})
            QVERIFY2(blank.contains(heading), heading);
    }

    void listingPrintsEachCategoryFromItsOwnEntry() {
        const model::Character character = SheetCharacter();
        const QStringList pages = PdfPages(Write(character));
        QCOMPARE(pages.size(), 2);  // page one and the listing: nothing gained, no page of gains
        const QString& listing = pages[1];

        // Each line of a block's head holds a description on the left and a bonus on the right.
        // The last one is the sum of the others: 5 + 3 + 10 + 2 = 20.
        QVERIFY(HasLine(listing, {"ATHLETIC · GYMNASTIC", "Profession Bonus:", "5"}));
        QVERIFY(HasLine(listing, {"Ag", "Stat Bonus:", "3"}));
        QVERIFY(HasLine(listing, {"Rank Cost: 2/5", "# Ranks: 2", "Rank Bonus:", "10"}));
        QVERIFY(HasLine(listing, {"Category Progression:", "-15 · 2 · 1 · 0.5 · 0", "Special Bonus:", "2"}));
        QVERIFY(HasLine(listing, {"Skill Progression:", "-15 · 3 · 2 · 1 · 0.5", "Total Category Bonus:", "20"}));
        QVERIFY(HasLine(listing, {"Skill", "# Ranks", "Class", "Rank", "Item", "Cat.", "Spec.", "Tot."}));
        const model::Skill& climbing = character.Skills[0];
        // The 3 under special is Climbing's special bonus 1 plus its profession bonus 2. The
        // second 20 is the category's total.
        QVERIFY(HasLine(listing, {"Climbing", "4", "O", "Bonus:", "20", "5", "20", "3",
                                  QString::number(model::SkillTotalBonus(climbing, 20))}));
        // A skill without ranks keeps its line, unlike a template without ranks.
        QVERIFY(HasLine(listing, {"Acrobatics", "0", "R", "Bonus:"}));
        // Rows in the browser's order: sorted by their text.
        QVERIFY(listing.indexOf("Acrobatics") < listing.indexOf("Climbing"));

        // A second name of "-" leaves the first name alone.
        QVERIFY(HasLine(listing, {"LORE", "Profession Bonus:"}));
        QVERIFY(!listing.contains("LORE ·"));

        // Categories 35 and 41 are left out.
        for (const char* absent : {"FOREIGN CALLINGS", "Forbidden Chant", "OWN GUARDED", "Guarded Rite"})
            QVERIFY2(!listing.contains(absent), absent);
        const std::vector<print::ListingBlock> blocks = print::BuildSkillListing(character);
        // Five categories less the two left out.
        QCOMPARE(blocks.size(), size_t(3));
        QCOMPARE(blocks[2].categoryIndex, 2);
    }

    void templatesAreNotPrintedAndLongNamesAreCut() {
        const model::Character character = SheetCharacter();
        const QString listing = PdfPages(Write(character)).value(1);

        // The block of only templates keeps its heading lines and prints no rows.
        QVERIFY(HasLine(listing, {"CRAFTS · ARTISAN", "Profession Bonus:"}));
        const std::vector<print::ListingBlock> blocks = print::BuildSkillListing(character);
        QCOMPARE(blocks[1].group + " · " + blocks[1].category, std::string("CRAFTS · ARTISAN"));
        // A block stays in the listing even when none of its skills is printed.
        QVERIFY(blocks[1].rows.empty());
        for (const char* absent : {"Smithing", "Remarkably", "Region Lore*"})
            QVERIFY2(!listing.contains(absent), absent);

        // A variant's display name is cut at 28 characters.
        QCOMPARE(QString::fromStdString(blocks[2].rows.at(0).name), QString("Region Lore (Northern Marche"));
        // "Region Lore (" takes 13 characters, "Northern " 9 and "Marche" 6, which makes 28. The
        // blank after it shows that the printed name ends there.
        QVERIFY(listing.contains("Region Lore (Northern Marche "));
        QVERIFY(!listing.contains("Marches"));
    }

    void aTemplateWithRanksPrintsItsLine() {
        model::Character character = SheetCharacter();
        // The empty qualifier picks the template alone; the variant of the same name keeps its 0
        // ranks.
        for (model::Skill& skill : character.Skills)
            if (skill.Name == "Region Lore" && skill.Qualifier.empty()) skill.RanksCurrent = 2;
        const std::vector<print::ListingBlock> blocks = print::BuildSkillListing(character);
        // Ranks bring the template in beside its variant. The variant comes first because the
        // blank after "Region Lore" sorts before the star.
        QCOMPARE(blocks[2].rows.size(), size_t(2));
        QCOMPARE(QString::fromStdString(blocks[2].rows[0].name), QString("Region Lore (Northern Marche"));
        QCOMPARE(QString::fromStdString(blocks[2].rows[1].name), QString("Region Lore*"));
        QCOMPARE(QString::fromStdString(blocks[2].rows[1].ranks), QString("2"));
        QVERIFY(blocks[1].rows.empty());  // templates without ranks stay out

        const QString listing = PdfPages(Write(character)).value(1);
        QVERIFY(HasLine(listing, {"Region Lore*", "2", "Bonus:"}));
        QVERIFY(!listing.contains("Smithing"));
    }

    // What talents and flaws give prints with the special bonuses: a block's and a row's figures
    // add up to their totals.
    void talentBonusesPrintWithTheSpecialOnes() {
        model::Character character = SheetCharacter();
        // Printed with the category's special bonus of 2, so 12, and the category total rises from
        // 20 to 30.
        character.Categories[0].BonusTrait = 10;
        character.Skills[0].BonusTrait = -5;  // Climbing
        const print::ListingBlock block = print::BuildSkillListing(character).at(0);
        QCOMPARE(QString::fromStdString(block.bonusSpecial), QString("12"));
        QCOMPARE(QString::fromStdString(block.categoryTotal), QString("30"));
        // Second in the block, after Acrobatics. Its special figure is 1 + 2 - 5 = -2.
        const print::ListingRow& climbing = block.rows.at(1);
        QCOMPARE(QString::fromStdString(climbing.name), QString("Climbing"));
        QCOMPARE(QString::fromStdString(climbing.specialBonus), QString("-2"));
        // 20 for ranks, 5 for items, 30 for the category and -2 special make 53. Reading the
        // printed strings keeps the check on what a player would add up.
        QCOMPARE(std::stoi(climbing.rankBonus) + std::stoi(climbing.itemBonus) + std::stoi(climbing.categoryBonus) +
                     std::stoi(climbing.specialBonus),
                 std::stoi(climbing.totalBonus));
    }

    void theBlankSheetHasEveryLabelAndNoValue() {
        const QString blankPath = dir_.filePath("blank.pdf");
        QCOMPARE(print::SaveBlankSheetPdf(blankPath, QPageSize::Letter), QString());
        const QList<PdfPage> blank = PdfWords(blankPath);
        const QList<PdfPage> filled = PdfWords(Write(SheetCharacter(), QPageSize::Letter));
        // Page one, a listing page and the page for gains.
        QCOMPARE(blank.size(), 3);
        QCOMPARE(PdfPageCount(blankPath), 3);

        // Page one: every label, each where a character's sheet has it; the rest write-in lines.
        QStringList labels = PageOneLabelWords();
        // These follow a value on a filled sheet, so their place there cannot be compared with the
        // blank one.
        const QStringList movable = PageOneLabelWords(true);
        const int labelCount = static_cast<int>(labels.size());
        int printedLabels = 0;
        for (const PdfWord& word : blank[0].words) {
            if (Underscores(word.text)) continue;
            // Each word found is struck off the list. A label printed once too often is therefore
            // refused, and the count below catches one that is absent.
            QVERIFY2(labels.removeOne(word.text), qPrintable("not a label: " + word.text));
            ++printedLabels;
            // Compares text and position, so a label that moved on the blank sheet fails even
            // though it is present.
            if (!movable.contains(word.text))
                QVERIFY2(filled[0].words.contains(word), qPrintable(word.text + " at " + BoxText(word.box)));
        }
        QCOMPARE(printedLabels, labelCount);

        // The listing page: eight blocks of labels over write-in lines, nothing else.
        const QStringList listingLabels = {
            "Profession", "Bonus:", "Stat",         "Rank",  "Special", "Total", "Category", "Cost:", "#",
            "Ranks:",     "Skill",  "Progression:", "Ranks", "Class",   "Item",  "Cat.",     "Spec.", "Tot."};
        int headings = 0;
        for (const PdfWord& word : blank[1].words) {
            if (Underscores(word.text)) continue;
            // Labels repeat from block to block, so here they are looked up and not struck off.
            QVERIFY2(listingLabels.contains(word.text), qPrintable("not a label: " + word.text));
            // Tot. stands once in each block's heading row, which makes it the count of blocks.
            if (word.text == "Tot.") ++headings;
        }
        QCOMPARE(headings, 8);
    }

    void theBlankSheetOffersTheSameChoices() {
        // Discards messages still waiting, so that the check at the end sees only those of this
        // test.
        ui::test_hooks::TakeShownMessages();
        const QString path = dir_.filePath("blank_chosen");
        // The name has no suffix, so the .pdf must be added on saving. Filter 1 is the US Letter
        // entry; 0 would be A4.
        ui::test_hooks::SetNextSaveFileName(path, 1);
        WhenModalAppears("PrintChoiceDialog", [](QWidget* window) { ClickButton(window, "cmdSavePdf"); });
        print::PrintBlankSheet(nullptr);
        QCOMPARE(PdfPageCount(path + ".pdf"), 3);
        QVERIFY(RunPoppler("pdfinfo", {path + ".pdf"}).contains("(letter)"));
        QVERIFY(ui::test_hooks::TakeShownMessages().isEmpty());
        // No busy pointer may be left behind once printing has ended.
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    void blocksMoveOnWhenTheirRowsDoNotFit_data() {
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QList<int>>("placements");  // page, column, lines before; per block
        // A block uses 8 lines besides its rows, so 52 rows fill 60 lines. The next block stays
        // when the lines used plus its rows are at most 75: 60 + 15 fits, 60 + 16 moves on to the
        // next column.
        QTest::newRow("60 used takes 15 rows") << QList<int>{52, 15} << QList<int>{0, 0, 0, 0, 0, 60};
        QTest::newRow("60 used refuses 16 rows") << QList<int>{52, 16} << QList<int>{0, 0, 0, 0, 1, 0};
        // 67 + 8 = 75 lines are used, and a block without rows still fits at 75 + 0. Its own 8
        // lines bring the column to 83, so the third block moves on.
        QTest::newRow("a full column still takes a block without rows")
            << QList<int>{67, 0, 0} << QList<int>{0, 0, 0, 0, 0, 75, 0, 1, 0};
        // Each page has two columns, numbered 0 and 1, so the third full block opens page 1.
        QTest::newRow("the third column starts a new page")
            << QList<int>{75, 75, 75, 1} << QList<int>{0, 0, 0, 0, 1, 0, 1, 0, 0, 1, 1, 0};
        // 90 rows fit no column, but the block is placed whole at the top of the next one instead
        // of being divided. The block after it starts a new page.
        QTest::newRow("a block longer than a column gets one of its own")
            << QList<int>{3, 90, 2} << QList<int>{0, 0, 0, 0, 1, 0, 1, 0, 0};
    }
    void blocksMoveOnWhenTheirRowsDoNotFit() {
        QFETCH(QList<int>, rows);
        QFETCH(QList<int>, placements);
        const std::vector<print::BlockPlacement> placed =
            print::PlaceBlocks(std::vector<int>(rows.begin(), rows.end()));
        QList<int> flat;
        // Flattened to plain numbers, three for each block, so that QCOMPARE can compare the
        // lists.
        for (const print::BlockPlacement& p : placed) flat << p.page << p.column << p.linesBefore;
        QCOMPARE(flat, placements);
    }

    void listingPagesEndWithTheLastFullPage_data() {
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<int>("pages");
        // The count includes page one, so 2 means a single listing page.
        QTest::newRow("exactly one column") << QList<int>{67, 0} << 2;
        QTest::newRow("two columns") << QList<int>{67, 0, 0} << 2;
        QTest::newRow("both columns full") << QList<int>{67, 0, 67, 0} << 2;
        // Blocks 1 and 2 fill the first column, 3 and 4 the second, and the fifth has to open
        // another page.
        QTest::newRow("three columns") << QList<int>{67, 0, 67, 0, 0} << 3;
    }
    void listingPagesEndWithTheLastFullPage() {
        QFETCH(QList<int>, rows);
        QFETCH(int, pages);
        const QString path = Write(ListingCharacter(std::vector<int>(rows.begin(), rows.end())));
        QCOMPARE(PdfPageCount(path), pages);

        // Each column's first block heads its column: the first lines of the page hold them side by side.
        const QStringList text = PdfPages(path);
        QCOMPARE(text.size(), pages);
        // With three or more blocks the third heads the second column, so its heading shares a
        // text line with the first one's.
        if (rows.size() >= 3) QCOMPARE(LinesWith(text[1], "GROUP 01").value(0).contains("GROUP 03"), true);
        // The fifth block is the first on the second listing page.
        if (rows.size() == 5) QVERIFY(text[2].contains("GROUP 05"));
    }

    void aSheetFromTheShippedRulesPrints() {
        useShippedRules();
        const std::vector<db::NamedRow> races = db::ReadRaceNames(*testing::Connect());
        const std::vector<db::NamedRow> professions = db::ReadProfessionNames(*testing::Connect());
        // Skipped, not failed, when the rules have no data to build a character from.
        if (races.empty() || professions.empty()) QSKIP("the shipped rules hold no races or professions yet");

        model::Character character;
        character.Name = "Shipped Sample";
        character.Level = 1;
        character.Race = *db::ReadRaceChoice(*testing::Connect(), races.front().id, character.Race);
        // Set after the assignment above, which replaces the whole race.
        character.Race.Soul_Departure = 12;
        character.Race.Recovery_Multiplier = "1";
        character.Profession = *db::ReadProfession(*testing::Connect(), professions.back().id);
        // A profession may come without a fixed realm; 4, Channelling, then stands for the
        // player's choice.
        if (character.Profession.Realm == 0) character.Profession.Realm = 4;
        character.TempStats = {72, 65, 90, 55, 41, 77, 88, 60, 95, 70};
        character.PotStats = {90, 80, 95, 75, 70, 85, 92, 80, 98, 88};
        // Answers the questions that building the tables may ask, so no dialog is needed.
        FirstChoicePrompts prompts("Northern Marches");
        // Categories come first, then the skills that refer to them by id.
        session::BuildCategoryTable(*testing::OpenCampaign(), character, prompts.prompts());
        session::BuildSkillTable(*testing::OpenCampaign(), character, prompts.prompts());

        const QString path = Write(character);
        const QStringList pages = PdfPages(path);
        QVERIFY(pages.size() >= 2);
        // Two tools count the pages independently; an empty or lost page would make them disagree.
        QCOMPARE(PdfPageCount(path), static_cast<int>(pages.size()));
        const QString listing = pages.mid(1).join('\n');
        for (const model::SkillCategory& category : character.Categories) {
            const QString heading = QString::fromStdString(model::CategoryDisplayName(category)).toUpper();
            const bool listed = category.IDSkillCat != 35 && category.IDSkillCat != 41;
            // Checks both directions: a listed category must appear, and 35 and 41 must not.
            QVERIFY2(listing.contains(heading) == listed, qPrintable(heading));
        }
    }

    void everyBorderAndFigureLiesInsideThePrintableArea_data() {
        QTest::addColumn<int>("spellUserType");
        QTest::addColumn<int>("paper");
        QTest::addColumn<QString>("name");  // the character's, when not empty
        QTest::addColumn<int>("gains");     // lines of notes beyond the first two; kNoGains for none
        // The longest names the name rule allows: of words, and of the widest letter.
        const QString words = QString(
                                  "Aldo of the Long Name and the Even Longer Title Who Came Down From the High "
                                  "Passes At Dawn With Seven Brothers and Nine Sisters")
                                  .left(model::kNameMaxLength);
        // Has no blank to wrap at and takes the most width, whereas the name of words above can
        // wrap between words.
        const QString widest(model::kNameMaxLength, QLatin1Char('W'));
        for (const auto& [paper, name] : {std::pair{QPageSize::A4, "A4"}, std::pair{QPageSize::Letter, "Letter"}}) {
            const int sheet = static_cast<int>(paper);
            for (int type = 0; type <= 3; ++type)
                QTest::addRow("%s, spell-user type %d", name, type) << type << sheet << QString() << 60;
            // The blank sheet has no character, so the last two values only go into the file name.
            QTest::addRow("%s, blank sheet", name) << kBlankSheet << sheet << QString() << 0;
            QTest::addRow("%s, longest name of words", name) << 0 << sheet << words << 60;
            QTest::addRow("%s, longest name of wide letters", name) << 0 << sheet << widest << 60;
            QTest::addRow("%s, few gains on page one", name) << 0 << sheet << QString() << 0;
            // Anything over 60 also adds twenty items, so the gains fill more than notes.
            QTest::addRow("%s, long notes and many items on their own pages", name) << 0 << sheet << QString() << 80;
            QTest::addRow("%s, no gains", name) << 0 << sheet << QString() << kNoGains;
        }
    }
    void everyBorderAndFigureLiesInsideThePrintableArea() {
        QFETCH(int, spellUserType);
        QFETCH(int, paper);
        QFETCH(QString, name);
        QFETCH(int, gains);
        const QString path =
            dir_.filePath(QString("fit_%1_%2_%3_%4.pdf").arg(paper).arg(spellUserType).arg(name.size()).arg(gains));
        const auto paperSize = static_cast<QPageSize::PageSizeId>(paper);
        if (spellUserType == kBlankSheet) {
            QCOMPARE(print::SaveBlankSheetPdf(path, paperSize), QString());
        } else {
            model::Character character = ShippedCharacterOfType(spellUserType);
            // The empty name is how ShippedCharacterOfType reports that it found no profession.
            if (character.Name.empty()) QSKIP("the shipped rules hold no profession of this spell-user type");
            if (!name.isEmpty()) character.Name = name.toStdString();
            if (gains != kNoGains) WithGains(character, gains);
            if (gains > 60)
                for (int item = 0; item < 20; ++item)
                    character.Items.push_back({"A coil of fine rope, number " + std::to_string(item), {}});
            QCOMPARE(print::SaveCharacterSheetPdf(character, path, paperSize), QString());

            // Few gains take page one's equipment block and no page of their own; more take
            // pages after the listing; none take neither.
            const QStringList text = PdfPages(path);
            // Exactly 0, since kNoGains is negative and leaves the equipment block in place.
            const bool onPageOne = gains == 0;
            QCOMPARE(text[0].contains("COMMONLY USED EQUIPMENT"), !onPageOne);
            QCOMPARE(text[0].contains("Keen Nose"), onPageOne);
            const auto heading = [](const QString& page) { return page.contains("Talents and Flaws"); };
            // The heading appears on one page even when the gains run over several.
            QCOMPARE(std::count_if(text.begin() + 1, text.end(), heading), gains > 0 ? 1 : 0);
            // The last numbered line must be there, so nothing was cut off at the end: 60 lines of
            // notes end in "line59." once squeezed. The pages are joined first, because that line
            // may fall on any of them.
            if (gains > 0) QVERIFY(Squeezed(text.join(QString())).contains(QString("line%1.").arg(gains - 1)));
        }

        const QSizeF expectedSize = QPageSize(static_cast<QPageSize::PageSizeId>(paper)).size(QPageSize::Point);
        const QList<PdfPage> pages = PdfWords(path);
        const QList<QImage> images = PdfImages(path);
        QVERIFY(pages.size() >= 2);
        QCOMPARE(images.size(), pages.size());
        for (int p = 0; p < pages.size(); ++p) {
            const QString where = QString("page %1").arg(p + 1);
            // One point of leeway, because A4 is not a whole number of points: about 595.28 by
            // 841.89.
            QVERIFY2(qAbs(pages[p].size.width() - expectedSize.width()) < 1 &&
                         qAbs(pages[p].size.height() - expectedSize.height()) < 1,
                     qPrintable(where));
            // Every word, the figures included, inside the printable rectangle.
            const QRectF printable = PrintableRect(pages[p].size);
            for (const PdfWord& word : pages[p].words)
                QVERIFY2(printable.contains(word.box),
                         qPrintable(where + ": \"" + word.text + "\" at " + BoxText(word.box)));

            // No ink outside it; the frame spans its width, centred, in its own proportions.
            const QImage& image = images[p];
            // At 72 dots per inch a pixel is a point, so the same function gives the area in
            // pixels.
            const QRect area = PrintableRect(image.size()).toRect();
            const Ink ink = InkOf(image, area);
            QVERIFY2(ink.outside == 0, qPrintable(where + QString(": %1 pixels outside").arg(ink.outside)));
            QVERIFY2(ink.box.width() >= 0.95 * area.width(), qPrintable(where));
            // Both rectangles are QRects, whose right and bottom are the last pixel inside, so
            // these differences are true distances.
            const int left = ink.box.left() - area.left(), right = area.right() - ink.box.right();
            const int top = ink.box.top() - area.top(), bottom = area.bottom() - ink.box.bottom();
            // Compares opposite margins with each other and not with a fixed value: the frame may
            // be smaller than the area but must be centred to within 2 pixels.
            QVERIFY2(qAbs(left - right) <= 2 && qAbs(top - bottom) <= 2,
                     qPrintable(where + QString(": margins %1 %2 %3 %4").arg(left).arg(right).arg(top).arg(bottom)));
            // Page one has a frame of its own; the listing and the gains pages share the other.
            const QRectF frame = p == 0 ? print::PageOneExtent() : print::ListingPageExtent();
            const qreal drawnRatio = qreal(ink.box.width()) / ink.box.height();
            const qreal frameRatio = frame.width() / frame.height();
            // The drawn shape must keep the frame's proportions to within one percent, so scaling
            // in one direction only would fail.
            QVERIFY2(qAbs(drawnRatio / frameRatio - 1) < 0.01,
                     qPrintable(where + QString(": drawn %1, frame %2").arg(drawnRatio).arg(frameRatio)));
        }
        // The whole name, every character of it, read across the lines it takes.
        if (!name.isEmpty()) {
            // A long name breaks across lines, and pdftotext's words hold no blanks, so the words
            // are joined and the blanks taken out of the expected name.
            QString words;
            for (const PdfWord& word : pages[0].words) words += word.text;
            QVERIFY2(words.contains(QString(name).remove(QLatin1Char(' '))), qPrintable(words));
        }
    }

    void pdfFilesTakeTheLocalPaperSize_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("paper");
        QTest::newRow("United States") << "en_US" << int(QPageSize::Letter);
        QTest::newRow("Canada, French") << "fr_CA" << int(QPageSize::Letter);
        QTest::newRow("Mexico") << "es_MX" << int(QPageSize::Letter);
        QTest::newRow("Philippines") << "fil_PH" << int(QPageSize::Letter);
        QTest::newRow("United Kingdom") << "en_GB" << int(QPageSize::A4);
        QTest::newRow("Germany") << "de_DE" << int(QPageSize::A4);
        QTest::newRow("Spain") << "es_ES" << int(QPageSize::A4);
        QTest::newRow("Japan") << "ja_JP" << int(QPageSize::A4);
        // A locale without a territory falls back to A4.
        QTest::newRow("no territory") << "C" << int(QPageSize::A4);
    }
    void pdfFilesTakeTheLocalPaperSize() {
        QFETCH(QString, locale);
        QFETCH(int, paper);
        // Compared as integers, as the data column holds them.
        QCOMPARE(int(print::LocalPaperSize(QLocale(locale))), paper);
    }

    // The local paper follows LC_PAPER where it is set, as the C library's does; LC_ALL still wins.
    void thePaperFollowsLcPaper_data() {
        QTest::addColumn<QByteArray>("lcAll");
        QTest::addColumn<QByteArray>("lcPaper");
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<int>("paper");
        QTest::newRow("LC_PAPER over LANG")
            << QByteArray() << QByteArray("en_US.UTF-8") << QByteArray("de_DE.UTF-8") << int(QPageSize::Letter);
        // The territory has to be found although a character set and a modifier follow it.
        QTest::newRow("LC_PAPER over LANG, A4")
            << QByteArray() << QByteArray("de_DE.UTF-8@euro") << QByteArray("en_US.UTF-8") << int(QPageSize::A4);
        // Both lower settings would give Letter, so A4 can only come from LC_ALL.
        QTest::newRow("LC_ALL over LC_PAPER") << QByteArray("en_GB.UTF-8") << QByteArray("en_US.UTF-8")
                                              << QByteArray("en_US.UTF-8") << int(QPageSize::A4);
        QTest::newRow("LANG alone") << QByteArray() << QByteArray() << QByteArray("es_MX") << int(QPageSize::Letter);
        // A set LC_PAPER decides even when it names no territory; going on to LANG would give
        // Letter.
        QTest::newRow("LC_PAPER of C") << QByteArray() << QByteArray("POSIX") << QByteArray("en_US.UTF-8")
                                       << int(QPageSize::A4);
        QTest::newRow("nothing set") << QByteArray() << QByteArray() << QByteArray() << int(QPageSize::A4);
    }
    void thePaperFollowsLcPaper() {
        QFETCH(QByteArray, lcAll);
        QFETCH(QByteArray, lcPaper);
        QFETCH(QByteArray, lang);
        QFETCH(int, paper);
        const std::pair<const char*, QByteArray> variables[] = {
            {"LC_ALL", lcAll}, {"LC_PAPER", lcPaper}, {"LANG", lang}};
        // The optional tells a variable that was not set from one set to an empty value, so each
        // can be restored as it was.
        std::vector<std::pair<const char*, std::optional<QByteArray>>> before;
        for (const auto& [name, value] : variables) {
            before.emplace_back(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
            // An empty value in a data row means that the variable is not set at all.
            if (value.isEmpty())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
        // Read while the changed variables are in force. The comparison waits until they are
        // restored, because a failing one returns at once and would leave them changed for later
        // tests.
        const int local = int(print::LocalPaperSize());
        for (const auto& [name, value] : before)
            if (value)
                qputenv(name, *value);
            else
                qunsetenv(name);
        QCOMPARE(local, paper);
    }

    void theSaveDialogOffersBothPapers_data() {
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("pageSize");  // as pdfinfo names it
        QTest::newRow("A4") << 0 << "A4";
        QTest::newRow("US Letter") << 1 << "letter";
    }
    void theSaveDialogOffersBothPapers() {
        QFETCH(int, filter);
        QFETCH(QString, pageSize);
        const QString path = dir_.filePath(QString("paper_%1.pdf").arg(filter));
        ui::test_hooks::SetNextSaveFileName(path, filter);
        WhenModalAppears("PrintChoiceDialog", [](QWidget* window) { ClickButton(window, "cmdSavePdf"); });
        print::PrintCharacterSheet(SheetCharacter(), nullptr);
        // pdfinfo puts the paper's name in brackets after the measurements, and the pattern looks
        // for it there.
        QVERIFY2(RunPoppler("pdfinfo", {path}).contains(QRegularExpression("Page size:.*\\(" + pageSize + "\\)")),
                 qPrintable(path));
    }

    // Every profession of the shipped rules, over the last race: no two listing lines name the same
    // skill, so none reads like another.
    void noTwoListingLinesOfAShippedCharacterReadTheSame() {
        const std::string rules = useShippedRules();
        const std::vector<model::RaceRecord> races = varnholt::testing::ReadAllRaces(rules);
        const std::vector<model::ProfessionRecord> professions = varnholt::testing::ReadAllProfessions(rules);
        if (races.empty() || professions.empty()) QSKIP("the shipped rules hold no races or professions yet");
        for (const model::ProfessionRecord& profession : professions) {
            model::Character character;
            // Caught here so that the failure names the profession; an exception that escaped
            // would end the test without saying which one it was.
            try {
                character = varnholt::testing::GenerateCharacter(
                    profession.Name, races.back().IDRace, profession.IDProfession, 4,
                    {72, 65, 90, 55, 41, 77, 88, 60, 95, 70}, {90, 80, 95, 75, 70, 85, 92, 80, 98, 88});
            } catch (const std::exception& error) {
                QFAIL(qPrintable(QString::fromStdString(profession.Name) + ": " + error.what()));
            }
            QStringList names;
            // The names are taken as printed, already cut to length. Two variants that differ only
            // after the cut therefore count as the same.
            for (const print::ListingBlock& block : print::BuildSkillListing(character))
                for (const print::ListingRow& row : block.rows) names << QString::fromStdString(row.name);
            // An empty listing would otherwise pass, having no twins.
            QVERIFY(!names.isEmpty());
            QStringList sorted = names;
            sorted.sort();
            // Sorting puts equal names side by side, so comparing neighbours is enough.
            const auto twin = std::adjacent_find(sorted.begin(), sorted.end());
            if (twin != sorted.end())
                QFAIL(qPrintable(QString::fromStdString(profession.Name) + " prints \"" + *twin + "\" twice"));
        }
    }

    void saveAsPdfWritesTheSheetAndAddsTheSuffix() {
        const model::Character character = SheetCharacter();
        // Given without a suffix; the file is looked for below as chosen.pdf.
        ui::test_hooks::SetNextSaveFileName(dir_.filePath("chosen"));
        WhenModalAppears("PrintChoiceDialog", [](QWidget* window) { ClickButton(window, "cmdSavePdf"); });
        print::PrintCharacterSheet(character, nullptr);
        QCOMPARE(PdfPageCount(dir_.filePath("chosen.pdf")), 2);  // page one, the listing
        QVERIFY(QApplication::overrideCursor() == nullptr);
        QVERIFY(ui::test_hooks::TakeShownMessages().isEmpty());
    }

    void printWithoutPrinterOffersThePdf_data() {
        QTest::addColumn<bool>("acceptPdf");
        QTest::newRow("saves the PDF") << true;
        QTest::newRow("declined") << false;
    }
    void printWithoutPrinterOffersThePdf() {
        // With a default printer the Print button would not take the path tested here.
        if (!QPrinterInfo::defaultPrinter().isNull()) QSKIP("this machine has a default printer");
        QFETCH(bool, acceptPdf);
        const QString file = dir_.filePath(QString("fallback_%1.pdf").arg(acceptPdf));
        ui::test_hooks::TakeShownMessages();
        ui::test_hooks::SetNextAnswer(acceptPdf);
        // Queued only when the save dialog will open. After a No the name would stay queued and
        // could be taken by a later test.
        if (acceptPdf) ui::test_hooks::SetNextSaveFileName(file);
        WhenModalAppears("PrintChoiceDialog", [](QWidget* window) { ClickButton(window, "cmdPrint"); });
        print::PrintCharacterSheet(SheetCharacter(), nullptr);

        const QStringList shown = ui::test_hooks::TakeShownMessages();
        QCOMPARE(shown.size(), 1);
        QVERIFY(shown[0].startsWith("No printer is set up on this computer"));
        QVERIFY(shown[0].contains("save the character sheet as a PDF file"));
        // Yes must write the file and No must not, so the file's existence equals the answer.
        QCOMPARE(QFile::exists(file), acceptPdf);
        if (acceptPdf) QCOMPARE(PdfPageCount(file), 2);
    }

    void previewShowsTheWholeSheet() {
        // Stays -1 when the preview holds no preview widget, and the comparison at the end then
        // fails.
        int previewPages = -1;
        WhenModalAppears("PrintChoiceDialog", [](QWidget* window) { ClickButton(window, "cmdPreview"); });
        // Both handlers are registered up front, because the preview opens while
        // PrintCharacterSheet is still running.
        WhenModalAppears("dlgPrintPreview", [&](QWidget* window) {
            auto* widget = window->findChild<QPrintPreviewWidget*>();
            if (widget) {
                // Makes the widget lay out its pages now, before they are counted.
                widget->updatePreview();
                previewPages = widget->pageCount();
            }
            // Ends the modal preview so that PrintCharacterSheet can return.
            window->close();
        });
        // The same rows as the "three columns" case, where the fifth block opens a second listing
        // page.
        print::PrintCharacterSheet(ListingCharacter({67, 0, 67, 0, 0}), nullptr);
        QCOMPARE(previewPages, 3);  // page one, two listing pages
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    void cancelPrintsNothing() {
        ui::test_hooks::TakeShownMessages();
        // Other tests leave files in this folder, so the listing before and after is compared
        // instead of expecting an empty one.
        const QStringList before = QDir(dir_.path()).entryList(QDir::Files);
        WhenModalAppears("PrintChoiceDialog", [](QWidget* window) { ClickButton(window, "cmdCancel"); });
        print::PrintCharacterSheet(SheetCharacter(), nullptr);
        QCOMPARE(QDir(dir_.path()).entryList(QDir::Files), before);
        QVERIFY(ui::test_hooks::TakeShownMessages().isEmpty());
    }

    void aPrinterGetsTheSameSheet_data() {
        QTest::addColumn<int>("paper");
        QTest::newRow("A4") << int(QPageSize::A4);
        QTest::newRow("US Letter") << int(QPageSize::Letter);
    }
    void aPrinterGetsTheSameSheet() {
        // The printer path draws through the same code, fitted to the printer's page: a QPrinter
        // writing PDF gets the same pages, words in the same places.
        QFETCH(int, paper);
        const auto paperSize = static_cast<QPageSize::PageSizeId>(paper);
        const model::Character character = SheetCharacter();
        const QString viaPrinter = dir_.filePath(QString("printer_%1.pdf").arg(paper));
        {
            // The inner block destroys the printer before the file is read, by which time the PDF
            // is complete.
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(viaPrinter);
            printer.setPageSize(QPageSize(paperSize));
            // Sets margins on the printer itself; the words must still land where the saved PDF
            // has them.
            printer.setPageMargins(QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);
            print::WriteCharacterSheet(character, printer);
        }
        const QList<PdfPage> printed = PdfWords(viaPrinter);
        // Written on the same paper, since the positions are compared word by word.
        const QList<PdfPage> saved = PdfWords(Write(character, paperSize));
        QCOMPARE(printed.size(), saved.size());
        for (int p = 0; p < printed.size(); ++p) {
            QCOMPARE(printed[p].size, saved[p].size);
            QVERIFY(printed[p].words == saved[p].words);
        }

        QPrinter failing(QPrinter::HighResolution);
        failing.setOutputFormat(QPrinter::PdfFormat);
        // The folder does not exist, so the file cannot be opened for writing and the error has to
        // come out as SheetPrintError.
        failing.setOutputFileName(dir_.filePath("missing-folder/printer.pdf"));
        QVERIFY_THROWS_EXCEPTION(print::SheetPrintError, print::WriteCharacterSheet(character, failing));
        // The pointer must be restored on the way out of the exception too.
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    void anUnwritableFileIsReportedAndThePointerRestored() {
        const QString path = dir_.filePath("missing-folder/sheet.pdf");
        // The direct call reports a failure through its returned text; an empty string means
        // success.
        QVERIFY(!print::SaveCharacterSheetPdf(SheetCharacter(), path).isEmpty());
        QVERIFY(QApplication::overrideCursor() == nullptr);

        ui::test_hooks::TakeShownMessages();
        ui::test_hooks::SetNextSaveFileName(path);
        // The same failure through the dialog, where it must reach the player as a single message
        // naming the file.
        WhenModalAppears("PrintChoiceDialog", [](QWidget* window) { ClickButton(window, "cmdSavePdf"); });
        print::PrintCharacterSheet(SheetCharacter(), nullptr);
        const QStringList shown = ui::test_hooks::TakeShownMessages();
        QCOMPARE(shown.size(), 1);
        // The message shows the path in the platform's own form, so the expected text is converted
        // as well.
        QVERIFY(shown[0].startsWith("The character sheet could not be saved as " + QDir::toNativeSeparators(path)));
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }
};

// Supplies main with an application object, which fonts and dialogs need. The moc include below is
// required because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(PrintTest)
#include "print_test.moc"
