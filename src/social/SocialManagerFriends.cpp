/*
 * Answers questions about the friend list and pays out for the games friends have played. The list
 * is optional: until it is set, lookups find nothing, sorted lists are empty and cashing in pays
 * zero. Sorting works on copies of the shared handles, so the stored order never changes, while
 * cashing in writes to the friends themselves.
 */
#include <algorithm>

#include "net/device/DeviceUtility.h"
#include "social/SocialManager.h"
#include "social/friends/Friend.h"

namespace zemlin {

namespace {

// Sorts from the highest key to the lowest; friends with equal keys keep their stored order.
std::vector<Shared<Friend>> SortedBy(const std::optional<std::vector<Shared<Friend>>>& friends, auto key) {
    std::vector<Shared<Friend>> sorted = friends.value_or(std::vector<Shared<Friend>>());
    std::ranges::stable_sort(sorted, std::ranges::greater(), key);
    return sorted;
}

}  // namespace

Shared<Friend> SocialManager::FindFriend(int userid) const {
    if (!_friends) {
        return nullptr;
    }
    const auto found = std::ranges::find(*_friends, userid, [](const Shared<Friend>& each) { return each->userid; });
    return found != _friends->end() ? *found : nullptr;
}

std::vector<Shared<Friend>> SocialManager::FriendsSortedByScore() const {
    return SortedBy(_friends, [](const Shared<Friend>& each) { return each->score; });
}

std::vector<Shared<Friend>> SocialManager::FriendsSortedByCash() const {
    // Reading each friend's games once keeps the sort's key steady while it may lower a saved count.
    std::vector<std::pair<int, Shared<Friend>>> keyed;
    for (const Shared<Friend>& each : _friends.value_or(std::vector<Shared<Friend>>())) {
        keyed.emplace_back(each->gamesToCashIn(), each);
    }
    // Only the count is compared, so ties fall back to stored order and the handles are never
    // ordered.
    std::ranges::stable_sort(keyed, std::ranges::greater(), [](const auto& entry) { return entry.first; });
    std::vector<Shared<Friend>> sorted;
    for (auto& [games, each] : keyed) {
        sorted.push_back(std::move(each));
    }
    return sorted;
}

void SocialManager::CollectFriendReward(const Shared<Friend>& friendToCollect) {
    friendToCollect->status->gamesCashedIn = friendToCollect->games;
}

int SocialManager::CashIn(const Shared<Friend>& friendToCash, int max) {
    const int newGames = friendToCash->games - friendToCash->status->gamesCashedIn;
    if (newGames < 1) {
        return 0;
    }
    // Moving the mark up to the current games makes a second call return 0. With 12 games, 9 of
    // them cashed in, and a `max` of 5, newGames is 3 and 5 is paid; with a `max` of 2, 3 is paid.
    friendToCash->status->gamesCashedIn = friendToCash->games;
    // `max` is the least that a friend with new games pays: the pouch is never smaller than it.
    return std::max(newGames, max);
}

int SocialManager::CashInAll(int maxPerFriend) {
    int total = 0;
    for (const Shared<Friend>& each : _friends.value_or(std::vector<Shared<Friend>>())) {
        total += CashIn(each, maxPerFriend);
    }
    return total;
}

void SocialManager::FriendConsolidationDidFinish(bool success) {
    // Raised on failure too, and before the change event.
    friendsConsolidatedHandler.Raise(success);
    FriendsDidChange();
}

void SocialManager::FriendsDidChange() {
    friendsChangedHandler.Raise();
}

std::string SocialManager::GetSaveDataPath() {
    return DeviceUtility::GetUserDataPath() + "/socialdata";
}

}  // namespace zemlin
