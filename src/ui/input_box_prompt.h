#pragma once
// The "Select Specific Skill" and variant-name questions of the rules, asked through the
// program's input box. Whoever asks owns it; the parent window outlives it.

#include "model/catalogue_prompts.h"

class QWidget;

namespace varnholt::ui {

class InputBoxPrompt final : public model::SpecificSkillPrompt {
public:
    explicit InputBoxPrompt(QWidget* parent) : parent_(parent) {}

    // The typed text without leading and trailing blanks; empty for Cancel.
    std::string askSpecificSkill(const std::string& prompt, const std::string& title,
                                 const std::string& defaultText) override;

private:
    QWidget* parent_;
};

}  // namespace varnholt::ui
