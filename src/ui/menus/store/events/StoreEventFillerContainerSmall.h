#pragma once

// The daily deal that fills the last small slot of the store's limited deals: tokens of a character who still needs
// them, or, when none does, super mystery boxes. The deal lives in the device's save, one a local calendar day; a new
// one starts at the first frame after local midnight, or at once when its character needs no more tokens while the
// deal is unbought.

#include "data/catalogues/PurchaseData.h"
#include "engine/runtime/Shared.h"
#include "engine/runtime/time/Duration.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "ui/rendertextures/RenderTextureSetupBase.h"

namespace engine {
class Label;
class MotionClip;
class Sprite;
class TextureWidget;
}  // namespace engine

namespace zemlin {

class AlignTimer;
class DefaultRenderTextureSetup;
class Layout;
class UIButtonOverlayOff;
class UnscaledAnimation;
enum class CharacterId : int;

class StoreEventFillerContainerSmall : public Component {
public:
    static void Describe(TypeBuilder<StoreEventFillerContainerSmall>& type);

    /// Resets a deal that is over, then shows it.
    void Setup();
    /// Starts today's deal, unbought: tokens of a character who needs them, other than yesterday's where another
    /// does, or else super mystery boxes at a tier drawn from the first two.
    static void ResetCurrentFillerDeal();
    void UpdateContent();
    void UpdateBuyButton();
    void OnClick();
    /// The token entry of one of the token characters; none for another.
    RenderTextureObject GetCharacterTokenModelPrefab(CharacterId character) const;

    /// Negative once the deal is over.
    static Duration TimeLeftOfDeal();
    bool initiated() const { return _initiated; }
    /// What the picture shows now: the token and the stars, or the stars alone behind the boxes.
    const Shared<DefaultRenderTextureSetup>& tokenModelSetup() const { return _tokenModelRenderTexture; }
    std::string buttonText() const;

private:
    void WhenStarted() override { Setup(); }
    void WhenEnabled() override;
    void EachFrame() override;

    static bool DealIsUselessTokens();
    void ShowModels(std::vector<RenderTextureObject> objects);
    void OnBoxesBought(std::vector<std::int64_t> rewardUids);
    void OnTokensBought(std::vector<std::int64_t> rewardUids);
    void DoNothing() {}

    Ref<Sprite> _fill;
    Ref<Label> _title;
    Ref<Label> _subtitle;
    Ref<TextureWidget> _modelTexture;
    RenderTextureObject _starObject;
    Ref<UIButtonOverlayOff> _button;
    Ref<Label> _buttonLabel;
    Ref<Sprite> _priceIcon;
    Ref<Layout> _buttonLayout;
    Ref<AlignTimer> _timer;
    Ref<SceneObject> _icon;
    Ref<SceneObject> _eventSubIcon;
    Ref<SceneObject> _purchasedIcon;
    Ref<SceneObject> _zadiTokenPrefab;
    Ref<SceneObject> _trickyTokenPrefab;
    Ref<SceneObject> _freshTokenPrefab;
    Ref<SceneObject> _spikeTokenPrefab;
    Ref<SceneObject> _zivudoTokenPrefab;
    Ref<MotionClip> _tokenAnimation;
    Ref<MotionClip> _mysteryBoxAnimation;
    Ref<UnscaledAnimation> _mystBoxAnimator;

    Duration _timeLeft;
    bool _initiated = false;
    Shared<DefaultRenderTextureSetup> _tokenModelRenderTexture;
};

}  // namespace zemlin
