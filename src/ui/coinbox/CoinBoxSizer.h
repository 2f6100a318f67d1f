#pragma once

#include "engine/math/Vectors.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class BoxCollider;
class Label;
class Panel;
class SideAnchor;
class Sprite;
class Widget;
}  // namespace engine

namespace zemlin {

/// The player's coins and keys, side by side, with the button that adds funds. Each segment grows to the left with its
/// number; the shared background, shadow and touch area stretch over both. The box sits at the top of a screen or at
/// the top-right corner of a popup, and follows the balances as they change.
class CoinBoxSizer : public Component {
public:
    static void Describe(TypeBuilder<CoinBoxSizer>& type);

    static constexpr float BOX_COLLIDER_DEPTH = -15;

    /// Once, by the screen that added the box. Without an anchor widget the box goes to the top of the screen.
    void Init(Ref<Widget> widgetAnchor, bool fundsEnabled, bool coinsEnabled, bool keysEnabled,
              float xOffset_custom = 0, float yOffset_custom = 0, float zOffset_custom = 0);
    void UpdatePosition(Ref<Widget> widgetAnchor, float xOffset, float yOffset, float zOffset);
    /// Off while a caller counts the coins up itself, writing the label and calling `AdjustCoinsSegmentSize`.
    bool updateAutomatically() const { return _updateAutomatically; }
    void SetUpdateAutomatically(bool update);
    void AdjustCoinsSegmentSize();
    void SetShadow();
    /// Half the widget's width and height.
    static Vec2 CalculateDistanceToBounds(const Widget& widget);

    Ref<Label> coinAmountLabel;
    Ref<Label> keyAmountLabel;
    Ref<SideAnchor> parentAnchor;
    bool isInitialized = false;

private:
    void WhenStarted() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    /// A tap on a box that shows its add-funds sign; one without the sign takes no taps. Leads where the top bar's
    /// coin box does.
    void OpenStore();
    void EnableElements(bool fundsEnabled, bool coinsEnabled, bool keysEnabled);
    void Position(const Ref<Widget>& widgetAnchor, float xOffset, float yOffset, float zOffset);
    void OnCoinsChanged();
    void OnKeysChanged();
    void AdjustKeysSegmentSize();
    void PlaceSegments();

    Ref<Sprite> _addFundsSprite;
    Ref<Sprite> _grayFGCoins;
    Ref<Sprite> _coinIcon;
    Ref<Sprite> _grayFGKeys;
    Ref<Sprite> _keyIcon;
    Ref<Sprite> _shadow;
    Ref<SceneObject> _fundsParent;
    Ref<SceneObject> _coinsParent;
    Ref<SceneObject> _keysParent;
    Ref<BoxCollider> _boxCollider;
    bool _updateAutomatically = true;
    bool _shadowEnabled = false;
    float _cachedCoinsFGWidth = 0;
    float _cachedCoinIconWidth = 0;
    float _cachedCoinIconOffset = 0;
    float _cachedKeysFGWidth = 0;
    float _cachedKeysIconWidth = 0;
    float _depthOffset_default = -1;
    float _shadowWidthOffset = 2;      ///< Units that the shadow reaches past both segments.
    float COINS_FG_SCALE_OFFSET = 25;  ///< Units of margin around the coin number.
    float KEYS_FG_SCALE_OFFSET = 13;   ///< Units of margin around the key number.
    Ref<Panel> _panel;
};

}  // namespace zemlin
