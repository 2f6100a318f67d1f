#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace zemlin {

class Layout;
class UIButtonOverlayOff;

/// The buy button of an upgrade's row: the price with a coin, or a check mark once nothing is left to buy.
class UpgradeButtonHelper : public Component {
public:
    struct UpgradeButtonPayload {
        std::string buttonText;
        bool isComplete = false;  ///< It then takes no presses.
    };

    static void Describe(TypeBuilder<UpgradeButtonHelper>& type);

    void Setup(const UpgradeButtonPayload& payload);

private:
    Ref<UIButtonOverlayOff> _buttonHandler;
    Ref<Label> _buttonLabel;
    Ref<Sprite> _currencyIcon;
    Ref<Sprite> _checkMarkIcon;
    Ref<Layout> _buttonLayout;
};

}  // namespace zemlin
