#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class ClipPlayer;
class Sprite;
}  // namespace engine

namespace zemlin {

/// One star of a sparkle: its sprite, and the clip that makes it twinkle.
struct StarSparkler {
    static void Describe(TypeBuilder<StarSparkler>& type);

    Ref<Sprite> sprite;
    Ref<ClipPlayer> animation;
};

/// Makes the stars on a sprite sparkle one at a time, a second or two apart, never the same one twice in a row. It
/// needs at least two stars: content with fewer is refused when it is baked.
class StarSparkleRandomizer : public Component {
public:
    static void Describe(TypeBuilder<StarSparkleRandomizer>& type);

    static constexpr int MINIMUM_WAIT_TIME = 1;  ///< Whole seconds between sparkles, at least.
    static constexpr int MAXIMUM_WAIT_TIME = 3;  ///< And less than this.
    static constexpr int MINIMUM_STARS = 2;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    void HideStars();
    Routine Sparkle();

    std::vector<StarSparkler> _stars;
    RoutineHandle _sparkleRoutine;
    int _lastStarSparkledIndex = 0;
};

/// A spinning star whose sprites take their resting colour back whenever it is switched off.
class SpinningGlowStar : public Component {
public:
    static void Describe(TypeBuilder<SpinningGlowStar>& type);

private:
    void WhenDisabled() override;

    Ref<Sprite> _sprite1;
    Ref<Sprite> _sprite2;
    Ref<Sprite> _glow;
    Color _defaultColor = Color::WHITE;
};

}  // namespace zemlin
