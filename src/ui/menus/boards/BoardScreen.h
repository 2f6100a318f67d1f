#pragma once

#include <array>
#include <vector>

#include "data/catalogues/BoardId.h"
#include "engine/math/Vectors.h"
#include "engine/runtime/time/Duration.h"
#include "engine/scene/Routine.h"
#include "engine/widgets/AnchoredRect.h"
#include "foundation/UsingEngine.h"
#include "meta/events/ZTEventType.h"
#include "ui/UIScreen.h"

namespace engine {
class Label;
class Panel;
class SoundClip;
class Sprite;
class Widget;
}  // namespace engine

namespace zemlin {

class BoardSelectButton;
class CenterOnChild;
class HoverboardOverlayHelper;
class OverlayIndex;
class RibbonHelper;
class TimerHelper;
class UIHoverboardThemeShifter;
enum class BoardAbility : int;

/// The screen on which the player browses the boards: a strip of board models that snaps to one board, the player's
/// character riding it above, its name, power and time limit, its theme selector and its action button. What it shows
/// and what others ask of it live in `BoardScreenManager`. The strip stays between visits and is built again only when
/// the list of boards, the event or a theme changes.
///
/// While a popup shows the strip and its overlays are hidden, and refreshes wait until it closes.
class BoardScreen : public UIScreen {
public:
    static void Describe(TypeBuilder<BoardScreen>& type);

    static constexpr float DEFAULT_SCALE_FACTOR = 7;   ///< Of a model away from the centre.
    static constexpr float FOCUSED_SCALE_FACTOR = 10;  ///< Of the centred model.
    static constexpr int SCALE_MODEL_COUNT = 4;
    static constexpr int SCROLL_BOARD_VISIBILITY_COUNT = 4;  ///< Models kept active each side of the centre.
    static constexpr float SCALE_SCROLL_TOLERANCE = 1;       ///< Panel units the strip may move before rescaling.
    static constexpr Vec3 SELECT_BUTTON_POSITION{62, 0, 0};

    /// One board model of the strip.
    struct BoardState {
        Quat defaultRotation{};  ///< Rest rotation of the spinning part, against the strip.
        Ref<SceneObject> boardRoot;
        Ref<Transform> boardTransform;  ///< The part that spins.
    };

    void Init() override;
    void Show() override;
    void Hide() override;
    void LoseFocus() override;
    void GainFocus() override;

    void InitBoards();
    void RefreshBoards();
    void RefreshEventBoardAndUI();
    void UpdateUIElements();
    void ShowHoverboardInMenu(bool willUpdateAnimation, bool willAllowSignatureAnimation, BoardAbility ability);
    void OnThemeActiveStateChanged(BoardAbility ability);
    void ShowHoverboardInScrollList();
    void ClickedHoverboardTheme(int index);
    void UpdateDisplayedModelWithTheme(BoardId boardId, int themeIndex);
    void ScrollClicked(Vec2 position);
    BoardId BoardTypeToCenterOn();
    void RefreshIfPopupNotActive();
    void OnLastPopupClosed();
    void VerifyBoardAmount() {}

    /// The boards listed, in the catalogue's order: owned ones, those on offer now, and the event's board.
    static std::vector<BoardId> ListBoards();

    const std::vector<BoardId>& boardList() const { return _boardList; }
    const std::vector<BoardState>& boards() const { return scrollBoards; }
    const std::vector<Ref<HoverboardOverlayHelper>>& overlays() const { return boardHelpers; }
    Ref<BoardSelectButton> selectButton() const { return _boardSelectButton; }

private:
    void EachFrame() override;

    void ScaleScrollModels(bool forceUpdate);
    void UpdateBoardEnabledState();
    void ToggleScrollElements(bool enable);
    void ActivateEventRibbon(bool boardMatchesEvent);
    void ShowTimer(bool showTimer, Duration timeLeft);
    void ResetThemeSelectionIfGone(BoardId board);
    void ShowBoardTexts(BoardId board);
    void ShowThemePreview(BoardId board);
    void PlaceLooksAndPower();
    void KeepLooksClearOfTheButton(bool tall);
    void ShowCountdown(BoardId board);
    /// Registers the large model's stages, the tall one that the board calls for, and the line under the name.
    void SetModelStages(BoardId board);
    void SetupThemes();
    void HandleSafeArea();
    void ClearStrip();
    void AddToStrip(int index, BoardId board, const Ref<SceneObject>& model, Quat defaultRotation);
    void KeepStripAsItWas();
    void CenterOn(BoardId board, bool instant);
    int CenteredPosition() const;
    void SpinCentredAndSettleOthers(int centered);
    void Subscribe(bool subscribe);
    Routine DelayedInitCenterBoard(BoardId board);
    static Routine DelayedRefreshEventBoardAndUI(Ref<BoardScreen> screen);

    static void LogError(const std::string& message, const Object* context = nullptr);
    static void LogWarning(const std::string& /*message*/, const Object* /*context*/ = nullptr) {}

    Ref<SceneObject> _scrollAnchor;
    Ref<SceneObject> _scrollGrid;
    Ref<SceneObject> _overlayParent;
    Ref<Panel> _scrollPanel;
    Ref<SceneObject> _scroll2DElements;
    Ref<SceneObject> _centerAnchor;
    Ref<SceneObject> _dummyObject;
    Ref<Label> _nameLabel;
    Ref<Label> _descriptionLabel;
    Ref<Label> _themeLimitedLabel;
    Ref<Label> _staticPowerupLabel;
    Ref<Sprite> _powerIcon;
    Ref<SceneObject> _themePower;
    Ref<Label> _themePowerStaticLabel;
    Ref<Label> _themePowerLabel;
    Ref<Widget> _ribbonsContainer;
    Ref<RibbonHelper> _eventRibbon;
    Ref<SceneObject> _scrollHorizontalParent;
    Ref<UIHoverboardThemeShifter> _hoverboardThemeShifter;
    Ref<SoundClip> _selectSound;
    Ref<Widget> _timerContainer;
    Ref<SceneObject> _timerPrefab;
    Ref<SceneObject> _boardSelectButtonPrefab;
    Ref<Widget> _modelStage;                  ///< Where the large model stands: on the strip, under the texts.
    Ref<Widget> _tallModelStage;              ///< Where it stands on a tall phone: over the button and the looks.
    Ref<Widget> _tallBareModelStage;          ///< The same, up to the name, for a board with no power or countdown.
    Ref<Widget> _tallThemesPlace;             ///< Where the looks go while the model stands there: beside the button.
    Ref<Widget> _tallPowerPlace;              ///< Where the power goes then: beside the countdown.
    std::array<Anchor, 4> _themesOwnPlace{};  ///< The looks' anchors, left, right, bottom and top, while moved.
    std::array<Anchor, 4> _powerOwnPlace{};   ///< The power's, likewise.
    bool _onTallPlaces = false;
    int _looksOwnFoot = 0;  ///< The squat looks' own bottom offset, before they give way to the button's gift.
    bool _looksOwnFootKept = false;
    Ref<Widget> _stageSubtitle;  ///< The line under the name that the stages' top keeps under while it shows.

    Ref<BoardSelectButton> _boardSelectButton;
    Ref<TimerHelper> _timer;
    std::vector<BoardId> _boardList;
    std::vector<BoardState> scrollBoards;
    std::vector<Ref<HoverboardOverlayHelper>> boardHelpers;
    std::vector<Ref<OverlayIndex>> boardIndices;
    std::vector<Quat> _previousBoardQuaternions;
    float _cellWidth = 1;
    Ref<CenterOnChild> _centerer;
    ZTEventType _cachedActiveEventType = ZTEventType::None;
    bool _hasInited = false;
    bool _hasSetupScroll = false;
    bool _hasEnabledScrollElements = false;
    bool _refreshingThemeInScrollList = false;
    bool _refreshOnLastPopupClosed = false;
    float _cachedScaleScrollPosition = 0;
    float _cachedScrollPosition = -1;
    bool _oldHoverboardOwned = true;
    bool _popupActive = false;
    bool _modelsEnabled = true;
};

}  // namespace zemlin
