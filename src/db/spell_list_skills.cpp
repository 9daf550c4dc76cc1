#include "db/spell_list_skills.h"

#include "db/skill_catalogue.h"
#include "model/spell_list_rules.h"

namespace varnholt::db {

void AddSpellListSkills(Database& db, model::Character& character) {
    Statement lists(db, "SELECT IDSpell, Name, Realm, Type FROM Spell_Lists ORDER BY IDSpell", "Spell_Lists");
    while (lists.next()) {
        model::SpellListRow row;
        try {
            row.IDSpell = lists.getInt32("IDSpell");
            row.Name = lists.getText("Name");
            row.Realm = lists.getInt16("Realm");
            row.Type = lists.getInt16("Type");
        } catch (const DbError& error) {
            throw BadRulesRow("Spell_Lists", "IDSpell " + lists.getText("IDSpell"), error.what());
        }
        model::AddSpellListVariants(character, row);
    }
}

}  // namespace varnholt::db
