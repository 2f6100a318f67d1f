/*
 * Fills the log-in panel for one of three screens and runs its twinkling stars. Init looks the
 * screen up in a table, sets up that screen's kind of button, then applies colours, texts, logo
 * and stars. The friends' button is given ActivateReconnectBar as a callback, which shows the
 * reconnect bar and hides this panel. Disabling the panel stops the twinkling and destroys the
 * stars.
 */
#include "ui/social/login/FacebookLoginPromotion.h"

#include "data/texts/StringID.h"
#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "social/SocialManager.h"
#include "ui/colors/ColorData.h"
#include "ui/social/DinoLogoCharacterHelper.h"
#include "ui/social/login/FacebookLoginButtonOnline.h"
#include "ui/social/login/FacebookPromotionReconnect.h"
#include "ui/social/login/FriendsLoginFBButton.h"
#include "ui/social/login/PromotionStars.h"

namespace zemlin {

ENGINE_REGISTER(FacebookLoginPromotion);

namespace {

// One screen's row: `screen` is matched against the name given to Init, and `logo` tells whether
// the panel also gets the reward character.
struct PromotionTexts {
    const char* screen;
    const char* title;
    const char* subtitle;
    bool logo;
};

// A new screen needs a row here, or Init returns before it sets up the button, texts and stars.
constexpr PromotionTexts TEXTS[] = {
    {"TopRunUI", StringID::FACEBOO_PROMOTION_TOPRUN_TITEL, StringID::FACEBOO_PROMOTION_TOPRUN_SUBTITEL, false},
    {"LeaderboardUI", StringID::FACEBOOK_PROMOTION_LEADERBOARD_TITEL, StringID::FACEBOOK_PROMOTION_LEADERBOARD_SUBTITEL,
     true},
    {"FriendsUI", StringID::FACEBOOK_PROMOTION_COLLECT_TITEL, StringID::FACEBOOK_PROMOTION_COLLECT_SUBTITEL, true},
};

/// Seconds after the panel shows before its stars first twinkle.
constexpr float FIRST_TWINKLE_DELAY = 2;

}  // namespace

void FacebookLoginPromotion::Describe(TypeBuilder<FacebookLoginPromotion>& type) {
    type.Base<Component>()
        .Field("_title", &FacebookLoginPromotion::_title)
        .Field("_subtitle", &FacebookLoginPromotion::_subtitle)
        .Field("_backgroundSprite", &FacebookLoginPromotion::_backgroundSprite)
        .Field("_loginButton", &FacebookLoginPromotion::_loginButton)
        .Field("_dinoLogoPrefab", &FacebookLoginPromotion::_dinoLogoPrefab)
        .Field("_modelContainer", &FacebookLoginPromotion::_modelContainer)
        .Field("_starPrefab", &FacebookLoginPromotion::_starPrefab)
        .Field("_starPosition", &FacebookLoginPromotion::_starPosition)
        .Field("_reconnectContent", &FacebookLoginPromotion::_reconnectContent)
        .Field("_subPanelOffset", &FacebookLoginPromotion::_subPanelOffset)
        .Field("_starCountDown", &FacebookLoginPromotion::_starCountDown)
        .Field("_starAnimationPause", &FacebookLoginPromotion::_starAnimationPause);
}

// Anchoring, storing the action and hiding the reconnect bar happen for an unknown screen name
// too; everything after the lookup needs a matching row.
void FacebookLoginPromotion::Init(const std::string& screen, Callback<> clickedAction) {
    AnchorToSafeArea(Owner());
    // Kept because ActivateReconnectBar later hands the same action to the reconnect bar.
    _clickedAction = clickedAction;
    if (_reconnectContent) {
        _reconnectContent->SetActive(false);
    }
    const PromotionTexts* texts = nullptr;
    for (const PromotionTexts& row : TEXTS) {
        if (screen == row.screen) {
            texts = &row;
        }
    }
    if (!texts) {
        return;
    }
    // The two kinds of button are wired differently. The top-run one starts the log-in itself, so
    // it gets no click action; the other is given the action and the way to the reconnect bar.
    if (screen == "TopRunUI") {
        if (const Ref<FacebookLoginButtonOnline> button =
                _loginButton ? _loginButton->Get<FacebookLoginButtonOnline>() : Ref<FacebookLoginButtonOnline>()) {
            // Without a social manager the player counts as logged out of both services.
            const Ref<SocialManager> social = SocialManager::instance();
            button->Init(social && social->facebookIsLoggedIn(), false, social && social->gamecenterIsLoggedIn(), true,
                         false, false);
        }
    } else if (const Ref<FriendsLoginFBButton> button =
                   _loginButton ? _loginButton->Get<FriendsLoginFBButton>() : Ref<FriendsLoginFBButton>()) {
        button->Init(clickedAction, true, true, false, {this, &FacebookLoginPromotion::ActivateReconnectBar});
    }
    if (const Ref<ColorData> colors = ColorData::instance()) {
        if (_title) {
            _title->SetColor(colors->white);
            _title->SetEffectColor(colors->shadow);
        }
        if (_subtitle) {
            _subtitle->SetColor(colors->sky);
            _subtitle->SetEffectColor(colors->shadow);
        }
        if (_backgroundSprite) {
            _backgroundSprite->SetColor(colors->ocean);
        }
    }
    if (_title) {
        _title->SetText(Strings::Get(texts->title));
    }
    if (_subtitle) {
        _subtitle->SetText(Strings::Get(texts->subtitle));
    }
    if (texts->logo) {
        _dino = CreateDinoLogo(_dino, _dinoLogoPrefab, _modelContainer, _subPanelOffset);
    }
    // Stars need positions, and a repeated Init must not start a second set while one exists. The
    // flag is set before the routine starts, since the routine's loop runs only while it is true.
    if (!_starPosition.empty() && _stars.empty()) {
        _runAnimations = true;
        if (Owner().IsActive()) {
            StartRoutine(TwinkleStars());
        }
    }
}

Routine FacebookLoginPromotion::TwinkleStars() {
    _stars = CreateStars(_starPrefab, _starPosition);
    co_await Seconds(FIRST_TWINKLE_DELAY);
    while (_runAnimations) {
        for (const Ref<SceneObject>& star : _stars) {
            PlayStar(star);
            co_await Seconds(_starCountDown);
        }
        co_await Seconds(_starAnimationPause);
    }
}

void FacebookLoginPromotion::ActivateReconnectBar() {
    if (_reconnectContent) {
        _reconnectContent->SetActive(true);
        if (const Ref<FacebookPromotionReconnect> reconnect = _reconnectContent->Get<FacebookPromotionReconnect>()) {
            // The bar gets the same depth offset as this panel's logo.
            reconnect->Init({_clickedAction, _subPanelOffset});
        }
    }
    // Comes last, once the bar is set up, as hiding the panel also ends its stars through
    // WhenDisabled.
    Owner().SetActive(false);
}

void FacebookLoginPromotion::WhenDisabled() {
    // Lets the loop in TwinkleStars end at its next test, as the stars it plays are destroyed
    // here.
    _runAnimations = false;
    DestroyStars(_stars);
}

}  // namespace zemlin
