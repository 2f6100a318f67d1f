/*
 * Builds the item buttons of a welcome-back box and passes on what they report. MakePayload binds
 * a payload's two callbacks to the box's Invoke methods, and these raise the box's own events, so
 * a listener can subscribe to the box instead of to each button. The description helpers turn an
 * item into a short text.
 */
#include "ui/popups/welcomeback/WelcomeBackRewardPopupBox.h"

#include "engine/reflect/Enum.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/text/Format.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "meta/rewards/WelcomeBackRewardItemButton.h"

namespace zemlin {

ENGINE_REGISTER(WelcomeBackRewardPopupBox);

void WelcomeBackRewardPopupBox::Describe(TypeBuilder<WelcomeBackRewardPopupBox>& type) {
    type.Base<Component>().Field("_welcomeBackRewardItemButtonPrefab",
                                 &WelcomeBackRewardPopupBox::_welcomeBackRewardItemButtonPrefab);
}

std::string WelcomeBackRewardPopupBox::GetDescriptionOfItem(CelebrationRewardType itemType, int amount) {
    return Format(ITEM_FORMAT, amount, EnumName(itemType));
}

std::string WelcomeBackRewardPopupBox::GetDescriptionOfItem(
    const WelcomeBackRewardItemPayload& welcomeBackRewardItemPayload) {
    return GetDescriptionOfItem(welcomeBackRewardItemPayload.itemType,
                                welcomeBackRewardItemPayload.multipliedItemAmount());
}

void WelcomeBackRewardPopupBox::InvokeOnItemGiven() {
    OnItemGiven.Raise();
}

// The payload goes on by reference, so a listener works on the caller's own object and its changes
// are seen there.
void WelcomeBackRewardPopupBox::InvokeOnButtonClicked(WelcomeBackRewardItemPayload& welcomeBackRewardItemPayload) {
    OnButtonClicked.Raise(welcomeBackRewardItemPayload);
}

Ref<WelcomeBackRewardItemButton> WelcomeBackRewardPopupBox::SpawnButton(
    const Ref<WelcomeBackRewardItemButton>& welcomeBackRewardItemButtonPrefab, const Ref<Transform>& parent) {
    // An unset prefab gives an empty reference, so the result has to be tested before use.
    if (!welcomeBackRewardItemButtonPrefab) {
        return {};
    }
    const Ref<WelcomeBackRewardItemButton> button = Instantiate(welcomeBackRewardItemButtonPrefab, parent);
    // Set after parenting, because a local position is measured from the parent.
    button->Node().SetLocalPosition({});
    return button;
}

Shared<WelcomeBackRewardItemPayload> WelcomeBackRewardPopupBox::MakePayload(const WelcomeBackRewardItem& item,
                                                                            bool requiresWatchingAdForItem,
                                                                            bool isOffer, int offerMultiplier) {
    auto payload = MakeShared<WelcomeBackRewardItemPayload>(item);
    // These values belong to the offer and not to the item, so they are filled in after the
    // payload is built from the item.
    payload->requiresWatchingAdForItem = requiresWatchingAdForItem;
    payload->isOffer = isOffer;
    payload->offerMultiplier = offerMultiplier;
    // Both callbacks need an instance to report to, which is why this method, unlike SpawnButton,
    // isn't static.
    payload->OnItemGiven = {this, &WelcomeBackRewardPopupBox::InvokeOnItemGiven};
    payload->OnButtonClicked = {this, &WelcomeBackRewardPopupBox::InvokeOnButtonClicked};
    return payload;
}

}  // namespace zemlin
