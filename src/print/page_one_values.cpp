/*
 * Turns a character into the finished strings that page one prints, each stored in a map under a
 * field and an index. The constructor makes one ComputeViewFigures call for the derived figures,
 * takes the rest straight from the character and its race record, and files everything through
 * set(). Drawing code reads the strings back with text() and never needs the character. A
 * default-constructed object skips all this and keeps an empty map.
 */
#include "print/page_one_values.h"

#include "model/view_figures.h"

namespace varnholt::print {

namespace {

QString Num(int value) { return QString::number(value); }
QString Text(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// Clearing blank_ makes the page print the stored texts, even empty ones, instead of write-in
// lines.
PageOneValues::PageOneValues(const model::Character& character) : blank_(false) {
    using F = PageOneField;
    const model::ViewFigures f = model::ComputeViewFigures(character);
    const model::RaceRecord& race = character.Race;

    set(F::Name, 0, Text(character.Name));
    set(F::Level, 0, Num(character.Level));
    set(F::Race, 0, Text(race.Name));
    set(F::Profession, 0, Text(character.Profession.Name));
    set(F::Realm, 0, Text(f.realmText.value_or(std::string())));
    // The 0-based stat number is also the map index, so text() must be asked with the same number.
    for (int stat = 0; stat < model::kStatCount; ++stat) {
        const model::StatFigures& s = f.stats[static_cast<size_t>(stat)];
        set(F::StatTemp, stat, Num(s.temp));
        set(F::StatPotential, stat, Num(s.potential));
        set(F::StatBasic, stat, Num(s.basic));
        set(F::StatRacial, stat, Num(s.racial));
        set(F::StatSpecial, stat, Num(s.special));
        set(F::StatTotal, stat, Num(s.total));
    }

    const int chan = race.RR_Mod_Channelling, ess = race.RR_Mod_Essence, ment = race.RR_Mod_Mentalism;
    // Pairs each line's roll with the race modifiers behind it; combined lines add theirs up. With
    // chan 10, ess -5 and ment 0, the base is 5 for both kRrChanEss and kRrArcane.
    const std::pair<ResistanceLine, std::pair<int, int>> rolls[] = {
        {kRrChanneling, {f.rrChanneling, chan}},      {kRrEssence, {f.rrEssence, ess}},
        {kRrMentalism, {f.rrMentalism, ment}},        {kRrChanEss, {f.rrChanEss, chan + ess}},
        {kRrChanMent, {f.rrChanMent, chan + ment}},   {kRrEssMent, {f.rrEssMent, ess + ment}},
        {kRrArcane, {f.rrArcane, chan + ess + ment}},
    };
    for (const auto& [line, roll] : rolls) {
        set(F::ResistanceRoll, line, Num(roll.first));
        set(F::ResistanceBase, line, Num(roll.second));
    }
    set(F::ResistanceRoll, kRrPoisonDisease, Text(f.poisonDiseaseText));
    set(F::ResistanceBase, kRrPoisonDisease, Num(race.RR_Mod_Poison) + "/" + Num(race.RR_Mod_Disease));
    set(F::ResistanceRoll, kRrFear, Num(f.rrFear));

    set(F::SoulDeparture, 0, Num(race.Soul_Departure));
    set(F::RecoveryMultiplier, 0, Text(f.recoveryMultiplierText));
    set(F::BodyDevProgression, 0, Text(f.bodyDevProgressionText));
    set(F::PpDevProgression, 0, Text(f.ppDevProgressionText.value_or(std::string())));
    set(F::HitsPerHourResting, 0, Num(f.hitsPerHourResting));
    set(F::HitsPerSleepCycle, 0, Num(f.hitsPerSleepCycle));
    set(F::PpPerHourResting, 0, Num(f.ppPerHourResting));
    set(F::PpPerSleepCycle, 0, Num(f.ppPerSleepCycle));
    set(F::Appearance, 0, Num(character.Appearance));
    set(F::ConcussionHits, 0, Num(f.concussionHits));
    set(F::ExhaustionPoints, 0, Num(f.exhaustionPoints));
    set(F::PowerPoints, 0, Num(f.powerPoints));
}

QString PageOneValues::text(PageOneField field, int index) const {
    // A lookup with find() adds no entry for a field never set. ResistanceBase at kRrFear is such
    // a case: only its roll is stored, so the base comes back empty.
    const auto found = texts_.find({field, index});
    return found == texts_.end() ? QString() : found->second;
}

void PageOneValues::set(PageOneField field, int index, const QString& text) { texts_[{field, index}] = text; }

}  // namespace varnholt::print
