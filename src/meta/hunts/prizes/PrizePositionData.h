#pragma once

#include <map>
#include <optional>

#include "engine/math/Vectors.h"
#include "engine/runtime/Ref.h"
#include "foundation/UsingEngine.h"
#include "meta/hunts/WeeklyHuntPrizeData.h"

namespace engine {
class Transform;
class Widget;
}  // namespace engine

namespace zemlin {

/// How each weekly-hunt prize model stands in front of the menu camera. Main thread only.
class PrizePositionData {
public:
    struct TransformValues {
        Vec3 PositionOffset;
        Vec3 RotationOffset;  ///< Euler angles, degrees.
        Vec3 ScaleOffset;
    };

    static constexpr Vec3 KEY_POSITION_OFFSET{0, 0, 0}, KEY_SCALE_OFFSET{1, 1, 1}, KEY_ROTATION_OFFSET{13, 204, 319};
    static constexpr Vec3 SUPER_MYSTERY_BOX_POSITION_OFFSET{0, 0, 0}, SUPER_MYSTERY_BOX_SCALE_OFFSET{0.9f, 0.9f, 0.9f},
        SUPER_MYSTERY_BOX_ROTATION_OFFSET{-7.5f, -135, -7.5f};
    static constexpr Vec3 HOVERBOARD_POSITION_OFFSET{0, 0, 0}, HOVERBOARD_SCALE_OFFSET{1, 1, 1},
        HOVERBOARD_ROTATION_OFFSET{336, 152, 27};
    static constexpr Vec3 SCORE_BOOSTER_POSITION_OFFSET{0, 0, 0}, SCORE_BOOSTER_SCALE_OFFSET{1, 1, 1},
        SCORE_BOOSTER_ROTATION_OFFSET{14, 202, 326.8f};
    static constexpr Vec3 HEADSTART_POSITION_OFFSET{0, 0, 0}, HEADSTART_SCALE_OFFSET{1, 1, 1},
        HEADSTART_ROTATION_OFFSET{13, 204, 319};
    static constexpr Vec3 COIN_POSITION_OFFSET{0, 0, 0}, COIN_SCALE_OFFSET{1, 1, 1}, COIN_ROTATION_OFFSET{0, 10, 5};
    static constexpr Vec3 WEEKLY_TOKEN_MYSTERY_BOX_POSITION_OFFSET{0, -0.7f, 0},
        WEEKLY_TOKEN_MYSTERY_BOX_SCALE_OFFSET{0.9f, 0.9f, 0.9f},
        WEEKLY_TOKEN_MYSTERY_BOX_ROTATION_OFFSET{-7.5f, -135, -7.5f};
    static constexpr Vec3 UNKNOWN_REWARD_POSITION_OFFSET{0, 0, 0}, UNKNOWN_REWARD_SCALE_OFFSET{1, 1, 1},
        UNKNOWN_REWARD_ROTATION_OFFSET{0, 20, 0};
    static constexpr Vec3 CHRISTMAS2014_BOARD_POSITION{7, 9, 0}, CHRISTMAS2014_BOARD_SCALE{14, 14, 14},
        CHRISTMAS2014_BOARD_ROTATION{-15, 300.6f, 28};
    static constexpr Vec3 RIO_HUNT_BOARD_POSITION{2, 12, 0}, RIO_HUNT_BOARD_SCALE{14, 14, 14},
        RIO_HUNT_BOARD_ROTATION{17, 134, -53};
    static constexpr Vec3 NORTHPOLE2016_HUNT_BOARD_POSITION{2, 5, 0}, NORTHPOLE2016_HUNT_BOARD_SCALE{14, 14, 14},
        NORTHPOLE2016_HUNT_BOARD_ROTATION{-16, 300, 36};
    static constexpr Vec3 CHERRY2017_BOARD_POSITION{1, 2, 0}, CHERRY2017_BOARD_SCALE{11, 11, 11},
        CHERRY2017_BOARD_ROTATION{-11, 315, 55};
    static constexpr Vec3 CHICKY_HUNT_BOARD_POSITION{0, 0, 0}, CHICKY_HUNT_BOARD_SCALE{1.2f, 1.2f, 1.2f},
        CHICKY_HUNT_BOARD_ROTATION{-36, -216, 30};
    static constexpr Vec3 EAGLE_HUNT_BOARD_POSITION{0, 0.5f, 0}, EAGLE_HUNT_BOARD_SCALE{1, 1, 1},
        EAGLE_HUNT_BOARD_ROTATION{20, 0, -24};
    static constexpr Vec3 PRESENT_POSITION{0, 0, 0}, PRESENT_SCALE{5, 5, 5}, PRESENT_ROTATION{-45, 150, 0};

    /// The hunt pages swing their prize between these, one way each `rewardRotationDuration` seconds of real time.
    static constexpr Vec3 rewardRotationOffsetFrom{0, -25, 0};
    static constexpr Vec3 rewardRotationOffsetTo{0, 5, 0};
    static constexpr float rewardRotationDuration = 10;

    /// A prize already placed keeps its placement, hidden or not; a hidden one first placed is a present.
    static std::optional<TransformValues> GetPrizePositioningData(const WeeklyHuntPrizeData& prize, bool hidePrize);
    static TransformValues GetPositioningDataForUnknownReward(bool hidePrize);
    /// Stands the model where the guide widget is, seen through the menu's cameras, turned and sized for its kind.
    static void PositionModel(const std::optional<TransformValues>& placement, Transform& model, Widget* guide,
                              bool hidePrize);
    static void FitAndApplyOffsets(Transform& model, Vec3 worldPosition,
                                   const std::optional<TransformValues>& placement, Widget* target, bool isPresent);

    /// Forgets the placements already given.
    static void ClearCache();

private:
    static std::map<WeeklyHuntPrize, std::optional<TransformValues>>& _cachedPositionData();
};

}  // namespace zemlin
