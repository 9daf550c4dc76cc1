/*
 * Records each question before answering it, then hands out the front answer and removes it; an
 * empty queue is never popped.
 */
#include "support/scripted_names.h"

namespace varnholt::testing {

std::string ScriptedSkillNames::askSpecificSkill(const std::string& prompt, const std::string& title,
                                                 const std::string& defaultText) {
    asked.push_back(prompt + " | " + title + " | " + defaultText);
    std::string answer = answers.empty() ? std::string() : answers.front();
    if (!answers.empty()) answers.pop_front();
    return answer;
}

}  // namespace varnholt::testing
