#pragma once

// A link cell of the free-stuff screen: the page of the publisher or the developer on a social network, or a link
// that the downloaded settings add. A tap opens it and pays its coins, once.

#include <string>

#include "data/earning/EarnCoinsData.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace zemlin {

class HorizontalLayout;

class FreeStuffSocialContainer : public Component {
public:
    static void Describe(TypeBuilder<FreeStuffSocialContainer>& type);

    static constexpr char FACEBOOK_LOGO_NAME[] = "social_facebook_logo";
    static constexpr char TWITTER_LOGO_NAME[] = "social_twitter_logo";
    static constexpr char YOUTUBE_LOGO_NAME[] = "social_youtube_logo";
    static constexpr char CUSTOM_LINK_LOGO_NAME[] = "social_generic_link_icon";
    static constexpr char TARVO_LOGO_NAME[] = "logo_publisher";
    static constexpr char QUEX_LOGO_NAME[] = "logo_developer";

    void Init(const EarnCoinsData::EarnCurrencyProfile& profile);
    void OnClick();

    const EarnCoinsData::EarnCurrencyProfile& profile() const { return _earnCurrencyProfile; }

private:
    void SetupIcon();
    void SetupTitle();
    void SetupButton();

    Ref<Sprite> _background;
    Ref<Sprite> _outline;
    Ref<Sprite> _glow;
    Ref<Sprite> _icon;
    Ref<Sprite> _logoSprite;
    Ref<Sprite> _buttonCoinSprite;
    Ref<Sprite> _logoPouchSprite;
    Ref<Label> _buttonLabel;
    Ref<Label> _buttonGetLabel;
    Ref<Label> _titleLabel;
    Ref<Label> _noPriceLabel;
    Ref<HorizontalLayout> _buttonLayout;
    Ref<HorizontalLayout> _buttonLayoutCoins;
    EarnCoinsData::EarnCurrencyProfile _earnCurrencyProfile;
};

}  // namespace zemlin
