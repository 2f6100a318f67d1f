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

/// On a text, in an asset that does not know who will receive it: some component type must have a handler of that name.
struct AnyHandler {};

/// On a text: it must be a path, as `NumberBinding` takes it, in the type that a text beside it names. While that is
/// empty, the type is the scene object's.
struct NumberOf {
    static void Describe(TypeBuilder<NumberOf>& type);

    std::string owner;
};

/// On a list of records that each have a "name": within each, every item of the list `links` must give one of those
/// names as its `target`.
struct LinkedByName {
    static void Describe(TypeBuilder<LinkedByName>& type);

    std::string links;
    std::string target;
};

/// On a list: content must give it at least one item.
struct NotEmpty {};

}  // namespace engine
