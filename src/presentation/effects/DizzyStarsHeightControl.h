#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Holds the dizzy stars over the runner's head: at the runner's x, at the head's height plus an offset that a
/// clip may animate, and at the head's z.
class DizzyStarsHeightControl : public Component {
public:
    static void Describe(TypeBuilder<DizzyStarsHeightControl>& type);

    float HeightOffset() const { return _heightOffset; }
    void SetHeightOffset(float offset) { _heightOffset = offset; }

private:
    void WhenStarted() override;
    void LateInFrame() override;

    void TakeHead();

    Ref<Transform> _characterTransform;
    Ref<Transform> _headTransform;
    float _heightOffset = 0;
};

}  // namespace zemlin
