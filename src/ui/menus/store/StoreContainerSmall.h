#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/runtime/Delegate.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace zemlin {

/// What a small store cell shows and does.
struct StoreContainerSmallPayload {
    Color frameTopColor = Color::WHITE;
    Color frameBottomColor = Color::WHITE;
    Color fillTopColor = Color::WHITE;
    Color fillBottomColor = Color::WHITE;
    std::string iconName;
    std::string valueText;  ///< Already in the player's language.
    Color valueColor = Color::WHITE;
    Color valueEffectColor = Color::WHITE;
    std::string priceText;  ///< Already in the player's language.
    bool showAdIcon = false;
    Callback<> onButtonClicked;
};

/// A small cell of the store: a framed tile with an icon, what it gives and what it costs.
// TODO(menus): the store's own use of the cell, with its purchase and its badges
class StoreContainerSmall : public Component {
public:
    static void Describe(TypeBuilder<StoreContainerSmall>& type);

    void Setup(const StoreContainerSmallPayload& payload);
    void OnClick();

private:
    Ref<Sprite> _frame;
    Ref<Sprite> _fill;
    Ref<Sprite> _icon;
    Ref<Label> _valueLabel;
    Ref<Label> _priceLabel;
    Ref<SceneObject> _adIcon;
    StoreContainerSmallPayload _payload;
};

}  // namespace zemlin
