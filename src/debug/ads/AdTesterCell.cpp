/*
 * Connects a tester cell to the ad system's events while it is enabled and turns them into calls
 * of the virtual `UpdateStatusLabel`. Events that name a slot pass through `RefreshFor`, which
 * drops those about other slots; waterfall events refresh every cell that has a slot. Derived
 * cells set `_adCacheSlotInfo` and draw themselves.
 */
#include "debug/ads/AdTesterCell.h"

#include "ads/AdSystemManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/Navigation.h"
#include "ui/helpers/SetSubscribed.h"

namespace zemlin {

ENGINE_REGISTER(AdTesterCell);

void AdTesterCell::Describe(TypeBuilder<AdTesterCell>& type) {
    type.Base<Component>().Handler("GiveDebugReward", &AdTesterCell::GiveDebugReward);
}

void AdTesterCell::WhenEnabled() {
    Subscribe(true);
    // Events raised while the cell was disabled did not reach it, so its looks may be out of date.
    UpdateStatusLabel();
}

void AdTesterCell::WhenDisabled() {
    Subscribe(false);
}

void AdTesterCell::Subscribe(bool subscribe) {
    using Waterfall = void (AdTesterCell::*)(const std::string&);
    using Slot = void (AdTesterCell::*)(const AdCacheSlotInfo&);
    using Cached = void (AdTesterCell::*)(const AdCacheSlotInfo&, bool);
    using Shown = void (AdTesterCell::*)(const AdCacheSlotInfo&, const AdLocationInfo&);
    // `OnCacheStateChanged` is overloaded, and each cast picks the overload whose parameters fit
    // the events wired to it below.
    const auto waterfall = static_cast<Waterfall>(&AdTesterCell::OnCacheStateChanged);
    const auto slot = static_cast<Slot>(&AdTesterCell::OnCacheStateChanged);
    const auto cached = static_cast<Cached>(&AdTesterCell::OnCacheStateChanged);
    const auto shown = static_cast<Shown>(&AdTesterCell::OnCacheStateChanged);
    // Subscribing and unsubscribing run through the same list, so every handler added on enabling
    // is removed on disabling. A new event needs just one line here.
    const auto wire = [this, subscribe](auto& event, auto handler) { SetSubscribed(subscribe, event, this, handler); };
    wire(AdSystemManager::onCachedVideo, cached);
    wire(AdSystemManager::onCachedInterstitial, slot);
    wire(AdSystemManager::onFailedToCacheVideo, slot);
    wire(AdSystemManager::onFailedToCacheInterstitial, slot);
    wire(AdSystemManager::onShowedVideo, shown);
    wire(AdSystemManager::onShowedInterstitial, shown);
    wire(AdSystemManager::onFailedToShowVideo, shown);
    wire(AdSystemManager::onFailedToShowInterstitial, shown);
    wire(AdSystemManager::onDismissedVideo, shown);
    wire(AdSystemManager::onDismissedInterstitial, shown);
    wire(AdSystemManager::onPriorityListWrapped, waterfall);
    wire(AdSystemManager::onChangedProvider, waterfall);
}

void AdTesterCell::RefreshFor(const AdCacheSlotInfo& slot) {
    // Compared by address, so two slots with equal contents remain distinct. Before a slot is set
    // the pointer is null and nothing matches.
    if (&slot == _adCacheSlotInfo) {
        UpdateStatusLabel();
    }
}

void AdTesterCell::OnCacheStateChanged(const std::string& /*waterfallId*/) {
    // A waterfall may be shared by several slots, so every cell looks again.
    if (_adCacheSlotInfo) {
        UpdateStatusLabel();
    }
}

void AdTesterCell::OnCacheStateChanged(const AdCacheSlotInfo& slot) {
    RefreshFor(slot);
}

void AdTesterCell::OnCacheStateChanged(const AdCacheSlotInfo& slot, bool /*wasAlreadyCached*/) {
    RefreshFor(slot);
}

void AdTesterCell::OnCacheStateChanged(const AdCacheSlotInfo& slot, const AdLocationInfo& /*location*/) {
    RefreshFor(slot);
}

void AdTesterCell::GiveDebugReward() {
    Navigation::QueueErrorMessageSlidein("<Empty Debug Reward>");
}

}  // namespace zemlin
