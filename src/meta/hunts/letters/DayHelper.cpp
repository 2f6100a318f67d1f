#include "meta/hunts/letters/DayHelper.h"

#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/text/Format.h"
#include "engine/scene/SceneObject.h"
#include "meta/hunts/WordHuntManager.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {
namespace {

/// Streak positions 4 and 5 are both the last cell.
constexpr int LAST_DAY_INDEX = 4;

void Show(Widget* widget, bool shown) {
    if (widget) {
        widget->Owner().SetActive(shown);
    }
}

void Paint(Widget* widget, Color32 color) {
    if (widget) {
        widget->SetColor(color.ToColor());
    }
}

void PaintText(Label* label, Color32 color, Color32 shadow) {
    if (label) {
        label->SetColor(color.ToColor());
        label->SetEffectColor(shadow.ToColor());
    }
}

void SetText(Label* label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

}  // namespace

ENGINE_REGISTER(DayHelper);

void DayHelper::Describe(TypeBuilder<DayHelper>& type) {
    type.Base<Component>()
        .Field("_dayType", &DayHelper::_dayType)
        .Field("_dayIndex", &DayHelper::_dayIndex)
        .Field("_dayLabel", &DayHelper::_dayLabel)
        .Field("_rewardLabel", &DayHelper::_rewardLabel)
        .Field("_checkBackLabel", &DayHelper::_checkBackLabel)
        .Field("_checkMark", &DayHelper::_checkMark)
        .Field("_divider", &DayHelper::_divider)
        .Field("_backgroundInactive", &DayHelper::_backgroundInactive)
        .Field("_backgroundActive", &DayHelper::_backgroundActive)
        .Field("_checkbackBackground", &DayHelper::_checkbackBackground)
        .Field("_gradientEffectSprites", &DayHelper::_gradientEffectSprites)
        .Field("_glowEffect", &DayHelper::_glowEffect)
        .Field("_forceActive", &DayHelper::_forceActive)
        .Field("_unlockColors", &DayHelper::_unlockColors)
        .Field("_inactiveDayColor", &DayHelper::_inactiveDayColor)
        .Field("_activeDayColor", &DayHelper::_activeDayColor)
        .Field("_inactiveDayShadowColor", &DayHelper::_inactiveDayShadowColor)
        .Field("_activeDayShadowColor", &DayHelper::_activeDayShadowColor)
        .Field("_inactiveRewardColor", &DayHelper::_inactiveRewardColor)
        .Field("_activeRewardColor", &DayHelper::_activeRewardColor)
        .Field("_inactiveRewardShadowColor", &DayHelper::_inactiveRewardShadowColor)
        .Field("_activeRewardShadowColor", &DayHelper::_activeRewardShadowColor)
        .Field("_inactiveLastDayDayColor", &DayHelper::_inactiveLastDayDayColor)
        .Field("_activeLastDayDayColor", &DayHelper::_activeLastDayDayColor)
        .Field("_inactiveLastDayDayShadowColor", &DayHelper::_inactiveLastDayDayShadowColor)
        .Field("_activeLastDayDayShadowColor", &DayHelper::_activeLastDayDayShadowColor)
        .Field("_inactiveLastDayRewardShadowColor", &DayHelper::_inactiveLastDayRewardShadowColor)
        .Field("_activeLastDayRewardShadowColor", &DayHelper::_activeLastDayRewardShadowColor)
        .Field("_inactiveLastDayBackgroundColor", &DayHelper::_inactiveLastDayBackgroundColor)
        .Field("_activeLastDayBackgroundColor", &DayHelper::_activeLastDayBackgroundColor)
        .Field("_inactiveLastDayGradientColor", &DayHelper::_inactiveLastDayGradientColor)
        .Field("_activeLastDayGradientColor", &DayHelper::_activeLastDayGradientColor)
        .Field("_inactiveLastDayGlow", &DayHelper::_inactiveLastDayGlow)
        .Field("_activeLastDayGlow", &DayHelper::_activeLastDayGlow);
}

void DayHelper::Init(int dayIndex) {
    _dayIndex = dayIndex;
    const WordHuntReward reward = WordHuntManager::GetRewardForDay(dayIndex);
    switch (reward.type) {
        case WordHuntReward::Type::MysteryBox:
            SetText(_rewardLabel.Get(),
                    Strings::Get(reward.mysteryBoxType != MysteryBoxType::Normal ? "DAILY_CHALLENGE_SUPER_MYSTERY_BOX"
                                                                                 : "DAILY_CHALLENGE_MYSTERY_BOX"));
            break;
        case WordHuntReward::Type::Coins:
            SetText(_rewardLabel.Get(), std::to_string(reward.coins));
            break;
        default:
            QuexDebug::LogError("Unhandled reward type: " + EnumName(reward.type));
            break;
    }
    _forceActive = false;
    _unlockColors = false;
}

void DayHelper::RefreshDay() {
    if (_unlockColors) {
        return;
    }
    const auto [todayCompleted, activeDay] = WordHuntManager::GetWordHuntPayload();
    switch (_dayType) {
        case DayType::Regular:
            ShowRegular(activeDay, todayCompleted);
            break;
        case DayType::LastDay:
            ShowLastDay(activeDay >= LAST_DAY_INDEX || _forceActive, todayCompleted);
            break;
        case DayType::NotSet:
            QuexDebug::LogError("Day was not set properly.", &Owner());
            break;
    }
}

void DayHelper::ShowRegular(int activeDay, bool todayCompleted) {
    const bool today = activeDay == _dayIndex;
    Show(_divider.Get(), today);
    Show(_backgroundActive.Get(), today);
    Show(_backgroundInactive.Get(), !today);
    SetText(_dayLabel.Get(), today ? Strings::Get("DAILY_CHALLENGE_TODAY_2")
                                   : Format(Strings::Get("DAILY_CHALLENGE_DAY"), _dayIndex + 1));
    PaintText(_dayLabel.Get(), today ? _activeDayColor : _inactiveDayColor,
              today ? _activeDayShadowColor : _inactiveDayShadowColor);
    PaintText(_rewardLabel.Get(), today ? _activeRewardColor : _inactiveRewardColor,
              today ? _activeRewardShadowColor : _inactiveRewardShadowColor);
    Show(_checkMark.Get(), today ? todayCompleted : activeDay > _dayIndex);
}

void DayHelper::ShowLastDay(bool active, bool todayCompleted) {
    const bool checkedBack = active && todayCompleted;
    Paint(_backgroundInactive.Get(), active ? _activeLastDayBackgroundColor : _inactiveLastDayBackgroundColor);
    SetText(_dayLabel.Get(), Strings::Get(active ? "DAILY_CHALLENGE_TODAY_1" : "DAILY_CHALLENGE_DAY_5"));
    PaintText(_dayLabel.Get(), active ? _activeLastDayDayColor : _inactiveLastDayDayColor,
              active ? _activeLastDayDayShadowColor : _inactiveLastDayDayShadowColor);
    PaintText(_rewardLabel.Get(), active ? _activeLastDayDayColor : _inactiveLastDayDayColor,
              active ? _activeLastDayRewardShadowColor : _inactiveLastDayRewardShadowColor);
    Show(_checkMark.Get(), checkedBack);
    Show(_checkbackBackground.Get(), checkedBack);
    Show(_checkBackLabel.Get(), checkedBack);
    Show(_rewardLabel.Get(), !checkedBack);
    for (const Ref<Sprite>& gradient : _gradientEffectSprites) {
        Paint(gradient.Get(), active ? _activeLastDayGradientColor : _inactiveLastDayGradientColor);
    }
    Paint(_glowEffect.Get(), active ? _activeLastDayGlow : _inactiveLastDayGlow);
}

}  // namespace zemlin
