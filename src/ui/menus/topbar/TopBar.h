#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/catalogues/UpgradeType.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Collider;
class Label;
class Sprite;
class Widget;
}  // namespace engine

namespace zemlin {

class Layout;
class TutorialIconAnimation;

/// The strip across the top of the menus: the high score (leaderboard), the hoverboards held (their offer), coins and
/// keys (the store) and the settings button, in a left, a centre and a right group. The navigation makes one for the
/// application's life and slides it in or out for each screen and popup that comes to the front.
///
/// It follows the save by itself unless a screen locks a value to animate it, and shows numbers abbreviated ("12.3k")
/// or in full, by the screen or popup in front. Until the tutorial is done only the left group shows.
class TopBar : public Component {
public:
    static void Describe(TypeBuilder<TopBar>& type);

    struct TopBarPayload {
        int width = 320;  ///< Units.
        int height = 26;
    };

    enum class AnimationDirection : int { None = 0, In = 1, Out = 2 };

    static constexpr float SHOWN_POSITION = 0.0f;
    static constexpr int FRAME_DELAYS_BEFORE_ANIMATION = 2;

    /// Right after the navigation has made the bar, with its container's size.
    void Init(TopBarPayload payload);
    void ShowTopBar(bool show);
    void Editor_ShowBar() { ShowTopBar(true); }
    void Editor_HideBar() { ShowTopBar(false); }

    void SetHighScore(int score, bool align);
    void SetHoverboards(int hoverboards, bool align);
    void SetCoins(int coins, bool align);
    void SetKeys(int keys, bool align);
    void SetHighScoreLock(bool locked);
    void SetCoinsLock(bool locked);
    void SetKeysLock(bool locked);
    void SetHoverboardLock(bool locked);

    /// Sizes the coin box for the count-up's final total before it starts.
    void BeforeCountUp(int newCoinAmount);
    void UpdateCoinBoxLayout();

    /// How far other screens keep below the bar: its height and a gap, downwards.
    static int GetTopBarOffset() { return _topBarOffset; }
    static bool showHoverboardTutorial();
    void DetermineHoverboardTutorialVisibility();

    void SettingsClicked();
    void ScoreClicked();
    void HoverboardsClicked();
    void CoinboxClicked();
    void CloseOtherPopups(const std::vector<std::string>& excludedPopups);
    void ShowOrClosePopup(const std::string& popupName);

    void OnPopupShown(const std::string& popup);
    void ChangedScreen(const std::string& screen);
    void CoinsChanged();
    void KeysChanged();
    void HighScoreChanged();
    void PowerupsChanged(UpgradeType type, int amount);
    void HoverboardsChanged();

    void Expand();
    void Shrink();
    void OnContainerChange();
    void ShrinkScoreIfNeeded();
    void OnTweenFinish();
    void FixWidth();
    void OnTweenFinishedOut();
    void OnTweenFinishedIn();
    static bool IsDigitsOnly(std::string_view text);

    void Align();
    void SetupBasic();

    bool IsExtended() const { return _isExtended; }
    bool InteractionAllowed() const { return _interactionAllowed; }
    float CurrentFactor() const { return _currentFactor; }

private:
    void WhenDestroyed() override;
    void EachFrame() override;

    /// A box of the currency or the score and the width that its contents give it.
    struct BoxWidth {
        Ref<Widget> box;
        int width;
    };

    void UpdateAnimation();
    std::array<BoxWidth, 4> BoxWidths() const;
    void RefreshCoinBoxAnchors();
    void Subscribe();
    void Unsubscribe();
    bool IsTopScreen(std::string_view screen) const;
    bool ShowsFullStatsOnScreen(const std::optional<std::string>& screen) const;
    bool ShowsFullStatsInPopup(const std::string& popup) const;

    Ref<Sprite> _background;
    Ref<Sprite> _settingsIcon;
    Ref<Widget> _coinboxFunds;
    Ref<Widget> _coinboxFundsBackground;
    std::vector<Ref<Sprite>> _buttonBackgrounds;
    std::vector<Ref<Sprite>> _buttonShadows;
    Ref<Label> _scoreLabel;
    Ref<Label> _hoverboardsLabel;
    Ref<Label> _keysLabel;
    Ref<Label> _coinsLabel;
    Ref<Layout> _leftLayout;
    Ref<Layout> _centerLayout;
    Ref<Layout> _rightLayout;
    Ref<TutorialIconAnimation> _hoverboardTutorial;
    std::vector<Ref<Collider>> _clickAreasLockedDuringTutorial;
    static inline int _topBarOffset = -28;
    AnimationDirection _currentAnimationDirection = AnimationDirection::None;
    TopBarPayload _payload;
    float _hiddenPosition = 46;
    int _currentFrameDelays = 0;
    float _currentFactor = 1;          ///< 0 shown, 1 hidden.
    float _animationDuration = 0.25f;  ///< Seconds of real time. Below about 0.1 the bar jumps rather than slides.
    bool _interactionAllowed = true;
    std::optional<int> _depthWhileShown;  ///< Its panel's, from the template.
    Ref<Widget> _currencyBackground;
    Ref<Widget> _currencyShadow;
    Ref<Widget> _scoreBackground;
    Ref<Widget> _scoreShadow;
    Ref<Widget> _scoreContainer;
    Ref<Widget> _currencyTextWidget;
    Ref<Widget> _currencyContainer;
    float _startDelay = 0.2f;      ///< Seconds before the boxes start to resize.
    float _fadeDuration = 0.1f;    ///< Seconds.
    float _extendDuration = 0.3f;  ///< Seconds.
    int _labelExtention = 20;      ///< Units that each currency label grows in the full form.
    int _shadowOffset = 14;        ///< Units that the shadow reaches beyond the currency box.
    /// Units: when the three boxes are wider than this, the high score gives way to "...".
    float _widthThreshold = 0.05f;
    std::vector<std::string> _screensToDisplayFullStats;
    std::vector<std::string> _popupsToDisplayFullStats;
    Ref<Label> _dummyCurrency;
    bool _isExtended = false;
    bool _useTweens = false;
    bool _highScoreLocked = false;
    bool _coinsLocked = false;
    int _shownCoins = 0;  ///< The last amount written, which a locked bar keeps showing.
    bool _keysLocked = false;
    bool _hoverboardsLocked = false;
};

}  // namespace zemlin
