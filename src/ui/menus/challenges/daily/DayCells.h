#pragma once

// The five cells of the daily word's streak on the daily challenge page: four regular days with what each pays, and
// the fifth, the super mystery box, in a cell of its own.

#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "meta/hunts/WordHuntManager.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace zemlin {

class HorizontalLayout;

namespace DailyChallengePageInternal {

/// A day of the streak.
class DayHelper : public Component {
public:
    static void Describe(TypeBuilder<DayHelper>& type);

    virtual void Init() = 0;
    virtual void RefreshDay() = 0;
};

}  // namespace DailyChallengePageInternal

class RegularDayHelper : public DailyChallengePageInternal::DayHelper {
public:
    static void Describe(TypeBuilder<RegularDayHelper>& type);

    static constexpr int LAST_REGULAR_INDEX = 3;

    void Init() override;
    void RefreshDay() override;
    void SetupDay(const WordHuntManager::WordHuntPayload& payload);

    // Previews for the template.
    void CompleteToday() { SetupDay({.todayCompleted = true, .activeDayIndex = _dayIndex}); }
    void ActivateToday() { SetupDay({.todayCompleted = false, .activeDayIndex = _dayIndex}); }
    void DeactivateToday() { SetupDay({.todayCompleted = false, .activeDayIndex = 1}); }

    void SetDayIndex(int index) { _dayIndex = index; }

private:
    Ref<Label> _dayLabel;
    Ref<Label> _rewardLabel;
    Ref<Sprite> _checkMark;
    Ref<Sprite> _divider;
    Ref<Sprite> _backgroundActive;
    Ref<Sprite> _rewardCoinIcon;
    Ref<HorizontalLayout> _rewardLayout;
    std::vector<Ref<SceneObject>> _rewards;  ///< A picture for each day, by day.
    int _dayIndex = 0;
};

class FinalDayHelper : public DailyChallengePageInternal::DayHelper {
public:
    static void Describe(TypeBuilder<FinalDayHelper>& type);

    struct DailyWordPayload {
        bool mostRecentlyCompletedIsToday = false;
        int activeDayIndex = 0;
    };

    /// The streak stands at the fifth day from this index on.
    static constexpr int FINAL_DAY_FROM = 4;

    void Init() override { RefreshDay(); }
    void RefreshDay() override;
    static DailyWordPayload GetData();
    void SetupDay(const DailyWordPayload& payload);
    void Hide2DOverlaySprites();

    void CompleteToday() { SetupDay({.mostRecentlyCompletedIsToday = true, .activeDayIndex = 5}); }
    void ActivateToday() { SetupDay({.mostRecentlyCompletedIsToday = false, .activeDayIndex = 5}); }
    void DeactivateToday() { SetupDay({.mostRecentlyCompletedIsToday = false, .activeDayIndex = 1}); }

private:
    Ref<Label> _dayLabel;
    Ref<Label> _rewardLabel;
    Ref<Sprite> _checkMark;
    Ref<Sprite> _background;
    std::vector<Ref<Sprite>> _beams;
    Ref<Sprite> _glow;
    Color _activeLabelColor = Color::WHITE;
    Color _activeLabelShadowColor = Color::BLACK;
    Color _inactiveLabelColor = Color::WHITE;
    Color _inactiveLabelShadowColor = Color::BLACK;
};

}  // namespace zemlin
