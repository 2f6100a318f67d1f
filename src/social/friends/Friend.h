#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/runtime/Event.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Shared.h"
#include "foundation/UsingEngine.h"
#include "social/friends/FriendStatus.h"

namespace engine {
class Texture;
}  // namespace engine

namespace zemlin {

/// A player as the social network knows them. Tournament players are described the same way.
struct FacebookProfile {
    std::string id;
    std::string name;
    Ref<Texture> image;  ///< None until the picture has been downloaded.
};

/// A player as the game service knows them.
struct GameCenterProfile {
    std::string id;
    std::string name;
    Ref<Texture> image;
};

/// A friend of the player's, from either network or both, with their best score.
class Friend {
public:
    std::int32_t userid = 0;  ///< The social backend's.
    std::string name;
    std::int32_t score = 0;
    std::int32_t meters = 0;
    std::int32_t games = 0;
    std::int32_t rank = 0;  ///< 0 when not told.
    std::optional<FacebookProfile> facebookProfile;
    std::optional<GameCenterProfile> gameCenterProfile;

    /// The picture to show: the social network's, else the game service's; none while neither has arrived.
    Ref<Texture> image() const;

    /// The saved part, the same record as the save's.
    Shared<FriendStatus> status = MakeShared<FriendStatus>();
    /// The games played since the helper crew's coins were last collected. A count that went down on the backend
    /// lowers the saved one first.
    int gamesToCashIn();
    /// A day has passed since the last poke. A friend never poked is not due.
    bool shouldBePoked() const;

    /// Whenever a picture or the score arrives.
    Event<> updated;
};

}  // namespace zemlin
