#pragma once

#include <string>

#include "data/catalogues/CelebrationRewardType.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "meta/rewards/WelcomeBackRewardItemPayload.h"

namespace zemlin {

class WelcomeBackRewardItemButton;

/// A box of the welcome-back popup: it spawns its item buttons and tells the popup when one of them is pressed and
/// when its item went to the player.
class WelcomeBackRewardPopupBox : public Component {
public:
    static void Describe(TypeBuilder<WelcomeBackRewardPopupBox>& type);

    static constexpr char ITEM_FORMAT[] = "{0} {1}";

    Event<> OnItemGiven;
    Event<WelcomeBackRewardItemPayload&> OnButtonClicked;

    virtual void Show() = 0;
    virtual void Hide() = 0;

    /// The amount and the reward type's name, as analytics take an item: "3 keys".
    static std::string GetDescriptionOfItem(CelebrationRewardType itemType, int amount);
    /// Of the amount that the payload gives, its offer multiplier included.
    static std::string GetDescriptionOfItem(const WelcomeBackRewardItemPayload& welcomeBackRewardItemPayload);

    void InvokeOnItemGiven();
    void InvokeOnButtonClicked(WelcomeBackRewardItemPayload& welcomeBackRewardItemPayload);

protected:
    /// A new item button under `parent`, at its origin.
    static Ref<WelcomeBackRewardItemButton> SpawnButton(
        const Ref<WelcomeBackRewardItemButton>& welcomeBackRewardItemButtonPrefab, const Ref<Transform>& parent);
    /// A payload whose callbacks are this box's.
    Shared<WelcomeBackRewardItemPayload> MakePayload(const WelcomeBackRewardItem& item, bool requiresWatchingAdForItem,
                                                     bool isOffer, int offerMultiplier);

    Ref<WelcomeBackRewardItemButton> _welcomeBackRewardItemButtonPrefab;
};

}  // namespace zemlin
