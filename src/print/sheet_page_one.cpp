#include "print/sheet_page_one.h"

#include <QPen>
#include <QRectF>
#include <array>

#include "model/view_figures.h"
#include "print/sheet_text_flow.h"

namespace varnholt::print {

namespace {

QString Num(int value) { return QString::number(value); }
QString Text(const std::string& text) { return QString::fromStdString(text); }
QString Blank(int length) { return QString(length, QLatin1Char('_')); }

enum StatRow { kAg, kCo, kMe, kRe, kSD, kEm, kIn, kPr, kQu, kSt };

// The recurring parts of a line on page one.
class PageOneLines {
public:
    PageOneLines(SheetTextFlow& flow, const model::ViewFigures& figures) : flow_(flow), figures_(figures) {}

    void statRow(int stat) {
        const model::StatFigures& s = figures_.stats[static_cast<size_t>(stat)];
        flow_.at(48, QString::fromLatin1(model::kStatNames[static_cast<size_t>(stat)]));
        flow_.at(66, Num(s.temp));
        flow_.at(74, Num(s.potential));
        flow_.at(84, Num(s.basic));
        flow_.at(92, Num(s.racial));
        flow_.at(100, Num(s.special));
        flow_.at(110, Num(s.total));
    }
    void skillBlanks() {
        flow_.at(48, Blank(20));
        flow_.at(77, Blank(3));
        flow_.at(85, Blank(3));
        flow_.at(94, Blank(20));
        flow_.at(123, Blank(3));
        flow_.at(131, Blank(3));
    }
    void attackBlanks() {
        flow_.at(48, Blank(21));
        for (int column : {77, 85, 93, 99, 105, 113, 118, 123, 128, 133}) flow_.at(column, Blank(3));
    }
    void equipmentBlanks() {
        flow_.at(48, Blank(26));
        flow_.at(84, Blank(7));
        flow_.at(95, Blank(4));
        flow_.at(103, Blank(25));
    }
    void end() { flow_.endLine(); }

private:
    SheetTextFlow& flow_;
    const model::ViewFigures& figures_;
};

void DrawText(SheetTextFlow& flow, const model::Character& character, const model::ViewFigures& f) {
    const model::RaceRecord& race = character.Race;
    PageOneLines line(flow, f);
    auto& p = flow;

    p.at(64, "Character Name:"), p.at(84, Text(character.Name)), line.end();
    p.at(64, "Player:"), p.at(84, Blank(28)), line.end();
    p.at(2, "Experience Points:"), p.at(32, "Level: " + Num(character.Level)), p.at(64, "Campaign:"),
        p.at(84, Blank(28)), line.end();
    line.end();
    p.at(2, "Race:"), p.at(16, Text(race.Name)), p.at(82, "Basic"), p.at(90, "Racial"), p.at(98, "Special"),
        p.at(108, "Stat"), line.end();
    p.at(2, "Profession:"), p.at(16, Text(character.Profession.Name)), p.at(48, "STAT"), p.at(65, "Temp"),
        p.at(73, "Pot"), p.at(82, "Bonus"), p.at(90, "Bonus"), p.at(98, "Bonus"), p.at(108, "Bonus"), line.end();
    p.at(2, "TPs:"), p.at(16, Blank(17)), line.statRow(kAg), line.end();
    p.at(16, Blank(17)), line.statRow(kCo), line.end();
    p.at(2, "Realm:"), p.at(16, Text(f.realmText.value_or(std::string()))), line.statRow(kMe), line.end();
    line.statRow(kRe), line.end();
    p.at(2, "Armor Type:"), p.at(22, Blank(13)), line.statRow(kSD), line.end();
    p.at(2, "MMP:"), p.at(22, Blank(13)), line.end();
    p.at(2, "Weight Penalty:"), p.at(22, Blank(13)), line.statRow(kEm), line.end();
    p.at(2, "Missile Penalty:"), p.at(22, Blank(13)), line.statRow(kIn), line.end();
    line.statRow(kPr), line.end();
    p.at(2, "Quickness Penalty:"), p.at(33, Blank(4)), line.statRow(kQu), line.end();
    p.at(2, "Quickness Bonus:"), p.at(33, Blank(4)), line.statRow(kSt), line.end();
    p.at(2, "Adrenal Defense:"), p.at(33, Blank(4)), line.end();
    p.at(2, "Shield Bonus:"), p.at(33, Blank(4)), p.at(78, "COMMONLY USED SKILLS"), line.end();
    p.at(2, "Magic (Spells, Items, etc.):"), p.at(33, Blank(4)), p.at(48, "Skill"), p.at(76, "Ranks"),
        p.at(84, "Bonus"), p.at(94, "Skill"), p.at(122, "Ranks"), p.at(130, "Bonus"), line.end();
    p.at(2, "Total DB:"), p.at(33, Blank(4)), line.skillBlanks(), line.end();
    line.skillBlanks(), line.end();
    p.at(2, "RESISTANCE ROLLS:"), p.at(34, "Base"), line.skillBlanks(), line.end();

    const int chan = race.RR_Mod_Channelling, ess = race.RR_Mod_Essence, ment = race.RR_Mod_Mentalism;
    const auto roll = [&](const char* label, int value, int base) {
        p.at(2, label), p.at(28, Num(value)), p.at(35, Num(base)), line.skillBlanks(), line.end();
    };
    roll("Channeling (3 x In):", f.rrChanneling, chan);
    roll("Essence (3 x Em):", f.rrEssence, ess);
    roll("Mentalism (3 x Pr):", f.rrMentalism, ment);
    roll("Chan/Ess (In + Em):", f.rrChanEss, chan + ess);
    roll("Chan/Ment (In + Pr):", f.rrChanMent, chan + ment);
    roll("Ess/Ment (Em + Pr):", f.rrEssMent, ess + ment);
    roll("Arcane (Em + In + Pr):", f.rrArcane, chan + ess + ment);
    p.at(2, "Poison/Dis. (3 x Co):"), p.at(26, Text(f.poisonDiseaseText)),
        p.at(34, Num(race.RR_Mod_Poison) + "/" + Num(race.RR_Mod_Disease)), line.skillBlanks(), line.end();
    p.at(2, "Fear (3 x SD):"), p.at(28, Num(f.rrFear)), p.at(35, "0"), line.skillBlanks(), line.end();
    line.skillBlanks(), line.end();
    p.at(2, "RACE/STAT FIXED INFO:"), line.skillBlanks(), line.end();
    p.at(2, "Soul Departure:"), p.at(28, Num(race.Soul_Departure) + " Rounds"), line.skillBlanks(), line.end();
    p.at(2, "Recovery Multiplier:"), p.at(28, Text(f.recoveryMultiplierText)), line.end();
    p.at(2, "Body Development Progression:"), p.at(77, "COMMONLY USED ATTACKS"), line.end();
    p.at(10, Text(f.bodyDevProgressionText)), p.at(48, "Attack/Weapon"), p.at(76, "Ranks"), p.at(84, "Bonus"),
        p.at(94, "F"), p.at(99, "Str"), p.at(105, "B#"), p.at(121, "Ranges"), line.end();
    p.at(2, "PP Development Progression:"), line.attackBlanks(), line.end();
    p.at(10, Text(f.ppDevProgressionText.value_or(std::string()))), line.attackBlanks(), line.end();
    p.at(2, "Recover:"), p.at(13, Num(f.hitsPerHourResting)), p.at(17, "hits/hour resting"), line.attackBlanks(),
        line.end();
    p.at(13, Num(f.hitsPerSleepCycle)), p.at(17, "hits/sleep cycle"), line.attackBlanks(), line.end();
    p.at(13, Num(f.ppPerHourResting)), p.at(17, "PP/hour resting"), line.attackBlanks(), line.end();
    p.at(13, Num(f.ppPerSleepCycle)), p.at(17, "PP/sleep cycle"), line.attackBlanks(), line.end();
    line.end();
    p.at(2, "ROLE TRAITS:"), p.at(76, "COMMONLY USED EQUIPMENT"), line.end();
    p.at(2, "Appearance:"), p.at(18, Num(character.Appearance)), p.at(48, "Item"), p.at(84, "Location"),
        p.at(94, "Weight"), p.at(103, "Description"), line.end();
    p.at(2, "Sex:"), p.at(12, Blank(6)), p.at(25, "Skin:"), p.at(34, Blank(6)), line.equipmentBlanks(), line.end();
    p.at(2, "Apparent Age:"), p.at(19, Blank(3)), p.at(25, "Actual Age:"), p.at(39, Blank(3)), line.equipmentBlanks(),
        line.end();
    p.at(2, "Height:"), p.at(12, Blank(6)), p.at(25, "Weight:"), p.at(34, Blank(6)), line.equipmentBlanks(), line.end();
    p.at(2, "Hair:"), p.at(12, Blank(6)), p.at(25, "Eyes:"), p.at(34, Blank(6)), line.equipmentBlanks(), line.end();
    p.at(2, "Personality:"), p.at(19, Blank(17)), line.equipmentBlanks(), line.end();
    p.at(19, Blank(17)), line.equipmentBlanks(), line.end();
    p.at(2, "Motivations:"), p.at(19, Blank(17)), line.equipmentBlanks(), line.end();
    p.at(19, Blank(17)), line.end();
    p.at(2, "Alignment:"), p.at(19, Blank(17)), p.at(48, "Hits:"), p.at(56, Num(f.concussionHits)),
        p.at(79, "Exhaustion Points:"), p.at(99, Num(f.exhaustionPoints)), p.at(112, "Power Points:"),
        p.at(128, Num(f.powerPoints)), line.end();
    line.end();
    p.at(2, "BACKGROUND INFORMATION:"), line.end();
    for (const char* label : {"Nationality:", "Home Town/City:", "Deity:", "Patron/Lord:", "Other:"}) {
        p.at(2, label), p.at(22, Blank(17)), line.end();
    }
    p.at(22, Blank(17)), line.end();
}

struct Rule {
    int width;
    int x1, y1, x2, y2;
};

// The rules of page one in twips: borders, block dividers and the finer lines inside them.
constexpr Rule kRules[] = {
    {16, 8, 0, 8, 15000},           {16, 11250, 0, 11250, 15000},  {16, 8, 8, 11258, 8},
    {16, 0, 15000, 11250, 15000},   {8, 0, 1125, 11250, 1125},     {8, 3500, 1125, 3500, 15000},
    {8, 3500, 4250, 11250, 4250},   {8, 3500, 8450, 11250, 8450},  {8, 0, 10500, 11250, 10500},
    {8, 3500, 12800, 11250, 12800}, {8, 6084, 12800, 6084, 15000}, {8, 8667, 12800, 8667, 15000},
    {8, 0, 5125, 3500, 5125},       {8, 0, 7750, 3500, 7750},      {4, 4620, 0, 4620, 1125},
    {4, 2400, 690, 2400, 1125},     {4, 0, 2450, 3500, 2450},      {4, 0, 3600, 3500, 3600},
    {4, 0, 13250, 3500, 13250},     {4, 9500, 1125, 9500, 4250},   {4, 3500, 2875, 9500, 2875},
};

QPen RulePen(const QPaintDevice& device, int widthTwips) {
    QPen pen(Qt::black, TwipsToDevice(device, widthTwips), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    return pen;
}

}  // namespace

QFont SheetFont(int pointSize) {
    QFont font;
    font.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")});
    font.setStyleHint(QFont::Serif);
    font.setPointSize(pointSize);
    font.setBold(false);
    font.setItalic(false);
    font.setStrikeOut(false);
    font.setUnderline(false);
    return font;
}

QImage SheetHeaderPicture() { return QImage(QStringLiteral(":/images/sheet_header.png")); }

void DrawSheetPageOne(QPainter& painter, const model::Character& character, const QImage& header) {
    const QPaintDevice& device = *painter.device();
    const model::ViewFigures figures = model::ComputeViewFigures(character);
    painter.setPen(QPen(Qt::black));

    SheetTextFlow flow(painter);
    // A placeholder word in the device's default font moves the text below the header picture,
    // which covers it.
    flow.at(1, QStringLiteral("Header"));
    flow.endLine();
    flow.setFont(SheetFont(10));
    DrawText(flow, character, figures);

    // The header picture at its natural size (15 twips to the pixel), over the placeholder.
    const QRectF headerRect(TwipsPoint(device, 0, 0), TwipsPoint(device, 4620, 690));
    if (header.isNull())
        painter.fillRect(headerRect, Qt::white);
    else
        painter.drawImage(headerRect, header);

    for (const Rule& rule : kRules) {
        painter.setPen(RulePen(device, rule.width));
        painter.drawLine(TwipsPoint(device, rule.x1, rule.y1), TwipsPoint(device, rule.x2, rule.y2));
    }
    painter.setPen(RulePen(device, 8));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(TwipsPoint(device, 10000, 1625), TwipsPoint(device, 10750, 2375)));
    painter.drawRect(QRectF(TwipsPoint(device, 10000, 3125), TwipsPoint(device, 10750, 3875)));
    painter.setPen(QPen(Qt::black));
}

}  // namespace varnholt::print
