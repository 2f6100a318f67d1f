/*
 * Drives a character's clip player from a coroutine that picks a clip, starts it and counts its
 * length down frame by frame. Each of the three ways to start sets the mode flags, adds its clips
 * to the player and hands a new routine to Begin, whose first step already reads those flags.
 * EachFrame then steps the routine and copies the controller's values into the face shapes. Both
 * kinds of routine share nextAnimationTime, which works because one routine at most is held.
 */
#include "presentation/avatar/AvatarAnimations.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/animation/ClipState.h"
#include "engine/assets/ContentMarks.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "foundation/random/TRandom.h"
#include "presentation/bundles/CharacterAssetsBundle.h"
#include "presentation/bundles/CharacterIdlesBundle.h"
#include "presentation/bundles/Factories.h"
#include "ui/Navigation.h"

namespace zemlin {

ENGINE_REGISTER(AvatarAnimations);

namespace {

constexpr int FIRST_FACE_SHAPE = 1;  ///< Shape 0 is the blink, which the eyes drive.
constexpr int LAST_FACE_SHAPE = 5;

bool Contains(const std::vector<Ref<MotionClip>>& clips, const Ref<MotionClip>& clip) {
    return std::ranges::find(clips, clip) != clips.end();
}

void RemoveAll(std::vector<Ref<MotionClip>>& clips, const std::vector<Ref<MotionClip>>& excluded) {
    std::erase_if(clips, [&](const Ref<MotionClip>& clip) { return Contains(excluded, clip); });
}

}  // namespace

void AvatarAnimations::Describe(TypeBuilder<AvatarAnimations>& type) {
    type.Base<Component>()
        .Field("IdlesPopup", &AvatarAnimations::IdlesPopup, NotEmpty())
        .Field("PlayIdleAnimations", &AvatarAnimations::PlayIdleAnimations)
        .Field("MinIdleTimes", &AvatarAnimations::MinIdleTimes)
        .Field("MaxIdleTimes", &AvatarAnimations::MaxIdleTimes);
}

// The head and the clip player must be set first: AddClip does nothing without a target, and the
// number of face shapes is read from the head here and not again. An outfit's own breath takes the
// place of the bundle's general one.
void AvatarAnimations::Initialize(Ref<CharacterAssetsBundle> characterBundle, int outfitIndex) {
    currentCharacterBundle = characterBundle;
    _currentOutfitIndex = outfitIndex;
    _breath = characterBundle ? characterBundle->Breath : nullptr;
    if (characterBundle) {
        if (const Ref<MotionClip> outfitBreath = characterBundle->GetOutfitBreatheOrNull(outfitIndex)) {
            _breath = outfitBreath;
            _idles.push_back(outfitBreath);
        }
    }
    if (PlayIdleAnimations) {
        if (usePopupIdles) {
            StartIdlePopupAnimations();
        } else {
            StartIdleAnimations();
        }
    }
    const bool hasFace = _head && _head->SharedMesh() && _head->Enabled();
    _blendshapeCount = hasFace ? static_cast<int>(_head->SharedMesh()->BlendShapes().size()) : 0;
}

void AvatarAnimations::StartIdleAnimations() {
    ClearBundleAnimation();
    const Ref<Factories> factories = Factories::Instance();
    if (currentCharacterBundle && factories) {
        factories->CharacterIdlesBundle().RequestItemInstance(currentCharacterBundle->Owner().Name() + "_idles",
                                                              {this, &AvatarAnimations::TakeIdlesBundle}, false);
    }
    // TakeIdlesBundle leaves the answer in _answeredIdles; taking it out and leaving null keeps
    // one answer from serving two starts. With no answer the pool ends up empty, and Play goes on
    // with breaths alone.
    const Ref<CharacterIdlesBundle> idles = std::exchange(_answeredIdles, nullptr);
    if (idles) {
        _idlesBundle = idles;
        startClip = idles->StartClip;
        if (const Ref<MotionClip> outfitStart = idles->GetOutfitStartClip(_currentOutfitIndex)) {
            startClip = outfitStart;
        }
        _idles = idles->Idles;
        for (const Ref<MotionClip>& clip : idles->GetOutfitIdles(_currentOutfitIndex)) {
            _idles.push_back(clip);
        }
        _idles.push_back(_breath);
        const auto leaveOut = [this](const std::vector<Ref<MotionClip>>& excluded) {
            RemoveAll(_idles, excluded);
            if (Contains(excluded, startClip)) {
                startClip = nullptr;
            }
        };
        if (Navigation::GetCurrentPopupName() == "CelebrationPopup") {
            leaveOut(idles->ExcludedCelebrationIdles);
        }
        if (Navigation::GetTopScreenName() == "GameOverScreen") {
            leaveOut(idles->ExcludedGameOverIdles);
        }
    } else {
        _idlesBundle = nullptr;
        startClip = nullptr;
        _idles.clear();
    }
    std::erase(_idles, Ref<MotionClip>());
    Paused = false;
    PlayIdleAnimations = true;
    usePopupIdles = false;
    useStartClip = static_cast<bool>(startClip);
    AddClip(startClip);
    for (const Ref<MotionClip>& clip : _idles) {
        AddClip(clip);
    }
    // Added apart from the pool, since Play breathes between idles even when the breath was
    // excluded or no bundle came.
    AddClip(_breath);
    Begin(Play());
}

void AvatarAnimations::StartIdlePopupAnimations() {
    Paused = false;
    PlayIdleAnimations = true;
    usePopupIdles = true;
    useStartClip = false;
    AddClip(_breath);
    for (const Ref<MotionClip>& clip : IdlesPopup) {
        AddClip(clip);
    }
    Begin(Play());
}

void AvatarAnimations::StartCustomAnimations(std::vector<Ref<MotionClip>> clips, bool unscaledTime) {
    Paused = false;
    PlayIdleAnimations = true;
    usePopupIdles = false;
    useStartClip = false;
    for (const Ref<MotionClip>& clip : clips) {
        AddClip(clip);
    }
    Begin(PlayAnimationsInOrder(std::move(clips), unscaledTime));
}

void AvatarAnimations::StopIdleAnimations() {
    animationRoutine = Routine();
    PlayIdleAnimations = false;
    if (!_target) {
        return;
    }
    for (const Ref<MotionClip>& clip : usePopupIdles ? IdlesPopup : _idles) {
        if (clip) {
            _target->RemoveClip(clip->Name());
        }
    }
}

// Two things stop together: the flag keeps EachFrame from stepping the routine, which holds
// nextAnimationTime, and zero speed freezes the clips. With only one of them, the countdown and
// the pose would drift apart.
void AvatarAnimations::PauseIdleAnimations() {
    Paused = true;
    if (_target) {
        for (const Ref<ClipState>& state : _target->States()) {
            state->SetSpeed(0);
        }
    }
}

void AvatarAnimations::ResumeIdleAnimations() {
    Paused = false;
    if (_target) {
        for (const Ref<ClipState>& state : _target->States()) {
            state->SetSpeed(1);
        }
    }
}

// Clips come off the player by name, so startClip and _idles must still hold the bundle's clips
// here, and the bundle itself goes last. The breath is among _idles and leaves the player too,
// which is why both idle starts add it again.
void AvatarAnimations::ClearBundleAnimation() {
    if (!_idlesBundle) {
        return;
    }
    if (_target && startClip && _target->FindClip(startClip->Name())) {
        _target->RemoveClip(startClip->Name());
    }
    startClip = nullptr;
    if (_target) {
        for (const Ref<MotionClip>& clip : _idles) {
            if (clip && _target->FindClip(clip->Name())) {
                _target->RemoveClip(clip->Name());
            }
        }
    }
    _idles.clear();
    Destroy(&_idlesBundle->Owner());
    _idlesBundle = nullptr;
}

float AvatarAnimations::GetBlendShapeValue(int index) const {
    if (!_blendshapeController || index < 0 || index > 8) {
        return 0;
    }
    const Transform& controller = *_blendshapeController;
    const Quat rotation = controller.LocalRotation();
    const float values[] = {
        controller.LocalPosition().x,
        controller.LocalPosition().y,
        controller.LocalPosition().z,
        rotation.x,
        rotation.y,
        rotation.z,
        controller.LocalScale().x,
        controller.LocalScale().y,
        controller.LocalScale().z,
    };
    return values[index];
}

float AvatarAnimations::NormalizeBlendShape(float value) {
    return std::clamp(std::abs(value), 0.0f, 1.0f);
}

Ref<ClipPlayer> AvatarAnimations::FindAnimationInParent(const SceneObject& object) {
    return object.GetInParents<ClipPlayer>();
}

void AvatarAnimations::EachFrame() {
    if (!PlayIdleAnimations || !animationRoutine || Paused) {
        return;
    }
    if (!animationRoutine.Step()) {
        animationRoutine = Routine();
    }
    SetFaceShapes();
}

void AvatarAnimations::SetFaceShapes() {
    if (!_head) {
        return;
    }
    // Each shape reads the controller value of its own number: shape 2 takes the local z, and 0.25
    // there sets a weight of 25. A mesh with four shapes stops at shape 3.
    for (int shape = FIRST_FACE_SHAPE; shape <= LAST_FACE_SHAPE && shape < _blendshapeCount; ++shape) {
        _head->SetShapeWeight(shape, NormalizeBlendShape(GetBlendShapeValue(shape)) * 100);
    }
}

void AvatarAnimations::WhenDestroyed() {
    animationRoutine = Routine();
    ClearBundleAnimation();
}

void AvatarAnimations::AddClip(const Ref<MotionClip>& clip) {
    if (_target && clip) {
        _target->AddClip(clip);
    }
}

// The first step is taken here, so the first clip starts within the call and not a frame later.
// The assignment drops the routine that was running.
void AvatarAnimations::Begin(Routine routine) {
    animationRoutine = std::move(routine);
    if (!animationRoutine.Step()) {
        animationRoutine = Routine();
    }
}

void AvatarAnimations::TakeIdlesBundle(Ref<CharacterIdlesBundle> bundle) {
    _answeredIdles = bundle;
}

void AvatarAnimations::PlayFromStart(const Ref<MotionClip>& clip) {
    nextAnimationTime = clip ? clip->Length() : 0;
    if (!_target || !clip) {
        return;
    }
    // A clip that is still playing is not rewound, so a repeat does not jump back to its first
    // pose, though the wait is set to the full length either way.
    if (const Ref<ClipState> state = _target->FindState(clip->Name()); state && !state->Enabled()) {
        state->SetTime(0);
    }
    _target->Play(clip->Name());
}

Routine AvatarAnimations::Play() {
    Ref<MotionClip> selected;
    if (_target) {
        _target->Stop();
    }
    if (useStartClip && _target && startClip) {
        _target->Play(startClip->Name());
        for (;;) {
            const Ref<ClipState> state = _target ? _target->FindState(startClip->Name()) : nullptr;
            // Ends about a frame early, so that the next clip begins before this one runs out:
            // with a length of 2 s and frames of 0.02 s, the wait is over at about 1.98 s.
            if (!state || !state->Enabled() || state->Time() + Time::Delta() >= state->Length()) {
                break;
            }
            co_await NextFrame();
        }
    }
    useStartClip = false;
    for (;;) {
        if (!PlayIdleAnimations) {
            co_return;
        }
        const std::vector<Ref<MotionClip>>& pool = usePopupIdles ? IdlesPopup : _idles;
        std::vector<Ref<MotionClip>> candidates;
        for (const Ref<MotionClip>& clip : pool) {
            // The last clip is left out, so none plays twice in a row while there is another:
            // after B, a pool of A, B and C offers A and C. With a single clip no candidate is
            // left, selected stays, and it plays again.
            if (clip && clip != selected) {
                candidates.push_back(clip);
            }
        }
        if (!candidates.empty()) {
            selected = candidates[TRandom::Range(0, static_cast<int>(candidates.size()))];
        }
        // Each wait lasts a frame at least, so that no clip, or one of no length, still gives up the frame.
        PlayFromStart(selected);
        do {
            co_await NextFrame();
            nextAnimationTime -= Time::Delta();
        } while (nextAnimationTime > 0);
        if (usePopupIdles) {
            continue;
        }
        // The upper bound is not drawn, so 2 and 5 give two, three or four breaths.
        const int breaths = TRandom::Range(MinIdleTimes, MaxIdleTimes);
        for (int breath = 0; breath < breaths; ++breath) {
            PlayFromStart(_breath);
            do {
                co_await NextFrame();
                nextAnimationTime -= Time::Delta();
            } while (nextAnimationTime > 0);
        }
    }
}

// The list is taken by value because the coroutine lives on across frames, when the caller's own
// vector may be gone.
Routine AvatarAnimations::PlayAnimationsInOrder(std::vector<Ref<MotionClip>> clips, bool unscaledTime) {
    std::size_t index = 0;
    if (_target) {
        _target->Stop();
    }
    for (;;) {
        if (!PlayIdleAnimations) {
            co_return;
        }
        // An empty list or a null entry costs a frame in the branch below, which keeps the endless
        // loop from spinning without giving up control.
        const Ref<MotionClip> selected = clips.empty() ? nullptr : clips[index];
        if (selected && _target) {
            PlayFromStart(selected);
            const Ref<ClipState> state = _target->FindState(selected->Name());
            do {
                co_await NextFrame();
                if (Time::Scale() <= 0 || unscaledTime) {
                    // The game's clock may stand still behind a popup: pose the clip by the real clock.
                    nextAnimationTime -= Time::UnscaledDelta();
                    if (state && _target) {
                        // The elapsed time is the length less what is left: a clip of 2 s with 1.5
                        // s left is posed at 0.5 s. Sample applies that pose at once, as a stopped
                        // clock would not move the clip.
                        state->SetTime(state->Length() - nextAnimationTime);
                        _target->Sample();
                    }
                } else {
                    nextAnimationTime -= Time::Delta();
                }
            } while (nextAnimationTime > 0);
        } else {
            co_await NextFrame();
        }
        if (_target) {
            _target->Stop();
        }
        if (!clips.empty()) {
            // Wraps round, so three clips run 0, 1, 2, 0 until the routine is dropped; the check
            // for an empty list avoids a remainder by zero.
            index = (index + 1) % clips.size();
        }
    }
}

}  // namespace zemlin
