#pragma once

#include <optional>
#include <string>

#include "engine/reflect/Described.h"
#include "engine/runtime/OrderedMap.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// What the downloaded settings change about one link of the free-stuff screen. Its key is the name of a built-in
/// earner, which it overrides, or any other text, which adds a link of its own. Read-only once downloaded.
struct SocialLinkOverrideInfo {
    using LocalizedTexts = OrderedMap<std::string, std::string>;  ///< By combined locale code.

    static constexpr int NO_REWARD = -1;

    static void Describe(TypeBuilder<SocialLinkOverrideInfo>& type);

    bool enabled = true;
    std::optional<std::string> link;
    std::optional<LocalizedTexts> title;
    std::optional<LocalizedTexts> buttonString;
    int reward = NO_REWARD;  ///< Coins; -1 keeps a built-in link's own amount.
};

}  // namespace zemlin
