#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/VectorMath.h"
#include "engine/scene/Component.h"

namespace engine {

/// What stays the same when a transform gets a new parent.
enum class Keep { WorldPlacement, LocalPlacement };

/// A scene object's place in space and in the tree. Any scale is legal, zero included.
class Transform final : public Component {
public:
    static void Describe(TypeBuilder<Transform>& type);

    Vec3 LocalPosition() const { return _position; }
    Quat LocalRotation() const { return _rotation; }
    Vec3 LocalEuler() const { return ToEuler(_rotation); }
    Vec3 LocalScale() const { return _scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
    Quat Rotation() const;
    /// Approximate below a parent that is both rotated and unevenly scaled.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);

    Vec3 Right() const { return Rotation() * axis::RIGHT; }
    Vec3 Up() const { return Rotation() * axis::UP; }
    Vec3 Forward() const { return Rotation() * axis::FORWARD; }
    void LookAt(Vec3 target, Vec3 up = axis::UP) { SetRotation(LookAlong(target - Position(), up)); }

    const Mat4& LocalToWorld() const;
    /// An axis with a scale of zero maps to zero.
    Mat4 WorldToLocal() const;
    Vec3 PointToWorld(Vec3 local) const { return TransformPoint(LocalToWorld(), local); }
    Vec3 PointToLocal(Vec3 world) const;

    /// Changes whenever the world placement may have, and is never 0. Compare it to skip work.
    std::uint32_t Version() const;
    /// Changes whenever, on or below it, an object is added, taken away, moved among its siblings, switched on or off,
    /// or given or stripped of a component; never 0. Whatever walks a subtree can keep what it found until then.
    std::uint32_t TreeVersion() const { return _treeVersion; }

    Ref<Transform> Parent() const { return _parent; }
    Transform& Root();
    /// It becomes the last child; a null parent makes it a root. Throws if that would close a circle.
    void SetParent(Ref<Transform> parent, Keep keep = Keep::WorldPlacement);
    /// Also true of itself.
    bool IsBelow(const Transform& ancestor) const;

    /// The live list: copy it before re-parenting or destroying children in a loop.
    const std::vector<Transform*>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Transform& Child(int index) const;
    /// By a path of names such as "Arm/Hand", active or not.
    Ref<Transform> Find(std::string_view path) const;

    int SiblingIndex() const;
    /// An index that is out of range makes it the last.
    void SetSiblingIndex(int index);

private:
    friend class SceneObject;
    friend class World;

    std::vector<Transform*>& Siblings() const;
    void Unlink();
    void LinkTo(Transform* parent);
    void MarkMoved();
    /// Changes the tree version of this node and of every one above it.
    void MarkRestructured();
    void Refresh() const;

    Vec3 _position;
    Quat _rotation;
    Vec3 _scale{1};
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;

    mutable Mat4 _localToWorld;
    mutable Quat _worldRotation;
    mutable std::uint32_t _version = 0;
    std::uint32_t _treeVersion = 1;
    mutable bool _isStale = true;  ///< If so, every descendant is too.
};

}  // namespace engine
