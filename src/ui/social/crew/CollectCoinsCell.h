#pragma once

#include <optional>

#include "engine/reflect/Enum.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Shared.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class Friend;
class FriendHelperCrew;
class FriendsLoginFBButton;

/// `FACEBOOK_BUTTON` is never produced: the log-in promotion stands over the list instead.
ENGINE_ENUM(CollectCoinsCellType, FRIEND = 0, DUMMYFRIEND = 1, FACEBOOK_BUTTON = 2, RECOMMEND_BUTTON = 3, SPACE = 4);

/// One entry of the friends screen's coin list.
struct CollectCoinsCell {
    CollectCoinsCellType cellType = CollectCoinsCellType::FRIEND;
    std::optional<Shared<Friend>> friend_;  ///< `friend_` because the plain word is taken by the language.
    int dummyFriend = -1;                   ///< The placeholder's place in the saved list, which a reload replaces.
    bool useDarkColour = false;
    bool disableScrolling = false;  ///< A drag on the entry leaves the list still.
    Callback<> OnUpdateCell;

    void UpdateCell() const {
        if (OnUpdateCell) {
            OnUpdateCell();
        }
    }
};

/// What the list keeps of a made entry to bind it again.
struct CollectCoinsCellReferences {
    Ref<FriendsLoginFBButton> facebookScript;
    Ref<FriendHelperCrew> friendHelper;
};

}  // namespace zemlin
