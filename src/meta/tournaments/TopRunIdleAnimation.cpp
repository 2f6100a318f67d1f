/*
 * Plays a character's tournament animations: a start clip followed by random idles, or one hit or
 * miss clip that ends by raising AnimationFinished. The clips come from the settings of the
 * current character. One routine runs at a time: Begin replaces the running one and EachFrame
 * steps it, while nextAnimationTime counts down the current clip. A hit or miss clip advances only
 * while PlayIdleAnimations is true, which TR_ActivateIdle sets, and switches it off when done.
 */
#include "meta/tournaments/TopRunIdleAnimation.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "foundation/random/TRandom.h"
#include "save/facades/PlayerSave.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

ENGINE_REGISTER(TopRunIdleAnimation);

void TopRunIdleAnimation::AnimationElement::Describe(TypeBuilder<AnimationElement>& type) {
    type.Field("clip", &AnimationElement::clip).Field("propability", &AnimationElement::propability);
}

void TopRunIdleAnimation::TopRunAnimationSettings::Describe(TypeBuilder<TopRunAnimationSettings>& type) {
    type.Field("name", &TopRunAnimationSettings::name)
        .Field("topRunStart", &TopRunAnimationSettings::topRunStart)
        .Field("topRunIdles", &TopRunAnimationSettings::topRunIdles)
        .Field("topRunHandMiss", &TopRunAnimationSettings::topRunHandMiss)
        .Field("topRunHandHit", &TopRunAnimationSettings::topRunHandHit);
}

void TopRunIdleAnimation::Describe(TypeBuilder<TopRunIdleAnimation>& type) {
    type.Base<Component>()
        .Field("PlayIdleAnimations", &TopRunIdleAnimation::PlayIdleAnimations)
        .Field("paused", &TopRunIdleAnimation::paused)
        .Field("animationSettings", &TopRunIdleAnimation::animationSettings);
}

// Searches below the object itself first, then below each ancestor in turn, so the player found
// belongs to the nearest ancestor that has one. Inactive objects count too.
Ref<ClipPlayer> TopRunIdleAnimation::FindAnimationInParent(SceneObject& object) {
    for (Ref<Transform> at = object.Node(); at; at = at->Parent()) {
        if (const Ref<ClipPlayer> player = at->Owner().GetInChildren<ClipPlayer>(Inactive::Include)) {
            return player;
        }
    }
    return nullptr;
}

void TopRunIdleAnimation::WhenCreated() {
    Target = FindAnimationInParent(Owner());
    if (!Target) {
        QuexDebug::LogError("AvatarAnimations: No animation component for avatar animations", this);
        return;
    }
    for (std::size_t at = 0; at < animationSettings.size(); ++at) {
        // Maps a name to an index in the list. When two settings share a name, the first one wins.
        _characterToAnimationSettings.try_emplace(animationSettings[at].name, at);
    }
}

const TopRunIdleAnimation::TopRunAnimationSettings* TopRunIdleAnimation::GetAnnimationSettingsFor(
    const std::string& characterName) const {
    auto found = _characterToAnimationSettings.find(characterName);
    if (found == _characterToAnimationSettings.end()) {
        // A character without settings of its own gets a second lookup; the result is null only
        // when that fails too.
        found = _characterToAnimationSettings.find("");
    }
    return found == _characterToAnimationSettings.end() ? nullptr : &animationSettings[found->second];
}

const TopRunIdleAnimation::TopRunAnimationSettings* TopRunIdleAnimation::CurrentSettings() const {
    return GetAnnimationSettingsFor(std::string(EnumName(PlayerSave::currentCharacterId())));
}

void TopRunIdleAnimation::EachFrame() {
    // Pausing freezes the routine where it stands. The countdown falls only when the routine is
    // stepped, so no clip time is lost in the meantime.
    if (!PlayIdleAnimations || !animationRoutine || paused) {
        return;
    }
    if (!animationRoutine.Step()) {
        animationRoutine = Routine();
    }
}

void TopRunIdleAnimation::Begin(Routine routine) {
    animationRoutine = std::move(routine);
    // Takes the first step at once, so the clip starts within the call and not a frame later. A
    // routine that ends in this step is dropped straight away.
    if (!animationRoutine.Step()) {
        animationRoutine = Routine();
    }
}

void TopRunIdleAnimation::TR_ActivateIdle() {
    const TopRunAnimationSettings* settings = CurrentSettings();
    if (!Target || !settings) {
        return;
    }
    PlayIdleAnimations = true;
    Target->AddClip(settings->topRunStart);
    for (const Ref<MotionClip>& clip : settings->topRunIdles) {
        Target->AddClip(clip);
    }
    Begin(PlayTRIdles());
}

Routine TopRunIdleAnimation::PlayTRIdles() {
    Ref<MotionClip> last;
    // Looked up once: a change of character shows only after the idles are started again.
    const TopRunAnimationSettings* settings = CurrentSettings();
    nextAnimationTime = 0;
    if (settings && settings->topRunStart) {
        Target->Play(settings->topRunStart->Name());
        nextAnimationTime = settings->topRunStart->Length();
    }
    for (;;) {
        // Picks a new clip when the countdown runs out. A clip of 1 second at 0.25 seconds a frame
        // goes 0.75, 0.5, 0.25, 0, and the next clip starts on the following step.
        while (nextAnimationTime <= 0) {
            if (!PlayIdleAnimations || !settings) {
                co_return;
            }
            std::vector<Ref<MotionClip>> others;
            for (const Ref<MotionClip>& clip : settings->topRunIdles) {
                // Leaves out the clip just played, so that idles do not repeat back to back.
                if (clip && clip != last) {
                    others.push_back(clip);
                }
            }
            // With a single idle clip nothing else is left after its first turn, so the last one
            // plays again.
            if (!others.empty()) {
                last = others[TRandom::Range(0, static_cast<int>(others.size()))];
            }
            // There is no idle clip at all, so the routine ends after the start clip has run out.
            if (!last) {
                co_return;
            }
            Target->Play(last->Name());
            // A clip of no length still gives up the frame.
            nextAnimationTime = std::max(last->Length(), Time::Delta());
        }
        nextAnimationTime -= Time::Delta();
        co_await NextFrame();
    }
}

void TopRunIdleAnimation::TR_PlayHit() {
    const TopRunAnimationSettings* settings = CurrentSettings();
    if (!Target || !settings) {
        AnimationFinished.Raise();  // The reveal waits for it.
        return;
    }
    // Emptied first, or the copies from an earlier hit would add to the odds.
    topRunHandHitWeighted.clear();
    for (const AnimationElement& element : settings->topRunHandHit) {
        // A clip goes in as many times as its weight: weights 3 and 1 give a pool of four, where
        // the first clip has 3 chances in 4. A weight of 0 keeps a clip out.
        for (int copy = 0; copy < element.propability; ++copy) {
            topRunHandHitWeighted.push_back(element.clip);
        }
    }
    for (const Ref<MotionClip>& clip : topRunHandHitWeighted) {
        Target->AddClip(clip);
    }
    Begin(PlayTRhit());
}

void TopRunIdleAnimation::TR_PlayMiss() {
    const TopRunAnimationSettings* settings = CurrentSettings();
    if (!Target || !settings) {
        AnimationFinished.Raise();
        return;
    }
    // Misses have no weights: each entry of the list has the same chance.
    for (const Ref<MotionClip>& clip : settings->topRunHandMiss) {
        Target->AddClip(clip);
    }
    Begin(PlayTRmiss());
}

Routine TopRunIdleAnimation::PlayTRhit() {
    return PlayHand(topRunHandHitWeighted);
}

Routine TopRunIdleAnimation::PlayTRmiss() {
    const TopRunAnimationSettings* settings = CurrentSettings();
    return PlayHand(settings ? settings->topRunHandMiss : std::vector<Ref<MotionClip>>());
}

// Takes the pool by value, because the routine outlives the call and the hit pool may be refilled
// while it waits.
Routine TopRunIdleAnimation::PlayHand(std::vector<Ref<MotionClip>> pool) {
    const Ref<MotionClip> clip = pool.empty() ? nullptr : pool[TRandom::Range(0, static_cast<int>(pool.size()))];
    nextAnimationTime = 0;
    if (clip) {
        Target->CrossFade(clip->Name(), HAND_CROSS_FADE);
        nextAnimationTime = clip->Length();
    }
    // Finishes FINISH_BEFORE_END ahead of the clip's end. With an empty pool there is no wait, and
    // the event is raised in the first step.
    while (nextAnimationTime > FINISH_BEFORE_END) {
        nextAnimationTime -= Time::Delta();
        co_await NextFrame();
    }
    // Switched off before the event, so listeners already see the idles stopped.
    PlayIdleAnimations = false;
    AnimationFinished.Raise();
}

}  // namespace zemlin
