#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/Described.h"
#include "engine/runtime/Shared.h"
#include "ui/popups/UIPopup.h"
#include "ui/rendertextures/DefaultRenderTextureSetup.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace zemlin {

class HorizontalLayout;
class Layout;
enum class MysteryBoxType : int;

/// What a mystery box can hold, one popup for each kind of box. The normal and super boxes show their jackpot, and
/// during a bigger-jackpot event the raised one beside the usual one struck through.
class PrizePopup : public UIPopup {
public:
    static void Describe(TypeBuilder<PrizePopup>& type);

    static constexpr int LINETHROUGH_WIDTH_PADDING = 4;
    static constexpr float LINETHROUGH_Y_OFFSET = -1.0f;

    float screenOffset() const override;
    bool ShouldShowTopBar() const override;
    void Init() override;

protected:
    /// One line of the list: a text key, perhaps with an amount for its first placeholder.
    struct Line {
        Ref<Label> label;
        const char* key;
        std::optional<int> amount;
    };
    virtual std::vector<Line> Lines() const = 0;
    virtual const char* SubtitleKey() const = 0;

    Ref<Label> _titleLabel;
    Ref<Label> _subtitleLabel;
    Ref<Layout> _subtitleLayout;
    Ref<Label> _rareLabel;
    Ref<Label> _keyLabel;
    Ref<Label> _commonLabel;
};

/// The normal and super boxes' lists, with their jackpot group.
class JackpotPrizePopup : public PrizePopup {
public:
    static void Describe(TypeBuilder<JackpotPrizePopup>& type);

    void Show() override;
    void Hide() override;
    void SetJackpotLabels();

protected:
    virtual MysteryBoxType BoxType() const = 0;
    virtual int UsualJackpot() const = 0;
    virtual Ref<Label> SuperLabel() const { return {}; }
    virtual Ref<Label> NewSuperTitleLabel() const { return {}; }

    Ref<Label> _trophiesLabel;
    Ref<Label> _amountOfCoinsLabel;
    Ref<Label> _specialLabel;
    Ref<Label> _headstartsLabel;
    Ref<Label> _upToBoardsLabel;
    Ref<SceneObject> _defaultJackpotElements;
    Ref<Label> _jackpotLabel;
    Ref<Label> _coinsTitleLabel;
    Ref<Layout> _defaultJackpotLayout;
    Ref<SceneObject> _megaJackpotElements;
    Ref<Label> _newJackpotTitleLabel;
    Ref<Label> _oldJackpotLabel;
    Ref<Label> _newJackpotLabel;
    Ref<Layout> _megaJackpotLayout;
    Ref<Sprite> _lineThrough;
    Ref<Sprite> _lineThroughShadow;
};

/// "PrizeMBPopup": the normal box.
class PrizeMBPopup : public JackpotPrizePopup {
public:
    static void Describe(TypeBuilder<PrizeMBPopup>& type);
    std::string GetFlurryName() const override { return "PrizeMBPopup_Keys"; }

protected:
    std::vector<Line> Lines() const override;
    const char* SubtitleKey() const override { return "PRIZE_POPUP_SUBTITLE_MB"; }
    MysteryBoxType BoxType() const override;
    int UsualJackpot() const override { return 100000; }

private:
    Ref<Label> _scoreBoosterLabel;
    Ref<Label> _upToCoinsLabel;
};

/// "PrizeSMBPopup": the super box, which never shows the top bar.
class PrizeSMBPopup : public JackpotPrizePopup {
public:
    static void Describe(TypeBuilder<PrizeSMBPopup>& type);
    float screenOffset() const override { return 0; }
    bool ShouldShowTopBar() const override { return false; }
    std::string GetFlurryName() const override { return "PrizeSMBPopup_Keys"; }
    void Init() override;

protected:
    std::vector<Line> Lines() const override;
    const char* SubtitleKey() const override { return "PRIZE_POPUP_SUBTITLE_SMB"; }
    MysteryBoxType BoxType() const override;
    int UsualJackpot() const override { return 300000; }
    Ref<Label> SuperLabel() const override { return _superLabel; }
    Ref<Label> NewSuperTitleLabel() const override { return _newSuperTitleLabel; }

private:
    Ref<Label> _scoreLabel;
    Ref<Label> _coinsLabel;  ///< The up-to-coins line.
    Ref<Label> _superLabel;
    Ref<Label> _newSuperTitleLabel;
};

/// "PrizeMMBPopup": the mini box, without a jackpot.
class PrizeMMBPopup : public PrizePopup {
public:
    static void Describe(TypeBuilder<PrizeMMBPopup>& type);

protected:
    std::vector<Line> Lines() const override;
    const char* SubtitleKey() const override { return "PRIZE_POPUP_SUBTITLE_MMB"; }

private:
    Ref<Label> _scoreBoosterLabel;
    Ref<Label> _boardsLabel;
    Ref<Label> _coinsLabel;
};

/// "TokenMysteryBoxPrizesPopup": what the token box holds.
class TokenMysteryBoxPrizesPopup : public UIPopup {
public:
    static void Describe(TypeBuilder<TokenMysteryBoxPrizesPopup>& type);

    float screenOffset() const override;
    bool ShouldShowTopBar() const override;
    void Init() override;
    void LoseFocus() override {}
    void GainFocus() override {}

private:
    void SetupTexts();
    void SetupColors();
    void SetupRenderTexture();

    Ref<Label> _titleLabel;
    Ref<Label> _subTitleLabel;
    Ref<Layout> _subtitleLayout;
    Ref<Label> _descriptionLabel;
    Ref<Sprite> _gradientBackground;
    Ref<Sprite> _bottomBackground;
    std::vector<Ref<Sprite>> _stripes;
    Shared<DefaultRenderTextureSetup> _starParticleRenderTextureSetup;
};

/// "TokenMysteryBoxPopup": offers the token box, free the first time, and opens it at once into the celebration.
class TokenMysteryBoxPopup : public UIPopup {
public:
    static void Describe(TypeBuilder<TokenMysteryBoxPopup>& type);

    float screenOffset() const override { return DEFAULT_OFFSET_POPUP; }
    void Init() override;
    void Show() override;
    void LoseFocus() override;
    void GainFocus() override;

    void RefreshLayout();
    void OnPurchaseButtonClicked();
    /// What the box costs now: nothing while the first one is unclaimed.
    static int Price();

private:
    void SetupTexts();
    void SetupColors();
    void SetupRenderTexture();
    void OnPurchased();

    Ref<Label> _titleLabel;
    Ref<Label> _descriptionLabel;
    Ref<SceneObject> _freeSticker;
    Ref<Label> _freeStickerLabel;
    Ref<Label> _buttonLabel;
    Ref<SceneObject> _buttonKeyIcon;
    Ref<SceneObject> _buttonLabelSpacer;
    Ref<HorizontalLayout> _buttonLayout;
    Ref<Sprite> _bg;
    std::vector<Ref<Sprite>> _stripes;
    Shared<DefaultRenderTextureSetup> _tokenBoxRenderSetup;
    // Arranged by the template itself.
    Ref<SceneObject> _tokenMysteryBoxPrefab;
    Ref<SceneObject> _tokenSpinnerPrefab;
    Ref<SceneObject> _tokenMysteryBox;
    std::vector<Ref<SceneObject>> _tokenIcons;
};

}  // namespace zemlin
