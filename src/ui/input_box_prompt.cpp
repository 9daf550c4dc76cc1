/*
 * Passes a question on to AskText, converting the texts from and to UTF-8; an answer of blanks
 * alone ends up empty, just like Cancel.
 */
#include "ui/input_box_prompt.h"

#include "ui/message_box.h"

namespace varnholt::ui {

std::string InputBoxPrompt::askSpecificSkill(const std::string& prompt, const std::string& title,
                                             const std::string& defaultText) {
    return AskText(parent_, QString::fromStdString(prompt), QString::fromStdString(title),
                   QString::fromStdString(defaultText))
        .trimmed()
        .toStdString();
}

}  // namespace varnholt::ui
