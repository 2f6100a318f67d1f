#pragma once

#include <vector>

#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class ClipState;
class MotionClip;
class ParticleEmitter;
class Renderer;
}  // namespace engine

namespace zemlin {

class Character;
class Hoverboard;
class HoverboardModelPreviewFactory;

/// Jump thrusters on a board: flames, and in a run exhaust particles, that fire on the runner's jump or double jump
/// while the board is ridden, and on the preview factory's jump in the menus.
class playThruster : public Component {
public:
    ENGINE_NESTED_ENUM(JumpStyle, Super = 0, Double = 1);

    static void Describe(TypeBuilder<playThruster>& type);

    JumpStyle jumpStyle() const { return _jumpStyle; }

    /// Takes the board and the runner, readies the flames and listens for the jump of its style.
    void Initialize();
    /// For a menu preview: once, listens to the factory's jumps too.
    void InitializeMenu(Ref<HoverboardModelPreviewFactory> factory);
    void PlayEffects(bool withParticles);

    /// Seconds of one firing.
    float thrusterPlayTime = 0.5f;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;

    void Character_OnJump(float jumpHeight, bool willPlaySound);
    void Character_OnDoubleJump();
    void Factory_OnJump();
    void SubscribeToRunner();
    void SetFlamesVisible(bool visible);
    void SetFlameTime(float t);

    JumpStyle _jumpStyle = JumpStyle::Super;
    std::vector<Ref<Renderer>> _renderes;  ///< Each with a clip player holding `_clip` on its own object.
    Ref<MotionClip> _clip;
    Ref<ParticleEmitter> _particles;
    std::vector<Ref<ClipState>> _states;
    Ref<Hoverboard> _hoverboard;
    Ref<zemlin::Character> _character;
    Ref<HoverboardModelPreviewFactory> _factory;
    bool addedEvent = false;
    bool addedMenuEvent = false;
};

}  // namespace zemlin
