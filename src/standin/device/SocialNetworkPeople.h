#pragma once

#include <span>

namespace zemlin {

/// Someone on the phone's social network. Those who have the game installed are players of the social backend too,
/// with the best score they have.
struct SocialNetworkPerson {
    const char* id;
    const char* firstName;
    const char* fullName;
    bool installed;
    int score;
    int meters;
    int games;
};

/// The player's friends on the phone's social network.
std::span<const SocialNetworkPerson> SocialNetworkFriends();

}  // namespace zemlin
