#pragma once

#include "engine/math/Vectors.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Scenery of the celebration: when it is made, it sets copies of one object evenly on a circle around itself, turns
/// each to face along its own up, keeps them as children and removes the object that it copied.
class CelebrationCircularCloner : public Component {
public:
    ENGINE_NESTED_ENUM(Axis, X = 0, Y = 1, Z = 2);

    static void Describe(TypeBuilder<CelebrationCircularCloner>& type);

    /// Screens taller than this over their width get the narrower circle.
    static constexpr float TALL_SCREEN_RATIO = 2;
    static constexpr float TALL_SCREEN_RADIUS = 1.2f;

    /// Where copy `index` sits on the circle, from the centre.
    Vec3 CalcCenterOffset(int index) const;

    Ref<SceneObject> _targetObject;
    int _copyCount = 4;
    bool _destroyOriginal = true;
    Axis _axis = Axis::Z;
    bool _alignToCloner = true;
    float _radius = 1.45f;  ///< Units of the cloner's parent.

private:
    void WhenCreated() override;
};

}  // namespace zemlin
