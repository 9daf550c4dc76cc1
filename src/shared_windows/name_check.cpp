#include "shared_windows/name_check.h"

#include "model/name_rules.h"
#include "session/character_session.h"
#include "ui/message_box.h"

namespace varnholt::shared_windows {

bool AcceptableName(QWidget* parent, session::Campaign& campaign, const QString& name, int32_t idCharacter) {
    switch (model::CheckName(name.toStdString())) {
        case model::NameCheck::Empty:
            ui::ShowMessage(parent, "You must enter a name for your character.", "No Name Entered");
            return false;
        case model::NameCheck::TooLong:  // the name boxes take no more; a name from elsewhere may
            ui::ShowMessage(parent, "A character name can be at most 128 characters long.", "Name Too Long");
            return false;
        case model::NameCheck::RefusedCharacter:
            // The name as typed comes first, so the player sees which one was refused.
            ui::ShowMessage(parent,
                            QStringLiteral("The name %1 cannot be used. Character name can only contain %2.")
                                .arg(name, QString::fromUtf8(model::kNameCharactersAllowed)),
                            "Invalid Characters Entered");
            return false;
        case model::NameCheck::Valid:
            break;
    }
    // One saved character per name: a name another character bears would write into its row.
    if (session::CharacterSession(campaign).nameTaken(name.toStdString(), idCharacter)) {
        ui::ShowMessage(parent,
                        "Another saved character already has this name (capital and small letters count as "
                        "the same). Please choose a different name.",
                        "Name Already Taken");
        return false;
    }
    return true;
}

}  // namespace varnholt::shared_windows
