#pragma once

#include <string>

#include "data/catalogues/BoardId.h"
#include "foundation/UsingEngine.h"
#include "ui/popups/UIPopup.h"

namespace engine {
class Label;
class Sprite;
class Widget;
}  // namespace engine

namespace zemlin {

class BoardSelectButton;
class TimerHelper;
class UIHoverboardThemeShifter;
enum class BoardAbility : int;

/// The offer of one limited board: the player's character riding it, its name, power and tag, the time left until
/// the board goes, a selector of its themes and the button that buys or selects what is shown. Which board it shows
/// is the business of `LimitedBoardPopupManager`; the button buys, and the popup follows what the purchase changes.
class LimitedBoardPopup : public UIPopup {
public:
    static void Describe(TypeBuilder<LimitedBoardPopup>& type);

    /// The board's signature move waits for a change of theme; it never plays as the popup opens.
    static constexpr bool ALLOW_SIGNATURE_ANIMATIONS = false;

    float screenOffset() const override { return DEFAULT_OFFSET_POPUP; }
    void Init() override;
    void Show() override;
    void Hide() override;
    void GainFocus() override;
    void LoseFocus() override;

    /// From the theme selector: 0 for the board's own look, else a theme's UI order plus one.
    void ThemeButtonClicked(int index);
    /// Moves the selector back to the board's own look, as a tap on its button does.
    void ShowTheBoardsOwnLook();

    Ref<BoardSelectButton> selectButton() const { return _boardSelectButton; }
    Ref<TimerHelper> timer() const { return _timer; }

    /// What the closing popup reports: a pair for the board, then one for each of its themes in the table's order.
    static void AnalyticsPairs(BoardId board, std::string& keys, std::string& values);

private:
    void Subscribe(bool subscribe);
    void UpdateUIElements();
    void ShowTexts(BoardId board, const std::string& description, const std::string& limited);
    void ShowThemeTitle(BoardId board, int themeIndex);
    void ShowCountdown(BoardId board, const std::string& limited);
    void UpdateThemeShifter(BoardId board);
    /// Leaves out the room of the power's row, the looks' row or both where the board lacks them; the looks rise
    /// into the power's room when there is no power.
    void FitBody(bool powerShown, bool looksShown);
    void UpdateDisplayedModelWithTheme(BoardId board, int themeIndex);
    void PreviewThemeAbility(BoardId board, int themeIndex);
    void ShowHoverboardInMenu(bool willUpdateAnimation, bool willAllowSignatureAnimation, BoardAbility ability);
    void OnThemeActiveStateChanged(BoardAbility ability);
    void OnBoardUnlocked(BoardId board);
    void CloseIfNoLongerAvailable();
    void SendAnalytics();

    /// Each of the power's and the looks' rows under the stage, with the room above it.
    static constexpr int ROW_HEIGHT = 45;

    Ref<SceneObject> _modelAnchor;
    Ref<Widget> _modelStage;  ///< The picture that the rider stands in, under the name and the theme line.
    Ref<Label> _nameLabel;
    Ref<Label> _staticPowerupLabel;
    Ref<Label> _descriptionLabel;
    Ref<Sprite> _powerIcon;
    Ref<Label> _themeLimitedLabel;
    Ref<SceneObject> _themePower;
    Ref<Label> _themePowerLabel;
    Ref<UIHoverboardThemeShifter> _hoverboardThemeShifter;
    Ref<SceneObject> _boardSelectButtonPrefab;
    Ref<Widget> _boardSelectButtonParent;
    Ref<SceneObject> _timerPrefab;
    Ref<Widget> _timerParent;

    Ref<BoardSelectButton> _boardSelectButton;
    int _fullHeight = 0;  ///< Of the background with every row, read when the popup first fits it.
    int _looksTop = 0;    ///< The looks' offset from the top with the power over them, read with the height.
    Ref<TimerHelper> _timer;
};

}  // namespace zemlin
