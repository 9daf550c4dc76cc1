#pragma once
// Test support: the variant-name prompt answered from a script, recording every question.

#include <deque>
#include <string>
#include <vector>

#include "model/catalogue_prompts.h"

namespace varnholt::testing {

// Gives the answers in turn ("" once they run out, as Cancel does) and records each question
// as "prompt | title | default".
struct ScriptedSkillNames : model::SpecificSkillPrompt {
    std::deque<std::string> answers;
    std::vector<std::string> asked;

    std::string askSpecificSkill(const std::string& prompt, const std::string& title,
                                 const std::string& defaultText) override;
};

}  // namespace varnholt::testing
