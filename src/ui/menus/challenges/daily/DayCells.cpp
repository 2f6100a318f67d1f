/*
 * Fills the five cells of the streak from what WordHuntManager reports. RefreshDay reads the
 * streak and hands it to SetupDay, which does the drawing and which the preview handlers also call
 * with payloads of their own. A regular cell's Init adds the parts that depend only on its day,
 * its reward and picture, so its day index has to be set before Init. Indexes count from 0, and an
 * active index of 4 or more means that the fifth day has been reached.
 */
#include "ui/menus/challenges/daily/DayCells.h"

#include <algorithm>
#include <cmath>

#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Display.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/text/StringExtensions.h"
#include "ui/colors/ColorData.h"
#include "ui/helpers/IfSet.h"
#include "ui/layout/HorizontalLayout.h"
#include "ui/menus/challenges/CheckmarkSize.h"

namespace zemlin {

ENGINE_REGISTER(DailyChallengePageInternal::DayHelper);
ENGINE_REGISTER(RegularDayHelper);
ENGINE_REGISTER(FinalDayHelper);

namespace {

// Without an effect colour the shadow is turned off, so a cell that stops being today loses the
// shadow it had.
void Write(const Ref<Label>& label, const std::string& text, Color color, std::optional<Color> effect) {
    if (!label) {
        return;
    }
    label->SetText(text);
    label->SetColor(color);
    label->SetEffect(effect ? TextEffect::Shadow : TextEffect::None);
    if (effect) {
        label->SetEffectColor(*effect);
    }
}

}  // namespace

void DailyChallengePageInternal::DayHelper::Describe(TypeBuilder<DayHelper>& type) {
    type.Base<Component>();
}

void RegularDayHelper::Describe(TypeBuilder<RegularDayHelper>& type) {
    type.Base<DailyChallengePageInternal::DayHelper>()
        .Field("_dayLabel", &RegularDayHelper::_dayLabel)
        .Field("_rewardLabel", &RegularDayHelper::_rewardLabel)
        .Field("_checkMark", &RegularDayHelper::_checkMark)
        .Field("_divider", &RegularDayHelper::_divider)
        .Field("_backgroundActive", &RegularDayHelper::_backgroundActive)
        .Field("_rewardCoinIcon", &RegularDayHelper::_rewardCoinIcon)
        .Field("_rewardLayout", &RegularDayHelper::_rewardLayout)
        .Field("_rewards", &RegularDayHelper::_rewards)
        .Field("_dayIndex", &RegularDayHelper::_dayIndex)
        .Handler("CompleteToday", &RegularDayHelper::CompleteToday)
        .Handler("ActivateToday", &RegularDayHelper::ActivateToday)
        .Handler("DeactivateToday", &RegularDayHelper::DeactivateToday);
}

void RegularDayHelper::Init() {
    const WordHuntReward reward = WordHuntManager::GetRewardForDay(_dayIndex);
    const Ref<ColorData> colors = ColorData::instance();
    if (_backgroundActive && colors) {
        _backgroundActive->SetHasGradient(true);
        _backgroundActive->SetGradient(colors->wordHuntCurrentDayGradientTop, colors->wordHuntCurrentDayGradientBottom);
    }
    // Coins are shown as an icon with their number; a reward of another type is named as a mystery
    // box and has no coin icon.
    const bool coins = reward.type == WordHuntReward::Type::Coins;
    SetShown(_rewardCoinIcon, coins);
    if (_rewardLabel) {
        _rewardLabel->SetText(coins ? std::to_string(reward.coins) : Strings::Get("DAILY_CHALLENGE_MYSTERY_BOX"));
    }
    // The pictures are looked up by day, so just the one at this cell's index stays on. An index
    // past the end of the list turns them all off.
    for (std::size_t day = 0; day < _rewards.size(); ++day) {
        if (_rewards[day]) {
            _rewards[day]->SetActive(static_cast<int>(day) == _dayIndex);
        }
    }
    // Aligned last, once the icon, the text and the picture that the row holds are settled.
    if (_rewardLayout) {
        _rewardLayout->Align();
    }
    RefreshDay();
}

void RegularDayHelper::RefreshDay() {
    SetupDay(WordHuntManager::GetWordHuntPayload());
}

void RegularDayHelper::SetupDay(const WordHuntManager::WordHuntPayload& payload) {
    const int active = payload.activeDayIndex;
    const bool today = active == _dayIndex;
    // The last regular cell has no divider, and today's cell hides its own. With day index 2
    // active, cells 0 and 1 show theirs while 2 and 3 do not; with 4 active, cells 0 to 2 do.
    SetShown(_divider, _dayIndex != LAST_REGULAR_INDEX && (active > LAST_REGULAR_INDEX || active != _dayIndex));
    SetShown(_backgroundActive, today);
    const Ref<ColorData> colors = ColorData::instance();
    if (today) {
        Write(_dayLabel, Strings::Get("DAILY_CHALLENGE_TODAY_2"), colors ? colors->white : Color::WHITE,
              colors ? colors->shadow : Color::BLACK);
        // Today's cell cannot tell from the index whether the word was found, so its check mark
        // follows todayCompleted.
        SetShown(_checkMark, payload.todayCompleted);
        return;
    }
    Write(_dayLabel, Populate(Strings::Get("DAILY_CHALLENGE_DAY"), _dayIndex + 1),
          colors ? colors->midnight : Color::BLACK, std::nullopt);
    // Days before the active one count as done. With index 2 active, cells 0 and 1 are checked and
    // cell 3 is not.
    SetShown(_checkMark, active > _dayIndex);
}

void FinalDayHelper::Describe(TypeBuilder<FinalDayHelper>& type) {
    type.Base<DailyChallengePageInternal::DayHelper>()
        .Field("_dayLabel", &FinalDayHelper::_dayLabel)
        .Field("_rewardLabel", &FinalDayHelper::_rewardLabel)
        .Field("_checkMark", &FinalDayHelper::_checkMark)
        .Field("_background", &FinalDayHelper::_background)
        .Field("_beams", &FinalDayHelper::_beams)
        .Field("_glow", &FinalDayHelper::_glow)
        .Field("_activeLabelColor", &FinalDayHelper::_activeLabelColor)
        .Field("_activeLabelShadowColor", &FinalDayHelper::_activeLabelShadowColor)
        .Field("_inactiveLabelColor", &FinalDayHelper::_inactiveLabelColor)
        .Field("_inactiveLabelShadowColor", &FinalDayHelper::_inactiveLabelShadowColor)
        .Handler("CompleteToday", &FinalDayHelper::CompleteToday)
        .Handler("ActivateToday", &FinalDayHelper::ActivateToday)
        .Handler("DeactivateToday", &FinalDayHelper::DeactivateToday);
}

FinalDayHelper::DailyWordPayload FinalDayHelper::GetData() {
    const WordHuntManager::WordHuntPayload streak = WordHuntManager::GetWordHuntPayload();
    return {.mostRecentlyCompletedIsToday = streak.todayCompleted, .activeDayIndex = streak.activeDayIndex};
}

void FinalDayHelper::RefreshDay() {
    SetupDay(GetData());
}

void FinalDayHelper::SetupDay(const DailyWordPayload& payload) {
    const Ref<ColorData> colors = ColorData::instance();
    // The test is a lower bound, not an equality: the previews pass 5, and it counts as the fifth
    // day just as 4 does.
    const bool today = payload.activeDayIndex >= FINAL_DAY_FROM;
    if (_rewardLabel) {
        _rewardLabel->SetText(Strings::Get("DAILY_CHALLENGE_SUPER_MYSTERY_BOX"));
    }
    const Color text = today ? _activeLabelColor : _inactiveLabelColor;
    const Color shadow = today ? _activeLabelShadowColor : _inactiveLabelShadowColor;
    // Only the colour of the effect is set here; whether the labels have an effect at all is left
    // as the template made it.
    for (const Ref<Label>& label : {_dayLabel, _rewardLabel}) {
        if (label) {
            label->SetColor(text);
            label->SetEffectColor(shadow);
        }
    }
    if (_dayLabel) {
        _dayLabel->SetText(Strings::Get(today ? "DAILY_CHALLENGE_TODAY_2" : "DAILY_CHALLENGE_DAY_5"));
    }
    if (_background && colors) {
        _background->SetColor(today ? colors->lime : colors->yolk);
    }
    // The streak's completed flag belongs to whichever day is active, so it checks this cell only
    // when the fifth day is that day.
    const bool checked = today && payload.mostRecentlyCompletedIsToday;
    SetShown(_checkMark, checked);
    if (checked && _checkMark) {
        // The size is worked out from the display as it is now; a change of screen size reaches
        // the mark at the next SetupDay.
        _checkMark->SetHeight(CheckmarkSize::For(Display::Width(), Display::Height()));
    }
    if (colors) {
        for (const Ref<Sprite>& beam : _beams) {
            if (beam) {
                beam->SetColor(colors->stripeColor);
            }
        }
        if (_glow) {
            _glow->SetColor(colors->glowColor);
        }
    }
}

// The next RefreshDay shows the mark again if the fifth day is active and complete.
void FinalDayHelper::Hide2DOverlaySprites() {
    SetShown(_checkMark, false);
}

}  // namespace zemlin
