#pragma once

// The first page of the challenges screen: the daily word hunt. A row of five days shows the streak and what each day
// pays, the fifth a super mystery box, which turns to and fro under the header; the header counts down today's word.

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "ui/menus/challenges/Page.h"
#include "ui/menus/challenges/PageTop.h"

namespace zemlin {

class FinalDayHelper;
class Layout;
class RegularDayHelper;
class TimerHelper;

namespace DailyChallengePageInternal {
class DayHelper;
}  // namespace DailyChallengePageInternal

class DailyChallengePage : public Page {
public:
    static void Describe(TypeBuilder<DailyChallengePage>& type);

    static constexpr int REGULAR_DAYS = 4;

    void Init(Ref<Widget> pageGuideWidget) override;
    void Show() override;
    void Hide() override;
    void GainFocus() override;
    void LoseFocus() override;
    FooterButton::FooterPayload GetButtonPayload() const override;

    /// Counts down from the time left and shows the box again. Also the message that the day's timer sends.
    void RefreshDailyChallenge();

    const std::vector<Ref<DailyChallengePageInternal::DayHelper>>& dayHelpers() const { return _dayHelpers; }
    Ref<SceneObject> superMysteryBox() const { return _superMysteryBoxObject; }
    Ref<PageTop> top() const { return _top; }

private:
    void EachFrame() override;

    void MakeSuperMysteryBox();
    void PlaceSuperMysteryBox();
    void RotateReward(Transform& box);
    void SetBoxShown(bool shown);

    Ref<PageTop> _topPrefab;
    Ref<SceneObject> _iconPrefab;
    Ref<TimerHelper> _timerPrefab;
    Ref<Widget> _rewardGuide;
    Ref<SceneObject> _superMysteryBoxPrefab;
    Ref<Layout> _dayParent;
    Ref<RegularDayHelper> _dayPrefab;
    Ref<FinalDayHelper> _finalDay;

    Ref<PageTop> _top;
    Ref<TimerHelper> _timer;
    std::vector<Ref<DailyChallengePageInternal::DayHelper>> _dayHelpers;
    Ref<SceneObject> _superMysteryBoxObject;
    Vec3 _rotationFrom{0};  ///< Euler angles, degrees.
    Vec3 _rotationTo{0};
    float _currentRewardRotationDuration = 0;  ///< Seconds.
    int _rewardRotationDirection = 1;
};

}  // namespace zemlin
