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
#include "ui/colors/ColorData.h"
#include "ui/social/DinoLogoCharacterHelper.h"
#include "ui/social/login/FriendsLoginFBButton.h"

namespace zemlin {

ENGINE_REGISTER(FacebookLoginPromotion);

namespace {

struct PromotionTexts {
    const char* screen;
    const char* title;
    const char* subtitle;
    bool logo;
};

constexpr PromotionTexts TEXTS[] = {
    {"TopRunUI", StringID::FACEBOO_PROMOTION_TOPRUN_TITEL, StringID::FACEBOO_PROMOTION_TOPRUN_SUBTITEL, false},
    {"LeaderboardUI", StringID::FACEBOOK_PROMOTION_LEADERBOARD_TITEL, StringID::FACEBOOK_PROMOTION_LEADERBOARD_SUBTITEL,
     true},
    {"FriendsUI", StringID::FACEBOOK_PROMOTION_COLLECT_TITEL, StringID::FACEBOOK_PROMOTION_COLLECT_SUBTITEL, true},
};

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

void FacebookLoginPromotion::Init(const std::string& screen, Callback<> clickedAction) {
    // TODO(social): re-anchor the panel on a restricted safe area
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
    if (screen == "TopRunUI") {
        // TODO(social): set up the tournament's feedback log-in button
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
        CreateLogo();
    }
    // TODO(social): twinkle the stars at their positions
}

void FacebookLoginPromotion::CreateLogo() {
    if (_dino || !_dinoLogoPrefab || !_modelContainer) {
        return;
    }
    _dino = Instantiate(_dinoLogoPrefab, Ref<Transform>(&_modelContainer->Node()));
    _dino->Node().SetLocalPosition(Vec3(0));
    _dino->Node().SetLocalRotation(Quat(1, 0, 0, 0));
    _dino->Node().SetLocalScale(Vec3(1));
    _dino->Init({_subPanelOffset});
}

void FacebookLoginPromotion::ActivateReconnectBar() {
    if (_reconnectContent) {
        _reconnectContent->SetActive(true);
    }
    // TODO(social): set up the reconnect bar with the click action and the logo's panel offset
    Owner().SetActive(false);
}

void FacebookLoginPromotion::WhenDisabled() {
    _runAnimations = false;
    for (const Ref<SceneObject>& star : _stars) {
        if (star) {
            Destroy(Ref<Object>(star));
        }
    }
    _stars.clear();
}

}  // namespace zemlin
