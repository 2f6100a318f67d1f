#pragma once

#include <string>

#include "engine/reflect/Described.h"

namespace engine {

// Marks on members that have the baker check what content puts there. They also reach the items of a list.

/// On a text: unless it is empty, it must be a name that some content offers in that group.
///
///     .Field("_key", &Caption::_key, NameOf{"text key"})
///     .Field("sprite", &Sprite::_name, NameOf{"sprite", "atlas"})
struct NameOf {
    static void Describe(TypeBuilder<NameOf>& type);

    std::string group;
    std::string within;  ///< A reference beside the marked member. If it names a resource, that must offer the name.
};

/// On a text: unless it is empty, it must name a handler of some component on the object that a reference beside it
/// leads to, or on the marked component's own object while that reference is unset.
struct HandlerOf {
    static void Describe(TypeBuilder<HandlerOf>& type);

    std::string target;
};

}  // namespace engine
