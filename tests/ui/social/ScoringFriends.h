#pragma once

#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Shared.h"
#include "social/friends/Friend.h"

namespace zemlin {

/// A friend named "Friend " and the score, with a small red picture from the social network if asked for.
inline Shared<Friend> FriendScoring(int score, bool withPicture = false) {
    const Shared<Friend> each = MakeShared<Friend>();
    each->SetName("Friend " + std::to_string(score));
    each->score = score;
    if (withPicture) {
        each->fbProfile = MakeShared<FacebookProfile>(FacebookProfile{
            "id" + std::to_string(score), *each->name(), "", Texture::Create(Image(4, 4, {200, 10, 10, 255}))});
    }
    return each;
}

/// A friend without a picture for each score, in that order.
inline std::vector<Shared<Friend>> FriendsScoring(const std::vector<int>& scores) {
    std::vector<Shared<Friend>> friends;
    for (const int score : scores) {
        friends.push_back(FriendScoring(score));
    }
    return friends;
}

}  // namespace zemlin
