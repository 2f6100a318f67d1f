#pragma once

// The third page of the challenges screen: the weekly token hunt. Tabs along the top pick one of its periods; the page
// shows that period's goal, progress and prize, which turns to and fro in 3D, wrapped as a present while it is kept
// secret, or a question mark before its period starts. The header counts down to the end of the running period.

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "meta/hunts/WeeklyHuntData.h"
#include "meta/hunts/prizes/PrizePositionData.h"
#include "ui/menus/challenges/Page.h"
#include "ui/menus/challenges/PageTop.h"

namespace engine {
class Label;
class Slider;
class Sprite;
}  // namespace engine

namespace zemlin {

class TimerHelper;
class WeekCell;

class WeeklyHuntPage : public Page {
public:
    static void Describe(TypeBuilder<WeeklyHuntPage>& type);

    using PeriodId = WeeklyHuntData::PrizePeriodId;

    void Init(Ref<Widget> pageGuideWidget) override;
    void Show() override;
    void Hide() override;
    void GainFocus() override { SetObjectVisibility(true); }
    void LoseFocus() override { SetObjectVisibility(false); }
    FooterButton::FooterPayload GetButtonPayload() const override;

    void RefreshPage();
    void RefreshTimerState();
    void SetupRewardObject();
    void UpdateTabs();
    void SetupDynamicTexts();
    void SetupDynamicColors();
    void SetupDynamicSprites();
    void RefreshProgressBar(int collected, int total);
    void SetObjectVisibility(bool visible);
    void TabClicked(PeriodId period);

    /// The period shown: the running one, or the last one outside the periods.
    static PeriodId PeriodToShow();

    PeriodId currentPeriod() const { return _currentPeriod; }
    Ref<SceneObject> rewardObject() const { return _weeklyHuntRewardSceneObject; }
    const std::vector<Ref<WeekCell>>& weekCellTabs() const { return _weekCellTabs; }

private:
    void EachFrame() override;

    void PlaceRewardObject();
    void ShrinkRewardIntoGuide(Transform& reward) const;
    void RotateReward(Transform& reward);
    void DestroyRewardObject();
    void ShowStatusSprite(const Ref<Sprite>& sprite);
    bool IsPrizeWrapped() const;

    std::vector<Ref<WeekCell>> _weekCellTabs;
    Ref<PageTop> _topPrefab;
    Ref<SceneObject> _weeklyHuntIconPrefab;
    Ref<TimerHelper> _timerPrefab;
    Ref<SceneObject> _questionmarkReward;
    Ref<Label> _activeWeekGoalLabel;
    Ref<Label> _rewardHeader;
    Ref<Label> _prizeLabel;
    Ref<Sprite> _activeWeekBgElement;
    Ref<Sprite> _rewardBgElement;
    Ref<Sprite> _completedSprite;
    Ref<Sprite> _missedUiSprite;
    Ref<Slider> _activeProgressSlider;
    Ref<Sprite> _activeProgressBg;
    Ref<Sprite> _activeProgressFg;
    Ref<Label> _activeProgressText;
    Ref<Widget> _rewardObjectGuide;
    std::vector<Ref<Sprite>> _beams;
    Ref<Sprite> _glow;
    Ref<SceneObject> _presentPrefabBlue;
    Ref<SceneObject> _presentPrefabGreen;
    Ref<SceneObject> _presentPrefabRed;

    Ref<PageTop> _top;
    Ref<TimerHelper> _timer;
    PeriodId _currentPeriod = PeriodId::None;
    Ref<SceneObject> _weeklyHuntRewardPrefab;
    Ref<SceneObject> _weeklyHuntRewardSceneObject;
    std::optional<PrizePositionData::TransformValues> _rewardPlacement;
    bool _rewardWrapped = false;
    Vec3 _rewardBaseRoationEuler{0};  ///< Degrees.
    Vec3 _animatedRewardRotationEuler{0};
    float _currentRewardRotationDuration = 0;  ///< Seconds.
    int _rewardRotationDirection = 1;
};

}  // namespace zemlin
