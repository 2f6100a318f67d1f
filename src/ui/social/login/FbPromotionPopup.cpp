/*
 * Shows the log-in promotion, twinkles its stars and starts the log-in when the button is tapped.
 * Show prepares colours, texts and layout before it makes the stars; these, together with
 * _runAnimations, keep the AnimateStarsAndButton routine looping. Disabling the popup clears both,
 * which ends the loop's condition and lets a later Show build new stars. A tap passes the log-in
 * to SocialManager with OnFacebookLoginResult as the answer and then closes the popup. Only a
 * failure is announced from here, by a slide-in, while Hide tries to pay the reward.
 */
#include "ui/social/login/FbPromotionPopup.h"

#include "data/earning/FacebookRewardsInfo.h"
#include "data/texts/StringID.h"
#include "data/texts/Strings.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/text/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "social/SocialManager.h"
#include "ui/Navigation.h"
#include "ui/UIScreens.h"
#include "ui/colors/ColorData.h"
#include "ui/helpers/IfSet.h"
#include "ui/layout/Layout.h"
#include "ui/rendertextures/RenderTextureSetupBase.h"
#include "ui/social/CellLook.h"
#include "ui/social/login/FacebookSlideIn.h"
#include "ui/social/login/PromotionStars.h"

namespace zemlin {

ENGINE_REGISTER(FbPromotionPopup);

namespace {

/// Seconds after the popup shows before its stars first twinkle.
constexpr float FIRST_TWINKLE_DELAY = 2;
/// Seconds of rest after the button's star has slid over it, before the stars begin again.
constexpr float REST_AFTER_SLIDE = 4;

constexpr Color32 BACKGROUND_0{139, 205, 234};
constexpr Color32 BACKGROUND_1{174, 148, 234};
constexpr Color32 COIN_SIGN{255, 204, 0};
constexpr Color32 COIN_SIGN_BACKGROUND{189, 20, 33};
constexpr Color32 DINO_SIGN{28, 103, 158};
constexpr Color32 DINO_SIGN_BACKGROUND{0, 74, 128};
constexpr Color32 COIN_GLOW{255, 233, 144};

void Paint(const Ref<Sprite>& sprite, Color32 colour) {
    if (sprite) {
        sprite->SetColor(colour.ToColor());
    }
}

// Labels take a Color, unlike the sprites above, because some of their colours come from the
// palette; a Color32 constant has to be converted by the caller.
void Paint(const Ref<Label>& label, Color colour) {
    if (label) {
        label->SetColor(colour);
    }
}

// A missing player or a player without a default clip counts as 0 seconds, so a wait for its
// length adds no delay.
float ClipLength(const Ref<ClipPlayer>& player) {
    const Ref<ClipState> state = player ? player->DefaultState() : Ref<ClipState>();
    return state ? state->Length() : 0;
}

void Play(const Ref<ClipPlayer>& player) {
    if (player) {
        player->Play();
    }
}

// Without a SocialManager the player counts as logged out, so the popup still shows.
bool LoggedIn() {
    const Ref<SocialManager> social = SocialManager::instance();
    return social && social->facebookIsLoggedIn();
}

}  // namespace

void FbPromotionPopup::Describe(TypeBuilder<FbPromotionPopup>& type) {
    type.Base<UIPopup>()
        .Field("_headlineLabel", &FbPromotionPopup::_headlineLabel)
        .Field("_sublineLabel", &FbPromotionPopup::_sublineLabel)
        .Field("_coinSignAmountLabel", &FbPromotionPopup::_coinSignAmountLabel)
        .Field("_coinSignTextLabel", &FbPromotionPopup::_coinSignTextLabel)
        .Field("_dinoSignTextLabel", &FbPromotionPopup::_dinoSignTextLabel)
        .Field("_buttonLabel", &FbPromotionPopup::_buttonLabel)
        .Field("_0BackgroundSprite", &FbPromotionPopup::_0BackgroundSprite)
        .Field("_1BackgroundSprite", &FbPromotionPopup::_1BackgroundSprite)
        .Field("_coinSignSprite", &FbPromotionPopup::_coinSignSprite)
        .Field("_coinSignTriangleSprite", &FbPromotionPopup::_coinSignTriangleSprite)
        .Field("_coinSignBGSprite", &FbPromotionPopup::_coinSignBGSprite)
        .Field("_coinSignTriangleBGSprite", &FbPromotionPopup::_coinSignTriangleBGSprite)
        .Field("_dinoSignSprite", &FbPromotionPopup::_dinoSignSprite)
        .Field("_dinoSignTriangleSprite", &FbPromotionPopup::_dinoSignTriangleSprite)
        .Field("_dinoSignBGSprite", &FbPromotionPopup::_dinoSignBGSprite)
        .Field("_dinoSignTriangleBGSprite", &FbPromotionPopup::_dinoSignTriangleBGSprite)
        .Field("_coinGlowSprite", &FbPromotionPopup::_coinGlowSprite)
        .Field("_coinSignLayout", &FbPromotionPopup::_coinSignLayout)
        .Field("_facebookLogoSprite", &FbPromotionPopup::_facebookLogoSprite)
        .Field("_starPrefab", &FbPromotionPopup::_starPrefab)
        .Field("_starPosition", &FbPromotionPopup::_starPosition)
        .Field("_starCountDown", &FbPromotionPopup::_starCountDown)
        .Field("_buttonBounce", &FbPromotionPopup::_buttonBounce)
        .Field("_buttonSlideStar", &FbPromotionPopup::_buttonSlideStar)
        .Field("_dinoCharacterRenderTextureSetup", &FbPromotionPopup::_dinoCharacterRenderTextureSetup)
        .Handler("OnConnectClicked", &FbPromotionPopup::OnConnectClicked);
}

void FbPromotionPopup::Show() {
    // Someone already logged in has nothing to gain here, so the popup takes itself out before any
    // part is prepared or any star is made.
    if (LoggedIn()) {
        Navigation::RemovePopup(UIScreens::FACEBOOK_PROMOTION_POPUP);
        return;
    }
    ColourParts();
    WriteTexts();
    SetShown(_facebookLogoSprite, !LoggedIn());
    // Comes after WriteTexts, so that the callout is laid out with the final texts in its labels.
    Align(_coinSignLayout);
    // Stars that are still there mean an earlier Show has already started the routine; a second
    // set and a second routine would run over the first.
    if (!_starPosition.empty() && _stars.empty()) {
        // Has to be set before the routine starts, since the routine loops only while it is true.
        _runAnimations = true;
        _stars = CreateStars(_starPrefab, _starPosition);
        ActivateAnimations();
    }
}

void FbPromotionPopup::ColourParts() {
    Paint(_headlineLabel, PaletteColor(&ColorData::midnight));
    Paint(_sublineLabel, PaletteColor(&ColorData::peacock));
    Paint(_0BackgroundSprite, BACKGROUND_0);
    Paint(_1BackgroundSprite, BACKGROUND_1);
    Paint(_coinSignSprite, COIN_SIGN);
    Paint(_coinSignTriangleSprite, COIN_SIGN);
    Paint(_coinSignBGSprite, COIN_SIGN_BACKGROUND);
    Paint(_coinSignTriangleBGSprite, COIN_SIGN_BACKGROUND);
    Paint(_coinSignTextLabel, COIN_SIGN_BACKGROUND.ToColor());
    Paint(_coinSignAmountLabel, COIN_SIGN_BACKGROUND.ToColor());
    Paint(_dinoSignSprite, DINO_SIGN);
    Paint(_dinoSignTriangleSprite, DINO_SIGN);
    Paint(_dinoSignBGSprite, DINO_SIGN_BACKGROUND);
    Paint(_dinoSignTriangleBGSprite, DINO_SIGN_BACKGROUND);
    Paint(_dinoSignTextLabel, PaletteColor(&ColorData::white));
    Paint(_coinGlowSprite, COIN_GLOW);
}

void FbPromotionPopup::WriteTexts() {
    SetText(_headlineLabel, Strings::Get(StringID::FACEBOOK_PROMOTION_POPUP_HEADLINE));
    SetText(_sublineLabel, Strings::Get(StringID::FACEBOOK_PROMOTION_POPUP_SUBLINE));
    // The amount is read from the reward pack itself, so the callout follows the pack when its
    // coins change.
    const int coins = FacebookRewardsInfo::facebookRewardPack().at(FacebookRewardsInfo::FacebookRewardType::Coins);
    SetText(_coinSignAmountLabel, Format(Strings::Get(StringID::FACEBOOK_PROMOTION_COIN_CALLOUT_AMOUNT), coins));
    SetText(_coinSignTextLabel, Strings::Get(StringID::FACEBOOK_PROMOTION_COIN_CALLOUT));
    SetText(_buttonLabel, Strings::Get(StringID::FACEBOOK_REWARDS_POPUP_CONNECT_BUTTON_TEXT));
}

// The routine is started only on an active owner; otherwise the stars stay in place without
// twinkling.
void FbPromotionPopup::ActivateAnimations() {
    if (Owner().IsActive()) {
        StartRoutine(AnimateStarsAndButton());
    }
}

// One round plays all stars but the last in turn, then the button's bounce, then the last star
// together with the slide over the button. With four stars, a 0.3 s gap and 1 s clips, the first
// three start at 0, 0.3 and 0.6 s. The gap after the third ends at 0.9 s and the remaining wait of
// 0.7 s ends at 1.6 s, just as the third clip does, and the button bounces then.
Routine FbPromotionPopup::AnimateStarsAndButton() {
    co_await Seconds(FIRST_TWINKLE_DELAY);
    float starAnimationTime = 0;
    while (_runAnimations && !_stars.empty()) {
        // The last star is left for the button. Writing the bound as `index + 1` matters because
        // the size is unsigned: `size() - 1` would wrap round to a huge number for an empty list.
        for (std::size_t index = 0; index + 1 < _stars.size(); ++index) {
            const float length = PlayStar(_stars[index]);
            // Keeps the first length that is not 0, so a star without a clip doesn't set the
            // timing for the round.
            if (starAnimationTime == 0) {
                starAnimationTime = length;
            }
            co_await Seconds(_starCountDown);
        }
        // One gap has already passed since the last of these stars began, so only the rest of its
        // clip is waited for. A clip shorter than the gap, such as 0.2 s against 0.3 s, would give
        // a negative wait, which is raised to 0.
        co_await Seconds(std::max(0.0f, starAnimationTime - _starCountDown));
        Play(_buttonBounce);
        co_await Seconds(ClipLength(_buttonBounce));
        PlayStar(_stars.back());
        Play(_buttonSlideStar);
        co_await Seconds(REST_AFTER_SLIDE);
    }
}

void FbPromotionPopup::WhenEnabled() {
    ActivateDinoLogoAnimation();
}

void FbPromotionPopup::ActivateDinoLogoAnimation() {
    if (_dinoCharacterRenderTextureSetup) {
        _dinoCharacterRenderTextureSetup->Setup(std::nullopt, true);
    }
}

// Emptying the list matters as much as destroying the stars: Show makes new ones only when it
// finds the list empty.
void FbPromotionPopup::WhenDisabled() {
    _runAnimations = false;
    DestroyStars(_stars);
}

// The payout's answer is ignored, so the popup closes the same way whether or not a reward was
// due.
void FbPromotionPopup::Hide() {
    FacebookRewardsInfo::PayoutRewardIfPossible();
}

// Navigation is told of a log-in only when SocialManager accepts the request. The popup closes in
// every case: log-in started, refused, or not needed because the player is already logged in.
void FbPromotionPopup::OnConnectClicked() {
    if (!LoggedIn()) {
        const Ref<SocialManager> social = SocialManager::instance();
        if (social && social->FacebookLogin({this, &FbPromotionPopup::OnFacebookLoginResult})) {
            Navigation::FacebookLogIn(true);
        }
    }
    Navigation::CloseActivePopups(UIScreens::FACEBOOK_PROMOTION_POPUP);
}

void FbPromotionPopup::OnFacebookLoginResult(bool success) {
    if (!success) {
        QueueFacebookSlideIn(FacebookSlideInState::ConnectFailed);
    }
}

}  // namespace zemlin
