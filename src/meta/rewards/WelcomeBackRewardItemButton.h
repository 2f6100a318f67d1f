#pragma once

#include <vector>

#include "data/catalogues/ItemIconSetup.h"
#include "engine/math/Color.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "meta/rewards/WelcomeBackRewardItemPayload.h"
#include "ui/popups/VideoButtonPayload.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace zemlin {

class HorizontalLayout;
class RewardForVideoButton;
class WelcomeBackRewardButtonManager;

/// One item of the welcome-back popup: taken with a tap, or for a video. Either way it goes through the reward queue.
class WelcomeBackRewardItemButton : public Component {
public:
    static void Describe(TypeBuilder<WelcomeBackRewardItemButton>& type);

    ENGINE_NESTED_ENUM(ItemState, FreeItem = 0, WatchAdForItem = 1);
    static constexpr ItemState DEFAULT_STATE = ItemState::FreeItem;
    /// Units of the card's width that the "Get" row leaves free: the card's margin round its button and the button's
    /// rounded ends.
    static constexpr float ROW_SIDE_ROOM = 16;

    /// Keeps the payload itself, so that the box that made it can change its item later.
    void Setup(Shared<WelcomeBackRewardItemPayload> payload);
    /// Again, from the kept payload.
    void Setup();
    void UpdateItemValues(const WelcomeBackRewardItem& newItem);
    void SetState(ItemState newItemState);
    void OnClicked();
    void GiveItem();

    const Shared<WelcomeBackRewardItemPayload>& payload() const { return _payload; }
    ItemState currentItemState() const { return _currentItemState; }

    static void Log(const std::string& /*message*/) {}
    static void LogWarning(const std::string& /*message*/) {}
    static void LogError(const std::string& message);

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void SetIcon();
    void FitRowOnButton();

    Shared<WelcomeBackRewardItemPayload> _payload;
    VideoButtonPayload _videoButtonPayload;
    ItemState _currentItemState = DEFAULT_STATE;
    Color _buttonNormalColor;
    Color _buttonPressedColor;
    Ref<RewardForVideoButton> _rewardForVideoButton;
    Ref<SceneObject> _itemButtonColliderGo;  ///< Takes the tap on a free item.
    Ref<SceneObject> _stickerGo;
    Ref<SceneObject> _watchAdIconGo;
    Ref<Label> _getLabel;
    Ref<Label> _amountLabel;
    Ref<Label> _stickerLabel;
    Ref<Sprite> _itemIconSprite;
    Ref<HorizontalLayout> _horizontalLayout;
    Ref<WelcomeBackRewardButtonManager> _welcomeBackRewardButtonManager;
    std::vector<ItemIconSetup> _itemIconSetups;
};

}  // namespace zemlin
