#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The player's social identity and friends.
class SocialManager : public Component {
public:
    /// Made on first use.
    static Ref<SocialManager> instance();

    bool facebookIsLoggedIn() const;
    bool gamecenterIsLoggedIn() const;

    /// False if the login can't start, as for a player whom the age gate restricts.
    bool FacebookLogin(Callback<bool> onComplete = {});
};

}  // namespace zemlin
