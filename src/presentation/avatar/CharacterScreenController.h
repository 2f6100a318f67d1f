#pragma once

#include <vector>

#include "engine/animation/ClipPlayer.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class AvatarEyeAnimation;

/// A menu character that can be frozen: from 0, alive, to 1, frozen, its colour shifts and its shadow fades, while
/// its idle settles into a still pose as the value rises and starts over as it falls, the eyes stopping and starting
/// with it. Only the first step in a new direction changes the animation.
class CharacterScreenController : public Component {
public:
    static void Describe(TypeBuilder<CharacterScreenController>& type);

    /// Leaves the character fully frozen, posed at the start of its idle.
    void Initialize(Ref<MotionClip> idleClip, Ref<Shader> characterShader, Ref<Shader> outfitShader,
                    float characterFadeFactor, float shadowFadeFactor);
    void SetFreeze(float value);
    float Freeze() const { return _freeze; }

private:
    void WhenDestroyed() override;

    float _shadowFadeFactor = 0.7f;     ///< Of the shadow, at full freeze.
    float _characterFadeFactor = 0.6f;  ///< Of the character's colour, at full freeze.
    Ref<MotionClip> _idleClip;
    float _freeze = 1;
    bool _freezing = false;
    bool _defreezing = false;
    bool _wasFreezing = false;
    bool _wasDefreezing = false;
    Ref<ClipPlayer> _animation;
    Ref<ClipState> _idleState;
    std::vector<Ref<Renderer>> _renderers;
    std::vector<Ref<Material>> _materials;
    Ref<Material> _shadowMaterial;
    Ref<AvatarEyeAnimation> _avatarEyeAnimation;
    Color _overlayColor{1, 1, 1, 1};
};

}  // namespace zemlin
