/*
 * Holds a fixed table of model poses, one row per screen or popup, and applies a chosen pose to a
 * model and, optionally, its camera. The table becomes a map on the first lookup, and later
 * lookups read that same map. A caller fetches the setup for its screen, then has that setup write
 * position, rotation, scale and layer to the transform it passes in.
 */
#include "ui/models/ModelScreenSetups.h"

#include <map>
#include <stdexcept>

#include "engine/math/VectorMath.h"
#include "engine/runtime/text/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/scene/SceneObjectUtil.h"

namespace zemlin {

namespace {

using Screen = UIModelController::ModelScreen;

struct Row {
    Screen screen;
    Vec3 position;
    Vec3 rotation;
    // Whole number used for all three axes; a negative value here would make SetLocalScale use the
    // setup's per-axis scale instead.
    int scale;
};

// clang-format off
constexpr Row ROWS[] = {
    {Screen::Character,                  {0, 0, 0},         {0, 180, 0},       21},
    {Screen::GameOver,                   {0, 0, 0},         {0, 180, 0},       18},
    {Screen::Boards,                     {-30, 0, 100},     {20, 154.5f, 358}, 21},
    {Screen::CelebrationCharacterUnlock, {-85, -110, -200}, {0, 180, 0},       21},
    {Screen::CelebrationBoardUnlock,     {-80, -100, 0},    {30, 210, 10},     21},
    {Screen::CelebrationHighScore,       {-80, -100, 0},    {30, 210, 10},     21},
    {Screen::CelebrationTopRun,          {-85, -110, -200}, {0, 180, 0},       21},
    {Screen::LimitedCharacterPopup,      {0, -56, 0},       {-8, 180, 0},      21},
    {Screen::LimitedBoardPopup,          {-30, -56, 100},   {12, 154.5f, 358}, 21},
    {Screen::BoardPromotionPopup,        {0, -40, 100},     {10, 165, 0},      21},
    {Screen::CloudSaveReminderPopup,     {26, -29, 0},      {0, 180, 0},       18},
    {Screen::CharacterPromotionPopup,    {64, -87, 0},      {0, 180, 0},       21},
    {Screen::ShopScreenPromotion,        {0, 0, 0},         {0, 180, 0},       15},
    {Screen::BirthdayBoardPopup,         {-30, -56, 100},   {0, 160, 358},     21},
};
// clang-format on

const std::map<Screen, ModelScreenSetup>& Setups() {
    // Built once, on first use, and const afterwards, so references into it stay valid until
    // static destruction.
    static const std::map<Screen, ModelScreenSetup> setups = [] {
        std::map<Screen, ModelScreenSetup> made;
        for (const Row& row : ROWS) {
            // A second row for the same screen would silently overwrite the first. Fields not
            // assigned below, including the camera pose, keep the defaults of ModelScreenSetup.
            ModelScreenSetup& setup = made[row.screen];
            setup.localPosition = row.position;
            setup.localRotation = row.rotation;
            setup.localScaleOnAllAxes = row.scale;
        }
        return made;
    }();
    return setups;
}

}  // namespace

// Throws for a screen without a row, so a new enum value needs a row before anything looks it up.
const ModelScreenSetup& ModelScreenSetups::GetScreenSetup(UIModelController::ModelScreen screen) {
    const auto& setups = Setups();
    const auto found = setups.find(screen);
    if (found == setups.end()) {
        throw std::out_of_range(Format("No model screen setup for screen {0}.", static_cast<int>(screen)));
    }
    return found->second;
}

void ModelScreenSetup::SetLocalScale(Transform& modelTransform) const {
    // Zero counts as a uniform scale; only negatives select localScale. GameOver's 18, for
    // example, gives 18 on each axis.
    if (localScaleOnAllAxes >= 0) {
        modelTransform.SetLocalScale(Vec3(static_cast<float>(localScaleOnAllAxes)));
    } else {
        modelTransform.SetLocalScale(localScale);
    }
}

void ModelScreenSetup::SetupScreen(Transform& modelTransform, Transform* cameraTransform, int cameraLayer) const {
    modelTransform.SetLocalPosition(localPosition);
    modelTransform.SetLocalRotation(FromEuler(localRotation));
    SetLocalScale(modelTransform);
    // Applies to the model's whole hierarchy, so children attached after this call need their
    // layer set separately.
    SetLayerRecursively(modelTransform.Owner(), cameraLayer);
    // With a null camera only the model is posed.
    if (cameraTransform) {
        cameraTransform->SetLocalPosition(cameraLocalPosition);
        cameraTransform->SetLocalRotation(FromEuler(cameraLocalRotation));
        cameraTransform->SetLocalScale(cameraLocalScale);
    }
}

}  // namespace zemlin
