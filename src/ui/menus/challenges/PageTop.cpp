/*
 * Fills a challenge page's header from a payload and runs the timed effects of its multiplier.
 * Setup writes the texts and colours and puts the effects back to rest. MakeIcon spreads its work
 * over two frames, with PlaceIcon as the second half. The multiplier has two animated routes over
 * the same labels: UpdateMultiplierText shows a text given by the caller, while
 * PlayMultiplierAnimations leads to Blink, which works out the text from MissionsManager. Both
 * start coroutines that write to _multiplierText and _shadowAnimText, and ResetAnimations restores
 * the resting state of those labels.
 */
#include "ui/menus/challenges/PageTop.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/frames/Timer.h"
#include "foundation/layout/UIExtensions.h"
#include "foundation/motion/Easings.h"
#include "foundation/scene/SceneObjectUtil.h"
#include "meta/missions/MissionsManager.h"
#include "storage/logging/QuexDebug.h"
#include "track/objects/placeholders/PlaceholderLifecycle.h"
#include "ui/helpers/IfSet.h"

namespace zemlin {

ENGINE_REGISTER(PageTop);

// Registers widgets and effect tunings by name; the run-time state (_icon, _blinkImage,
// _pendingText and _iconPayload) stays out.
void PageTop::Describe(TypeBuilder<PageTop>& type) {
    type.Base<Component>()
        .Field("_mainTitle", &PageTop::_mainTitle)
        .Field("_subtitle", &PageTop::_subtitle)
        .Field("_slotForItemLoad", &PageTop::_slotForItemLoad)
        .Field("_bubbleSplat", &PageTop::_bubbleSplat)
        .Field("_bubbleSplatShadow", &PageTop::_bubbleSplatShadow)
        .Field("_starSplat", &PageTop::_starSplat)
        .Field("_starSplatShadow", &PageTop::_starSplatShadow)
        .Field("_multiplierText", &PageTop::_multiplierText)
        .Field("_shadowAnimText", &PageTop::_shadowAnimText)
        .Field("_iconGuideWidget", &PageTop::_iconGuideWidget)
        .Field("_iconAnchor", &PageTop::_iconAnchor)
        .Field("_iconScaleEffectCurve", &PageTop::_iconScaleEffectCurve)
        .Field("_iconScaleEffectDuration", &PageTop::_iconScaleEffectDuration)
        .Field("_iconScaleEffectAmount", &PageTop::_iconScaleEffectAmount)
        .Field("_iconScaleEffectDelay", &PageTop::_iconScaleEffectDelay)
        .Field("_shadowAlphaEffectCurve", &PageTop::_shadowAlphaEffectCurve)
        .Field("_shadowAlphaEffectDuration", &PageTop::_shadowAlphaEffectDuration)
        .Field("_shadowAlphaEffectAmount", &PageTop::_shadowAlphaEffectAmount)
        .Field("_shadowAlphaEffectDelay", &PageTop::_shadowAlphaEffectDelay)
        .Field("_shadowExpansionEffectCurve", &PageTop::_shadowExpansionEffectCurve)
        .Field("_shadowExpansionEffectDuration", &PageTop::_shadowExpansionEffectDuration)
        .Field("_shadowExpansionEffectAmount", &PageTop::_shadowExpansionEffectAmount)
        .Field("_shadowExpansionEffectDelay", &PageTop::_shadowExpansionEffectDelay)
        .Field("_starBurstVFX", &PageTop::_starBurstVFX)
        .Field("_blinkEffectDuration", &PageTop::_blinkEffectDuration);
}

void PageTop::Setup(const EventsPageTopPayload& payload) {
    if (_mainTitle) {
        _mainTitle->SetText(payload.mainTitle);
        _mainTitle->SetColor(payload.mainColor);
    }
    if (_subtitle) {
        _subtitle->SetText(payload.subTitle);
        _subtitle->SetColor(payload.subTitleColor);
    }
    for (const Ref<Sprite>& splat : {_bubbleSplat, _starSplat}) {
        if (splat) {
            splat->SetColor(payload.splatColor);
        }
    }
    for (const Ref<Sprite>& shadow : {_bubbleSplatShadow, _starSplatShadow}) {
        if (shadow) {
            shadow->SetColor(payload.splatShadowColor);
        }
    }
    SetMultiplierText(payload.multiplierText);
    // Both splats already have the payload's colours, so the type only picks which one is visible.
    SetShown(_bubbleSplat, payload.topSplatType == TopSplatType::Bubble);
    SetShown(_starSplat, payload.topSplatType == TopSplatType::Star);
    // Comes last so that a header set up again drops the scale, glow and blink copy of an earlier
    // effect.
    ResetAnimations();
}

Ref<SceneObject> PageTop::MakeSlotItem(const std::function<Ref<SceneObject>(Ref<Widget>)>& maker,
                                       std::string_view what) {
    if (!_slotForItemLoad) {
        QuexDebug::LogError("No slot for item " + std::string(what), this);
        return {};
    }
    return maker(_slotForItemLoad);
}

// The old icon goes before the prefab is checked, so a payload without a prefab simply clears the
// icon.
void PageTop::MakeIcon(const TopIconPayload& payload) {
    if (_icon) {
        Destroy(Ref<SceneObject>(&_icon->Owner()));
    }
    _icon = {};
    // Kept in a member because PlaceIcon needs the offsets a frame later and takes no arguments.
    _iconPayload = payload;
    if (!payload.iconPrefab || !_iconAnchor) {
        return;
    }
    const Ref<SceneObject> icon = Instantiate(payload.iconPrefab, _iconAnchor);
    icon->Node().SetParent(_iconAnchor, Keep::LocalPlacement);
    _icon = Ref<Transform>(&icon->Node());
    // Models that fill themselves in from placeholders do so before they are measured.
    if (const Ref<PlaceholderLifecycle> placeholder = icon->GetInChildren<PlaceholderLifecycle>()) {
        placeholder->Spawn();
    }
    Timer::ExecuteNextFrame({this, &PageTop::PlaceIcon});
}

// The order matters. Fitting changes the scale, and with it how far the model's middle lies from
// its origin, so centring follows it. The payload's offsets come last because they are relative to
// the fitted and centred pose.
void PageTop::PlaceIcon() {
    if (!_icon || !_iconAnchor) {
        return;
    }
    SetLayerRecursively(_icon->Owner(), _iconAnchor->Owner().Layer());
    if (_iconGuideWidget) {
        UIExtensions::FitHeightToWidget(*_icon, *_iconGuideWidget, nullptr, ICON_FIT_ZOOM, ICON_FIT_PASSES);
    }
    _icon->SetLocalPosition(Vec3(0));
    UIExtensions::OffsetToCenter(*_icon);
    AdjustIcon(_iconPayload.localPositionOffset, _iconPayload.localRotationOffsetEuler, _iconPayload.localScaleOffset);
}

void PageTop::AdjustIcon(Vec3 localPositionOffset, Vec3 localRotationOffsetEuler, Vec3 localScaleOffset) {
    if (!_icon) {
        return;
    }
    _icon->SetLocalPosition(_icon->LocalPosition() + localPositionOffset);
    _icon->SetLocalRotation(_icon->LocalRotation() * FromEuler(localRotationOffsetEuler));
    _icon->SetLocalScale(_icon->LocalScale() * localScaleOffset);
}

void PageTop::ResetAnimations() {
    if (_multiplierText) {
        _multiplierText->Node().SetLocalScale(Vec3(1));
    }
    // ShadowAlpha ends with this label shown at alpha 0; here it is hidden instead and gets full
    // alpha back.
    if (_shadowAnimText) {
        SetShown(_shadowAnimText, false);
        _shadowAnimText->Node().SetLocalScale(Vec3(1));
        _shadowAnimText->SetAlpha(1);
    }
    if (_starBurstVFX) {
        _starBurstVFX->SetActive(false);
    }
    if (_blinkImage) {
        Destroy(Ref<SceneObject>(&_blinkImage->Owner()));
    }
    _blinkImage = {};
}

// The glow label repeats the number, so both must change together or the glow would show the old
// value.
void PageTop::SetMultiplierText(const std::string& text) {
    if (_multiplierText) {
        _multiplierText->SetText(text);
    }
    if (_shadowAnimText) {
        _shadowAnimText->SetText(text);
    }
}

void PageTop::UpdateMultiplierText(const std::string& newText, bool useEffect) {
    if (!_multiplierText) {
        return;
    }
    if (!useEffect) {
        SetMultiplierText(newText);
        return;
    }
    // Held in a member, so if a second call comes before the delay is over, both delayed swaps
    // show the newer text.
    _pendingText = newText;
    // Uses the glow's delay so that the number changes as the glow starts. With the header's
    // defaults the label swells at 0 s, and the new text, glow and expansion follow at 0.5 s.
    Timer::ExecuteWithDelay(_shadowAlphaEffectDelay, {this, [this] { SetMultiplierText(_pendingText); }});
    Timer::ExecuteWithDelay(_iconScaleEffectDelay, {this, &PageTop::StartLabelScale});
    Timer::ExecuteWithDelay(_shadowAlphaEffectDelay, {this, &PageTop::StartShadowAlpha});
    Timer::ExecuteWithDelay(_shadowExpansionEffectDelay, {this, &PageTop::StartShadowExpansion});
}

void PageTop::PlayMultiplierAnimations() {
    // The blink waits for the swell to end: 0 + 0.5 = 0.5 s with the defaults. Its fade of 0.05 s
    // completes the 0.55 s that GetMultiplierAnimationDuration returns.
    Delay(_iconScaleEffectDelay + _iconScaleEffectDuration, {this, &PageTop::Blink});
    Delay(_iconScaleEffectDelay, {this, &PageTop::StartLabelScale});
    Delay(_shadowAlphaEffectDelay, {this, &PageTop::StartShadowAlpha});
    Delay(_shadowExpansionEffectDelay, {this, &PageTop::StartShadowExpansion});
}

void PageTop::Delay(float delay, Callback<> action) {
    StartRoutine(Delayed(delay, std::move(action)));
}

// Counts unscaled frame time, so slowing or pausing game time does not stretch the wait. The
// action runs on the first frame at or past the delay: with frames of 0.2 s, a delay of 0.5 s ends
// at 0.6 s. The callback is taken by value because it has to outlive the caller while the
// coroutine is suspended.
Routine PageTop::Delayed(float delay, Callback<> action) {
    for (float elapsed = 0; elapsed < delay; elapsed += Time::UnscaledDelta()) {
        co_await NextFrame();
    }
    if (action) {
        action();
    }
}

void PageTop::Blink() {
    // The set is read when the blink fires, not when the animation was requested. Index 4 gives
    // x5, and from index 29 on the text stays at x30.
    const int multiplier = std::min(MAX_MULTIPLIER, MissionsManager::Instance().currentMissionSet() + 1);
    SetMultiplierText("x" + std::to_string(multiplier));
    if (_shadowAnimText) {
        if (_blinkImage) {
            Destroy(Ref<SceneObject>(&_blinkImage->Owner()));
        }
        // Made after the text change, so the copy already carries the new number. It may also
        // inherit the glow's current scale, alpha and hidden state, which is why each of these is
        // set again below.
        _blinkImage = Instantiate(_shadowAnimText, _shadowAnimText->Node().Parent());
        _blinkImage->SetDepth(_shadowAnimText->Depth() + 1);
        _blinkImage->SetColor(Color(1, 1, 1, 1));
        _blinkImage->SetFontSize(BLINK_FONT_SIZE);
        _blinkImage->Node().SetLocalScale(Vec3(1));
        // Must follow SetColor, whose colour has an alpha of 1.
        _blinkImage->SetAlpha(BLINK_START_ALPHA);
        _blinkImage->Owner().SetActive(true);
    }
    if (_starBurstVFX) {
        // Switching the burst off first lets it start again even if it is still active from an
        // earlier blink.
        _starBurstVFX->SetActive(false);
        _starBurstVFX->SetActive(true);
    }
    StartRoutine(BlinkFade());
}

// Adds the curve's value times the amount to a scale of 1: a value of 0.5 with the default amount
// of 0.1 gives 1.05. Time advances before the curve is read, and the break keeps the curve from
// being read past its end.
Routine PageTop::LabelScale() {
    for (float t = 0; t <= _iconScaleEffectDuration;) {
        t += Time::UnscaledDelta();
        if (t > _iconScaleEffectDuration) {
            break;
        }
        if (_multiplierText) {
            const float value = _iconScaleEffectCurve.Evaluate(t / _iconScaleEffectDuration);
            _multiplierText->Node().SetLocalScale(Vec3(1) + value * _iconScaleEffectAmount);
        }
        co_await NextFrame();
    }
}

// Alpha is the curve's value times the amount, starting from the curve's beginning. The label ends
// transparent but still shown, until ResetAnimations hides it.
Routine PageTop::ShadowAlpha() {
    SetShown(_shadowAnimText, true);
    for (float t = 0; t <= _shadowAlphaEffectDuration; t += Time::UnscaledDelta()) {
        if (_shadowAnimText) {
            _shadowAnimText->SetAlpha(_shadowAlphaEffectCurve.Evaluate(t / _shadowAlphaEffectDuration) *
                                      _shadowAlphaEffectAmount);
        }
        co_await NextFrame();
    }
    if (_shadowAnimText) {
        _shadowAnimText->SetAlpha(0);
    }
}

Routine PageTop::ShadowExpansion() {
    // Shown here as well as in ShadowAlpha, because the two have separate delays and either may
    // start first.
    SetShown(_shadowAnimText, true);
    for (float t = 0; t <= _shadowExpansionEffectDuration; t += Time::UnscaledDelta()) {
        if (_shadowAnimText) {
            const float value = _shadowExpansionEffectCurve.Evaluate(t / _shadowExpansionEffectDuration);
            _shadowAnimText->Node().SetLocalScale(Vec3(1) + value * _shadowExpansionEffectAmount);
        }
        co_await NextFrame();
    }
    if (_shadowAnimText) {
        _shadowAnimText->Node().SetLocalScale(Vec3(1));
    }
}

Routine PageTop::BlinkFade() {
    // Holds its own reference because a later Blink can put another copy in _blinkImage; this fade
    // must dim and destroy only the copy it started with.
    const Ref<Label> blink = _blinkImage;
    if (!blink) {
        co_return;
    }
    const float start = blink->GetColor().a;
    // The copy is tested on each pass because ResetAnimations or a new Blink may destroy it during
    // the fade.
    for (float t = 0; t <= _blinkEffectDuration && blink; t += Time::UnscaledDelta()) {
        blink->SetAlpha(Lerp(start, 0.0f, Easings::QuadraticEaseOut(t / _blinkEffectDuration)));
        co_await NextFrame();
    }
    if (blink) {
        Destroy(Ref<SceneObject>(&blink->Owner()));
    }
}

}  // namespace zemlin
