#include "meta/hunts/prizes/PrizePositionData.h"

#include "engine/math/VectorMath.h"
#include "engine/render/Camera.h"
#include "engine/runtime/FirstUse.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Widget.h"
#include "foundation/layout/UIExtensions.h"
#include "meta/hunts/WeeklyHuntManager.h"
#include "storage/logging/QuexDebug.h"
#include "ui/Navigation.h"

namespace zemlin {
namespace {

using Values = PrizePositionData::TransformValues;
using P = PrizePositionData;

/// How far in front of the camera a prize stands.
constexpr float MODEL_DEPTH = 3;

struct Row {
    WeeklyHuntPrize prize;
    Values values;
};

// clang-format off
constexpr Row TABLE[] = {
    {WeeklyHuntPrize::Key, {P::KEY_POSITION_OFFSET, P::KEY_ROTATION_OFFSET, P::KEY_SCALE_OFFSET}},
    {WeeklyHuntPrize::SuperMysteryBox, {P::SUPER_MYSTERY_BOX_POSITION_OFFSET, P::SUPER_MYSTERY_BOX_ROTATION_OFFSET, P::SUPER_MYSTERY_BOX_SCALE_OFFSET}},
    {WeeklyHuntPrize::Hoverboard, {P::HOVERBOARD_POSITION_OFFSET, P::HOVERBOARD_ROTATION_OFFSET, P::HOVERBOARD_SCALE_OFFSET}},
    {WeeklyHuntPrize::ScoreBooster, {P::SCORE_BOOSTER_POSITION_OFFSET, P::SCORE_BOOSTER_ROTATION_OFFSET, P::SCORE_BOOSTER_SCALE_OFFSET}},
    {WeeklyHuntPrize::Headstart, {P::HEADSTART_POSITION_OFFSET, P::HEADSTART_ROTATION_OFFSET, P::HEADSTART_SCALE_OFFSET}},
    {WeeklyHuntPrize::Coin, {P::COIN_POSITION_OFFSET, P::COIN_ROTATION_OFFSET, P::COIN_SCALE_OFFSET}},
    {WeeklyHuntPrize::TokenMysteryBox, {P::WEEKLY_TOKEN_MYSTERY_BOX_POSITION_OFFSET, P::WEEKLY_TOKEN_MYSTERY_BOX_ROTATION_OFFSET, P::WEEKLY_TOKEN_MYSTERY_BOX_SCALE_OFFSET}},
    {WeeklyHuntPrize::ChristmasBoard, {P::CHRISTMAS2014_BOARD_POSITION, P::CHRISTMAS2014_BOARD_ROTATION, P::CHRISTMAS2014_BOARD_SCALE}},
    {WeeklyHuntPrize::RioBoard2, {P::RIO_HUNT_BOARD_POSITION, P::RIO_HUNT_BOARD_ROTATION, P::RIO_HUNT_BOARD_SCALE}},
    {WeeklyHuntPrize::NorthpoleBoard2016, {P::NORTHPOLE2016_HUNT_BOARD_POSITION, P::NORTHPOLE2016_HUNT_BOARD_ROTATION, P::NORTHPOLE2016_HUNT_BOARD_SCALE}},
    {WeeklyHuntPrize::CherryBoard, {P::CHERRY2017_BOARD_POSITION, P::CHERRY2017_BOARD_ROTATION, P::CHERRY2017_BOARD_SCALE}},
    {WeeklyHuntPrize::ChickyBoard, {P::CHICKY_HUNT_BOARD_POSITION, P::CHICKY_HUNT_BOARD_ROTATION, P::CHICKY_HUNT_BOARD_SCALE}},
    {WeeklyHuntPrize::EagleBoard, {P::EAGLE_HUNT_BOARD_POSITION, P::EAGLE_HUNT_BOARD_ROTATION, P::EAGLE_HUNT_BOARD_SCALE}},
};
// clang-format on

constexpr Values UNKNOWN = {P::UNKNOWN_REWARD_POSITION_OFFSET, P::UNKNOWN_REWARD_ROTATION_OFFSET,
                            P::UNKNOWN_REWARD_SCALE_OFFSET};
constexpr Values PRESENT = {P::PRESENT_POSITION, P::PRESENT_ROTATION, P::PRESENT_SCALE};

constinit FirstUse<std::map<WeeklyHuntPrize, std::optional<Values>>> cache;

}  // namespace

std::map<WeeklyHuntPrize, std::optional<Values>>& PrizePositionData::_cachedPositionData() {
    return *cache;
}

void PrizePositionData::ClearCache() {
    _cachedPositionData().clear();
}

std::optional<Values> PrizePositionData::GetPrizePositioningData(const WeeklyHuntPrizeData& prize, bool hidePrize) {
    const WeeklyHuntPrize kind = WeeklyHuntManager::DeterminePrize(prize);
    auto& cached = _cachedPositionData();
    if (const auto found = cached.find(kind); found != cached.end()) {
        return found->second;
    }
    if (hidePrize) {
        return PRESENT;
    }
    for (const Row& row : TABLE) {
        if (row.prize == kind) {
            return cached[kind] = row.values;
        }
    }
    QuexDebug::LogError("Unable to find prize position data for type: " + EnumName(kind));
    return std::nullopt;
}

Values PrizePositionData::GetPositioningDataForUnknownReward(bool hidePrize) {
    return hidePrize ? PRESENT : UNKNOWN;
}

void PrizePositionData::PositionModel(const std::optional<Values>& placement, Transform& model, Widget* guide,
                                      bool hidePrize) {
    Vec3 screenPoint(0, 0, 0);
    if (guide && Navigation::Camera2DNormal()) {
        screenPoint = Navigation::Camera2DNormal()->WorldToScreen(guide->Owner().Node().Position());
    }
    const Ref<Camera> camera = (hidePrize ? Navigation::Camera3DClip() : Navigation::Camera3D());
    if (!camera) {
        return;  // No menu to stand the model in.
    }
    const Vec3 world = camera->ScreenToWorld(Vec3(screenPoint.x, screenPoint.y, MODEL_DEPTH));
    FitAndApplyOffsets(model, world, placement, nullptr, hidePrize);
}

void PrizePositionData::FitAndApplyOffsets(Transform& model, Vec3 worldPosition, const std::optional<Values>& placement,
                                           Widget* target, bool isPresent) {
    const Ref<Camera> camera = (isPresent ? Navigation::Camera3DClip() : Navigation::Camera3D());
    model.SetPosition(worldPosition);
    if (camera) {
        model.LookAt(camera->Owner().Node().Position());
    }
    if (!placement) {
        return;
    }
    model.SetLocalRotation(model.LocalRotation() * FromEuler(placement->RotationOffset));
    if (target) {
        UIExtensions::FitToWidget(model, *target, camera);
    }
    const Vec3 scale = model.LocalScale() * placement->ScaleOffset;
    model.SetLocalScale(scale);
    model.SetLocalPosition(model.LocalPosition() + placement->PositionOffset * scale);
}

}  // namespace zemlin
