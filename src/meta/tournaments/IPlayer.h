#pragma once

#include <optional>
#include <string>

#include "foundation/UsingEngine.h"

namespace zemlin {

struct FacebookProfile;

/// Someone listed beside the player in a tournament: a friend, a stranger of the same country or a challenger.
class IPlayer {
public:
    virtual ~IPlayer() = default;

    /// Names the player on the tournament service.
    virtual const std::string& publicKey() const = 0;
    /// The best score in the current tournament; 0 until the service lists it.
    virtual int score() const = 0;
    virtual bool isFriend() const = 0;
    /// The friend's own profile, or one made from the service's id and name. None for a player known by key alone.
    virtual const std::optional<FacebookProfile>& facebookProfile() const = 0;
};

}  // namespace zemlin
