/*
 * Resets a bird to hidden and still whenever it is enabled, and sets it off when the inherited
 * trigger reports the runner. Renderer, morpher and clip player are each optional.
 */
#include "presentation/effects/FlyingBirdCharacterTrigger.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "presentation/effects/animation/MeshMorpher.h"

namespace zemlin {

ENGINE_REGISTER(FlyingBirdCharacterTrigger);

void FlyingBirdCharacterTrigger::Describe(TypeBuilder<FlyingBirdCharacterTrigger>& type) {
    type.Namespace("Quex.Zemlin.Visuals")
        .Base<CharacterCollisionTrigger>()
        .Field("_renderer", &FlyingBirdCharacterTrigger::_renderer)
        .Field("_meshMorpher", &FlyingBirdCharacterTrigger::_meshMorpher)
        .Field("_animation", &FlyingBirdCharacterTrigger::_animation)
        .Field("_setDirection", &FlyingBirdCharacterTrigger::_setDirection);
}

void FlyingBirdCharacterTrigger::WhenCreated() {
    // Subscribed at creation and not on enabling, so a reused bird does not gather a second
    // listener and start twice.
    OnCharacterEnter.Add(this, &FlyingBirdCharacterTrigger::OnCharacterEntered);
}

void FlyingBirdCharacterTrigger::WhenEnabled() {
    // The turn is left to the next EachFrame, so a rotation its parent receives in between is
    // overridden as well.
    _setDirection = true;
    if (_renderer) {
        _renderer->SetEnabled(false);
    }
    if (_meshMorpher) {
        _meshMorpher->SetAnimate(false);
        _meshMorpher->Reset();
    }
    if (_animation) {
        _animation->Stop();
        // Rewound as well as stopped, so that the next Play begins at the clip's start.
        _animation->Rewind();
        // The clip moves its own object: a reused bird starts again from its perch.
        _animation->Node().SetLocalPosition({});
        _animation->Node().SetLocalRotation({});
    }
}

void FlyingBirdCharacterTrigger::EachFrame() {
    if (_setDirection) {
        // This is the world rotation, unlike the local one reset above, and it is set once per
        // enabling.
        Node().SetRotation({});
        _setDirection = false;
    }
}

void FlyingBirdCharacterTrigger::OnCharacterEntered(CharacterCollisionTrigger& /*sender*/, const EventArgs& /*args*/) {
    if (_renderer) {
        _renderer->SetEnabled(true);
    }
    if (_meshMorpher) {
        _meshMorpher->SetAnimate(true);
    }
    if (_animation) {
        _animation->Play();
    }
}

}  // namespace zemlin
