// The timed steps of the celebration. Each keeps its own progress t, which grows by the frame's scaled time over its
// duration, is clamped to 0..1 at every step and ends the routine at the first resumption that finds it at 1.

#include <cmath>
#include <limits>
#include <numbers>

#include "data/colors/GlobalColorsGenerated.h"
#include "engine/math/Scalar.h"
#include "engine/math/VectorMath.h"
#include "engine/render/Material.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/tweens/Tweens.h"
#include "foundation/random/TRandom.h"
#include "meta/rewards/CelebrationReward.h"
#include "presentation/audio/AudioClipInfo.h"
#include "presentation/audio/AudioStateLoop.h"
#include "presentation/audio/So.h"
#include "ui/celebration/CelebrationPopup.h"
#include "ui/celebration/CelebrationPopupLabelTemplate.h"
#include "ui/coinbox/CoinBoxSizer.h"

namespace zemlin {

namespace {

constexpr float PI = std::numbers::pi_v<float>;
// Seconds of head start that a bob may draw. A bob is the sine of 2 times the phase, so it repeats
// about every 3.14 s, and 6 covers nearly two cycles: bobs that start together are seldom in step.
constexpr float IDLE_PHASE_MAX = 6;
constexpr float PRIZE_BOB_SPEED = 2;
constexpr float PRIZE_BOB_AMOUNT = 10;
constexpr float COUNT_WAIT_SECONDS = 0.5f;
constexpr float COUNT_SECONDS_MIN = 1.5f;
constexpr float COUNT_SECONDS_MORE = 2.5f;  ///< At `COUNT_FULL_AMOUNT` and beyond.
constexpr float COUNT_FULL_AMOUNT = 100'000;
constexpr float FLASH_FADE_SPEED = 10;
constexpr float REST_TOLERANCE = 0.01f;  ///< Units from rest at which a bob has ended.

// The weekly hunt's stripes.
constexpr int STRIPE_COUNT = 12;
constexpr int STRIPE_SPEED_MIN = 600;  ///< Units a second.
constexpr int STRIPE_SPEED_MAX = 2000;
// Opacity and size both follow a stripe's share of the top speed. At 1000 units a second the share
// is 0.5, which gives alpha 0.3 + 0.6 * 0.5 = 0.6 and scale 0.5 + 0.5 * 0.5 = 0.75.
constexpr float STRIPE_ALPHA_MIN = 0.3f;
constexpr float STRIPE_ALPHA_RANGE = 0.6f;
constexpr float STRIPE_SCALE_MIN = 0.5f;
constexpr float STRIPE_LEFT = -150, STRIPE_RIGHT = 150;
constexpr float STRIPE_BOTTOM = -225, STRIPE_TOP = 700;

// Eases in and out: 0.25 gives 0.156, 0.5 gives 0.5. The clamp lets a caller pass a progress that
// has run beyond 1 and still get exactly 1.
float Smoothstep(float p) {
    const float t = Clamp01(p);
    return 3 * t * t - 2 * t * t * t;
}

/// One frame further along a step of that many seconds; a step of no length is over at once.
float Advanced(float t, float duration) {
    // The clamp makes the last step land on 1 however long the frame was. With a duration of 0.35
    // s, a frame of 0.1 s adds about 0.29, so the fourth such frame ends the step.
    return duration > 0 ? Clamp01(t + Time::Delta() / duration) : 1;
}

/// Blends what `Get` reads of `target` to `to` over `duration`, writing it through `Set` each frame. It stops at once
/// when the target is gone, between frames as well as at the start.
template <auto Get, auto Set, class Target, class Value>
Routine BlendTo(Ref<Target> target, float duration, Value to) {
    if (!target) {
        co_return;
    }
    // The start value is read once, and each later frame is computed from it and not from the
    // target's present value. Whatever else writes the same property during the blend is
    // overwritten at the next frame.
    const Value from = ((*target).*Get)();
    for (float t = 0; t < 1;) {
        t = Advanced(t, duration);
        if (!target) {
            co_return;
        }
        ((*target).*Set)(Lerp(from, to, t));
        // Also waits after the final value is written, so a caller that awaits the blend goes on
        // only after that value has had its frame.
        co_await NextFrame();
    }
}

int RoundedBlend(int from, int to, float factor) {
    // Worked in double because a float holds whole numbers exactly only up to 16,777,216, and
    // because the difference of two ints could overflow an int. A factor of 1 gives exactly `to`.
    return RoundToInt(static_cast<double>(from) + (static_cast<double>(to) - from) * factor);
}

}  // namespace

// Half a sine wave, slow at both ends: 0.25 gives 0.146, 0.5 gives 0.5, 0.75 gives 0.854. The
// clamp removes rounding just outside 0 to 1.
float CelebrationPopup::MoveCurve(float t) {
    return Clamp01((std::sin((t - 0.5f) * PI) + 1) / 2);
}

// Mathematically the same curve as `MoveCurve`, since both reduce to (1 - cos(PI * t)) / 2.
float CelebrationPopup::ScaleCurve(float t) {
    return Clamp01(0.5f + 0.5f * std::cos(PI + PI * t));
}

// Equals 0.5 + 0.5 * sin(PI / 2 * t): it runs from 0.5 to 1, not from 0, and only slows down. Of a
// spin of 1500 degrees, 750 are there at t = 0, about 1280 at t = 0.5 and all 1500 at t = 1.
float CelebrationPopup::RotateCurve(float t) {
    return 0.5f + 0.5f * std::cos(3 * PI / 2 + PI / 2 * t);
}

float CelebrationPopup::CalcCoinCountTime(int toAmount, int fromAmount, float countTimeMultiplier) {
    // A gain of 50,000 has a share of 0.5 and counts for 1.5 + 2.5 * 0.5 = 2.75 s before the
    // multiplier. The clamp holds larger gains at 4 s, and a falling amount at 1.5 s.
    const float share = Clamp01(static_cast<float>(toAmount - fromAmount) / COUNT_FULL_AMOUNT);
    return (COUNT_SECONDS_MIN + COUNT_SECONDS_MORE * share) * countTimeMultiplier;
}

Routine CelebrationPopup::AnimateAlpha(Ref<Label> label, float duration, float toAlpha) {
    // Not a coroutine itself: it hands its arguments by value to `BlendTo`, whose routine
    // therefore uses nothing of the popup.
    return BlendTo<&Label::Alpha, &Label::SetAlpha>(label, duration, toAlpha);
}

Routine CelebrationPopup::AnimateTemplateAlpha(Ref<CelebrationPopupLabelTemplate> text, float duration, float toAlpha) {
    return BlendTo<&CelebrationPopupLabelTemplate::Alpha, &CelebrationPopupLabelTemplate::SetAlpha>(text, duration,
                                                                                                    toAlpha);
}

Routine CelebrationPopup::AnimateColor(Ref<Widget> widget, float duration, Color toColor) {
    return BlendTo<&Widget::GetColor, &Widget::SetColor>(widget, duration, toColor);
}

Routine CelebrationPopup::AnimateMaterialColor(Ref<Material> material, float duration, Color toColor) {
    if (!material) {
        co_return;
    }
    // Written out instead of using `BlendTo`, whose getter and setter take no property name.
    const Color from = material->GetColor("_MainColor");
    for (float t = 0; t < 1;) {
        t = Advanced(t, duration);
        if (!material) {
            co_return;
        }
        material->SetColor("_MainColor", Lerp(from, toColor, t));
        co_await NextFrame();
    }
}

Routine CelebrationPopup::AnimateEffectColor(Ref<Sprite> sprite, Color color1, Color color2, float speedFactor,
                                             bool instant) {
    if (!sprite) {
        co_return;
    }
    // An instant change ignores `color1` and the speed, and leaves the shared progress alone, so
    // it does not disturb a blend that is running.
    if (instant) {
        sprite->SetColor(color2);
        co_return;
    }
    // Every blend shares one progress: a new one starts it over, and those still running go on from there.
    _animationLerpFactor = 0;
    while (_animationLerpFactor < 1) {
        // The speed is progress per second, not a duration: 10 means a blend of 0.1 s. The sum may
        // pass 1 in the last frame, so it is clamped where the colour is mixed.
        _animationLerpFactor += Time::Delta() * speedFactor;
        if (!sprite) {
            co_return;
        }
        sprite->SetColor(Lerp(color1, color2, Clamp01(_animationLerpFactor)));
        co_await NextFrame();
    }
}

Routine CelebrationPopup::AnimateScreenFlash(Ref<Sprite> sprite) {
    if (!sprite) {
        co_return;
    }
    sprite->SetColor(EFFECT_INITIAL_COLOR);
    co_await AnimateEffectColor(sprite, EFFECT_INITIAL_COLOR, Color(1, 1, 1, 1), 1, true);
    // The fade runs as a routine of its own, so awaiting the flash does not wait for the fade. The
    // sprite's colour is read here, after the instant change to opaque white, and is where the
    // fade starts.
    StartRoutine(AnimateEffectColor(sprite, sprite->GetColor(), EFFECT_INITIAL_COLOR, FLASH_FADE_SPEED, false));
}

Routine CelebrationPopup::MoveSceneObject(Ref<Transform> node, float duration, Vec3 toPos) {
    if (!node) {
        co_return;
    }
    const Vec3 from = node->LocalPosition();
    float t = 0;
    while (t < 1) {
        t = Advanced(t, duration);
        if (!node) {
            co_return;
        }
        // The last step writes the target itself, because adding a rounded difference to `from`
        // can miss it by a fraction.
        node->SetLocalPosition(t >= 1 ? toPos : from + (toPos - from) * MoveCurve(t));
        co_await NextFrame();
    }
}

Routine CelebrationPopup::ScaleSceneObject(Ref<Transform> node, float duration, Vec3 toScale) {
    if (!node) {
        co_return;
    }
    const Vec3 from = node->LocalScale();
    float t = 0;
    while (t < 1) {
        t = Advanced(t, duration);
        if (!node) {
            co_return;
        }
        node->SetLocalScale(from + (toScale - from) * ScaleCurve(t));
        co_await NextFrame();
    }
}

Routine CelebrationPopup::RotateSceneObject(Ref<Transform> node, float duration, Vec3 angles) {
    if (!node) {
        co_return;
    }
    const Quat start = node->LocalRotation();
    float t = 0;
    while (t < 1) {
        t = Advanced(t, duration);
        if (!node) {
            co_return;
        }
        // Turned about the world's axes, from where it started.
        node->SetLocalRotation(start);
        // The angles are scaled before they become a quaternion, since a quaternion cannot tell
        // 1500 degrees from 60; blending between two quaternions would lose the four whole turns.
        node->SetRotation(FromEuler(angles * RotateCurve(t)) * node->Rotation());
        co_await NextFrame();
    }
}

// Has no stop flag: it runs until the node is gone or the routine is stopped. It writes the whole
// position each frame, so the node cannot be moved by other means meanwhile; to shift it, move its
// parent.
Routine CelebrationPopup::StartIdleAnimationFor(Ref<Transform> node, Vec3 baseLocalPos) {
    float phase = TRandom::Range(0.0f, IDLE_PHASE_MAX);
    while (node) {
        phase += Time::Delta();
        node->SetLocalPosition(
            {baseLocalPos.x, baseLocalPos.y + std::sin(PRIZE_BOB_SPEED * phase) * PRIZE_BOB_AMOUNT, baseLocalPos.z});
        co_await NextFrame();
    }
}

Routine CelebrationPopup::BoxIdleAnimCoroutine(Ref<Transform> container, Shared<CelebrationReward> reward) {
    // The origin only chooses whether the unlock sound plays, and it does so before the container
    // is checked, so a missing container does not silence it.
    const CelebrationRewardOrigin origin = reward->CelebrationRewardOrigin;
    if (audioStateLoop && (origin == CelebrationRewardOrigin::WeeklyChallengeMysteryBox ||
                           origin == CelebrationRewardOrigin::WeeklyChallengeSuperMysteryBox ||
                           origin == CelebrationRewardOrigin::WeeklyChallengeTokenMysteryBox)) {
        audioStateLoop->PlayUnlockSound();
    }
    if (!container || !container->Parent()) {
        co_return;
    }
    const Ref<Transform> slotNode(container->Parent());
    // The slot is moved, not the container, which keeps its own pose. Its height at this moment
    // becomes the rest height, so the slot must already have arrived.
    const Vec3 base = slotNode->LocalPosition();
    // The flag belongs to the popup and is cleared here: a stop requested before this line has no
    // effect on this bob.
    _stopIdleAnim = false;
    float phase = TRandom::Range(0.0f, IDLE_PHASE_MAX);
    while (!_stopIdleAnim) {
        phase += Time::Delta();
        if (!slotNode) {
            co_return;
        }
        // The position is read afresh and only y is replaced, so changes to x and z by others
        // survive the bob.
        Vec3 position = slotNode->LocalPosition();
        position.y = base.y + std::sin(BOX_IDLE_ANIM_SPEED * phase) * BOX_IDLE_ANIM_AMOUNT;
        slotNode->SetLocalPosition(position);
        co_await NextFrame();
    }
    while (slotNode) {
        Vec3 position = slotNode->LocalPosition();
        if (std::abs(position.y - base.y) <= REST_TOLERANCE) {
            break;
        }
        const float step = BOX_IDLE_ANIM_END_SPEED * Time::Delta();
        // Steps evenly towards rest, and min and max stop it from overshooting: 1.5 units above
        // rest with a step of 2 lands on the rest height. From the full 10 units the way back
        // takes 0.5 s.
        position.y = position.y > base.y ? std::max(base.y, position.y - step) : std::min(base.y, position.y + step);
        slotNode->SetLocalPosition(position);
        co_await NextFrame();
    }
}

Routine CelebrationPopup::CountUpCoins(int coinboxAmount, int toAmount, Ref<CelebrationPopupLabelTemplate> text,
                                       bool isMegaJackpot, int fromAmount, float countTimeMultiplier, bool multiplied) {
    if (_coinboxSizer) {
        _coinboxSizer->SetUpdateAutomatically(false);
    }
    const float countTime = CalcCoinCountTime(toAmount, fromAmount, countTimeMultiplier);
    // Only the gain goes to the coin box. A reward raised from 200 to 400 while the box shows 700
    // ends with 900 in the box.
    const int coinboxFinal = coinboxAmount + toAmount - fromAmount;
    co_await Seconds(COUNT_WAIT_SECONDS);
    float progress = 0;
    while (progress < 1) {
        progress += Time::Delta() / countTime;
        const float blend = Smoothstep(progress);
        // Each widget is checked in every frame and skipped when gone, without leaving the
        // routine, so the count still reaches the end, where automatic updating is turned back on.
        if (text) {
            text->UpdateCoins(RoundedBlend(fromAmount, toAmount, blend), isMegaJackpot, multiplied);
        }
        if (_coinboxLabel) {
            _coinboxLabel->SetText(std::to_string(RoundedBlend(coinboxAmount, coinboxFinal, blend)));
        }
        if (_coinboxSizer) {
            _coinboxSizer->AdjustCoinsSegmentSize();
        }
        co_await NextFrame();
    }
    if (_coinboxSizer) {
        _coinboxSizer->SetUpdateAutomatically(true);
    }
}

Routine CelebrationPopup::TweenScaleUpDown(Ref<SceneObject> object) {
    if (!object) {
        co_return;
    }
    Ref<ScaleTween> tween = object->Get<ScaleTween>();
    if (!tween) {
        // Once up, then back down the way it came.
        const Vec3 start = object->Node().LocalScale();
        const Vec3 own = Node().LocalScale();
        tween = ScaleTween::Start(*object, _scaleUpDuration, start * own * _scaleTargetFactor);
        // Added only when the tween is made, since a reused tween still has it. The end of the way
        // up has progress 1 and starts the way down; the progress test keeps the end of the way
        // down from starting another.
        tween->OnFinished.Add(this, [this, tween] {
            if (tween && tween->Progress() >= 1) {
                tween->duration = _scaleUpDuration * _scaleDownDurationFactor;
                tween->easing = _scaleDownMethod;
                tween->PlayReverse();
            }
        });
    } else {
        // The way down left its longer duration and its easing on the tween, so both are set again
        // for a new pulse, the easing below for either branch.
        tween->duration = _scaleUpDuration;
        tween->Restart();
    }
    tween->easing = _scaleUpMethod;
    // Covers both ways: 0.0875 s up and 0.0875 * 1.5 = 0.131 s down, about 0.219 s together.
    co_await Seconds(_scaleUpDuration * (1 + _scaleDownDurationFactor));
}

Routine CelebrationPopup::PlaySoundDelayed(Ref<SoundClip> clip, float delay, float volume) {
    co_await Seconds(delay);
    // Checked after the wait, as the player or the clip may have gone during the delay.
    if (So::Instance && clip) {
        AudioClipInfo info;
        info.Clip = clip;
        info.minPitch = info.maxPitch = 1;
        info.minVolume = info.maxVolume = volume;
        So::Instance->beginPlaySound(info);
    }
}

Routine CelebrationPopup::AnimateStripes() {
    _stripeCoroutineRunning = true;
    const Color color = GlobalColorsGenerated::WEEKLYHUNT_CELEBRATION_STRIPE_COLOR.ToColor();
    if (backgroundTexture) {
        backgroundTexture->SetTexture(_weeklyHuntBackground);
    }
    // Stripes of an earlier run go first, with their whole objects. The two lists are matched by
    // index, so they are cleared together and filled together.
    for (const Ref<TextureWidget>& stripe : _stripeTextures) {
        if (stripe) {
            Destroy(Ref<SceneObject>(&stripe->Owner()));
        }
    }
    _stripeTextures.clear();
    _stripeSpeeds.clear();
    if (!stripePanel) {
        co_return;
    }
    // Used for new stripes and for those sent round again, so look and speed stay in agreement. It
    // captures by reference, which holds across the waits because the locals live as long as the
    // coroutine.
    const auto dress = [&](TextureWidget& stripe, int speed) {
        stripe.UseNaturalSize();
        const float share = static_cast<float>(speed) / STRIPE_SPEED_MAX;
        Color tinted = color;
        tinted.a = STRIPE_ALPHA_MIN + STRIPE_ALPHA_RANGE * share;
        stripe.SetColor(tinted);
        const float scale = STRIPE_SCALE_MIN + (1 - STRIPE_SCALE_MIN) * Clamp01(share);
        const Vec3 own = stripe.Node().LocalScale();
        stripe.Node().SetLocalScale({scale, scale, own.z});
    };
    for (int index = 0; index < STRIPE_COUNT; ++index) {
        SceneObject& object = stripePanel->Owner().AddChild("Stripe" + std::to_string(index));
        const Ref<TextureWidget> stripe = object.Add<TextureWidget>();
        stripe->SetDepth(std::numeric_limits<int>::max());
        stripe->SetTexture(_weeklyHuntStripe);
        const int speed = TRandom::Range(STRIPE_SPEED_MIN, STRIPE_SPEED_MAX);
        dress(*stripe, speed);
        // The first heights are spread over the full range, so the panel is filled at once instead
        // of from the bottom up.
        object.Node().SetLocalPosition(
            {TRandom::Range(STRIPE_LEFT, STRIPE_RIGHT), TRandom::Range(STRIPE_BOTTOM, STRIPE_TOP), 0});
        _stripeTextures.push_back(stripe);
        _stripeSpeeds.push_back(speed);
    }
    // Clearing the flag ends the motion after at most one more step and leaves the stripes where
    // they are; this routine removes them only when it is started again.
    while (_stripeCoroutineRunning) {
        co_await NextFrame();
        for (std::size_t index = 0; index < _stripeTextures.size(); ++index) {
            const Ref<TextureWidget>& stripe = _stripeTextures[index];
            if (!stripe) {
                // A lost stripe keeps its place in the list, so the indexes of the speeds still
                // fit.
                continue;
            }
            Vec3 position = stripe->Node().LocalPosition();
            // A stripe beyond the top starts again at the bottom with a new speed, look and x. The
            // way is 925 units: about 1.5 s at 600 units a second, under half a second at 2000.
            if (position.y > STRIPE_TOP) {
                _stripeSpeeds[index] = TRandom::Range(STRIPE_SPEED_MIN, STRIPE_SPEED_MAX);
                dress(*stripe, _stripeSpeeds[index]);
                position.x = TRandom::Range(STRIPE_LEFT, STRIPE_RIGHT);
                position.y = STRIPE_BOTTOM;
            } else {
                position.y += static_cast<float>(_stripeSpeeds[index]) * Time::Delta();
            }
            stripe->Node().SetLocalPosition(position);
        }
    }
}

}  // namespace zemlin
