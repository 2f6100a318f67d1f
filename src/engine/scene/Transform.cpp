/*
 * Stores the local placement and derives the world placement from it only when asked. Setters mark
 * a node and all below it stale; LocalToWorld and Rotation go through Refresh, which brings the
 * parent up to date and raises the version. Changes to the tree's shape instead raise the tree
 * version from a node up to its root. SetParent joins both: it relinks, restores the world
 * placement if asked to, and then tells the owner.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

// Dividing (6, 1, 0) by (2, 0, 0) gives (3, 0, 0), so a flattened axis yields no infinity or NaN.
Vec3 DivideOrZero(Vec3 dividend, Vec3 divisor) {
    const auto divide = [&](int axis) { return divisor[axis] == 0 ? 0 : dividend[axis] / divisor[axis]; };
    return {divide(0), divide(1), divide(2)};
}

}  // namespace

ENGINE_REGISTER(Transform);

void Transform::Describe(TypeBuilder<Transform>& type) {
    type.Base<Component>()
        .Property("position", &Transform::LocalPosition, &Transform::SetLocalPosition)
        .Property("rotation", &Transform::LocalRotation, &Transform::SetLocalRotation)
        .Property("scale", &Transform::LocalScale, &Transform::SetLocalScale);
}

void Transform::SetLocalPosition(Vec3 position) {
    // An unchanged value marks nothing stale, so Version() holds and its readers can go on
    // skipping work.
    if (std::exchange(_position, position) != position) {
        MarkMoved();
    }
}

void Transform::SetLocalRotation(Quat rotation) {
    if (std::exchange(_rotation, rotation) != rotation) {
        MarkMoved();
    }
}

void Transform::SetLocalScale(Vec3 scale) {
    if (std::exchange(_scale, scale) != scale) {
        MarkMoved();
    }
}

Quat Transform::Rotation() const {
    Refresh();
    return _worldRotation;
}

Vec3 Transform::WorldScale() const {
    const Mat4& matrix = LocalToWorld();
    const Quat rotation = Rotation();
    // Projecting onto the rotated axes keeps the sign: a column mirrored by a scale of -2 gives
    // -2, where its length would give 2.
    return {glm::dot(Vec3(matrix[0]), rotation * axis::RIGHT), glm::dot(Vec3(matrix[1]), rotation * axis::UP),
            glm::dot(Vec3(matrix[2]), rotation * axis::FORWARD)};
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->PointToLocal(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    // World rotation is the parent's times the local one, so the parent's is undone on the left.
    // Normalizing keeps rounding errors from building up.
    SetLocalRotation(_parent ? glm::normalize(Inverse(_parent->Rotation()) * rotation) : rotation);
}

const Mat4& Transform::LocalToWorld() const {
    Refresh();
    return _localToWorld;
}

Mat4 Transform::WorldToLocal() const {
    const Quat unrotate = Inverse(_rotation);
    // Undoes the steps in reverse instead of inverting a matrix, as a zero scale has no inverse.
    // Unrotated, with position 5 and scale 2, 9 becomes (9 - 5) / 2 = 2.
    const Mat4 fromParent =
        Compose({}, {}, DivideOrZero(Vec3(1), _scale)) * Compose(unrotate * -_position, unrotate, Vec3(1));
    return _parent ? fromParent * _parent->WorldToLocal() : fromParent;
}

Vec3 Transform::PointToLocal(Vec3 world) const {
    const Vec3 inParent = _parent ? _parent->PointToLocal(world) : world;
    return DivideOrZero(Inverse(_rotation) * (inParent - _position), _scale);
}

std::uint32_t Transform::Version() const {
    Refresh();
    return _version;
}

Transform& Transform::Root() {
    return _parent ? _parent->Root() : *this;
}

void Transform::SetParent(Ref<Transform> parent, Keep keep) {
    Transform* next = parent.IsNull() ? nullptr : &*parent;
    // One whose destruction has begun stays where it is, or it would live on with its components ended.
    if (next == _parent || Owner()._isBeingDestroyed) {
        return;
    }
    if (next && next->IsBelow(*this)) {
        throw InvalidOperationError("'" + Name() + "' cannot be put below itself.");
    }
    if (keep == Keep::WorldPlacement) {
        // Read before LinkTo, after which they would follow from the new parent.
        const Vec3 position = Position();
        const Quat rotation = Rotation();
        const Vec3 scale = WorldScale();
        LinkTo(next);
        SetPosition(position);
        SetRotation(rotation);
        // With a local scale of 1, WorldScale() shows what the new parent contributes along the
        // final axes. If that is 2, keeping a world scale of 6 takes a local scale of 6 / 2 = 3.
        SetLocalScale(Vec3(1));
        SetLocalScale(DivideOrZero(scale, WorldScale()));
    } else {
        LinkTo(next);
    }
    Owner().WasReparented();
}

bool Transform::IsBelow(const Transform& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsBelow(ancestor));
}

Transform& Transform::Child(int index) const {
    if (index < 0 || index >= ChildCount()) {
        throw ArgumentRangeError("'" + Name() + "' has no child " + std::to_string(index) + ".", "index");
    }
    return *_children[index];
}

Ref<Transform> Transform::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Transform* child : _children) {
        if (child->Name() != path.substr(0, slash)) {
            continue;
        }
        // A match that lacks the rest of the path does not end the search: of two children named
        // Arm, the second is still tried for Hand.
        if (const Ref<Transform> found =
                slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1))) {
            return found;
        }
    }
    return nullptr;
}

int Transform::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Transform::SetSiblingIndex(int index) {
    std::vector<Transform*>& siblings = Siblings();
    std::erase(siblings, this);
    // The index counts without this node: moving A to 1 in A, B, C gives B, A, C, and 2 already
    // means the end.
    siblings.insert(index >= 0 && index < std::ssize(siblings) ? siblings.begin() + index : siblings.end(), this);
    if (_parent) {
        _parent->MarkRestructured();
    }
}

std::vector<Transform*>& Transform::Siblings() const {
    return _parent ? _parent->_children : World::Roots(Owner().IsTemplate());
}

void Transform::Unlink() {
    // From the back, where pools take their objects from.
    std::vector<Transform*>& siblings = Siblings();
    // A reverse iterator's base() lies one past its element, hence the - 1. The node must be in
    // the list.
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
    if (_parent) {
        _parent->MarkRestructured();
    }
}

void Transform::LinkTo(Transform* parent) {
    // Goes first, while _parent still leads to the list that holds the node and to the ancestors
    // that lose it.
    Unlink();
    _parent = parent;
    Siblings().push_back(this);
    MarkMoved();
    MarkRestructured();
}

void Transform::MarkMoved() {
    if (!std::exchange(_isStale, true)) {
        for (Transform* child : _children) {
            child->MarkMoved();
        }
    }
}

void Transform::MarkRestructured() {
    for (Transform* node = this; node; node = node->_parent) {
        node->_treeVersion = std::max(node->_treeVersion + 1, 1u);
    }
}

void Transform::Refresh() const {
    if (!std::exchange(_isStale, false)) {
        return;
    }
    _localToWorld = Compose(_position, _rotation, _scale);
    _worldRotation = _rotation;
    if (_parent) {
        // LocalToWorld() refreshes the parent, which is why the next line can read its
        // _worldRotation directly.
        _localToWorld = _parent->LocalToWorld() * _localToWorld;
        _worldRotation = _parent->_worldRotation * _rotation;
    }
    // After the largest value the sum wraps to 0, which max turns into 1.
    _version = std::max(_version + 1, 1u);
}

}  // namespace engine
