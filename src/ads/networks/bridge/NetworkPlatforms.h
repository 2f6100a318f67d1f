#pragma once

#include "engine/runtime/Ref.h"
#include "foundation/application/PlatformManager.h"

namespace zemlin {

/// Whether the iPhone's system has at least that major version. A version text whose first part is no whole number
/// passes, since the networks would rather serve an unknown system than refuse it.
bool IosMajorVersionAtLeast(int minimumMajor);

/// A network's bridge to its native plug-in for the platform the game runs on; none where the plug-in has no native
/// side. Each bridge makes its own receiver object, which the native callbacks address.
template <class Bridge, class AndroidBridge, class IosBridge>
Ref<Bridge> CreatePlatformBridge() {
    switch (PlatformManager::Get()) {
        case PlatformKind::Android:
            return AndroidBridge::CreatePlugin();
        case PlatformKind::iOS:
            return IosBridge::CreatePlugin();
        default:
            return nullptr;
    }
}

}  // namespace zemlin
