#pragma once

// One board of a multi-board promotion: the board turning in a picture of its own over the entry's colours, its name
// and its price in coins or keys.

#include "data/catalogues/PurchaseData.h"
#include "engine/runtime/Shared.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "ui/rendertextures/RenderTextureSetupBase.h"

namespace engine {
class Label;
class Sprite;
class TextureWidget;
class Widget;
}  // namespace engine

namespace zemlin {

class BoardRenderTextureSetup;
class HorizontalLayout;
struct MultiBoardBundlePromotionEntry;

class MultiboardPromotionEntryView : public Component {
public:
    static constexpr int COIN_ICON_WIDTH = 20;  ///< Units; a key is narrower.
    static constexpr int KEY_ICON_WIDTH = 15;
    static constexpr float MAX_ANIMATION_DELAY = 1;  ///< Seconds, so that the three boards don't move as one.

    /// The icon and its width for a price in that unit: coins for coins, a key for keys. A board that is not sold for
    /// either (a video, a hunt prize, a shop purchase) gets no icon, so that its price never reads as keys.
    struct Currency {
        const char* sprite;
        int width;
    };

    static void Describe(TypeBuilder<MultiboardPromotionEntryView>& type);

    static Currency CurrencyFor(PurchaseData::UnlockType unlockType);

    void Init(const MultiBoardBundlePromotionEntry& entry);

    const MultiBoardBundlePromotionEntry* entry() const { return _entry; }
    const Shared<BoardRenderTextureSetup>& renderTextureSetup() const { return _renderTextureSetup; }

private:
    void SetColors();
    void SetPrice();
    void SetPicture();

    Ref<HorizontalLayout> _currencyContainer;
    Ref<Sprite> _spriteCurrency;
    Ref<Label> _labelCost;
    Ref<Label> _labelTitle;
    RenderTextureObject _starObject;
    Ref<TextureWidget> _boardTexture;
    Ref<Widget> _widgetStroke;
    Ref<Widget> _widgetBackdrop;
    Ref<Sprite> _spriteBackground;
    Ref<Sprite> _spriteFlash;
    Ref<Sprite> _spriteFlare1;
    Ref<Sprite> _spriteFlare2;
    Ref<Sprite> _spriteFlare3;
    Ref<Sprite> _spriteFlare4;

    /// The promotion asset that holds it outlives every popup.
    const MultiBoardBundlePromotionEntry* _entry = nullptr;
    Shared<BoardRenderTextureSetup> _renderTextureSetup;
};

}  // namespace zemlin
