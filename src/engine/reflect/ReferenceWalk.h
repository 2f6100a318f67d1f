#pragma once

#include <unordered_set>

#include "engine/reflect/Type.h"

namespace engine {

/// Gathers the objects that instances refer to through their descriptions, at any depth: fields whether stored or
/// not, and the properties that are stored. It follows no reference into the object referred to.
class ReferenceWalk {
public:
    void Enter(TypedPointer instance);
    /// Its static fields and those of its bases, once for each type.
    void EnterStatics(const Type& type);

    bool HasFound(const Object& object) const { return _found.contains(&object); }

private:
    void EnterMembers(TypedPointer record);

    std::unordered_set<const Object*> _found;
    std::unordered_set<const void*> _sharedSeen;  ///< Shared records can refer to each other in circles.
    std::unordered_set<const Type*> _staticsSeen;
};

}  // namespace engine
