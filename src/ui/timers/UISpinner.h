#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace zemlin {

/// A loading sign: a sprite that turns steadily in real time, also while the game is paused.
class UISpinner : public Component {
public:
    static void Describe(TypeBuilder<UISpinner>& type);

    void StartSpinning();
    void StopSpinning();
    void ResetSpriteRotation();
    bool IsAnimating() const { return _shouldRotate; }

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void EachFrame() override;

    Ref<Sprite> _sprite;
    float _speed = 360;  ///< Degrees a second.
    bool _rotateClockWise = true;
    bool _startManually = false;
    bool _enableDisableSprite = true;  ///< Whether the sprite shows only while it spins.
    bool _shouldRotate = false;
    float _deltaTime = 0;  ///< Real seconds of the last frame.
};

}  // namespace zemlin
