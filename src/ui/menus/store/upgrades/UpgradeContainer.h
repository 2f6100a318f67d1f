#pragma once

// One power-up of the boosts: its icon, name and description, and either how many the player holds (a consumable) or
// six boxes of its tiers (a permanent upgrade), with a button that buys one more. The box of the next tier pulses
// while the player can afford it.

#include <functional>
#include <vector>

#include "data/catalogues/UpgradeType.h"
#include "engine/math/HermiteCurve.h"
#include "engine/runtime/Delegate.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace zemlin {

class Layout;
class UpgradeButtonHelper;
class UpgradeTierHelper;

class UpgradeContainer : public Component {
public:
    static constexpr int TIER_BOXES = 6;
    static constexpr float PULSE_PERIOD = 2;      ///< Seconds.
    static constexpr float PULSE_GROWTH = 0.25f;  ///< Of the box's size, at the curve's top.

    struct UpgradePayload {
        UpgradeType upgradeType = UpgradeType::hoverboard;
        /// The seconds of the clock that every row pulses by.
        Delegate<float()> getAnimationTime;
    };

    static void Describe(TypeBuilder<UpgradeContainer>& type);

    void Setup(const UpgradePayload& payload);
    void Refresh();
    void ButtonClicked();
    void SetAnimationTime(float seconds);
    void ResetAnimation();

    const std::vector<Ref<UpgradeTierHelper>>& tierHelpers() const { return _tierHelpers; }
    UpgradeType upgradeType() const { return _payload.upgradeType; }
    int price() const { return _price; }

private:
    void EachFrame() override;

    void SetupColors();
    void LoadTierSection();
    void SetupNormalTierBoxes(UpgradeType type);
    void SetupCompleteTierBoxes(UpgradeType type);
    static std::string GetUpgradeDurationString(UpgradeType type, bool nextTier);
    void OnPurchased();
    void OnPurchaseFailed() { _purchaseInProgress = false; }

    Ref<Sprite> _upgradeIcon;
    Ref<Sprite> _background;
    Ref<Label> _iconValue;
    Ref<Label> _header;
    Ref<Label> _description;
    Ref<UpgradeButtonHelper> _buttonHelper;
    Ref<Layout> _tierLayout;
    Ref<UpgradeTierHelper> _originalTierHelper;
    HermiteCurve _buyableTierAnimationCurve;

    std::vector<Ref<UpgradeTierHelper>> _tierHelpers;
    UpgradePayload _payload;
    bool _hasPayload = false;
    int _price = -1;
    bool _purchaseInProgress = false;
};

}  // namespace zemlin
