/*
 * Fills one link cell from an earning profile and answers its tap. `Init` keeps a copy of the
 * profile, colours the widgets, and then three setup steps choose the icon, the logo or title, and
 * the button from that copy. The tap handler works from the same copy: it triggers the earning,
 * raises the screen's static rebuild flag and, for a profile with coins, queues a slide-in. `Init`
 * therefore has to come before the first tap.
 */
#include "ui/menus/freestuff/FreeStuffSocialContainer.h"

#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "storage/logging/QuexDebug.h"
#include "ui/Navigation.h"
#include "ui/colors/ColorData.h"
#include "ui/helpers/IfSet.h"
#include "ui/layout/HorizontalLayout.h"
#include "ui/menus/freestuff/FreeStuffScreen.h"
#include "ui/slideins/SlideIn.h"

namespace zemlin {

ENGINE_REGISTER(FreeStuffSocialContainer);

namespace {

using Id = EarnCoinsData::Id;

constexpr Color OUTLINE_TOP = Color32{0x47, 0x82, 0xa2, 0xff}.ToColor();
constexpr Color OUTLINE_BOTTOM = Color32{0x66, 0xa1, 0xc1, 0xff}.ToColor();
constexpr Color TITLE = Color32{0x00, 0x4e, 0x7a, 0xff}.ToColor();

// `CustomLink` belongs to neither this group nor the developer's, which is what leads it to the
// text title in `SetupTitle`.
bool IsPublisher(Id id) {
    return id == Id::FacebookTarvo || id == Id::TwitterTarvo || id == Id::YoutubeTarvo;
}

bool IsDeveloper(Id id) {
    return id == Id::FacebookQuex || id == Id::TwitterQuex || id == Id::YoutubeQuex;
}

}  // namespace

// Direct calls on these widgets are all behind a test, so a cell may leave some of them unset.
void FreeStuffSocialContainer::Describe(TypeBuilder<FreeStuffSocialContainer>& type) {
    type.Base<Component>()
        .Field("_background", &FreeStuffSocialContainer::_background)
        .Field("_outline", &FreeStuffSocialContainer::_outline)
        .Field("_glow", &FreeStuffSocialContainer::_glow)
        .Field("_icon", &FreeStuffSocialContainer::_icon)
        .Field("_logoSprite", &FreeStuffSocialContainer::_logoSprite)
        .Field("_buttonCoinSprite", &FreeStuffSocialContainer::_buttonCoinSprite)
        .Field("_logoPouchSprite", &FreeStuffSocialContainer::_logoPouchSprite)
        .Field("_buttonLabel", &FreeStuffSocialContainer::_buttonLabel)
        .Field("_buttonGetLabel", &FreeStuffSocialContainer::_buttonGetLabel)
        .Field("_titleLabel", &FreeStuffSocialContainer::_titleLabel)
        .Field("_noPriceLabel", &FreeStuffSocialContainer::_noPriceLabel)
        .Field("_buttonLayout", &FreeStuffSocialContainer::_buttonLayout)
        .Field("_buttonLayoutCoins", &FreeStuffSocialContainer::_buttonLayoutCoins)
        .Handler("OnClick", &FreeStuffSocialContainer::OnClick);
}

// The profile is stored first because the setup steps read `_earnCurrencyProfile`, not the
// argument. The button row is aligned last, since those steps change texts and show or hide parts
// of the button.
void FreeStuffSocialContainer::Init(const EarnCoinsData::EarnCurrencyProfile& profile) {
    _earnCurrencyProfile = profile;
    // Without colour data the background and the glow keep the colours they have; the outline and
    // the title use fixed colours and do not depend on it.
    if (const Ref<ColorData> colors = ColorData::instance()) {
        if (_background) {
            _background->SetHasGradient(true);
            _background->SetGradient(colors->tuna, colors->pigeon);
        }
        if (_glow) {
            _glow->SetColor(colors->pigeon);
        }
    }
    if (_outline) {
        _outline->SetHasGradient(true);
        _outline->SetGradient(OUTLINE_TOP, OUTLINE_BOTTOM);
    }
    if (_titleLabel) {
        _titleLabel->SetColor(TITLE);
        _titleLabel->SetEffectColor(Color::WHITE);
    }
    SetupIcon();
    SetupTitle();
    SetupButton();
    if (_buttonLayout) {
        _buttonLayout->Align();
    }
}

// Both accounts on one network share an icon, and `SetupTitle` tells them apart: `TwitterTarvo`
// and `TwitterQuex` get the same sprite here, then different logos there.
void FreeStuffSocialContainer::SetupIcon() {
    const char* name = nullptr;
    switch (_earnCurrencyProfile.id) {
        case Id::FacebookTarvo:
        case Id::FacebookQuex:
            name = FACEBOOK_LOGO_NAME;
            break;
        case Id::TwitterTarvo:
        case Id::TwitterQuex:
            name = TWITTER_LOGO_NAME;
            break;
        case Id::YoutubeTarvo:
        case Id::YoutubeQuex:
            name = YOUTUBE_LOGO_NAME;
            break;
        case Id::CustomLink:
            name = CUSTOM_LINK_LOGO_NAME;
            break;
        // `name` stays null for other ids, so the icon keeps its present sprite.
        default:
            break;
    }
    if (name && _icon) {
        _icon->SetSpriteName(name);
    }
}

// Logo and title exclude each other, so each branch sets both. An id outside these groups leaves
// both as they were.
void FreeStuffSocialContainer::SetupTitle() {
    const EarnCoinsData::Id id = _earnCurrencyProfile.id;
    if (IsPublisher(id) || IsDeveloper(id)) {
        if (_logoSprite) {
            _logoSprite->SetSpriteName(IsPublisher(id) ? TARVO_LOGO_NAME : QUEX_LOGO_NAME);
        }
        SetShown(_logoSprite, true);
        SetShown(_titleLabel, false);
    } else if (id == Id::CustomLink) {
        SetShown(_logoSprite, false);
        SetShown(_titleLabel, true);
        if (_titleLabel) {
            _titleLabel->SetText(_earnCurrencyProfile.title);
        }
    }
}

// Picks one of three looks. With 500 coins the coin parts show and the label reads "500"; with 0
// coins and a button text only that text shows; with neither, all labels are hidden and an error
// is logged.
void FreeStuffSocialContainer::SetupButton() {
    const bool paysCoins = _earnCurrencyProfile.defaultAmountOfCoins >= 1;
    SetShown(_buttonLayoutCoins, paysCoins);
    SetShown(_buttonCoinSprite, paysCoins);
    SetShown(_logoPouchSprite, paysCoins);
    SetShown(_buttonGetLabel, paysCoins);
    SetShown(_buttonLabel, paysCoins);
    if (paysCoins) {
        SetShown(_noPriceLabel, false);
        if (_buttonGetLabel) {
            _buttonGetLabel->SetText(Strings::Get("COIN_BUTTON_EARNER_GET"));
        }
        if (_buttonLabel) {
            _buttonLabel->SetText(std::to_string(_earnCurrencyProfile.defaultAmountOfCoins));
        }
        // Aligned after both texts are set, because their widths decide the positions.
        if (_buttonLayoutCoins) {
            _buttonLayoutCoins->Align();
        }
        return;
    }
    if (!_earnCurrencyProfile.buttonString.empty()) {
        SetShown(_noPriceLabel, true);
        if (_noPriceLabel) {
            _noPriceLabel->SetText(_earnCurrencyProfile.buttonString);
        }
        return;
    }
    SetShown(_noPriceLabel, false);
    QuexDebug::LogError("ButtonLabel is not set for: " + EnumName(_earnCurrencyProfile.id), this);
}

void FreeStuffSocialContainer::OnClick() {
    EarnCoinsData::Trigger(_earnCurrencyProfile);
    // Makes the screen build its cells again, so that the list can reflect the link just used.
    FreeStuffScreen::updateScreen = true;
    const int coins = _earnCurrencyProfile.defaultAmountOfCoins;
    // A link without coins still triggers and refreshes the screen, but has no reward to announce.
    if (coins > 0) {
        if (Navigation::IsInstanced()) {
            SlideIn slideIn;
            slideIn.type = SlideInData::SlideInType::OfferWall;
            slideIn.stringValue = std::to_string(coins);
            Navigation::QueueSlideIn(slideIn);
        }
    }
}

}  // namespace zemlin
