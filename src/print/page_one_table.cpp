/*
 * Builds the fixed layout of page one once and hands it out as a shared, read-only table. Small
 * helpers make single items, row helpers group items that recur from line to line, and operator+
 * joins the left part of a line to its right part. No character data is held here: a value item
 * carries only a field and an index, which DrawText looks up in PageOneValues as it walks the
 * lines. The position of a line in the table, and of an item in its line, therefore decides where
 * text lands.
 */
#include "print/page_one_table.h"

#include "model/character.h"

namespace varnholt::print {

namespace {

using Kind = PageOneItem::Kind;
using F = PageOneField;

// Only the pointer is stored, so the text must live as long as the static table, as a string
// literal does; it is read as Latin-1. The empty braces make field Name, the zero enumerator, so
// kind has to be checked before field.
PageOneItem Label(int column, const char* text) { return {Kind::Label, column, text, 0, {}, 0}; }
PageOneItem Blank(int column, int length) { return {Kind::Blank, column, "", length, {}, 0}; }
// blankLength: the underscores in its place on a blank sheet, short enough to leave the next
// item's column free.
PageOneItem Value(int column, PageOneField field, int blankLength, int index = 0) {
    // The length counts underscores while columns count average character widths, so the two are
    // different units. It applies to a blank sheet only; nothing here limits a character's own
    // text.
    return {Kind::Value, column, "", blankLength, field, index};
}

// The right-hand items must have the higher columns: SheetTextFlow::at starts a new line when its
// column lies left of where the last text ended, and that would push all later lines down.
PageOneLine operator+(PageOneLine line, const PageOneLine& more) {
    line.insert(line.end(), more.begin(), more.end());
    return line;
}

// These numbers index model::kStatNames and the per-stat fields alike, so their order must stay
// that of kStatNames.
enum Stat { kAg, kCo, kMe, kRe, kSD, kEm, kIn, kPr, kQu, kSt };

// One number selects the whole row: kCo is 1, so the label is kStatNames[1] and each of the six
// values is looked up with index 1.
PageOneLine StatRow(int stat) {
    return {Label(48, model::kStatNames[static_cast<size_t>(stat)]),
            Value(66, F::StatTemp, 4, stat),
            Value(74, F::StatPotential, 4, stat),
            Value(84, F::StatBasic, 4, stat),
            Value(92, F::StatRacial, 4, stat),
            Value(100, F::StatSpecial, 4, stat),
            Value(110, F::StatTotal, 4, stat)};
}

PageOneLine SkillBlanks() {
    return {Blank(48, 20), Blank(77, 3), Blank(85, 3), Blank(94, 20), Blank(123, 3), Blank(131, 3)};
}

// The first five short blanks stand under Ranks, Bonus, F, Str and B#; the five from column 113 on
// share the heading Ranges.
PageOneLine AttackBlanks() {
    PageOneLine line{Blank(48, 21)};
    for (int column : {77, 85, 93, 99, 105, 113, 118, 123, 128, 133}) line.push_back(Blank(column, 3));
    return line;
}

// DrawText skips marked items once the gains are placed. An unmarked item in this block would be
// printed underneath the gains' text.
PageOneItem Equipment(PageOneItem item) {
    item.equipment = true;
    return item;
}

PageOneLine EquipmentBlanks() {
    return {Equipment(Blank(48, 26)), Equipment(Blank(84, 7)), Equipment(Blank(95, 4)), Equipment(Blank(103, 25))};
}

// Serves the rows with both values at columns 28 and 35. Poison/Dis. has its own columns and Fear
// a fixed base of 0, so BuildLines spells those two out.
PageOneLine ResistanceRow(const char* label, ResistanceLine line) {
    return PageOneLine{Label(2, label), Value(28, F::ResistanceRoll, 4, line), Value(35, F::ResistanceBase, 4, line)} +
           SkillBlanks();
}

// Items in a line run from left to right, and column 0 continues straight after the item before,
// as the level does after "Level: ". Empty entries keep a line's height and count as lines. The
// frame's rules are drawn at fixed twips, so adding or removing an entry shifts the text below it
// against them, and also the indices in GainsArea.
std::vector<PageOneLine> BuildLines() {
    return {
        {Label(64, "Character Name:"), Value(84, F::Name, 28)},
        {Label(64, "Player:"), Blank(84, 28)},
        {Label(2, "Experience Points:"), Label(32, "Level: "), Value(0, F::Level, 4), Label(64, "Campaign:"),
         Blank(84, 28)},
        {},
        {Label(2, "Race:"), Value(16, F::Race, 17), Label(82, "Basic"), Label(90, "Racial"), Label(98, "Special"),
         Label(108, "Stat")},
        {Label(2, "Profession:"), Value(16, F::Profession, 17), Label(48, "STAT"), Label(65, "Temp"), Label(73, "Pot"),
         Label(82, "Bonus"), Label(90, "Bonus"), Label(98, "Bonus"), Label(108, "Bonus")},
        PageOneLine{Label(2, "TPs:"), Blank(16, 17)} + StatRow(kAg),
        PageOneLine{Blank(16, 17)} + StatRow(kCo),
        PageOneLine{Label(2, "Realm:"), Value(16, F::Realm, 17)} + StatRow(kMe),
        StatRow(kRe),
        PageOneLine{Label(2, "Armor Type:"), Blank(22, 13)} + StatRow(kSD),
        {Label(2, "MMP:"), Blank(22, 13)},
        PageOneLine{Label(2, "Weight Penalty:"), Blank(22, 13)} + StatRow(kEm),
        PageOneLine{Label(2, "Missile Penalty:"), Blank(22, 13)} + StatRow(kIn),
        StatRow(kPr),
        PageOneLine{Label(2, "Quickness Penalty:"), Blank(33, 4)} + StatRow(kQu),
        PageOneLine{Label(2, "Quickness Bonus:"), Blank(33, 4)} + StatRow(kSt),
        {Label(2, "Adrenal Defense:"), Blank(33, 4)},
        {Label(2, "Shield Bonus:"), Blank(33, 4), Label(78, "COMMONLY USED SKILLS")},
        {Label(2, "Magic (Spells, Items, etc.):"), Blank(33, 4), Label(48, "Skill"), Label(76, "Ranks"),
         Label(84, "Bonus"), Label(94, "Skill"), Label(122, "Ranks"), Label(130, "Bonus")},
        PageOneLine{Label(2, "Total DB:"), Blank(33, 4)} + SkillBlanks(),
        SkillBlanks(),
        PageOneLine{Label(2, "RESISTANCE ROLLS:"), Label(34, "Base")} + SkillBlanks(),
        ResistanceRow("Channelling (3 x In):", kRrChanneling),
        ResistanceRow("Essence (3 x Em):", kRrEssence),
        ResistanceRow("Mentalism (3 x Pr):", kRrMentalism),
        ResistanceRow("Chan/Ess (In + Em):", kRrChanEss),
        ResistanceRow("Chan/Ment (In + Pr):", kRrChanMent),
        ResistanceRow("Ess/Ment (Em + Pr):", kRrEssMent),
        ResistanceRow("Arcane (Em + In + Pr):", kRrArcane),
        PageOneLine{Label(2, "Poison/Dis. (3 x Co):"), Value(26, F::ResistanceRoll, 5, kRrPoisonDisease),
                    Value(34, F::ResistanceBase, 5, kRrPoisonDisease)} +
            SkillBlanks(),
        PageOneLine{Label(2, "Fear (3 x SD):"), Value(28, F::ResistanceRoll, 4, kRrFear), Label(35, "0")} +
            SkillBlanks(),
        SkillBlanks(),
        PageOneLine{Label(2, "RACE/STAT FIXED INFO:")} + SkillBlanks(),
        PageOneLine{Label(2, "Soul Departure:"), Value(28, F::SoulDeparture, 4), Label(0, " Rounds")} + SkillBlanks(),
        {Label(2, "Recovery Multiplier:"), Value(28, F::RecoveryMultiplier, 4)},
        {Label(2, "Body Development Progression:"), Label(77, "COMMONLY USED ATTACKS")},
        {Value(10, F::BodyDevProgression, 20), Label(48, "Attack/Weapon"), Label(76, "Ranks"), Label(84, "Bonus"),
         Label(94, "F"), Label(99, "Str"), Label(105, "B#"), Label(121, "Ranges")},
        PageOneLine{Label(2, "PP Development Progression:")} + AttackBlanks(),
        PageOneLine{Value(10, F::PpDevProgression, 20)} + AttackBlanks(),
        PageOneLine{Label(2, "Recover:"), Value(13, F::HitsPerHourResting, 2), Label(17, "hits/hour resting")} +
            AttackBlanks(),
        PageOneLine{Value(13, F::HitsPerSleepCycle, 2), Label(17, "hits/sleep cycle")} + AttackBlanks(),
        PageOneLine{Value(13, F::PpPerHourResting, 2), Label(17, "PP/hour resting")} + AttackBlanks(),
        PageOneLine{Value(13, F::PpPerSleepCycle, 2), Label(17, "PP/sleep cycle")} + AttackBlanks(),
        {},
        {Label(2, "ROLE TRAITS:"), Equipment(Label(76, "COMMONLY USED EQUIPMENT"))},
        {Label(2, "Appearance:"), Value(18, F::Appearance, 4), Equipment(Label(48, "Item")),
         Equipment(Label(84, "Location")), Equipment(Label(94, "Weight")), Equipment(Label(103, "Description"))},
        PageOneLine{Label(2, "Sex:"), Blank(12, 6), Label(25, "Skin:"), Blank(34, 6)} + EquipmentBlanks(),
        PageOneLine{Label(2, "Apparent Age:"), Blank(19, 3), Label(25, "Actual Age:"), Blank(39, 3)} +
            EquipmentBlanks(),
        PageOneLine{Label(2, "Height:"), Blank(12, 6), Label(25, "Weight:"), Blank(34, 6)} + EquipmentBlanks(),
        PageOneLine{Label(2, "Hair:"), Blank(12, 6), Label(25, "Eyes:"), Blank(34, 6)} + EquipmentBlanks(),
        PageOneLine{Label(2, "Personality:"), Blank(19, 17)} + EquipmentBlanks(),
        PageOneLine{Blank(19, 17)} + EquipmentBlanks(),
        PageOneLine{Label(2, "Motivations:"), Blank(19, 17)} + EquipmentBlanks(),
        {Blank(19, 17)},
        {Label(2, "Alignment:"), Blank(19, 17), Label(48, "Hits:"), Value(56, F::ConcussionHits, 4),
         Label(79, "Exhaustion Points:"), Value(99, F::ExhaustionPoints, 4), Label(112, "Power Points:"),
         Value(128, F::PowerPoints, 4)},
        {},
        {Label(2, "BACKGROUND INFORMATION:")},
        {Label(2, "Nationality:"), Blank(22, 17)},
        {Label(2, "Home Town/City:"), Blank(22, 17)},
        {Label(2, "Deity:"), Blank(22, 17)},
        {Label(2, "Patron/Lord:"), Blank(22, 17)},
        {Label(2, "Other:"), Blank(22, 17)},
        {Blank(22, 17)},
    };
}

}  // namespace

// The indices count BuildLines entries from zero: 45 is the ROLE TRAITS line, 46 the Appearance
// line and 54 the last one before Alignment, which gives the gains nine line heights. They must
// change together with the table.
PageOneGainsArea GainsArea() {
    // From the column headings' line down to the line above the hits line, right of the left
    // column's block.
    return {45, 70, 46, 54, 48};
}

// Built on the first call and kept until the program ends, so callers may hold on to the
// reference.
const std::vector<PageOneLine>& PageOneLines() {
    static const std::vector<PageOneLine> lines = BuildLines();
    return lines;
}

}  // namespace varnholt::print
