#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Keeps one object level with another across the track: late in each frame the to-object takes the from-object's
/// world x and keeps its own height and distance.
class SyncPositionHelper : public Component {
public:
    static void Describe(TypeBuilder<SyncPositionHelper>& type);

    Ref<SceneObject> fromObject;
    Ref<SceneObject> toObject;
    Ref<Transform> fromTransform;
    Ref<Transform> toTransform;

private:
    void WhenStarted() override;
    void LateInFrame() override;
};

}  // namespace zemlin
