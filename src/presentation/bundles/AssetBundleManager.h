#pragma once

#include "engine/runtime/Object.h"
#include "engine/scene/Routine.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Keeps the asset bundles that the game downloads and copies into its cache, and hands them to the factories. Made
/// by the first read of `Instance` and kept until the game ends. Main thread only.
class AssetBundleManager : public Object {
public:
    static AssetBundleManager& Instance();

    /// Copies into the cache the bundles that the player needs before the game starts, one bundle a step. Each step
    /// yields the share done so far, from 0 to 1, for whoever steps it by hand.
    Routine CacheNeededAssetBundles();
};

}  // namespace zemlin
