#pragma once

#include "engine/reflect/Enum.h"

namespace zemlin {

/// The banners that slide in from the top of the screen.
// TODO(ui): the banner templates and the two sounds
class SlideInData {
public:
    // clang-format off
    ENGINE_NESTED_ENUM(SlideInType,
        TopRunTimer = 0,
        Mission = 1,
        MissionSet = 2,
        Letters = 3,
        LettersCompleteMysteryBox = 4,
        LettersCompleteCoins = 5,
        ErrorMessage = 7,
        WeeklyHunt = 8,
        OfferWall = 9,
        VideoPayout = 10,
        Brag = 11,
        Awards = 12,
        Facebook = 13,
        CharacterEventWord = 14,
        CharacterEventWordReward = 15,
        CloudSave = 19,
        CloudSaveMessage = 20,
        Text = 21);
    // clang-format on
};

}  // namespace zemlin
