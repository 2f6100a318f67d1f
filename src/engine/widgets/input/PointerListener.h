#pragma once

#include "engine/math/Vectors.h"

namespace engine {

/// For a component that wants to hear what the pointer does to its object's box collider, enabled or not.
class PointerListener {
public:
    virtual ~PointerListener() = default;

    /// Only a mouse hovers.
    virtual void OnHover(bool /*isOver*/) {}
    /// The release always follows the press, whatever has happened to the object short of its destruction.
    virtual void OnPress(bool /*isPressed*/) {}
    /// By that much in the world.
    virtual void OnDrag(Vec3 /*movement*/) {}
    /// After the release, unless the finger has strayed.
    virtual void OnClick() {}
};

}  // namespace engine
