#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/reflect/Enum.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Sprite;
}

namespace zemlin {

/// One button of the board's theme selector: the theme's icon and colours, a gift or new bubble, and a circle or lock
/// for whether the player owns and rides it.
class HoverboardThemeButton : public Component {
public:
    static void Describe(TypeBuilder<HoverboardThemeButton>& type);

    ENGINE_NESTED_ENUM(ThemeState, NotOwned, OwnedAndInactive, OwnedAndActive, NotPurchaseable, BundleState);

    /// An empty icon name keeps the icon it has.
    void InitButton(const std::string& iconName, Color bgColor, Color iconColor, int index);
    void SetActiveBubbles(bool enableGiftBuble, bool enableNewBuble);
    void SetCurrentState(ThemeState newState);
    void ButtonPressed();

    int themeIndex() const { return _themeIndex; }
    Event<int> OnPress;  ///< With the theme index.

    bool IsGiftShown() const;
    bool IsNewShown() const;

private:
    Ref<Sprite> _background;
    Ref<Sprite> _icon;
    Ref<SceneObject> giftBuble;
    Ref<SceneObject> newBuble;
    Ref<SceneObject> selectedCircle;
    Ref<SceneObject> ownedCircle;
    Ref<SceneObject> _lockIcon;
    int _themeIndex = 0;
};

}  // namespace zemlin
