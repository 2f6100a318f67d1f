#include "ads/AdSystemManager.h"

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

}  // namespace zemlin
