#pragma once

#include <cstdint>

#include "engine/runtime/Ref.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Texture;
}  // namespace engine

namespace zemlin {

/// A score to beat in the run: a friend's best or a tournament player's.
struct Challenger {
    /// `friend_` because the plain word is taken by the language.
    enum class ChallengerTypes { topRunPlayer = 0, friend_ = 1, debugFriend = 2 };

    std::int32_t Score = 0;
    Ref<Texture> ProfilePicture;  ///< None when the player has no picture.
    bool IsBothTopRunAndFacebookFriend = false;
    ChallengerTypes ChallengerType = ChallengerTypes::friend_;
};

}  // namespace zemlin
