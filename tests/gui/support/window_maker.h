#pragma once
// Windows over a character for the tests that open many kinds alike: the test's campaign goes
// first to the windows that read or write it (an own one to the roster, which keeps it).

#include <memory>
#include <type_traits>
#include <utility>

#include "model/character.h"
#include "session/campaign.h"
#include "support/test_database.h"

namespace varnholt::testing {

template <typename Window, typename... Args>
std::unique_ptr<Window> MakeOverCharacter(model::Character& character, Args&&... args) {
    if constexpr (std::is_constructible_v<Window, std::unique_ptr<session::Campaign>, model::Character&, Args...>)
        return std::make_unique<Window>(OpenCampaign(), character, std::forward<Args>(args)...);
    else if constexpr (std::is_constructible_v<Window, session::Campaign&, model::Character&, Args...>)
        return std::make_unique<Window>(TestCampaign(), character, std::forward<Args>(args)...);
    else
        return std::make_unique<Window>(character, std::forward<Args>(args)...);
}

}  // namespace varnholt::testing
