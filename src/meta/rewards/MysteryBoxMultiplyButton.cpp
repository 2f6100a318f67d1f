/*
 * Offers the player a multiplied mystery box prize in return for watching a video, and reports the
 * offer and its outcome to Flurry. `TryEnable` decides whether to show the button, keeps the prize
 * with its callbacks and starts the entrance animation. The offer then closes either through
 * `OnVideoWatched`, which runs the callback for the prize's type, or through `DisableButton`,
 * which reports it as not taken. This class never changes the prize's amount itself; that is left
 * to the callbacks. The flags and the kept prize decide which outcome is reported.
 */
#include "meta/rewards/MysteryBoxMultiplyButton.h"

#include <algorithm>

#include "ads/AdLocations.h"
#include "ads/AdSystemManager.h"
#include "analytics/Flurry.h"
#include "data/settings/OnlineSettings.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/text/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Widget.h"
#include "foundation/frames/CoroutineUtil.h"
#include "foundation/frames/TimeScaleManager.h"
#include "foundation/motion/Easings.h"
#include "meta/rewards/CelebrationReward.h"
#include "meta/rewards/MysteryBox.h"
#include "save/ownership/CharacterManager.h"
#include "ui/colors/ColorData.h"
#include "ui/popups/RewardForVideoButton.h"

namespace zemlin {
namespace {

constexpr float BOUNCE_SECONDS = 1;
// Shared by the fade and by the wait in `AnimateButton`, so that the sticker appears as the button
// reaches full opacity.
constexpr float FADE_SECONDS = 0.2f;
/// Coin prizes below this are reported in groups of ten, so that the report has few distinct values.
constexpr int GROUPED_COINS_BELOW = 500;

// Integer division drops the last digit: 237 coins become 230 and are reported as "230-239". From
// 500 coins on, and for other kinds of prize, the exact amount is given.
std::string ReportedAmount(const CelebrationReward& reward) {
    if (reward.rewardType == CelebrationRewardType::coins && reward.amount < GROUPED_COINS_BELOW) {
        const int group = reward.amount / 10 * 10;
        return std::to_string(group) + "-" + std::to_string(group + 9);
    }
    return std::to_string(reward.amount);
}

// A prize whose box row has no multiplier gets an empty verdict.
std::string Verdict(MysteryBox::Multipliers multiplier, bool multiplied) {
    switch (multiplier) {
        case MysteryBox::Multipliers::x2:
            return multiplied ? Flurry::EVENT_ARGKEY_DOUBLE_UP_OPTION_RESULT_DOUBLED
                              : Flurry::EVENT_ARGKEY_DOUBLE_UP_OPTION_RESULT_NOT_DOUBLED;
        case MysteryBox::Multipliers::x3:
            return multiplied ? Flurry::EVENT_ARGKEY_DOUBLE_UP_OPTION_RESULT_TRIPLE
                              : Flurry::EVENT_ARGKEY_DOUBLE_UP_OPTION_RESULT_NOT_TRIPLE;
        case MysteryBox::Multipliers::x4:
            return multiplied ? Flurry::EVENT_ARGKEY_DOUBLE_UP_OPTION_RESULT_QUADRUPLED
                              : Flurry::EVENT_ARGKEY_DOUBLE_UP_OPTION_RESULT_NOT_QUADRUPLED;
        default:
            return "";
    }
}

// Null for a missing button; the caller must also expect null from a button whose object has no
// widget.
Ref<Widget> WidgetOf(const Ref<RewardForVideoButton>& button) {
    return button ? button->Owner().Get<Widget>() : nullptr;
}

}  // namespace

ENGINE_REGISTER(MysteryBoxMultiplyButton);

void MysteryBoxMultiplyButton::Describe(TypeBuilder<MysteryBoxMultiplyButton>& type) {
    type.Base<Component>()
        .Field("_multiplyButton", &MysteryBoxMultiplyButton::_multiplyButton)
        .Field("_stickerSceneObject", &MysteryBoxMultiplyButton::_stickerSceneObject)
        .Field("_stickerAnimation", &MysteryBoxMultiplyButton::_stickerAnimation);
}

int MysteryBoxMultiplyButton::chance() {
    return Info::OnlineSettings::instance().GetValue(ONLINESETTINGS_MYSTERY_BOX_DOUBLE_REWARD_CHANCE_KEY,
                                                     DEFAULT_MYSTERY_BOX_DOUBLE_REWARD_CHANCE);
}

// A draw below the percentage wins, so a chance of 0 never does. `TryEnable` makes its own draw
// instead of calling this, so a change to the rule must be made in both places.
bool MysteryBoxMultiplyButton::ChanceRoll() {
    return SharedRandom().Between(0, 100) < chance();
}

bool MysteryBoxMultiplyButton::IsVideoAvailable() {
    return AdSystemManager::IsCached(AdLocations::DOUBLE_UP_VIDEOS);
}

// When set, `TryEnable` may show the button even though no video is loaded yet.
bool MysteryBoxMultiplyButton::IsAdButtonAlwaysOnEnabled() {
    return Info::OnlineSettings::instance().GetValue(ONLINESETTINGS_ALWAYS_ON_AD_BUTTONS_DOUBLE_UP,
                                                     ONLINESETTINGS_ALWAYS_ON_AD_BUTTONS_DEFAULT_VALUE);
}

// Asked when the offer is made and again after the video, and the answer may differ, since it
// depends on online settings and on which tokens are still useful. Kinds not listed are refused.
bool MysteryBoxMultiplyButton::IsMultipliable(const CelebrationReward& reward) {
    switch (reward.rewardType) {
        case CelebrationRewardType::coins:
            return true;
        case CelebrationRewardType::powerup:
            return reward.upgradeType == UpgradeType::hoverboard || reward.upgradeType == UpgradeType::headstart2000 ||
                   reward.upgradeType == UpgradeType::scorebooster;
        case CelebrationRewardType::token:
            return CharacterManager::IsTokenUseful(reward.characterId, reward, true);
        case CelebrationRewardType::keys:
            return Info::OnlineSettings::instance().GetValue(ONLINESETTINGS_MYSTERY_BOX_DOUBLE_REWARD_ALLOW_KEYS_KEY,
                                                             DEFAULT_MYSTERY_BOX_DOUBLE_REWARD_ALLOW_KEYS);
        default:
            return false;
    }
}

// `MysteryBox::Roll` leaves the origin for its caller to set, and an unset origin is refused here,
// so it must be filled in before `TryEnable`. Token boxes are refused as well.
bool MysteryBoxMultiplyButton::IsValidOrigin(const CelebrationReward& reward) {
    using Origin = CelebrationRewardOrigin;
    switch (reward.CelebrationRewardOrigin) {
        case Origin::MysteryBox:
        case Origin::SuperMysteryBox:
        case Origin::WeeklyChallengeMysteryBox:
        case Origin::WeeklyChallengeSuperMysteryBox:
        case Origin::MysteryBoxMini:
        case Origin::CharacterEventSuperMysteryBox:
            return true;
        default:
            return false;
    }
}

const VideoButtonPayload& MysteryBoxMultiplyButton::videoButtonPayload() {
    // Built at the first request and then kept, so the palette is read only once, and the returned
    // reference stays good as long as this component lives.
    if (!_videoButtonPayload) {
        const Ref<ColorData> colors = ColorData::instance();
        const Color32 grass = Color32::From(colors->grass);
        const Color32 avocado = Color32::From(colors->avocado);
        const Color32 lime = Color32::From(colors->lime);
        const Color32 white = Color32::From(colors->white);
        VideoButtonPayload& payload = _videoButtonPayload.emplace();
        payload.title = "CELEBRATION_POPUP_DOUBLE_UP";
        // Always yes, because `TryEnable` has already decided and hides the button when there is
        // no offer.
        payload.isAvailable = {this, [] { return true; }};
        payload.onVideoWatched = {this, &MysteryBoxMultiplyButton::OnVideoWatched};
        payload.adLocation = &AdLocations::DOUBLE_UP_VIDEOS;
        payload.firstColor = payload.secondColor = grass;
        payload.firstColorDark = payload.secondColorDark = avocado;
        payload.firstHighlightColor = payload.secondHighlightColor = lime;
        payload.titleColor = payload.descriptionColor = white;
        payload.alwaysOn = true;
        payload.autoPlayOnFill = true;
    }
    return *_videoButtonPayload;
}

bool MysteryBoxMultiplyButton::TryEnable(Shared<CelebrationReward> rewardToMultiply,
                                         MultiplyCallbacks doubleRewardCallbacks) {
    // A flag left over from an earlier prize would keep `DisableButton` from reporting this one as
    // declined.
    _wasRewardMultiplied = false;
    // All are asked every time, in this order, so that each offer draws from the generator alike.
    const bool validOrigin = IsValidOrigin(*rewardToMultiply);
    const bool multipliable = IsMultipliable(*rewardToMultiply);
    const bool videoLoaded = IsVideoAvailable();
    const int percent = chance();
    const int draw = SharedRandom().Between(0, 100);
    const bool alwaysOn = IsAdButtonAlwaysOnEnabled();
    // With a chance of 30, a draw of 29 passes and a draw of 30 fails. The always-on setting
    // replaces only the need for a loaded video; origin, kind and draw must still pass.
    const bool enabled = validOrigin && multipliable && draw < percent && (videoLoaded || alwaysOn);

    _isButtonEnabled = enabled;
    if (_multiplyButton) {
        _multiplyButton->Owner().SetActive(enabled);
        _multiplyButton->Init(videoButtonPayload());
    }
    if (enabled) {
        _rewardToMultiply = rewardToMultiply;
        _multiplyRewardCallbacks = std::move(doubleRewardCallbacks);
        // An animation still running from an earlier offer would otherwise drive the same sticker
        // alongside the new one.
        CoroutineUtil::StopCoroutine(_animateButtonCoroutine);
        _animateButtonCoroutine = CoroutineUtil::StartCoroutine(AnimateButton());
        if (_multiplyButton) {
            _multiplyButton->UpdateText(MysteryBox::GetMultiplierForReward(*rewardToMultiply), *rewardToMultiply);
        }
    }
    // Logged even when the button stays hidden, provided that the prize itself qualified. Draw and
    // video are reported separately: a lost draw with a loaded video gives the no-chance key
    // followed by the fill key.
    if (validOrigin && multipliable) {
        const std::string result = Format(
            "{0} - {1}",
            draw < percent ? Flurry::EVENT_ARGKEY_DOUBLE_UP_BUTTON_CHANCE
                           : Flurry::EVENT_ARGKEY_DOUBLE_UP_BUTTON_NO_CHANCE,
            videoLoaded ? Flurry::EVENT_ARGKEY_DOUBLE_UP_BUTTON_FILL : Flurry::EVENT_ARGKEY_DOUBLE_UP_BUTTON_NO_FILL);
        Flurry::LogEventWithAParameter(Flurry::EVENT_ATTEMPTED_TO_SHOW_DOUBLE_UP_BUTTON, Flurry::EVENT_ARGKEY_RESULT,
                                       result);
    }
    return enabled;
}

// Reports a refusal only for an offer that is open and not taken up. Clearing the enabled flag
// makes a repeated call silent. The prize is kept, because `OnVideoWatched` still needs it after
// this call.
void MysteryBoxMultiplyButton::DisableButton() {
    if (_isButtonEnabled && _rewardToMultiply && !_wasRewardMultiplied) {
        ReportChoice(*_rewardToMultiply, false);
    }
    _wasRewardMultiplied = false;
    _isButtonEnabled = false;
    if (_multiplyButton) {
        _multiplyButton->Owner().SetActive(false);
    }
}

void MysteryBoxMultiplyButton::OnVideoWatched() {
    // Must be set before `DisableButton` runs, or the watched offer would first be reported as
    // declined.
    _wasRewardMultiplied = true;
    Flurry::LogEvent(Flurry::EVENT_DOUBLE_UP_BUTTON_CLICKED);
    Flurry::LogEvent(Flurry::EVENT_DOUBLE_UP_BUTTON_SHOWN);
    DisableButton();
    // A token prize may have stopped being of use while the video ran.
    if (_rewardToMultiply && IsMultipliable(*_rewardToMultiply)) {
        const auto found = _multiplyRewardCallbacks.find(_rewardToMultiply->rewardType);
        // A kind of prize without a callback, or with an empty one, is passed over.
        if (found != _multiplyRewardCallbacks.end() && found->second) {
            found->second();
        }
        ReportChoice(*_rewardToMultiply, true);
    }
    // Lets go of the prize, so that another call cannot run its callback again.
    _rewardToMultiply = nullptr;
}

void MysteryBoxMultiplyButton::WhenEnabled() {
    // Goes before the prize is cleared, because an offer still open from earlier needs it for its
    // report. Afterwards the button stays hidden until `TryEnable` shows it.
    DisableButton();
    _rewardToMultiply = nullptr;
}

// Resets the sticker, fades the button in, then bounces the sticker and starts its clip. The
// references are checked again after each wait, since the objects may have gone in the meantime.
Routine MysteryBoxMultiplyButton::AnimateButton() {
    if (_stickerSceneObject) {
        _stickerSceneObject->SetActive(false);
        _stickerSceneObject->Node().SetLocalScale(Vec3(1));
    }
    if (const Ref<Widget> widget = WidgetOf(_multiplyButton)) {
        widget->SetAlpha(1);
    }
    if (_stickerAnimation) {
        // Stopped, rewound and sampled in this order, so that the sticker takes the clip's
        // starting pose and not the one where the last offer left it.
        _stickerAnimation->Stop();
        _stickerAnimation->Rewind();
        _stickerAnimation->Sample();
    }
    // The fade is a coroutine of its own, so stopping `AnimateButton` does not end it; an old one
    // has to be stopped here.
    CoroutineUtil::StopCoroutine(_animateAlphaCoroutine);
    _animateAlphaCoroutine = CoroutineUtil::StartCoroutine(AnimateAlpha());
    co_await Seconds(FADE_SECONDS);

    if (_stickerSceneObject) {
        _stickerSceneObject->SetActive(true);
    }
    if (const Ref<TimeScaleManager> timeScale = TimeScaleManager::Instance()) {
        timeScale->SetTimeScale(timeScale->TimeScaleInMenuDefault());
    }
    // The easing's input starts at 0 and stays below 1: frames of 0.25 seconds give 0, 0.25, 0.5
    // and 0.75.
    for (float elapsed = 0; elapsed < BOUNCE_SECONDS; elapsed += Time::Delta()) {
        if (_stickerSceneObject) {
            _stickerSceneObject->Node().SetLocalScale(Vec3(Easings::ElasticEaseOut(elapsed / BOUNCE_SECONDS)));
        }
        co_await NextFrame();
    }
    if (_stickerAnimation) {
        // Starts only after the bounce, so that clip and bounce do not move the sticker at the
        // same time.
        _stickerAnimation->Play();
    }
}

Routine MysteryBoxMultiplyButton::AnimateAlpha() {
    // Frames of 0.05 seconds add 0.25 each, giving 0, 0.25, 0.5, 0.75 and 1. The cap keeps a long
    // frame from overshooting, and the test comes after the alpha is set, so full opacity is
    // applied before the routine ends.
    for (float factor = 0;; factor = std::min(1.0f, factor + Time::Delta() / FADE_SECONDS)) {
        if (const Ref<Widget> widget = WidgetOf(_multiplyButton)) {
            widget->SetAlpha(factor);
        }
        if (factor >= 1) {
            co_return;
        }
        co_await NextFrame();
    }
}

void MysteryBoxMultiplyButton::ReportChoice(const CelebrationReward& reward, bool multiplied) const {
    // For a power-up the reward type alone would not tell which one it was, so the upgrade's name
    // is reported instead.
    const std::string item = reward.rewardType == CelebrationRewardType::powerup ? EnumName(reward.upgradeType)
                                                                                 : EnumName(reward.rewardType);
    // The amount comes first, then the item, then the verdict: 237 coins start as "230-239 coins".
    const std::string result = Format("{0} {1} {2}", ReportedAmount(reward), item,
                                      Verdict(MysteryBox::GetMultiplierForReward(reward), multiplied));
    Flurry::LogEventWithAParameter(Flurry::EVENT_DOUBLE_UP_CHOICE_RESULT, Flurry::EVENT_ARGKEY_RESULT, result);
}

}  // namespace zemlin
