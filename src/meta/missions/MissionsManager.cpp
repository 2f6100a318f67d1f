#include "meta/missions/MissionsManager.h"

#include "engine/runtime/FirstUse.h"

namespace zemlin {

namespace {

constinit FirstUse<MissionsManager> _instance;

}  // namespace

MissionsManager& MissionsManager::Instance() {
    return *_instance;
}

}  // namespace zemlin
