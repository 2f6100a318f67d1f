#pragma once

#include "save/facades/DataManager.h"
#include "save/records/CloudData.h"

namespace zemlin {

/// Friends, by the id of their profile.
class SocialSave : DataManager {
public:
    static OrderedMap<std::string, Shared<FriendStatus>>& friendStatus() { return cloud().friendStatus; }
    static void SetFriendStatus(OrderedMap<std::string, Shared<FriendStatus>> value) {
        cloud().friendStatus = std::move(value);
    }
};

}  // namespace zemlin
