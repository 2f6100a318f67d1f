#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/reflect/Enum.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Shared.h"
#include "engine/runtime/time/DateTime.h"
#include "foundation/UsingEngine.h"
#include "social/friends/FriendStatus.h"

namespace engine {
class Texture;
}  // namespace engine

namespace zemlin {

/// A player as the social network knows them. Tournament players are described the same way. Shared: a friend and
/// the social manager's list of the network's friends hold the same profile, so a picture arrives for both.
struct FacebookProfile {
    std::string id;
    std::string name;      ///< The first name.
    std::string fullName;  ///< Empty when the network gave none.
    Ref<Texture> image;    ///< None until the picture has been downloaded.
    DateTime refreshedTime;
};

/// A player as the game service knows them.
struct GameCenterProfile {
    std::string id;
    std::string alias;
    std::string displayName;
    Ref<Texture> image;
    DateTime refreshedTime;  ///< Local time: when it was built, or its picture last came.
};

/// The name of a placeholder friend, who has neither network.
struct OfflineProfile {
    ENGINE_NESTED_ENUM(ProfileOrigin, Facebook = 0, GameCenter = 1);

    std::string name;
    ProfileOrigin origin = ProfileOrigin::Facebook;
};

/// A player of the social backend who is the player's friend on either network or both, with their best score as the
/// backend last told it. Only the consolidation of friends makes them; a friend that outlives it no longer changes.
class Friend {
public:
    using Status = FriendStatus;

    static constexpr int RELATION_FACEBOOK_MASK = 1;
    static constexpr int RELATION_GAMECENTER_MASK = 2;

    /// The social network's first name, else the game service's alias, else the placeholder's name. Logs an error
    /// and gives none without any of the three.
    std::optional<std::string> name() const;
    /// Only a friend with neither network's profile takes a name; others keep theirs.
    void SetName(const std::string& value);
    /// The social network's picture when that profile is held, even before it arrives; else the game service's.
    Ref<Texture> image() const;
    /// The social network's id, else the game service's; none without either.
    std::optional<std::string> id() const;
    /// `RELATION_FACEBOOK_MASK` and `RELATION_GAMECENTER_MASK` for the profiles held.
    int relation() const;

    /// Games played since the coins were last collected. A count that went down on the backend lowers the saved one.
    int gamesToCashIn();
    bool shouldBePoked() const;
    /// At least a whole day since `lastPokeTime`, and the friend has been poked before.
    bool IsPokeTime(DateTime lastPokeTime) const;

    void InvokeUpdatedHandler() { updated.Raise(); }

    std::int32_t userid = 0;  ///< The social backend's.
    std::int32_t score = 0;
    std::int32_t meters = 0;
    std::int32_t games = 0;
    std::int32_t rank = 0;  ///< 0 when not told.
    Shared<GameCenterProfile> gcProfile;
    Shared<FacebookProfile> fbProfile;
    Shared<OfflineProfile> offlineProfile;
    /// The same object as the save's entry for this friend.
    Shared<Status> status = MakeShared<Status>();

    /// Whenever something shown of the friend changes, such as its picture.
    Event<> updated;
};

}  // namespace zemlin
