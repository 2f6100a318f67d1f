#pragma once

#include <string>

#include "engine/math/Geometry.h"
#include "ui/slideins/UISlideIn.h"

namespace engine {
class Label;
}  // namespace engine

namespace zemlin {

/// A message with a turning wheel, which stays until its owner hides it: its own steps replace the base's timers.
class UISlideInSpinner : public UISlideIn {
public:
    static void Describe(TypeBuilder<UISlideInSpinner>& type);

    void SetupSlidein(const std::string& message);

    static constexpr float SINGLE_STEP_THRESHOLD = 0.1f;  ///< Seconds of scaled time between two steps.
    static constexpr int STEP_COUNT = 8;

private:
    void WhenCreated() override;
    void EachFrame() override;

    Ref<Label> _messageLabel;
    Ref<SceneObject> _spinner;
    Ref<Transform> _cachedSpinnerTransform;
    Vec3 _singleStepRotation{0, 0, -45};  ///< Degrees; a full turn takes `STEP_COUNT` steps.
    int _currentStep = 0;
    float _currentDuration = 0;
};

}  // namespace zemlin
