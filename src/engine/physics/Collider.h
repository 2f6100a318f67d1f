#pragma once

#include <optional>

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

namespace engine {

struct Solid;

struct RayHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// A shape that blocks controllers and rays or, as a trigger, reports what is inside it. Whatever is done to it or to
/// its transform is seen by the very next query.
class Collider : public Component {
public:
    static void Describe(TypeBuilder<Collider>& type);

    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool isTrigger) { _isTrigger = isTrigger; }

    /// In its object's space.
    Vec3 Centre() const { return _centre; }
    void SetCentre(Vec3 centre);

    /// Also right while it is disabled.
    Bounds WorldBounds() const;

    /// Tests this collider alone, whatever its kind and layer.
    std::optional<RayHit> CastRay(const Ray& ray, float reach);

    /// Its shape in the world as it is now.
    virtual Solid WorldSolid() const = 0;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

    /// To be called when a size has changed.
    void Reshape();
    /// Around the centre, turned with the object.
    Solid PlacedSolid(Vec3 halfSize, float radius) const;
    Vec3 AbsoluteScale() const;

private:
    friend class Bodies;

    Vec3 _centre;
    bool _isTrigger = false;
    int _bodyIndex = -1;
};

class BoxCollider : public Collider {
public:
    static void Describe(TypeBuilder<BoxCollider>& type);

    Vec3 Size() const { return _size; }
    void SetSize(Vec3 size);

    Solid WorldSolid() const override;

private:
    Vec3 _size{1};
};

/// Scales with its object's largest axis.
class SphereCollider : public Collider {
public:
    static void Describe(TypeBuilder<SphereCollider>& type);

    float Radius() const { return _radius; }
    void SetRadius(float radius);

    Solid WorldSolid() const override;

private:
    float _radius = 0.5f;
};

/// Lies along its object's y axis.
class CapsuleCollider : public Collider {
public:
    static void Describe(TypeBuilder<CapsuleCollider>& type);

    float Radius() const { return _radius; }
    void SetRadius(float radius);

    /// From tip to tip. Below twice the radius it is a sphere.
    float Height() const { return _height; }
    void SetHeight(float height);

    Solid WorldSolid() const override;

private:
    float _radius = 0.5f;
    float _height = 2;
};

}  // namespace engine
