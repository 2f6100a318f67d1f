/*
 * Fills in the coin and key numbers and lays the box out around them. While the component is
 * enabled, balance events from InventorySave reach the two change handlers; each writes its label,
 * resizes the background behind the number and ends in PlaceSegments, which positions and sizes
 * the shared parts. Init switches the parts on or off, places the box against a widget or the
 * screen, and then does the first fill. The active state of the coin and key parents is the switch
 * that both the handlers and the layout read.
 */
#include "ui/coinbox/CoinBoxSizer.h"

#include <string>

#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/layout/SideAnchor.h"
#include "save/facades/InventorySave.h"
#include "ui/Navigation.h"
#include "ui/UIScreenController.h"

namespace zemlin {

ENGINE_REGISTER(CoinBoxSizer);

void CoinBoxSizer::Describe(TypeBuilder<CoinBoxSizer>& type) {
    type.Base<Component>()
        .Field("_addFundsSprite", &CoinBoxSizer::_addFundsSprite)
        .Field("_grayFGCoins", &CoinBoxSizer::_grayFGCoins)
        .Field("_coinIcon", &CoinBoxSizer::_coinIcon)
        .Field("_grayFGKeys", &CoinBoxSizer::_grayFGKeys)
        .Field("_keyIcon", &CoinBoxSizer::_keyIcon)
        .Field("_shadow", &CoinBoxSizer::_shadow)
        .Field("_fundsParent", &CoinBoxSizer::_fundsParent)
        .Field("_coinsParent", &CoinBoxSizer::_coinsParent)
        .Field("_keysParent", &CoinBoxSizer::_keysParent)
        .Field("_boxCollider", &CoinBoxSizer::_boxCollider)
        .Field("coinAmountLabel", &CoinBoxSizer::coinAmountLabel)
        .Field("keyAmountLabel", &CoinBoxSizer::keyAmountLabel)
        .Field("_updateAutomatically", &CoinBoxSizer::_updateAutomatically)
        .Field("_depthOffset_default", &CoinBoxSizer::_depthOffset_default)
        .Field("_shadowWidthOffset", &CoinBoxSizer::_shadowWidthOffset)
        .Field("COINS_FG_SCALE_OFFSET", &CoinBoxSizer::COINS_FG_SCALE_OFFSET)
        .Field("KEYS_FG_SCALE_OFFSET", &CoinBoxSizer::KEYS_FG_SCALE_OFFSET)
        .Handler("OpenStore", &CoinBoxSizer::OpenStore);
}

void CoinBoxSizer::Init(Ref<Widget> widgetAnchor, bool fundsEnabled, bool coinsEnabled, bool keysEnabled,
                        float xOffset_custom, float yOffset_custom, float zOffset_custom) {
    // The parts are switched before the first fill, because a change handler returns early when
    // the parent of its segment is inactive.
    EnableElements(fundsEnabled, coinsEnabled, keysEnabled);
    Position(widgetAnchor, xOffset_custom, yOffset_custom, zOffset_custom);
    // Only the first call fills in the numbers; a later one just switches parts and moves the box.
    // From then on the flag lets WhenEnabled refresh them.
    if (!isInitialized) {
        OnCoinsChanged();
        OnKeysChanged();
        isInitialized = true;
    }
}

void CoinBoxSizer::UpdatePosition(Ref<Widget> widgetAnchor, float xOffset, float yOffset, float zOffset) {
    Position(widgetAnchor, xOffset, yOffset, zOffset);
}

// Repeats the start-up sizing, then shows every part at the top of the screen with no offsets.
void CoinBoxSizer::SetShadow() {
    WhenStarted();
    Init(nullptr, true, true, true);
}

void CoinBoxSizer::OpenStore() {
    Navigation::ShowStore();
}

Vec2 CoinBoxSizer::CalculateDistanceToBounds(const Widget& widget) {
    return {static_cast<float>(widget.Width()) / 2, static_cast<float>(widget.Height()) / 2};
}

void CoinBoxSizer::SetUpdateAutomatically(bool update) {
    _updateAutomatically = update;
    // The balance may have moved while updates were off, so the coin label catches up at once.
    // Keys need no such step: their handler does not look at this flag.
    if (update) {
        OnCoinsChanged();
    }
}

void CoinBoxSizer::EnableElements(bool fundsEnabled, bool coinsEnabled, bool keysEnabled) {
    _shadowEnabled = fundsEnabled;
    if (_shadow) {
        _shadow->SetEnabled(fundsEnabled);
    }
    // This collider is looked up on the owner, while PlaceSegments resizes the one in
    // _boxCollider.
    if (const Ref<BoxCollider> own = Owner().Get<BoxCollider>()) {
        own->SetEnabled(fundsEnabled);
    }
    if (_fundsParent) {
        _fundsParent->SetActive(fundsEnabled);
    }
    if (_coinsParent) {
        _coinsParent->SetActive(coinsEnabled);
    }
    if (_keysParent) {
        _keysParent->SetActive(keysEnabled);
    }
}

void CoinBoxSizer::Position(const Ref<Widget>& widgetAnchor, float xOffset, float yOffset, float zOffset) {
    const Ref<Transform> parent = Node().Parent();
    // Looked up again on each call, so the anchor matches the parent that the box has at that
    // moment.
    parentAnchor = parent ? parent->Owner().Get<SideAnchor>() : nullptr;
    if (widgetAnchor) {
        if (parentAnchor) {
            parentAnchor->side = Pivot::Centre;
            parentAnchor->container = &widgetAnchor->Node();
        }
        // With the parent anchored to the widget's centre, half the widget's size leads to its
        // corner: a 600 by 400 widget gives (300, 200), to which the offsets are added.
        const Vec2 corner = CalculateDistanceToBounds(*widgetAnchor);
        Node().SetLocalPosition(UIScreenController::popupDefaultPosition +
                                Vec3(xOffset + corner.x, yOffset + corner.y, 0));
        return;
    }
    if (parentAnchor) {
        parentAnchor->side = Pivot::Top;
    }
    Node().SetLocalPosition(UIScreenController::screenDefaultPosition() + Vec3(xOffset, yOffset, 0));
    _depthOffset_default += zOffset;
}

void CoinBoxSizer::WhenStarted() {
    // Coins go first: their pass ends in PlaceSegments, which sets the _cachedCoinIconOffset that
    // the key background's width is computed from.
    AdjustCoinsSegmentSize();
    AdjustKeysSegmentSize();
    _panel = Owner().GetInParents<Panel>();
}

void CoinBoxSizer::WhenEnabled() {
    InventorySave::coinsChanged.Add(this, &CoinBoxSizer::OnCoinsChanged);
    InventorySave::keysChanged.Add(this, &CoinBoxSizer::OnKeysChanged);
    // Events are not heard while the component is disabled, so the numbers are read afresh here.
    // Before Init there is nothing to refresh, as Init does the first fill.
    if (isInitialized) {
        OnCoinsChanged();
        OnKeysChanged();
    }
}

void CoinBoxSizer::WhenDisabled() {
    InventorySave::coinsChanged.Remove(this, &CoinBoxSizer::OnCoinsChanged);
    InventorySave::keysChanged.Remove(this, &CoinBoxSizer::OnKeysChanged);
}

// The engine's panels redraw whatever changed on their own, so a new number needs no nudge to its panel.
void CoinBoxSizer::OnCoinsChanged() {
    if (!_updateAutomatically || !_coinsParent || !_coinsParent->ActiveSelf() || !coinAmountLabel) {
        return;
    }
    // The text goes in before the resize, which measures the label.
    coinAmountLabel->SetText(std::to_string(InventorySave::coins()));
    AdjustCoinsSegmentSize();
}

void CoinBoxSizer::OnKeysChanged() {
    if (!_keysParent || !_keysParent->ActiveSelf() || !keyAmountLabel) {
        return;
    }
    keyAmountLabel->SetText(std::to_string(InventorySave::keys()));
    AdjustKeysSegmentSize();
}

// The background is the text's width plus the margin: 80 units of text and the default 25 give
// 105. The layout runs even when the coins are hidden, since the keys depend on it for their
// place.
void CoinBoxSizer::AdjustCoinsSegmentSize() {
    if (_coinsParent && _coinsParent->ActiveSelf() && _grayFGCoins && coinAmountLabel) {
        _grayFGCoins->SetWidth(RoundToInt(COINS_FG_SCALE_OFFSET + static_cast<float>(coinAmountLabel->Width())));
    }
    PlaceSegments();
}

// The key number is shifted left by _cachedCoinIconOffset, so the background has to be that much
// wider: 13 + 40 + 67 gives 120. The offset is the one left by the previous PlaceSegments pass.
void CoinBoxSizer::AdjustKeysSegmentSize() {
    if (_keysParent && _keysParent->ActiveSelf() && _grayFGKeys && keyAmountLabel) {
        _grayFGKeys->SetWidth(
            RoundToInt(KEYS_FG_SCALE_OFFSET + _cachedCoinIconOffset + static_cast<float>(keyAmountLabel->Width())));
    }
    PlaceSegments();
}

void CoinBoxSizer::PlaceSegments() {
    // One missing part leaves the whole layout and the cached widths as they were. The touch area
    // is optional and is checked separately below.
    if (!_grayFGCoins || !_coinIcon || !_grayFGKeys || !_keyIcon || !_shadow || !_addFundsSprite || !keyAmountLabel) {
        return;
    }
    const auto width = [](const Widget& widget) { return static_cast<float>(widget.Width()); };
    const bool coinsShown = _coinsParent && _coinsParent->ActiveSelf();
    // A coin icon 60 wide shifts the key number by 40 beside visible coins, and by 20 without
    // them. A hidden segment counts as width 0, so without coins the key background slides over to
    // the reference point.
    _cachedCoinIconOffset = width(*_coinIcon) * (coinsShown ? 2.0f : 1.0f) / 3;
    _cachedCoinIconWidth = coinsShown ? width(*_coinIcon) : 0;
    _cachedCoinsFGWidth = coinsShown ? width(*_grayFGCoins) : 0;
    _cachedKeysIconWidth = width(*_keyIcon);
    _cachedKeysFGWidth = _keysParent && _keysParent->ActiveSelf() ? width(*_grayFGKeys) : 0;

    // Everything lines up with the coin number's background, each part further left than the one before.
    const Vec3 reference = _grayFGCoins->Node().LocalPosition();
    const auto atX = [](const Vec3& row, float x) { return Vec3(x, row.y, row.z); };
    // With the reference at x = 0, a coin background of 100, a key background of 120 and icons 60
    // and 50 wide, the coin icon lands at -130, the key background at -100, the key number at -140
    // and the key icon at -245.
    _coinIcon->Node().SetLocalPosition(atX(reference, reference.x - _cachedCoinsFGWidth - _cachedCoinIconWidth / 2));
    _grayFGKeys->Node().SetLocalPosition(atX(reference, reference.x - _cachedCoinsFGWidth));
    const Vec3 keys = _grayFGKeys->Node().LocalPosition();
    keyAmountLabel->Node().SetLocalPosition(atX(keys, keys.x - _cachedCoinIconOffset));
    _keyIcon->Node().SetLocalPosition(atX(keys, keys.x - _cachedKeysFGWidth - _cachedKeysIconWidth / 2));
    _shadow->Node().SetLocalPosition(reference);

    // The same widths give a shadow of 100 + 120 + 2 = 222; the add-funds sprite reaches half a
    // key icon further, to 247.
    const float total = _cachedCoinsFGWidth + _cachedKeysFGWidth + _shadowWidthOffset;
    _shadow->SetSize(RoundToInt(total), _addFundsSprite->Height());
    _addFundsSprite->SetWidth(RoundToInt(total + _cachedKeysIconWidth / 2));

    if (_boxCollider) {
        const float boxWidth = width(*_addFundsSprite);
        const float boxHeight = static_cast<float>(_addFundsSprite->Height());
        // The touch area is as wide as the add-funds sprite but twice as high, and keeps its own
        // thickness. Its centre lies half a width to the left of the sprite's position.
        _boxCollider->SetSize({boxWidth, 2 * boxHeight, _boxCollider->Size().z});
        _boxCollider->SetCentre({_addFundsSprite->Node().LocalPosition().x - boxWidth / 2, 0, BOX_COLLIDER_DEPTH});
    }
}

}  // namespace zemlin
