#pragma once

// The wide cell of the free-stuff screen: the social-network login, the weekly gift, coins for a video and the offer
// wall. The login cell shows a character and the reward's coins, and glints now and then.

#include <vector>

#include "engine/reflect/Enum.h"
#include "engine/scene/Routine.h"
#include "ui/menus/freestuff/FreeStuffCell.h"

namespace engine {
class TextureWidget;
class Widget;
}  // namespace engine

namespace zemlin {

ENGINE_ENUM(BigShopContainerType, FacebookLogin = 0, FreeCoins = 1, FacebookGift = 2, CoinOffers = 3);

struct BigFreeStuffContainerPayload : SmallFreeStuffContainerPayload {
    BigShopContainerType containerType = BigShopContainerType::FacebookLogin;
    bool useBigIconSize = false;
};

class RenderTextureSetupBase;

class FreeStuffContainerBig : public FreeStuffCell {
public:
    static void Describe(TypeBuilder<FreeStuffContainerBig>& type);

    static constexpr int ICON_WIDGET_SIZE_SMALL = 65;
    static constexpr int ICON_WIDGET_SIZE_BIG = 85;
    static constexpr float STAR_START_DELAY = 2;  ///< Seconds of game time before the first glint.

    void Setup(const BigFreeStuffContainerPayload& payload);

    BigShopContainerType containerType() const { return _containerType; }
    bool runsAnimations() const { return _runAnimations; }

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    const char* NoVideoKey() const override { return "EARN_COINS_LOADING_FAILED"; }
    bool ShowsTvWhenReady() const override { return _containerType == BigShopContainerType::FreeCoins; }
    void ShowStateExtras(ButtonState state) override;
    void JoinTvIcons() override;

    void SetupStars();
    Routine ActivateStars();

    Ref<TextureWidget> _characterTexture;
    /// Draws the login cell's character into `_characterTexture`. Unlike the log-in promotions' logo, which goes
    /// when hidden, it stays with the cell, so the character is there again whenever the screen is shown again.
    Shared<RenderTextureSetupBase> _characterRenderTexture;
    Ref<Widget> _iconWidget;
    Ref<SceneObject> _socialNetworkIcon;
    std::vector<Ref<SceneObject>> _coinSprites;
    std::vector<Ref<Transform>> _starPositions;
    Ref<SceneObject> _starPrefab;
    float _starAnimationPause = 3;  ///< Seconds after the last star of a pass.
    float _starCountDown = 0.4f;    ///< Seconds between two stars.

    BigShopContainerType _containerType = BigShopContainerType::FacebookLogin;
    bool _hasPayload = false;
    std::vector<Ref<SceneObject>> _stars;
    bool _runAnimations = false;
    RoutineHandle _starRoutine;
};

}  // namespace zemlin
