#pragma once

#include <string>

#include "engine/runtime/Ref.h"
#include "foundation/UsingEngine.h"
#include "net/device/PluginUtil.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

/// What every network's bridge to one platform's plug-in does alike. It makes itself on a new scene object named for
/// `Bridge::CALLBACK_RECEIVER_NAME`, the receiver that the native callbacks address, and logs its errors after
/// `Bridge::LOG_PREFIX`.
template <class Bridge>
struct PlatformBridge {
    static Ref<Bridge> CreatePlugin() { return PluginUtil::CreateBridgeObject<Bridge>(Bridge::CALLBACK_RECEIVER_NAME); }

    static void LogError(const std::string& message, const Object* context = nullptr) {
        QuexDebug::LogError(Bridge::LOG_PREFIX + message, context);
    }
};

}  // namespace zemlin
