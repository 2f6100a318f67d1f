#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class TrackObject;

/// Flips its layout across the track at random each time its track object activates. A flipped layout stays flipped
/// until a later draw flips it back.
class Mirror : public Component {
public:
    static void Describe(TypeBuilder<Mirror>& type);

private:
    void WhenCreated() override;
    void WhenDestroyed() override;

    void TrackObject_OnActivate();

    std::vector<Ref<Transform>> children;  ///< Its direct children when it was created.
    Ref<TrackObject> trackObject;
};

}  // namespace zemlin
