#pragma once

// One mission of the current set in the lists of the pause screen and the challenges screen: its description, a
// progress bar and either the completed look or a skip offer, for coins or, for the one mission that the missions
// manager picks, for a video. It animates progress, completion and skips, and tells its owner when a completion
// animation has ended, with the number of completed missions of the manager's current set: 0 means that the set was
// finished and the manager has moved on. Every cell hears the video events; only the one that asked for the video acts.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Enum.h"
#include "engine/runtime/Delegate.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "meta/missions/MissionInfo.h"
#include "ui/buttons/IBuyButton.h"

namespace engine {
class Label;
class Slider;
class Sprite;
class Widget;
}  // namespace engine

namespace zemlin {

class Layout;

struct AdCacheSlotInfo;
struct AdLocationInfo;

class MissionCell : public Component, public IBuyButton {
public:
    static void Describe(TypeBuilder<MissionCell>& type);

    /// Where the cell is shown.
    ENGINE_NESTED_ENUM(PayloadSource, PauseMenu = 0, ChallengesScreen = 1);

    /// How far a sliding cell has gone, 0 to 1, at a share of its slide: it lands with a bounce whose rebounds are
    /// kept small, so that the cells never seem to jump back out of their place.
    static float SlideCurve(float share);

    /// What a cell is made with.
    struct MissionCellPayload {
        int cellHeight = 0;
        std::int32_t missionIndex = 0;  ///< The slot, 0 to 2.
        int headerHeight = 0;           ///< 0 or less lets the cell choose.
        MissionInfo missionInfo;
        /// At the end of a completion animation, with the completed missions of the current set.
        Callback<int> onMissionCellAnimationComplete;
        PayloadSource source = PayloadSource::PauseMenu;
    };

    static constexpr int MIN_BG_HEIGHT = 80;  ///< Units. At this height or less the background is left out.
    static constexpr int MIN_BG_HEIGHT_FOR_CHALLENGES_SCREEN = 109;
    static constexpr int BG_TRIGGER_HEIGHT = 88;  ///< Up to this background height the header is the low one.
    static constexpr int MIN_HEADER_HEIGHT = 45;
    static constexpr int MAX_HEADER_HEIGHT = 50;

    void Init(MissionCellPayload payload);
    /// On every showing of the owner; passes the first one after creation, which `Init` has drawn.
    void RefreshIfNotNewlyCreated(const MissionInfo& info);
    void Refresh();
    void Refresh(const MissionInfo& info);

    bool hasSkippedMission() const { return _hasSkippedMission; }
    bool isVideoPlaying() const { return _isVideoPlaying; }
    const MissionCellPayload& payload() const { return _payload; }

    void OnBuyClicked();
    void OnSkipWithVideoClicked();
    void OnPurchaseSuccessful() override;
    void OnPurchaseFailure() override;

    void OnMissionProgress(std::int32_t missionIndex, float completionFactor);
    void OnShowVideoFailure(const AdCacheSlotInfo& slot, const AdLocationInfo& location);
    void OnVideoOverlayClosed();
    void OnFinishedWatchingVideo();
    void OnPopupShown(const std::string& popupName);
    void OnLastPopupClosed();
    void ShowSkipButton();

    static int GetSkipCost(int missionIndex);
    static std::string AddNumberColor(int number);
    /// A mission's description without its closing sentence on what remains ("{1} to go."), which every description
    /// that counts down ends with; one that does not keeps its whole text.
    static std::string WithoutWhatRemains(std::string_view description);
    static constexpr std::string_view REMAINING_PLACEHOLDER = "{1}";
    /// The value of the analytics parameter "Can skip from pause".
    static bool CanSkipFromPause(const MissionCellPayload& payload);
    /// Slides a cell along x on unscaled time, as its owner swaps one set's cells for the next: the bounce of the
    /// landing stays, its rebounds are damped to an eighth. Ends exactly at `endX`.
    static Routine Slide(Ref<Transform> cell, float startX, float endX, float duration);

private:
    void WhenDisabled() override;
    void WhenDestroyed() override;

    void HookEvents();
    void UnhookEvents();
    void AlignCompletedText();
    void CreateTVIcon();
    void RefreshState();
    void UpdateText();
    void ShowDescription(int progress, bool finished);
    void UpdateProgress();
    void ResetAnimations();
    bool IsBottomBoxActive() const;
    int CalculateHeaderHeight() const;
    bool CanShowBottomPanel() const { return _payload.cellHeight > MIN_BG_HEIGHT; }
    void LogAttemptToShowButtonFlow();
    void TrackSuccessfulSkipFlurry(bool skippedWithVideo);
    void AnimateSkip();
    void SetSkipButtonsEnabled(bool enabled);
    static int CountCompletedMissions();

    Routine AnimateBackgroundProgress(int finalProgress);
    Routine CompleteAnimationInternal(int completedMissionsCount);
    Routine AnimateProgressBarCoroutine(int finalProgress);
    Routine AnimateBottomPanelCoroutine();
    Routine HideCompletedTextNextFrame(bool wasComplete);

    std::vector<Ref<SceneObject>> _hideWhenPopupsActive;
    Ref<Sprite> _headerSprite;
    Ref<Label> _missionText;
    Ref<Label> _missionSkipText;
    Ref<Label> _skipCost;
    Ref<Label> _videoLabel;
    Ref<Label> _missionProgress;
    Ref<Slider> _progressSlider;
    Ref<SceneObject> _progressComplete;
    Ref<Sprite> _progressFlashSprite;
    Ref<Label> _completedLabel;
    Ref<Sprite> _checkmarkSprite;
    std::vector<Ref<Sprite>> _completedGlows;
    Ref<SceneObject> _skipWithKeysButton;
    Ref<SceneObject> _skipWithVideoButton;
    Ref<Sprite> _backgroundSprite;
    Ref<SceneObject> _inProgressDisplay;
    Ref<SceneObject> _completedDisplay;
    Ref<SceneObject> _animatedTVIconPrefab;
    Ref<Widget> _animatedTVIconContainer;

    MissionCellPayload _payload;
    int _currentProgress = 0;
    bool _hasHookedUpEvents = false;
    bool _isNewlyCreated = false;
    bool _hasSkippedMission = false;
    bool _isVideoPlaying = false;
};

/// Makes a cell from `prefab` under `layout` for each of a set's `missions`, made with `payload` and its own slot and
/// mission, and returns them in the missions' order. A copy that holds no cell stays, without a place in the list.
std::vector<Ref<MissionCell>> CreateMissionCells(const Ref<SceneObject>& prefab, Layout& layout,
                                                 std::span<const MissionInfo> missions,
                                                 MissionCell::MissionCellPayload payload);

}  // namespace zemlin
