/*
 * Shows one welcome-back item and gives it, either for a free tap or through a video button.
 * `WhenCreated` prepares the fixed part of the video payload and listens for taps; `Setup` then
 * fills in the rest from the item's payload, refreshes the widgets and picks the state. In the
 * free state a tap runs `OnClicked` and `GiveItem`, which queues the reward and opens the
 * celebration. In the video state `RewardForVideoButton` takes over with the callbacks it was
 * given. `Setup` needs a payload, so the overload that takes one has to come first.
 */
#include "meta/rewards/WelcomeBackRewardItemButton.h"

#include "ads/AdLocations.h"
#include "data/texts/StringID.h"
#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/text/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "meta/rewards/CelebrationReward.h"
#include "meta/rewards/RewardManager.h"
#include "meta/rewards/WelcomeBackRewardButtonManager.h"
#include "meta/rewards/WelcomeBackRewardManager.h"
#include "save/store/SaveManager.h"
#include "ui/Navigation.h"
#include "ui/colors/ColorData.h"
#include "ui/layout/HorizontalLayout.h"
#include "ui/popups/RewardForVideoButton.h"

namespace zemlin {

ENGINE_REGISTER(WelcomeBackRewardItemButton);

void WelcomeBackRewardItemButton::Describe(TypeBuilder<WelcomeBackRewardItemButton>& type) {
    type.Base<Component>()
        .Field("_rewardForVideoButton", &WelcomeBackRewardItemButton::_rewardForVideoButton)
        .Field("_itemButtonColliderGo", &WelcomeBackRewardItemButton::_itemButtonColliderGo)
        .Field("_stickerGo", &WelcomeBackRewardItemButton::_stickerGo)
        .Field("_watchAdIconGo", &WelcomeBackRewardItemButton::_watchAdIconGo)
        .Field("_getLabel", &WelcomeBackRewardItemButton::_getLabel)
        .Field("_amountLabel", &WelcomeBackRewardItemButton::_amountLabel)
        .Field("_stickerLabel", &WelcomeBackRewardItemButton::_stickerLabel)
        .Field("_itemIconSprite", &WelcomeBackRewardItemButton::_itemIconSprite)
        .Field("_horizontalLayout", &WelcomeBackRewardItemButton::_horizontalLayout)
        .Field("_welcomeBackRewardButtonManager", &WelcomeBackRewardItemButton::_welcomeBackRewardButtonManager)
        .Field("_itemIconSetups", &WelcomeBackRewardItemButton::_itemIconSetups);
}

void WelcomeBackRewardItemButton::WhenCreated() {
    // What is set here does not depend on the item, so `Setup` can run again and again without
    // repeating it. The colours must be in place before `Setup` hands them to the button manager.
    _currentItemState = ItemState::FreeItem;
    const Ref<ColorData> colors = ColorData::instance();
    _buttonNormalColor = colors->grass;
    _buttonPressedColor = colors->avocado;
    _videoButtonPayload.adLocation = &AdLocations::WELCOME_BACK_VIDEOS;
    _videoButtonPayload.alwaysOn = true;
    _videoButtonPayload.unlockItemSource = UnlockItemSource::WelcomeBackVideoReward;
    // First and second colour are set alike in each pair, so the button looks the same whichever
    // of the two it uses.
    _videoButtonPayload.firstColor = _videoButtonPayload.secondColor = Color32::From(_buttonNormalColor);
    _videoButtonPayload.firstColorDark = _videoButtonPayload.secondColorDark = Color32::From(_buttonPressedColor);
    _videoButtonPayload.firstHighlightColor = _videoButtonPayload.secondHighlightColor = Color32::From(colors->lime);
    if (_welcomeBackRewardButtonManager) {
        _welcomeBackRewardButtonManager->OnClicked.Add(this, &WelcomeBackRewardItemButton::OnClicked);
    }
}

void WelcomeBackRewardItemButton::WhenDestroyed() {
    if (_welcomeBackRewardButtonManager) {
        // Undoes the subscription of `WhenCreated`, so that a later tap cannot reach a destroyed
        // component.
        _welcomeBackRewardButtonManager->OnClicked.Remove(this, &WelcomeBackRewardItemButton::OnClicked);
    }
}

void WelcomeBackRewardItemButton::Setup(Shared<WelcomeBackRewardItemPayload> payload) {
    _payload = std::move(payload);
    Setup();
}

void WelcomeBackRewardItemButton::Setup() {
    if (_watchAdIconGo) {
        _watchAdIconGo->SetActive(_payload->requiresWatchingAdForItem);
    }
    if (_stickerGo) {
        _stickerGo->SetActive(_payload->isOffer);
    }
    if (_welcomeBackRewardButtonManager) {
        _welcomeBackRewardButtonManager->SetButtonColors(_buttonNormalColor, _buttonPressedColor);
    }
    SetIcon();
    // Asked each time, since the box may change the item after this.
    _videoButtonPayload.getRewardAmount = {this, [this] { return _payload->multipliedItemAmount(); }};
    _videoButtonPayload.rewardType = _payload->itemType;
    _videoButtonPayload.upgradeType = _payload->upgradeType;
    _videoButtonPayload.onVideoWatched = _payload->OnItemGiven;
    // Goes through the member when clicked, so it reaches the payload held at that time.
    _videoButtonPayload.onButtonClicked = {this, [this] { _payload->InvokeOnButtonClicked(); }};
    if (_getLabel) {
        _getLabel->SetText(Strings::Get(StringID::COIN_BUTTON_EARNER_GET));
    }
    if (_amountLabel) {
        _amountLabel->SetText(std::to_string(_payload->multipliedItemAmount()));
    }
    if (_stickerLabel) {
        _stickerLabel->SetText("x" + std::to_string(_payload->offerMultiplier));
    }
    // Comes after the video payload is complete, because `SetState` passes it to the video
    // button's `Init`; a field set later would miss that call.
    SetState(_payload->requiresWatchingAdForItem ? ItemState::WatchAdForItem : ItemState::FreeItem);
    if (_horizontalLayout) {
        // Aligned only now that the texts are set and the advert icon is shown or hidden, since
        // these change the width of the row that is then measured.
        _horizontalLayout->Align();
        FitRowOnButton();
    }
}

void WelcomeBackRewardItemButton::FitRowOnButton() {
    const Ref<Widget> card = Owner().Get<Widget>();
    if (!card) {
        return;
    }
    // A long word for "Get" and a four-figure amount run past the button's rounded ends: the row shrinks to fit.
    Transform& row = _horizontalLayout->Node();
    // With 200 units of room, a row of 250 is scaled to 0.8 and one of 180 stays at 1. Writing 1
    // also undoes the shrinking for an earlier, longer text. The check for a positive width
    // prevents a division by zero when the room is negative and the row empty.
    const float room = static_cast<float>(card->Width()) - ROW_SIDE_ROOM;
    const float width = _horizontalLayout->calculateWidth();
    const float scale = width > room && width > 0 ? room / width : 1.0f;
    row.SetLocalScale({scale, scale, row.LocalScale().z});
}

void WelcomeBackRewardItemButton::SetIcon() {
    for (const ItemIconSetup& setup : _itemIconSetups) {
        // The first match wins. A setup with the default upgrade type fits every upgrade of its
        // item type, so it has to stand after the more specific ones in the list.
        if (setup.itemType() == _payload->itemType &&
            (setup.upgradeType() == UpgradeType{} || setup.upgradeType() == _payload->upgradeType)) {
            if (_itemIconSprite) {
                setup.Activate(*_itemIconSprite);
            }
            return;
        }
    }
    // Reached only when no setup fits; the sprite then keeps the icon it had.
    LogError(Format("Couldn't find an icon setup that matched itemType: {0} and upgradeType: {1}", _payload->itemType,
                    _payload->upgradeType));
}

void WelcomeBackRewardItemButton::UpdateItemValues(const WelcomeBackRewardItem& newItem) {
    // The payload changes first, because `Setup` reads everything from it: icon, amount, labels
    // and state all follow the new item.
    _payload->UpdateItemValues(newItem);
    _videoButtonPayload.rewardType = newItem.itemType;
    _videoButtonPayload.upgradeType = newItem.upgradeType;
    Setup();
}

void WelcomeBackRewardItemButton::SetState(ItemState newItemState) {
    _currentItemState = newItemState;
    // The tap collider and the video button are switched in opposition, so that a video item
    // cannot be had through the free tap.
    const bool watchAd = newItemState == ItemState::WatchAdForItem;
    if (_itemButtonColliderGo) {
        _itemButtonColliderGo->SetActive(!watchAd);
    }
    if (_rewardForVideoButton) {
        _rewardForVideoButton->Owner().SetActive(watchAd);
        if (watchAd) {
            _rewardForVideoButton->Init(_videoButtonPayload);
        }
    }
}

void WelcomeBackRewardItemButton::OnClicked() {
    // Runs before `GiveItem` reads the payload, so an item that this callback changes is given in
    // its new form.
    if (_payload->OnButtonClicked) {
        _payload->OnButtonClicked(*_payload);
    }
    GiveItem();
}

void WelcomeBackRewardItemButton::GiveItem() {
    if (_payload->OnItemGiven) {
        _payload->OnItemGiven();
    }
    // Queues the multiplied amount, the same figure the label shows. Unlike the video path, this
    // one names the free source, which keeps the two apart in the reward's record.
    auto reward = CelebrationReward::UnlockedItem(_payload->itemType, _payload->multipliedItemAmount(),
                                                  UnlockItemSource::WelcomeBackFreeReward);
    reward->upgradeType = _payload->upgradeType;
    reward->quexAnalyticsSourceMetaOrNull = "WelcomeBackFreeReward";
    // Must come before the save and the popup below: the save has to contain the pending reward,
    // and the celebration takes what it reveals from that list.
    RewardManager::AddRewardToUnlock(reward);
    // The offer is spent once it opens, so a game that ends before the celebration pays the item must keep it waiting.
    SaveManager::Save();
    Navigation::PushCelebrationPopup();
}

void WelcomeBackRewardItemButton::LogError(const std::string& message) {
    WelcomeBackRewardManager::LogError(message);
}

}  // namespace zemlin
