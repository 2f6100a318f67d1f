/*
 * Fires a board's flames and exhaust when the runner jumps. The board, or a menu preview through
 * its factory, first has to be initialized, which looks up the clip states, hides the flames and
 * subscribes to one jump event chosen by style. Each event handler ends in `PlayEffects`, which
 * starts timed routines: one scrubs the flame clips by hand and hides the flames at the end, the
 * other drags the detached exhaust behind the board. Two flags remember which events are hooked,
 * so that disabling can unhook them and enabling can hook them again.
 */
#include "powerups/hoverboard/effects/playThruster.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/ClipState.h"
#include "engine/animation/MotionClip.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/motion/pTween.h"
#include "powerups/hoverboard/Hoverboard.h"
#include "presentation/previews/HoverboardModelPreviewFactory.h"
#include "run/character/Character.h"

namespace zemlin {

ENGINE_REGISTER(playThruster);

namespace {

/// Units a second at which the exhaust falls behind the board while it fires.
constexpr float EXHAUST_TRAIL_SPEED = 20;
/// The exhaust points backwards and down.
constexpr Vec3 EXHAUST_EULER{270, 0, 0};

}  // namespace

void playThruster::Describe(TypeBuilder<playThruster>& type) {
    type.Base<Component>()
        .Field("_jumpStyle", &playThruster::_jumpStyle)
        .Field("_renderes", &playThruster::_renderes)
        .Field("_clip", &playThruster::_clip)
        .Field("_particles", &playThruster::_particles)
        .Field("thrusterPlayTime", &playThruster::thrusterPlayTime);
}

void playThruster::Initialize() {
    _hoverboard = Hoverboard::Instance();
    if (!_renderes.empty()) {
        // A second call builds the list afresh instead of adding to it. A renderer without a clip
        // player, or without a state for the clip, still gets an empty entry, which the later
        // loops skip.
        _states.clear();
        for (const Ref<Renderer>& renderer : _renderes) {
            const Ref<ClipPlayer> player = renderer ? renderer->Owner().Get<ClipPlayer>() : nullptr;
            Ref<ClipState> state = player && _clip ? player->FindState(_clip->Name()) : nullptr;
            if (state) {
                state->SetWeight(1);
                state->SetEnabled(true);
            }
            _states.push_back(state);
            // The flames stay hidden until the first firing.
            if (renderer) {
                renderer->SetEnabled(false);
            }
        }
    }
    _character = Character::Instance();
    SubscribeToRunner();
    if (_particles) {
        // Without a parent the exhaust no longer moves with the board, so `PlayEffects` can place
        // it and let it fall behind.
        _particles->Node().SetParent(nullptr, Keep::WorldPlacement);
    }
}

void playThruster::InitializeMenu(Ref<HoverboardModelPreviewFactory> factory) {
    if (addedMenuEvent) {
        return;
    }
    Initialize();
    _factory = factory;
    if (_factory) {
        _factory->OnJump.Add(this, &playThruster::Factory_OnJump);
    }
    addedMenuEvent = true;
}

// The style picks one event: a super thruster answers the plain jump, any other the double jump.
// With no runner nothing is hooked and `addedEvent` stays false.
void playThruster::SubscribeToRunner() {
    if (!_character) {
        return;
    }
    if (_jumpStyle == JumpStyle::Super) {
        _character->OnJump.Add(this, &playThruster::Character_OnJump);
    } else {
        _character->OnDoubleJump.Add(this, &playThruster::Character_OnDoubleJump);
    }
    addedEvent = true;
}

void playThruster::WhenEnabled() {
    // Until `Initialize` has found a runner there is nothing to hook up again.
    if (!_character) {
        return;
    }
    if (!addedEvent) {
        SubscribeToRunner();
    }
    if (!addedMenuEvent && _factory) {
        _factory->OnJump.Add(this, &playThruster::Factory_OnJump);
        addedMenuEvent = true;
    }
}

void playThruster::WhenDisabled() {
    if (addedEvent && _character) {
        // Takes both handlers off without asking for the style, although `SubscribeToRunner` put
        // on just one of them.
        _character->OnJump.Remove(this, &playThruster::Character_OnJump);
        _character->OnDoubleJump.Remove(this, &playThruster::Character_OnDoubleJump);
    }
    addedEvent = false;
    if (addedMenuEvent && _factory) {
        _factory->OnJump.Remove(this, &playThruster::Factory_OnJump);
    }
    addedMenuEvent = false;
}

void playThruster::WhenDestroyed() {
    // The exhaust was taken out of the board, so it goes with the thruster by hand.
    if (_particles) {
        Destroy(_particles->Owner());
    }
}

void playThruster::Character_OnJump(float /*jumpHeight*/, bool /*willPlaySound*/) {
    // The runner also jumps without a board, and then the thruster stays quiet.
    if (_hoverboard && _hoverboard->isActive) {
        PlayEffects(true);
    }
}

void playThruster::Character_OnDoubleJump() {
    if (_hoverboard && _hoverboard->isActive) {
        PlayEffects(true);
    }
}

void playThruster::Factory_OnJump() {
    PlayEffects(false);
}

void playThruster::SetFlamesVisible(bool visible) {
    for (const Ref<Renderer>& renderer : _renderes) {
        if (renderer) {
            renderer->SetEnabled(visible);
        }
    }
}

// `t` is the progress of the firing. It goes straight into the clips as normalized time, so a clip
// of any length fits into `thrusterPlayTime`, and from 1 on the flames are switched off.
void playThruster::SetFlameTime(float t) {
    for (const Ref<ClipState>& state : _states) {
        if (state) {
            state->SetNormalizedTime(t);
        }
    }
    if (t >= 1) {
        SetFlamesVisible(false);
    }
}

void playThruster::PlayEffects(bool withParticles) {
    if (!_renderes.empty()) {
        SetFlamesVisible(true);
        for (const Ref<ClipState>& state : _states) {
            if (state) {
                state->SetWeight(1);
                state->SetEnabled(true);
            }
        }
        StartRoutine(pTween::To(thrusterPlayTime, Callback<float>(this, &playThruster::SetFlameTime)));
    }
    // The flames above do not depend on this test. The exhaust is left out for menu jumps, which
    // pass false, and while the component is disabled.
    if (!_particles || !withParticles || !Enabled()) {
        return;
    }
    Transform& exhaust = _particles->Node();
    // The exhaust has no parent since `Initialize`, so these local angles are world angles. Its
    // position is set again for each firing because the last one left it behind.
    exhaust.SetLocalEuler(EXHAUST_EULER);
    exhaust.SetPosition(Node().Position());
    StartRoutine(pTween::To(thrusterPlayTime, Callback<float>(this, [this, offset = 0.0f](float) mutable {
                                if (!_particles) {
                                    return;
                                }
                                // `offset` lives in the callback and grows over the firing: at 20
                                // units a second for the default 0.5 seconds it reaches about 10.
                                offset += EXHAUST_TRAIL_SPEED * Time::Delta();
                                Transform& node = _particles->Node();
                                const Vec3 at = node.Position();
                                // Only z follows the board, less the offset; x and y stay where
                                // the firing began, even if the runner changes height or moves
                                // sideways.
                                node.SetPosition(Vec3(at.x, at.y, Node().Position().z - offset));
                            })));
    _particles->Play();
}

}  // namespace zemlin
