#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// The interface is made of components on ordinary scene objects, y up: a `WidgetRoot` gives it its units, `Panel`s
/// draw it, and `Widget`s (`Sprite`, `TextureWidget`, `Label`) are what is seen.
///
/// Sizes, texts, anchors and layouts resolve inside the call that changes them, and need no GL context. Only the
/// picture waits for `Update`, where each panel walks its tree: a widget builds its quads again if its look has changed
/// and places them again if it has moved or faded, and a panel in which neither happened keeps its batches.
class Widgets {
public:
    /// Once a frame, before drawing.
    static void Update();

    /// The box around the enabled widgets on and below an object, in any node's space. A clipping panel below counts as
    /// its clip region. With no widgets, an empty box at the object's origin.
    static Bounds Measure(const Transform& subtree, const Transform& space, Inactive inactive = Inactive::Skip);

    /// Resolves the anchors on and below an object, parents first, whatever their timing.
    static void UpdateAnchors(const Transform& subtree);

    /// From one node's space to another's. It leaves out the ancestors that they share, so it is exact where the way
    /// through the world is not, and works below a scale of zero.
    static Mat4 SpaceChange(const Transform& from, const Transform& to);

    /// A copy of a template as the last child of `parent`: at its origin, unturned, unscaled and on its layer.
    static Ref<SceneObject> AddCopy(SceneObject& parent, const Ref<SceneObject>& original);
    static void SetSubtreeLayer(SceneObject& object, int layer);
};

}  // namespace engine
