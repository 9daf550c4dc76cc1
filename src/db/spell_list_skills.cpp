/*
 * Steps through the spell lists in key order and hands each one to the model's rules, which work
 * on the character, so its skills must be loaded first.
 */
#include "db/spell_list_skills.h"

#include "db/skill_catalogue.h"
#include "model/spell_list_rules.h"

namespace varnholt::db {

void AddSpellListSkills(Database& db, model::Character& character) {
    Statement lists(db, "SELECT IDSpell, Name, Realm, Type FROM Spell_Lists ORDER BY IDSpell", "Spell_Lists");
    enum { kId, kName, kRealm, kType };  // the columns in the order of the SELECT
    while (lists.next()) {
        model::SpellListRow row;
        try {
            row.IDSpell = lists.getInt32(kId);
            row.Name = lists.getText(kName);
            row.Realm = lists.getInt16(kRealm);
            row.Type = lists.getInt16(kType);
        } catch (const DbError& error) {
            // The id is fetched as text because it may itself be the value that failed to convert.
            throw BadRulesRow("Spell_Lists", "IDSpell " + lists.getText(kId), error.what());
        }
        model::AddSpellListVariants(character, row);
    }
}

}  // namespace varnholt::db
