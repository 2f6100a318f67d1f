#pragma once

#include "engine/math/Vectors.h"
#include "foundation/UsingEngine.h"
#include "ui/models/UIModelController.h"

namespace engine {
class Transform;
}

namespace zemlin {

/// Where a menu model stands under its screen's anchor.
struct ModelScreenSetup {
    static constexpr int NOT_SET_INT_VALUE = -1;

    /// Places the model, puts it on the camera's layer, and places the camera.
    void SetupScreen(engine::Transform& modelTransform, engine::Transform* cameraTransform, int cameraLayer) const;
    void SetLocalScale(engine::Transform& modelTransform) const;

    Vec3 localPosition{0};
    Vec3 localScale{0};     ///< Only while `localScaleOnAllAxes` is unset.
    Vec3 localRotation{0};  ///< Degrees.
    int localScaleOnAllAxes = NOT_SET_INT_VALUE;
    int modelGoLayer = NOT_SET_INT_VALUE;
    Vec3 cameraLocalPosition{0};
    Vec3 cameraLocalScale{0};
    Vec3 cameraLocalRotation{0};
};

/// The placement of the model on each screen that shows one.
class ModelScreenSetups {
public:
    /// Throws for a screen that has no row: the tutorial popup, the plain popup and the duel's result.
    static const ModelScreenSetup& GetScreenSetup(UIModelController::ModelScreen screen);
};

}  // namespace zemlin
