#include "presentation/bundles/AssetBundleManager.h"

#include "engine/runtime/Shared.h"

namespace zemlin {

namespace {

constinit Shared<AssetBundleManager> instance;

}  // namespace

AssetBundleManager& AssetBundleManager::Instance() {
    if (!instance) {
        // TODO(presentation): start the cache, the version control and the character bundle requests
        instance = MakeShared<AssetBundleManager>();
    }
    return *instance;
}

Routine AssetBundleManager::CacheNeededAssetBundles() {
    // TODO(presentation): copy the bundles that the player needs into the cache. The game ships none yet, so there
    // is nothing to copy and the loading screen moves on at once.
    co_return;
}

}  // namespace zemlin
