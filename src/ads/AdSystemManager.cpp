#include "ads/AdSystemManager.h"

#include "storage/logging/QuexDebug.h"

namespace zemlin {

namespace {

constinit bool created = false;

}  // namespace

void AdSystemManager::CreateAdSystemManager() {
    // TODO(ads): make the facade and cache the slots of the waterfall
    created = true;
}

bool AdSystemManager::IsCreated() {
    return created;
}

bool AdSystemManager::isInitialized() {
    // TODO(ads): the facade's own start-up, once it caches
    return false;
}

bool AdSystemManager::IsCached(const AdLocationInfo& /*location*/) {
    // TODO(ads): ask the controller
    return false;
}

std::string AdSystemManager::GetLastShowedProviderForCacheSlot(const AdCacheSlotInfo& /*slot*/) {
    // TODO(ads): the slot's entry of the providers shown last, saved ones marked
    QuexDebug::LogError("GetLastShowedProviderForCacheSlot called, but Ad System has not been initialised!");
    return {};
}

void AdSystemManager::Show(const AdLocationInfo& /*location*/, Callback<> /*videoPayout*/) {
    // TODO(ads): show through the controller
    QuexDebug::LogError("Show called, but Ad System has not been initialised!");
}

}  // namespace zemlin
