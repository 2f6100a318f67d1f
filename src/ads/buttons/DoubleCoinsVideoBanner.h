#pragma once

#include <vector>

#include "ads/DoubleCoinsVideo.h"
#include "engine/scene/Routine.h"

namespace engine {
class Label;
}  // namespace engine

namespace zemlin {

/// The coin-bonus offer as a banner across the game-over screen, with stars that twinkle in turn over it.
class DoubleCoinsVideoBanner : public DoubleCoinsVideo {
public:
    static void Describe(TypeBuilder<DoubleCoinsVideoBanner>& type);

    static constexpr float STAR_START_DELAY = 1;  ///< Seconds of game time before the first star twinkles.

    void Setup(DoubleCoinsVideoPayload payload) override;
    void SetCoinVisualValue(int coins) override;
    /// Bound to its button.
    void ButtonClicked();
    /// Starts the stars unless they are already there.
    void AnimateStars();

    int StarCount() const { return static_cast<int>(_stars.size()); }

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    Routine Twinkle();

    Ref<Label> _title;
    Ref<Label> _buttonLabel;
    float _starAnimationPause = 2;  ///< Seconds after the last star before the first again.
    float _starCountDown = 0.3f;    ///< Seconds from one star to the next.
    std::vector<Ref<SceneObject>> _startSpawnPoints;
    Ref<SceneObject> _starPrefab;
    std::vector<Ref<SceneObject>> _stars;
};

}  // namespace zemlin
