#pragma once

#include "data/catalogues/ActivePowerup.h"
#include "engine/math/Color.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Label;
class Slider;
class Sprite;
}  // namespace engine

namespace zemlin {

class IngameScreen;

/// One power-up's timer: its icon on a background, a bar that empties as it runs out, and for a board the number of
/// boards owned. The double multiplier's also makes the in-run multiplier pulse in greens while it runs.
class UIPowerupHelper : public Component {
public:
    static void Describe(TypeBuilder<UIPowerupHelper>& type);

    ENGINE_NESTED_ENUM(FadeTarget, white = 0, green = 1, darkgreen = 2, none = 3);

    static constexpr float AMOUNT_LABEL_HIGH_RES_OFFSET = 0.5f;  ///< Units in x.
    static constexpr float COLOR_CHANGE_SPEED = 8.2343f;         ///< A pass of the pulse takes about a quarter second.

    void SetPowerupSlot(const ActivePowerup& powerup);
    /// Ends the multiplier's pulse, back to the colour of the boosts that still run.
    void ReturnToNormal();
    int getSliderWidth() const;
    int getSliderHeight() const;
    void setContainerPosition(float x, float y, float z);
    UpgradeType PowerupType() const { return _powerup.type; }

    Ref<Slider> slider;
    Ref<Sprite> sliderBG;
    Ref<Sprite> icon;
    Ref<Sprite> iconBG;
    Ref<Sprite> iconBGMystery;
    Ref<Sprite> foreground;
    Ref<Label> amountLabel;
    Ref<Transform> container;

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    Ref<Label> MultiplierLabel();
    void ShowBoardsOwned(const ActivePowerup& powerup);
    void ShowTimeLeft(const ActivePowerup& powerup, const Ref<Sprite>& background);
    void FadingToWhiteToGreenToDarkGreen();

    Color originalColor{};
    float sliderSteps = 0;
    bool _amountLabelRepositioned = false;
    Ref<IngameScreen> _ingameScreen;
    bool _inverse = false;
    ActivePowerup _powerup;
    static constexpr Color WHITE{1, 1, 1, 1};
    static constexpr Color GREEN{149 / 255.0f, 192 / 255.0f, 34 / 255.0f, 1};
    static constexpr Color DARK_GREEN{84 / 255.0f, 118 / 255.0f, 64 / 255.0f, 1};
    FadeTarget currentFadeTarget = FadeTarget::none;
    FadeTarget oldFadeTarget = FadeTarget::none;
    Color storedColor{};
    float lerpTime = 1;
};

}  // namespace zemlin
