/*
 * Gives callers the one shared PromotionManager, kept in a file-local FirstUse holder.
 */
#include "meta/events/PromotionManager.h"

#include "engine/runtime/FirstUse.h"

namespace zemlin {

namespace {

constinit FirstUse<PromotionManager> _instance;

}  // namespace

PromotionManager& PromotionManager::Instance() {
    return *_instance;
}

}  // namespace zemlin
