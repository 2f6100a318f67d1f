#pragma once

#include <vector>

#include "engine/runtime/Shared.h"
#include "engine/scene/Routine.h"
#include "foundation/UsingEngine.h"
#include "ui/popups/UIPopup.h"

namespace engine {
class ClipPlayer;
class Label;
class Sprite;
}  // namespace engine

namespace zemlin {

class Layout;
class RenderTextureSetupBase;

/// Advertises the reward for logging in to the social network: a coin callout with the reward's coins, the reward
/// character and a connect button. The reward is paid as the popup closes, whenever it can be.
class FbPromotionPopup : public UIPopup {
public:
    static void Describe(TypeBuilder<FbPromotionPopup>& type);

    float screenOffset() const override { return DEFAULT_OFFSET_POPUP; }
    void Show() override;
    void Hide() override;

    void OnConnectClicked();
    void OnFacebookLoginResult(bool success);
    void ActivateAnimations();
    void ActivateDinoLogoAnimation();

    const std::vector<Ref<SceneObject>>& stars() const { return _stars; }

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    Routine AnimateStarsAndButton();
    void ColourParts();
    void WriteTexts();

    Ref<Label> _headlineLabel;
    Ref<Label> _sublineLabel;
    Ref<Label> _coinSignAmountLabel;
    Ref<Label> _coinSignTextLabel;
    Ref<Label> _dinoSignTextLabel;
    Ref<Label> _buttonLabel;
    Ref<Sprite> _0BackgroundSprite;
    Ref<Sprite> _1BackgroundSprite;
    Ref<Sprite> _coinSignSprite;
    Ref<Sprite> _coinSignTriangleSprite;
    Ref<Sprite> _coinSignBGSprite;
    Ref<Sprite> _coinSignTriangleBGSprite;
    Ref<Sprite> _dinoSignSprite;
    Ref<Sprite> _dinoSignTriangleSprite;
    Ref<Sprite> _dinoSignBGSprite;
    Ref<Sprite> _dinoSignTriangleBGSprite;
    Ref<Sprite> _coinGlowSprite;
    Ref<Layout> _coinSignLayout;
    Ref<SceneObject> _facebookLogoSprite;
    Ref<SceneObject> _starPrefab;
    std::vector<Ref<SceneObject>> _starPosition;
    float _starCountDown = 0.3f;  ///< Seconds between one star's twinkle and the next.
    Ref<ClipPlayer> _buttonBounce;
    Ref<ClipPlayer> _buttonSlideStar;
    Shared<RenderTextureSetupBase> _dinoCharacterRenderTextureSetup;

    std::vector<Ref<SceneObject>> _stars;
    bool _runAnimations = false;
};

}  // namespace zemlin
