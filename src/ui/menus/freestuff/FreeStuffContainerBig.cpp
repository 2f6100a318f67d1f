/*
 * Fills the wide cell from a payload: the base class paints the shared parts, then Setup switches
 * the login's own objects and connects the button as the container type asks. FreeCoins gets a
 * video controller, while FacebookLogin gives its state callbacks to the login manager. The login
 * cell also runs a star routine that loops while a flag is set; disabling the cell clears the
 * flag.
 */
#include "ui/menus/freestuff/FreeStuffContainerBig.h"

#include "data/earning/FacebookRewardsInfo.h"
#include "data/texts/Strings.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/text/Format.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "ui/helpers/IfSet.h"
#include "ui/helpers/fitting/FitSpriteToWidget.h"
#include "ui/layout/HorizontalLayout.h"
#include "ui/menus/freestuff/FreeStuffScreen.h"
#include "ui/rendertextures/RenderTextureSetupBase.h"
#include "ui/social/login/FreeStuffFBManager.h"

namespace zemlin {

ENGINE_REGISTER(FreeStuffContainerBig);

namespace {

// A pack without a Coins entry counts as 0, so the login text still gets a number.
int FacebookRewardCoins() {
    const auto& pack = FacebookRewardsInfo::facebookRewardPack();
    const auto found = pack.find(FacebookRewardsInfo::FacebookRewardType::Coins);
    return found == pack.end() ? 0 : found->second;
}

}  // namespace

void FreeStuffContainerBig::Describe(TypeBuilder<FreeStuffContainerBig>& type) {
    type.Base<FreeStuffCell>()
        .Field("_characterTexture", &FreeStuffContainerBig::_characterTexture)
        .Field("_characterRenderTexture", &FreeStuffContainerBig::_characterRenderTexture)
        .Field("_iconWidget", &FreeStuffContainerBig::_iconWidget)
        .Field("_socialNetworkIcon", &FreeStuffContainerBig::_socialNetworkIcon)
        .Field("_coinSprites", &FreeStuffContainerBig::_coinSprites)
        .Field("_starPositions", &FreeStuffContainerBig::_starPositions)
        .Field("_starPrefab", &FreeStuffContainerBig::_starPrefab)
        .Field("_starAnimationPause", &FreeStuffContainerBig::_starAnimationPause)
        .Field("_starCountDown", &FreeStuffContainerBig::_starCountDown);
}

void FreeStuffContainerBig::Setup(const BigFreeStuffContainerPayload& payload) {
    _containerType = payload.containerType;
    _hasPayload = true;
    // Paint takes the base struct by value, so containerType and useBigIconSize are cut from its
    // copy and have to be read from the payload here.
    Paint(payload);
    const bool login = _containerType == BigShopContainerType::FacebookLogin;
    if (_description) {
        const std::string text = Strings::Get(payload.descriptionString);
        _description->SetText(login ? Format(text, FacebookRewardCoins()) : text);
    }
    SetupStars();

    if (_icon) {
        _icon->Owner().SetActive(!login);
    }
    if (_characterTexture) {
        _characterTexture->Owner().SetActive(login);
    }
    if (login && _characterRenderTexture) {
        _characterRenderTexture->Setup(std::nullopt, true);
    }
    // An empty icon name leaves both the height and the sprite as they are. Otherwise FitNow comes
    // last, after the height (85 with useBigIconSize, else 65) and the sprite have changed.
    if (!payload.iconSpriteName.empty() && _icon) {
        if (_iconWidget) {
            _iconWidget->SetHeight(payload.useBigIconSize ? ICON_WIDGET_SIZE_BIG : ICON_WIDGET_SIZE_SMALL);
        }
        _icon->SetSpriteName(payload.iconSpriteName);
        if (const Ref<FitSpriteToWidget> fit = _icon->Owner().Get<FitSpriteToWidget>()) {
            fit->FitNow();
        }
    }
    SetShown(_socialNetworkIcon, login);
    for (const Ref<SceneObject>& coin : _coinSprites) {
        SetShown(coin, login);
    }
    SetShown(_tvIcon, _containerType == BigShopContainerType::FreeCoins && _buttonState == ButtonState::VideoReady);
    AlignText();

    switch (_containerType) {
        case BigShopContainerType::FacebookGift:
            SetupIconStars();
            break;
        case BigShopContainerType::FreeCoins:
            StartVideo();
            break;
        case BigShopContainerType::FacebookLogin: {
            // The manager is shared and has one callback of each kind, so it drives the login cell
            // that was set up last.
            FreeStuffFBManager& manager = FreeStuffFBManager::instance();
            manager.setButtonToActiveState = {this, &FreeStuffContainerBig::SetActiveState};
            manager.setButtonToLoadingState = {this, &FreeStuffContainerBig::SetLoadingState};
            SetupIconStars();
            break;
        }
        case BigShopContainerType::CoinOffers:
            break;
    }
    SubscribeAlignText();
}

void FreeStuffContainerBig::JoinTvIcons() {
    FreeStuffScreen::tvIconsBig.push_back(Ref<FreeStuffContainerBig>(this));
}

// The login's social icon goes while the button is loading and returns with VideoReady; on the
// other types it stays hidden.
void FreeStuffContainerBig::ShowStateExtras(ButtonState state) {
    SetShown(_socialNetworkIcon,
             state == ButtonState::VideoReady && _containerType == BigShopContainerType::FacebookLogin);
}

void FreeStuffContainerBig::WhenEnabled() {
    // A cell can be enabled before Setup, when _containerType still has its default,
    // FacebookLogin. Without this test a cell of another type could start the stars.
    if (_hasPayload) {
        SetupStars();
    }
}

void FreeStuffContainerBig::WhenDisabled() {
    _runAnimations = false;
}

void FreeStuffContainerBig::SetupStars() {
    // Setup and WhenEnabled both come here; the IsRunning test keeps them from starting a second
    // routine. On an inactive cell only the flag is set, and WhenEnabled starts the routine later.
    if (_containerType != BigShopContainerType::FacebookLogin || _starPositions.empty() || _starRoutine.IsRunning()) {
        return;
    }
    _runAnimations = true;
    if (Owner().IsActive()) {
        _starRoutine = StartRoutine(ActivateStars());
    }
}

Routine FreeStuffContainerBig::ActivateStars() {
    // The stars are made once and kept, so a later start of the routine uses them again.
    if (_stars.empty() && _starPrefab) {
        for (const Ref<Transform>& position : _starPositions) {
            if (position) {
                const Ref<SceneObject> star = Instantiate(_starPrefab, position);
                star->Node().SetLocalPosition(Vec3(0));
                star->Node().SetLocalRotation(Quat(1, 0, 0, 0));
                _stars.push_back(star);
            }
        }
    }
    co_await Seconds(STAR_START_DELAY);
    // With three stars and the default waits of 0.4 and 3, clips start at 2.0, 2.4 and 2.8 seconds
    // and the next pass at 6.2, since the last star's wait adds to the pause. The flag is read
    // only between passes.
    while (_runAnimations) {
        for (const Ref<SceneObject>& star : _stars) {
            if (star) {
                for (const Transform* child : star->Node().Children()) {
                    if (const Ref<ClipPlayer> player = child->Owner().Get<ClipPlayer>()) {
                        player->Play();
                    }
                }
            }
            co_await Seconds(_starCountDown);
        }
        co_await Seconds(_starAnimationPause);
    }
}

}  // namespace zemlin
