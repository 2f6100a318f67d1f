#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "track/objects/placeholders/IPlaceholderInitializer.h"

namespace engine {
class ClipPlayer;
}

namespace zemlin {

/// Starts its object's default clip at a random time within a range, so that many copies of one model are not in
/// step.
class AnimationInitializer : public Component {
public:
    static void Describe(TypeBuilder<AnimationInitializer>& type);

    struct Config {
        static void Describe(TypeBuilder<Config>& type);

        float StartTimeMin = 0;  ///< Seconds into the clip.
        float StartTimeMax = 0;
    };

    /// Keeps the range, held to the clip's length, and starts the clip somewhere in it.
    void InitializeAnimation(Config config);
    /// Both ends held to 0 and the default clip's length.
    Config ClampToDefaultAnimationLength(Config config, bool unused = false) const;
    const Config& CurrentConfig() const { return _config; }

private:
    void WhenEnabled() override;

    Config _config;
    Ref<ClipPlayer> _animation;
    bool _initialized = false;
};

/// Beside a placeholder: starts the clip of every copy that it spawns within its own range.
class AnimationPlaceholderInitializer : public Component, public IPlaceholderInitializer {
public:
    static void Describe(TypeBuilder<AnimationPlaceholderInitializer>& type);

    void Initialize(Placeholder& parent, Transform& spawned) override;

private:
    AnimationInitializer::Config _config;
};

}  // namespace zemlin
