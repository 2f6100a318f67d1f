#pragma once

// A limited deal of the store: one limited-time character, one limited-time board, or a board with its two custom
// themes. It comes small and wide; only the wide cell has a description and, for a bundle, the two theme rows. Its
// button goes to the character or board screen, opens the deal's popup or buys it, as its look says; a popup that the
// game has no template for leads to the screen instead.

#include "ui/menus/store/events/StoreEventCell.h"

namespace zemlin {

/// One theme row of a board bundle's wide cell.
struct StoreEventThemeRow {
    static void Describe(TypeBuilder<StoreEventThemeRow>& type);

    Ref<Label> title;
    Ref<Sprite> background;
    Ref<Sprite> icon;
    Ref<SceneObject> checkMark;
    Ref<FitSpriteToWidget> iconFitter;
};

class StoreEventContainerSmall : public StoreEventCell {
public:
    static void Describe(TypeBuilder<StoreEventContainerSmall>& type);

    void Setup(Ref<StoreEventContainerPayload> payload);
    void OnButtonClicked();
    /// Every custom theme of the payload's board is owned; true for a board without themes.
    bool IsHoverboardThemesOwned() const;

    bool wideCell() const { return _wideCell; }

private:
    void EachFrame() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    void ColorThemeRows();
    void ShowThemes();
    void FitThemeIcons();
    void UpdateButton();
    std::optional<Price> LookUpPrice() const;
    bool IsOwned() const;
    void SetupModel();
    RenderTextureObject StarBackdrop() const;
    void OnCharacterUnlocked(CharacterId character, bool unlockedByRestore);
    void OnBoardUnlocked(BoardId board);
    void RedirectToScreen();
    void OnBoardBought();

    Ref<SceneObject> _themeParent;
    Ref<Layout> _themeLayout;
    Ref<Layout> _rightLayout;
    StoreEventThemeRow _themeRow1;
    StoreEventThemeRow _themeRow2;
    bool _wideCell = false;

    bool _subscribed = false;
};

}  // namespace zemlin
