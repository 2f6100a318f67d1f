/*
 * Fades the speed stripes in and out by tweening the main colour of one material that the
 * renderers share, with black as the faded end. Events from the jetpack, headstart, pogo stick and
 * speed boards ask for fades, and the handlers check one another's state so that overlapping
 * causes do not fight. A route can also drive the colour by gears between Initialize and
 * DeInitialize. `_isActive` tells the late step whether to keep the stripes scaled and enabled.
 */
#include "powerups/hoverboard/effects/SpeedStripes.h"

#include <algorithm>

#include "engine/animation/StateAnimator.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/motion/pTween.h"
#include "powerups/hoverboard/Hoverboard.h"
#include "run/camera/CharacterCamera.h"
#include "run/game/Game.h"
#include "run/states/FlyingState.h"
#include "run/states/GameStateMachine.h"
#include "run/states/HeadstartState.h"
#include "run/states/PogostickState.h"

namespace zemlin {

ENGINE_REGISTER(SpeedStripes);

namespace {

constexpr std::string_view MAIN_COLOR = "_MainColor";
constexpr std::string_view ACTIVE = "Active";
constexpr std::string_view SCALING_PARENT = "SpeedStripesScalingParent";
/// Seconds: the pogo stick hides and shows the stripes of a speed board quickly.
constexpr float POGO_FADE_TIME = 0.1f;
/// Seconds of the fade when a route's tally comes up.
constexpr float TALLY_FADE_TIME = 4.2f;
/// Seconds of the fade to a new gear's colour.
constexpr float GEAR_FADE_TIME = 0.4f;

}  // namespace

void SpeedStripes::Describe(TypeBuilder<SpeedStripes>& type) {
    type.Base<Component>()
        .Field("_renderers", &SpeedStripes::_renderers)
        .Field("_OriginalMaterial", &SpeedStripes::_OriginalMaterial)
        .Field("_fadeInTime", &SpeedStripes::_fadeInTime)
        .Field("_originalScale", &SpeedStripes::_originalScale)
        .Field("_gearSteps", &SpeedStripes::_gearSteps)
        .Field("_gearActivationThreshold", &SpeedStripes::_gearActivationThreshold);
}

void SpeedStripes::WhenCreated() {
    StateMachine& states = GameStateMachine::Instance();
    if (const Shared<FlyingState> jetpack = states.GetState<FlyingState>(GameStateMachine::JetpackStateId)) {
        jetpack->OnStart.Add(this, &SpeedStripes::OnStartJetpack);
    }
    if (const Shared<FlyingState> headstart = states.GetState<FlyingState>(GameStateMachine::HeadstartStateId)) {
        headstart->OnStart.Add(this, &SpeedStripes::OnStartHeadstart);
        headstart->OnStop.Add(this, &SpeedStripes::OnStopHeadstart);
    }
    if (const Shared<PogostickState> pogo = states.GetState<PogostickState>(GameStateMachine::PogostickStateId)) {
        pogo->OnStart.Add(this, &SpeedStripes::OnPogoStart);
        pogo->OnStop.Add(this, &SpeedStripes::OnPogoStop);
    }
    if (const Ref<Hoverboard> board = Hoverboard::Instance()) {
        board->OnSpeedStart.Add(this, &SpeedStripes::OnSpeederBoardStart);
        board->OnSpeedEnd.Add(this, &SpeedStripes::OnSpeederBoardStop);
    }
    if (const Ref<Game> game = Game::Instance()) {
        game->OnStageMenuSequence.Add(this, &SpeedStripes::Reset);
    }

    if (_OriginalMaterial) {
        // A copy keeps the fades out of the original material. Its colour has to be read before it
        // is set to black, as the gear colours are built from it.
        _material = _OriginalMaterial->Copy();
        _originalColor = _material->GetColor(MAIN_COLOR);
        _material->SetColor(MAIN_COLOR, Color::BLACK);
    }
    _animator = Owner().Get<StateAnimator>();
    // The stripes get a parent of their own, so that scaling them with the camera leaves this
    // object's scale and their own local scales alone.
    SceneObject& parent = Owner().AddChild(std::string(SCALING_PARENT));
    parent.Node().SetLocalPosition(Vec3(0));
    parent.Node().SetLocalRotation(Quat(1, 0, 0, 0));
    _scalingParent = &parent;
    for (const Ref<Renderer>& renderer : _renderers) {
        if (!renderer) {
            continue;
        }
        // The object is on but the renderer off: from here visibility is switched by the renderer
        // alone.
        renderer->Owner().SetActive(true);
        if (_material) {
            renderer->SetSharedMaterial(_material);
        }
        renderer->SetEnabled(false);
        Transform& node = renderer->Node();
        node.SetParent(&parent.Node(), Keep::LocalPlacement);
        node.SetLocalPosition(Vec3(0));
    }
}

void SpeedStripes::WhenDestroyed() {
    // Covers destruction without DeInitialize, where the subject would go on holding handlers of a
    // dead object.
    if (_subject) {
        _subject->OnEnteredTallyScreen.Remove(this, &SpeedStripes::HandleOnEnteredTallyScreen);
        _subject->OnGearChanged.Remove(this, &SpeedStripes::HandleOnGearChanged);
        _subject = nullptr;
    }
    // The copy belongs to this component.
    if (_material) {
        Destroy(_material);
    }
}

void SpeedStripes::LateInFrame() {
    if (!_isActive) {
        return;
    }
    const Ref<CharacterCamera> rig = CharacterCamera::Instance();
    const Ref<Camera> camera = rig ? rig->Camera() : nullptr;
    if (camera && _scalingParent) {
        // At the reference field of view the stripes have their original scale; a view 10 percent
        // wider makes them 1.1 times as large, so they keep pace with the widening picture.
        _scalingParent->Node().SetLocalScale(_originalScale * (camera->FieldOfView() / ReferenceFieldOfView));
    }
    // Repeated while active, so a fade-out that finishes after a new activation cannot leave the
    // renderers off.
    SetRenderersEnabled(true);
}

bool SpeedStripes::IsSpeedBoardActive() const {
    const Ref<Hoverboard> board = Hoverboard::Instance();
    return board && board->isActive && (board->IsHighSpeedBoard() || board->IsSpeedBoard());
}

bool SpeedStripes::IsHeadstartCurrent() const {
    return GameStateMachine::Instance().IsCurrentState<HeadstartState>();
}

void SpeedStripes::SetRenderersEnabled(bool enabled) {
    for (const Ref<Renderer>& renderer : _renderers) {
        if (renderer) {
            renderer->SetEnabled(enabled);
        }
    }
}

void SpeedStripes::SetAnimatorActive(bool active) {
    if (_animator && _animator->Flag(ACTIVE) != active) {
        _animator->SetFlag(ACTIVE, active);
    }
}

void SpeedStripes::SetColor(Color color) {
    if (_material) {
        _material->SetColor(MAIN_COLOR, color);
    }
}

void SpeedStripes::Activate(float time, Color from, Color to) {
    _isActive = true;
    // Enabled before the fade starts, as a colour change on disabled renderers would not be seen.
    SetRenderersEnabled(true);
    SetAnimatorActive(true);
    StartRoutine(pTween::To(time, Callback<float>(this, [this, from, to](float t) { SetColor(Lerp(from, to, t)); })));
}

void SpeedStripes::Deactivate(float time, Color to) {
    // Cleared at once, not at the end of the fade, or the late step would switch the renderers
    // back on after they go off below.
    _isActive = false;
    // Starting from the present colour avoids a jump when a fade-in is interrupted halfway.
    const Color from = _material ? _material->GetColor(MAIN_COLOR) : Color::BLACK;
    StartRoutine(pTween::To(time, Callback<float>(this, [this, from, to](float t) {
                                SetColor(Lerp(from, to, t));
                                // Renderers and animator stay on until the last step, so that the
                                // fade itself can be seen.
                                if (t >= 1) {
                                    SetRenderersEnabled(false);
                                    SetAnimatorActive(false);
                                }
                            })));
}

void SpeedStripes::Reset() {
    _isActive = false;
    SetAnimatorActive(false);
    // Comes before the colour is set, as a running fade would otherwise write its own colour over
    // the black.
    StopAllRoutines();
    SetColor(Color::BLACK);
    SetRenderersEnabled(false);
}

void SpeedStripes::OnStartJetpack() {
    FadeOut(_fadeInTime);
}

void SpeedStripes::OnStartHeadstart() {
    // An active speed board accounts for the stripes already, so the headstart leaves them as they
    // are.
    if (!IsSpeedBoardActive()) {
        FadeIn(_fadeInTime);
    }
}

void SpeedStripes::OnStopHeadstart() {
    // The board still needs its stripes after the headstart ends.
    if (!IsSpeedBoardActive()) {
        FadeOut(_fadeInTime);
    }
}

void SpeedStripes::OnSpeederBoardStart() {
    if (!IsHeadstartCurrent()) {
        FadeIn(_fadeInTime);
    }
}

void SpeedStripes::OnSpeederBoardStop() {
    const Ref<Game> game = Game::Instance();
    // The pogo stick has its own fade-out, and a headstart still wants the stripes. If the board
    // ends during a headstart, OnStopHeadstart fades them later, provided the board is no longer
    // active.
    if ((game && game->IsInPogostickMode()) || IsHeadstartCurrent()) {
        return;
    }
    FadeOut(_fadeInTime);
}

void SpeedStripes::OnPogoStart() {
    // The pogo stick interrupts just the stripes of a speed board; OnPogoStop makes the same check
    // before bringing them back.
    if (IsSpeedBoardActive()) {
        FadeOut(POGO_FADE_TIME);
    }
}

void SpeedStripes::OnPogoStop() {
    if (IsSpeedBoardActive()) {
        FadeIn(POGO_FADE_TIME);
    }
}

void SpeedStripes::Initialize(IRouteEffectGUISubject& subject) {
    // Kept by address and not owned: the subject has to outlive this link, which ends in
    // DeInitialize or on destruction.
    _subject = &subject;
    subject.OnEnteredTallyScreen.Add(this, &SpeedStripes::HandleOnEnteredTallyScreen);
    subject.OnGearChanged.Add(this, &SpeedStripes::HandleOnGearChanged);
    // Cleared so that a second route does not append to the steps of the first.
    _colorSteps.clear();
    for (int n = _gearSteps - 1; n >= 0; --n) {
        const float share = static_cast<float>(n) / static_cast<float>(_gearSteps + 1);
        _colorSteps.push_back(Color{_originalColor.r * share, _originalColor.g * share, _originalColor.b * share, 1});
    }
    // The full colour comes last, where the index for high gears is clamped.
    _colorSteps.push_back(_originalColor);
}

void SpeedStripes::DeInitialize() {
    // The check lets a repeated call skip the removal; the fade to black below runs either way.
    if (_subject) {
        _subject->OnEnteredTallyScreen.Remove(this, &SpeedStripes::HandleOnEnteredTallyScreen);
        _subject->OnGearChanged.Remove(this, &SpeedStripes::HandleOnGearChanged);
        _subject = nullptr;
    }
    HandleOnEnteredTallyScreen();
}

void SpeedStripes::HandleOnEnteredTallyScreen() {
    Deactivate(TALLY_FADE_TIME, Color::BLACK);
}

void SpeedStripes::HandleOnGearChanged(int gear) {
    // Gears up to the threshold leave the stripes unchanged, even when shifting down. The list is
    // empty until Initialize has run, and there would be no valid index.
    if (gear <= _gearActivationThreshold || _colorSteps.empty()) {
        return;
    }
    // With a threshold of 2 and 4 colours, gear 3 takes index 1, and gear 9 is held at index 3.
    const int index = std::min(static_cast<int>(_colorSteps.size()) - 1, gear - _gearActivationThreshold);
    const Color from = _material ? _material->GetColor(MAIN_COLOR) : Color::BLACK;
    Activate(GEAR_FADE_TIME, from, _colorSteps[static_cast<std::size_t>(index)]);
}

}  // namespace zemlin
