#pragma once

#include <any>
#include <string>

#include "engine/math/Geometry.h"
#include "engine/reflect/Enum.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Ref.h"
#include "foundation/UsingEngine.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace zemlin::TScrollView {

/// Where a cell lands when a list is filled from it. Across a horizontal list `Top` is the left edge and `Bottom` the
/// right one.
ENGINE_ENUM(ContainerPivot, Top, Center, Bottom, None);

/// One cell of a recycling list: a copy of a cell template, with what the adapter needs to bind it again and where
/// the list has put it. Its edges are measured along the list from the view's leading edge at zero scroll, and the
/// trailing ones include the gap after the cell.
class Container {
public:
    explicit Container(const Ref<SceneObject>& prefab);

    Transform& modelTransform() const;

    /// Takes the bounds of the widgets below the cell, once; the size then stays for the cell's life.
    void Measure(bool includeInactive);
    /// Once: below the list's panel, at its origin, unturned and unscaled.
    void SetParent(Transform& parent);
    void SetPosition();
    void SetModelType(int mType) { modelType = mType; }

    std::string ToString() const;

    std::any controlComponent;  ///< Whatever the adapter keeps to bind the cell again.
    Ref<SceneObject> prefabInstance;
    /// Each time the cell goes back to the pool, so that an adapter can let go of the record that it showed.
    Event<> onRecycleContainer;
    Vec2 coordinates;  ///< In the panel.
    Bounds bounds;     ///< Of the cell's widgets, about its own origin.
    int positionIndex = 0;
    int modelType = 0;
    float height = 0;
    float width = 0;
    bool isMeasured = false;
    float top = 0;
    float bottom = 0;
    float right = 0;
    float left = 0;

private:
    bool _parentSet = false;
};

}  // namespace zemlin::TScrollView
