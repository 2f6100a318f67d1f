#pragma once

#include <optional>

#include "engine/math/Color.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Shared.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Label;
class Sprite;
class Texture;
class TextureWidget;
}  // namespace engine

namespace zemlin {

class Friend;
class FriendCrewPokeHelper;
class FriendProgressHelper;
struct CollectCoinsDummy;

/// One row of the helper crew: a friend whose coin pouch fills by a step for each game that they play, and can be
/// collected for a few hundred coins after `RUNS_TO_COLLECT` games; or a placeholder friend, collected once to show
/// how it works. The row also offers to poke the friend once a day.
class FriendHelperCrew : public Component {
public:
    static void Describe(TypeBuilder<FriendHelperCrew>& type);

    static constexpr int RUNS_TO_COLLECT = 25;  ///< A friend's games for a full pouch.
    static constexpr int REWARD_MIN = 250;      ///< Coins of a collection, at least.
    static constexpr int REWARD_MAX = 350;      ///< Coins of a collection, always fewer.

    /// With the coins that a collection paid.
    static inline constinit Event<int> OnFriendCoinsReceived;

    void InitFriend(const Shared<Friend>& friendToShow, bool useDarkBackground);
    /// `dummyIndex` is the placeholder's place in the saved list, which a reload replaces.
    void InitDummyFriend(int dummyIndex, bool useDarkBackground);
    void CollectReward();
    int PayoutAndReturnReward();
    void Refresh() { OnFriendUpdatedHandler(); }
    void OnFriendUpdatedHandler();

    Color32 CELL_BACKGROUND_COLOR_CLEAR{184, 215, 237, 127};
    Color32 CELL_BACKGROUND_COLOR_DARK{120, 170, 206, 127};
    Vec3 COLLECT_POSITION{75, -22, 0};  ///< Of the collect button in the row.

private:
    void WhenDestroyed() override;

    CollectCoinsDummy* Dummy() const;
    void SetBackground(bool useDarkBackground);
    void ShowCollectButton();
    void ShowProgress(int progress);
    void ShowFloatingCoins(int amount);
    void StopHearingFriend();
    Ref<Texture> FriendPicture() const;

    Ref<SceneObject> _collectButton;
    Ref<Label> _collectButtonLabel;
    Ref<SceneObject> _progress;
    Ref<Label> _friendName;
    Ref<TextureWidget> _friendPicture;
    Ref<Sprite> _friendBackground;
    Ref<FriendCrewPokeHelper> _pokeHelper;
    Ref<Texture> _dummyImage;        ///< For a friend without a picture.
    Ref<Texture> _dummyFriendImage;  ///< For a placeholder.
    Ref<Sprite> _coinpouchSprite;

    std::optional<Shared<Friend>> _friend;
    int _dummyFriend = -1;
    bool _isDummyFriend = false;
    /// The row stands under the list's lock, its pouch locked: its collect button shows greyed and takes no tap.
    bool _collectLocked = false;
    bool _hasAddedFriendUpdateHandler = false;
};

}  // namespace zemlin
