#pragma once

// A limited deal of the store: one limited-time character, one limited-time board, or a board with its two custom
// themes. It comes small and wide; only the wide cell has a description and, for a bundle, the two theme rows. Its
// button goes to the character or board screen, opens the deal's popup or buys it, as its look says; a popup that the
// game has no template for leads to the screen instead.

#include <string>

#include "data/catalogues/PurchaseData.h"
#include "engine/runtime/Shared.h"
#include "engine/runtime/time/Duration.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "ui/rendertextures/RenderTextureSetupBase.h"

namespace engine {
class Label;
class Sprite;
class TextureWidget;
}  // namespace engine

namespace zemlin {

class AlignTimer;
class FitSpriteToWidget;
class Layout;
class RenderTextureSetupBase;
class StoreEventContainerPayload;
class UIButtonOverlayOff;
enum class BoardId : int;
enum class CharacterId : int;

/// One theme row of a board bundle's wide cell.
struct StoreEventThemeRow {
    static void Describe(TypeBuilder<StoreEventThemeRow>& type);

    Ref<Label> title;
    Ref<Sprite> background;
    Ref<Sprite> icon;
    Ref<SceneObject> checkMark;
    Ref<FitSpriteToWidget> iconFitter;
};

class StoreEventContainerSmall : public Component {
public:
    static void Describe(TypeBuilder<StoreEventContainerSmall>& type);

    void Setup(Ref<StoreEventContainerPayload> payload);
    void SetTimeRemaining(Duration timeLeft);
    void OnButtonClicked();
    /// Every custom theme of the payload's board is owned; true for a board without themes.
    bool IsHoverboardThemesOwned() const;
    static std::string GetPriceTypeIconName(PurchaseData::UnlockType unlockType);

    Ref<StoreEventContainerPayload> payload() const { return _payload; }
    bool wideCell() const { return _wideCell; }
    std::string buttonText() const;

private:
    void EachFrame() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    void ApplyLook();
    void ShowThemes();
    void FitThemeIcons();
    void UpdateButton();
    int LookUpPrice();
    bool IsOwned() const;
    void SetupModel();
    RenderTextureObject StarBackdrop() const;
    void OnCharacterUnlocked(CharacterId character, bool unlockedByRestore);
    void OnBoardUnlocked(BoardId board);
    void RedirectToScreen();
    void OnBoardBought();
    void DoNothing() {}

    Ref<Sprite> _fill;
    Ref<Label> _title;
    Ref<Label> _description;
    Ref<TextureWidget> _modelTexture;
    RenderTextureObject _starObject;
    Ref<UIButtonOverlayOff> _button;
    Ref<Label> _buttonLabel;
    Ref<Sprite> _priceIcon;
    Ref<FitSpriteToWidget> _priceIconFitter;
    Ref<Layout> _buttonLayout;
    Ref<SceneObject> _checkMark;
    Ref<Label> _timerLabel;
    Ref<AlignTimer> _timer;
    Ref<SceneObject> _themeParent;
    Ref<Layout> _themeLayout;
    Ref<Layout> _rightLayout;
    StoreEventThemeRow _themeRow1;
    StoreEventThemeRow _themeRow2;
    bool _wideCell = false;

    Ref<StoreEventContainerPayload> _payload;
    PurchaseData::UnlockType _priceType = PurchaseData::UnlockType::Redirect;
    bool _subscribed = false;
    Shared<RenderTextureSetupBase> _modelSetup;
};

}  // namespace zemlin
