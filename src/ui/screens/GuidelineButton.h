#pragma once

#include <string>

#include "data/catalogues/UpgradeType.h"
#include "engine/math/Vectors.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace zemlin {

/// A front-screen menu button that leads a new player to a feature. While the onboarding wants the feature seen it
/// wears an information icon that pops in and blinks; a tap then opens the feature's introduction once. Otherwise a
/// tap goes to the menu that the button stands for.
class GuidelineButton : public Component {
public:
    static void Describe(TypeBuilder<GuidelineButton>& type);

    ENGINE_NESTED_ENUM(GuidelineButtonType, NotSet = 0, Hoverboard = 1, FacebookOrCollect = 2, Mission1 = 3,
                       PlayerMenuIntroduction = 4, ShopMenuIntroduction = 5);
    ENGINE_NESTED_ENUM(AnimationState, None = 0, Scaling = 1, Blinking = 2, Waiting = 3);

    static constexpr float SCALE_DURATION = 1;  ///< Seconds of unscaled time.
    static constexpr float WAIT_DURATION = 2;
    static constexpr float BLINK_DURATION = 1;
    /// The tournament introduction that the icon leads to; older ones count as unseen.
    static constexpr int TOURNAMENT_INTRODUCTION_VERSION = 2;

    bool ShouldInfoIconShow() const;
    void DetermineVisibility();
    void EnableInfoIcon();
    /// Bound to the button's click.
    void OnClick();
    /// Starts the pop-in whatever was stored.
    void ForceAnimation();
    void InitAnimation();

    GuidelineButtonType guidelineButtonType = GuidelineButtonType::NotSet;

    bool showIcon() const { return _showIcon; }
    AnimationState animationState() const { return _animationState; }

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void EachFrame() override;

    void ShowSprites(bool shown);
    void SetAnimationState(AnimationState state);
    void ConsumeIcon();
    void OpenIntroduction();
    void Navigate();

    Ref<Sprite> _infoSprite;
    Ref<Sprite> _infoSpriteOverlay;
    Ref<SceneObject> _breadcrumb;
    Ref<SceneObject> _discount;
    Vec3 _startScale{0, 0, 0};
    Vec3 _endScale{1, 1, 1};

    bool _showIcon = false;
    bool _hasInited = false;
    AnimationState _animationState = AnimationState::None;
    float _currentAnimationTime = 0;  ///< Seconds in the current state.
};

/// The front screen's high score, at least four digits.
class FrontHighscoreLabel : public Component {
public:
    static void Describe(TypeBuilder<FrontHighscoreLabel>& type);

    void UpdateTitleLabel();
    void UpdateHighScore();
    static std::string FormatScore(int score);

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void OnRefresh();

    Ref<Label> _titleLabel;
    Ref<Label> _scoreLabel;
};

/// The number of hoverboards that the player owns, on the label of its own object.
class UIHoverboardUpdateLabel : public Component {
public:
    static void Describe(TypeBuilder<UIHoverboardUpdateLabel>& type);

    void UpdateLabels(UpgradeType type, int amount);

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    Ref<Label> _amountLabel;
};

}  // namespace zemlin
