/*
 * Shows how far a mission set is by swapping sprite names on a row of dots, and bounces dots and
 * reward icons. No counter is kept: the sprite names are the progress, so CompletedDots reads them
 * back and BounceNextProgressDot takes that count as the index of the next dot. Bounces run as
 * routines on unscaled time and list their temporary blinks in _cachedBlinks, which lets
 * SetMissionSetProgress remove those still on screen before it redraws.
 */
#include "ui/menus/challenges/MissionSetProgress.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Sprite.h"
#include "foundation/frames/Timer.h"
#include "foundation/motion/Easings.h"

namespace zemlin {

ENGINE_REGISTER(MissionSetProgress);

namespace {

constexpr int BLINK_CAPACITY = 3;

}  // namespace

void MissionSetProgress::Describe(TypeBuilder<MissionSetProgress>& type) {
    type.Base<Component>()
        .Field("_fillSprites", &MissionSetProgress::_fillSprites)
        .Field("_progressCellScaleEffect", &MissionSetProgress::_progressCellScaleEffect)
        .Field("_bounceEffectDuration", &MissionSetProgress::_bounceEffectDuration)
        .Field("_mysteryBoxIcon", &MissionSetProgress::_mysteryBoxIcon)
        .Field("_starIcon", &MissionSetProgress::_starIcon)
        .Handler("TestBounce1", &MissionSetProgress::TestBounce1)
        .Handler("TestBounce2", &MissionSetProgress::TestBounce2)
        .Handler("TestBounce3", &MissionSetProgress::TestBounce3)
        .Handler("TestMysteryBoxBounce", &MissionSetProgress::TestMysteryBoxBounce);
}

void MissionSetProgress::WhenCreated() {
    _cachedBlinks.reserve(BLINK_CAPACITY);
}

// With progress 2 and three dots, dots 0 and 1 get the filled sprite and dot 2 the open one; 0
// opens them all, and a value past the end fills them all. A bounce still running goes on without
// its blink, which it tests in each frame.
void MissionSetProgress::SetMissionSetProgress(int progress) {
    for (const Ref<SceneObject>& blink : _cachedBlinks) {
        if (blink) {
            Destroy(blink);
        }
    }
    _cachedBlinks.clear();
    for (int dot = 0; dot < static_cast<int>(_fillSprites.size()); ++dot) {
        if (const Ref<Sprite>& sprite = _fillSprites[dot]) {
            sprite->SetSpriteName(dot < progress ? ACTIVE_DOT : INACTIVE_DOT);
            sprite->Node().SetLocalScale(Vec3(1));
        }
    }
}

int MissionSetProgress::CompletedDots() const {
    return static_cast<int>(std::count_if(_fillSprites.begin(), _fillSprites.end(), [](const Ref<Sprite>& sprite) {
        return sprite && sprite->SpriteName() == ACTIVE_DOT;
    }));
}

// The count of filled dots works as an index because SetMissionSetProgress fills from the front
// without gaps: two filled dots make index 2 the next one. A missing sprite there also ends the
// call without the callback.
void MissionSetProgress::BounceNextProgressDot(Callback<> callback) {
    const int next = CompletedDots();
    if (next >= static_cast<int>(_fillSprites.size()) || !_fillSprites[next]) {
        return;
    }
    _fillSprites[next]->SetSpriteName(ACTIVE_DOT);
    BounceObject(_fillSprites[next], _bounceEffectDuration, std::move(callback));
}

void MissionSetProgress::BounceReward() {
    for (const Ref<SceneObject>& icon : {_starIcon, _mysteryBoxIcon}) {
        if (icon) {
            if (const Ref<Sprite> sprite = icon->Get<Sprite>()) {
                BounceObject(sprite, _bounceEffectDuration);
            }
        }
    }
}

void MissionSetProgress::ChangeToMysteryBoxReward(bool animate) {
    if (_starIcon) {
        _starIcon->SetActive(false);
    }
    if (!_mysteryBoxIcon) {
        return;
    }
    _mysteryBoxIcon->SetActive(true);
    if (animate) {
        if (const Ref<Sprite> sprite = _mysteryBoxIcon->Get<Sprite>()) {
            BounceObject(sprite, _bounceEffectDuration);
        }
    }
}

void MissionSetProgress::BounceObject(Ref<Sprite> spriteToBounce, float duration, Callback<> callWhenFinished) {
    if (spriteToBounce) {
        StartRoutine(Bounce(std::move(spriteToBounce), duration, std::move(callWhenFinished)));
    }
}

Routine MissionSetProgress::Bounce(Ref<Sprite> sprite, float duration, Callback<> callWhenFinished) {
    // The blink is a white copy of the sprite, one depth above it, that flashes early in the bounce.
    const Ref<Sprite> blink = Instantiate(sprite, Ref<Transform>(&sprite->Node()));
    // The copy brings the sprite's children along, among them the blink of a bounce still running
    // on the same sprite, so they are removed.
    for (Transform* child : blink->Node().Children()) {
        Destroy(Ref<SceneObject>(&child->Owner()));
    }
    // The copy hangs under the sprite it was made from; without these resets the sprite's own
    // offset, turn and scale would count twice.
    blink->Node().SetLocalPosition(Vec3(0));
    blink->Node().SetLocalRotation(Quat(1, 0, 0, 0));
    blink->Node().SetLocalScale(Vec3(1));
    blink->SetDepth(sprite->Depth() + 1);
    blink->SetColor(Color(1, 1, 1, 0));
    const Ref<SceneObject> blinkObject(&blink->Owner());
    _cachedBlinks.push_back(blinkObject);

    const float blinkStart = duration / 10;
    const float blinkEnd = duration / 5;
    // Time is added before it is tested, so the last step may evaluate the curve slightly beyond
    // 1; the reset to scale 1 at the end settles the sprite. With 0.3 seconds the blink shows
    // between 0.03 and 0.06 seconds.
    for (float t = 0; t <= duration;) {
        t += Time::UnscaledDelta();
        if (sprite) {
            sprite->Node().SetLocalScale(Vec3(_progressCellScaleEffect.Evaluate(t / duration)));
        }
        if (blink) {
            const bool blinking = t > blinkStart && t < blinkEnd;
            blink->SetAlpha(blinking ? Easings::BackEaseOut(t / (blinkEnd - blinkStart)) : 0);
        }
        co_await NextFrame();
    }
    std::erase(_cachedBlinks, blinkObject);
    if (blinkObject) {
        Destroy(blinkObject);
    }
    if (sprite) {
        sprite->Node().SetLocalScale(Vec3(1));
    }
    if (callWhenFinished) {
        callWhenFinished();
    }
}

void MissionSetProgress::TestBounce(int dot) {
    if (dot >= static_cast<int>(_fillSprites.size()) || !_fillSprites[dot] || !IsActiveAndEnabled()) {
        return;
    }
    _fillSprites[dot]->SetSpriteName(ACTIVE_DOT);
    BounceObject(_fillSprites[dot], _bounceEffectDuration);
}

void MissionSetProgress::TestMysteryBoxBounce() {
    BounceReward();
    // At 0.21 seconds the swap falls inside the default bounce of 0.3 seconds, so the icon changes
    // while still in motion.
    Timer::ExecuteWithDelay(MYSTERY_BOX_TEST_SWAP_SECONDS, {this, &MissionSetProgress::SwapRewardIcons});
}

void MissionSetProgress::SwapRewardIcons() {
    for (const Ref<SceneObject>& icon : {_starIcon, _mysteryBoxIcon}) {
        if (icon) {
            icon->SetActive(!icon->ActiveSelf());
        }
    }
}

}  // namespace zemlin
