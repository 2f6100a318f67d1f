#pragma once

#include "ads/networks/mobvista/IMobVistaPlatformBridge.h"
#include "engine/scene/Component.h"

namespace zemlin {

/// What both platforms' bridges share: the callback messages and the events they raise. A platform adds the calls to
/// its side of the plug-in.
class MobVistaPlatformBridgeBase : public Component, public IMobVistaPlatformBridge {
public:
    static void Describe(TypeBuilder<MobVistaPlatformBridgeBase>& type);

    virtual std::string platform() const = 0;

    void LogError(const std::string& message) const;
};

}  // namespace zemlin
