/*
 * Remembers a transform's position or rotation so that it can be put back later. The base class
 * picks world or local space once, at construction, and sends both the capture and the restore
 * through that same choice, while the subclasses supply the four accessors. Call `Init` before
 * `ResetValues`, or the default-constructed member is what gets written to the node.
 */
#pragma once

#include "engine/reflect/Enum.h"
#include "engine/scene/Transform.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

ENGINE_ENUM(SpaceType, World, Local);

/// Notes something about a `T`, and puts it back later.
template <class T>
class IValueResetter {
public:
    virtual ~IValueResetter() = default;

    virtual void Init(const T& value) = 0;
    virtual void ResetValues(T& value) = 0;
};

class BaseTransformValueResetter : public IValueResetter<Transform> {
public:
    // The space matters once a parent moves. Take a node at local (1,0,0) under an unrotated,
    // unscaled parent at (5,0,0): World notes (6,0,0), Local notes (1,0,0). If the parent then
    // goes to (10,0,0), a World reset gives world (6,0,0), a Local reset world (11,0,0).
    explicit BaseTransformValueResetter(SpaceType spaceType) : _spaceType(spaceType) {}

    // Calling it again replaces the earlier capture.
    void Init(const Transform& node) override {
        if (_spaceType == SpaceType::World) {
            OnInitWorldSpace(node);
        } else if (_spaceType == SpaceType::Local) {
            OnInitLocalSpace(node);
        }
    }

    // The capture is kept, so one `Init` serves any number of resets.
    void ResetValues(Transform& node) override {
        if (_spaceType == SpaceType::World) {
            OnResetWorldSpace(node);
        } else if (_spaceType == SpaceType::Local) {
            OnResetLocalSpace(node);
        }
    }

private:
    virtual void OnInitWorldSpace(const Transform& node) = 0;
    virtual void OnInitLocalSpace(const Transform& node) = 0;
    virtual void OnResetWorldSpace(Transform& node) = 0;
    virtual void OnResetLocalSpace(Transform& node) = 0;

    SpaceType _spaceType;
};

class PositionValueResetter : public BaseTransformValueResetter {
public:
    using BaseTransformValueResetter::BaseTransformValueResetter;

private:
    void OnInitWorldSpace(const Transform& node) override { _startPosition = node.Position(); }
    void OnInitLocalSpace(const Transform& node) override { _startPosition = node.LocalPosition(); }
    void OnResetWorldSpace(Transform& node) override { node.SetPosition(_startPosition); }
    void OnResetLocalSpace(Transform& node) override { node.SetLocalPosition(_startPosition); }

    // In the space of `_spaceType`; meaningless without it.
    Vec3 _startPosition;
};

class RotationValueResetter : public BaseTransformValueResetter {
public:
    using BaseTransformValueResetter::BaseTransformValueResetter;

private:
    void OnInitWorldSpace(const Transform& node) override { _startRotation = node.Rotation(); }
    void OnInitLocalSpace(const Transform& node) override { _startRotation = node.LocalRotation(); }
    void OnResetWorldSpace(Transform& node) override { node.SetRotation(_startRotation); }
    void OnResetLocalSpace(Transform& node) override { node.SetLocalRotation(_startRotation); }

    Quat _startRotation;
};

}  // namespace zemlin
