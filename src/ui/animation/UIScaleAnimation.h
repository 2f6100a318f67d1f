#pragma once

#include <limits>
#include <vector>

#include "engine/math/Vectors.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace zemlin {

/// A pulse that draws the eye to a menu element: copies of its sprite grow out of it one after another and fade, then
/// after a rest the pulse begins again. The sprite itself is switched off; only the copies show.
class UIScaleAnimation : public Component {
public:
    static void Describe(TypeBuilder<UIScaleAnimation>& type);

    static constexpr float COMPLETION_THRESHOLD = 0.01f;  ///< A copy this close to the end of its growth is done.
    static constexpr int COPY_LAYER = 26;

    void RestartAnimation();
    void ResetAllSprites();

    const std::vector<Ref<Sprite>>& Copies() const { return _sprites; }

private:
    void WhenCreated() override;
    void WhenEnabled() override { RestartAnimation(); }
    void EachFrame() override;

    bool AnyCopyVisible() const;
    static Routine RestThenRestart(Ref<UIScaleAnimation> pulse, float seconds);

    float _duration = 1;       ///< Seconds that each copy grows.
    Vec2 _scaleRange{1, 5};    ///< Start and end scale.
    float _fadeFrom = 1;       ///< Alpha at the start of a copy's growth.
    float _fadeTo = 1;         ///< And at its end.
    float _restPeriod = 0.5f;  ///< Seconds between the last copy's end and the next pulse.
    float _spawnRate = 0.2f;   ///< Seconds between two copies.
    int _spawnAmount = 3;      ///< Copies in a pulse.
    Ref<Sprite> _originalSprite;
    std::vector<Ref<Sprite>> _sprites;
    std::vector<float> _spawnTimes;
    float _timer = std::numeric_limits<float>::lowest();  ///< Seconds since the pulse began.
    Vec3 _startScale{1};
    Vec3 _endScale{5};
};

}  // namespace zemlin
