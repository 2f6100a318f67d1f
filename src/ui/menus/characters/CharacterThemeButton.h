#pragma once

#include "engine/math/Color.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Sprite;
}

namespace zemlin {

/// One outfit button of the character screen: the outfit's colours, a lock, and a gift, new or limited-gift bubble.
/// Any of the bubbles and the lock may be missing from a template.
class CharacterThemeButton : public Component {
public:
    static void Describe(TypeBuilder<CharacterThemeButton>& type);

    void SetOutfitColors(Color background, Color icon, int outfitIndex);
    void SetActiveBubbles(bool gift, bool isNew, bool limitedGift);
    void SetLockIconEnabled(bool enabled);
    /// Hides the new bubble, then tells the row.
    void ButtonPressed();

    Event<int> OnPress;  ///< With `themeIndex`.
    int themeIndex = 0;  ///< The outfit that it stands for; 0 is the character's own look.

    bool IsLockShown() const;
    bool IsGiftShown() const;
    bool IsNewShown() const;
    bool IsLimitedGiftShown() const;

private:
    Ref<Sprite> _background;
    Ref<Sprite> _icon;
    Ref<SceneObject> _giftBubble;
    Ref<SceneObject> _newBubble;
    Ref<SceneObject> _lockIcon;
    Ref<Sprite> _limitedGiftBubble;
    Ref<Sprite> _limitedGiftIcon;
};

}  // namespace zemlin
