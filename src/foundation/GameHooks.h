#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/runtime/Delegate.h"
#include "engine/runtime/Ref.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Camera;
class ClipPlayer;
struct ClipEvent;
}  // namespace engine

namespace zemlin {

/// What cut-outs and system bars take from a screen, in one unit.
struct ScreenInsets {
    float top = 0;
    float bottom = 0;
    float screenHeight = 0;
};

/// How foundation and storage reach the game above them. The game installs each at start-up; until then a call does
/// nothing and answers a default value.
struct GameHooks {
    /// The build's debug switch.
    static inline constinit Delegate<bool()> isDebug;

    /// In the player's language.
    static inline constinit Delegate<std::string(std::string_view /*key*/)> getText;

    static inline constinit Delegate<bool()> isKindleDevice;
    static inline constinit Delegate<ScreenInsets()> androidCutouts;
    static inline constinit Delegate<ScreenInsets()> iosInsets;
    /// In the interface's units; none until its root exists.
    static inline constinit Delegate<std::optional<int>()> uiRootHeight;
    /// The cameras of the screens' widgets and of the models over them.
    static inline constinit Delegate<Ref<Camera>()> camera2DNormal;
    static inline constinit Delegate<Ref<Camera>()> camera3D;

    /// Adds an event to a player's clip, unless it has been added there before. Answers whether it did.
    static inline constinit Delegate<bool(ClipPlayer&, std::string_view /*clipName*/, const ClipEvent&)>
        tryAddAnimationEvent;

    /// Sends an event to the analytics service.
    static inline constinit Callback<const std::string& /*eventName*/, const std::string& /*key*/,
                                     const std::string& /*value*/>
        logEventWithAParameter;
};

}  // namespace zemlin
