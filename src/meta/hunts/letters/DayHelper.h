#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// One cell of the strip of five days that shows the daily word's streak and what each day pays.
class DayHelper : public Component {
public:
    ENGINE_NESTED_ENUM(DayType, NotSet = 0, Regular = 1, LastDay = 2);

    static void Describe(TypeBuilder<DayHelper>& type);

    /// Shows the prize of that day of the streak, from 0.
    void Init(int dayIndex);
    /// Shows where the streak stands.
    void RefreshDay();

    DayType _dayType = DayType::NotSet;
    int _dayIndex = -1;
    Ref<Label> _dayLabel;
    Ref<Label> _rewardLabel;
    Ref<Label> _checkBackLabel;
    Ref<Sprite> _checkMark;
    Ref<Sprite> _divider;
    Ref<Sprite> _backgroundInactive;
    Ref<Sprite> _backgroundActive;
    Ref<Sprite> _checkbackBackground;
    std::vector<Ref<Sprite>> _gradientEffectSprites;
    Ref<Sprite> _glowEffect;
    bool _forceActive = false;
    /// While set, the cell keeps the colours that it has.
    bool _unlockColors = false;

    Color32 _inactiveDayColor{9, 42, 83, 255};
    Color32 _activeDayColor{255, 255, 255, 255};
    Color32 _inactiveDayShadowColor{0, 0, 0, 0};
    Color32 _activeDayShadowColor{26, 116, 30, 255};
    Color32 _inactiveRewardColor{255, 255, 255, 255};
    Color32 _activeRewardColor{255, 255, 255, 255};
    Color32 _inactiveRewardShadowColor{0, 36, 80, 255};
    Color32 _activeRewardShadowColor{26, 116, 30, 255};
    Color32 _inactiveLastDayDayColor{125, 27, 5, 255};
    Color32 _activeLastDayDayColor{255, 255, 255, 255};
    Color32 _inactiveLastDayDayShadowColor{0, 0, 0, 0};
    Color32 _activeLastDayDayShadowColor{26, 116, 30, 255};
    Color32 _inactiveLastDayRewardShadowColor{252, 233, 171, 255};
    Color32 _activeLastDayRewardShadowColor{26, 116, 30, 255};
    Color32 _inactiveLastDayBackgroundColor{248, 225, 62, 255};
    Color32 _activeLastDayBackgroundColor{157, 234, 5, 255};
    Color32 _inactiveLastDayGradientColor{245, 169, 40, 255};
    Color32 _activeLastDayGradientColor{102, 178, 0, 255};
    Color32 _inactiveLastDayGlow{255, 255, 255, 255};
    Color32 _activeLastDayGlow{255, 255, 255, 180};

private:
    void ShowRegular(int activeDay, bool todayCompleted);
    void ShowLastDay(bool active, bool todayCompleted);
};

}  // namespace zemlin
