#pragma once

#include "track/objects/CharacterCollisionTrigger.h"

namespace engine {
class ClipPlayer;
class Renderer;
}  // namespace engine

namespace zemlin {

class MeshMorpher;

/// A bird that takes off as the runner comes near: hidden and still until then, it shows itself, beats its wings and
/// flies its clip. It always flies along the world's axes, however its piece of track is turned.
class FlyingBirdCharacterTrigger : public CharacterCollisionTrigger {
public:
    static void Describe(TypeBuilder<FlyingBirdCharacterTrigger>& type);

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void EachFrame() override;

    void OnCharacterEntered(CharacterCollisionTrigger& sender, const EventArgs& args);

    Ref<Renderer> _renderer;
    Ref<MeshMorpher> _meshMorpher;
    Ref<ClipPlayer> _animation;
    bool _setDirection = true;
};

}  // namespace zemlin
