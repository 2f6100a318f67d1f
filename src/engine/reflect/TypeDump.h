#pragma once

#include "engine/reflect/Value.h"

namespace engine {

/// Every description in the program and every type that they name, for tools that do not link the game: a map by
/// unique name, sorted, in which types name each other by unique name. A key is left out where it would be empty or
/// false.
///
/// | key | holds |
/// |---|---|
/// | kind | the `TypeKind`, spelled as in the code: "Float", "Reference", "Record" |
/// | qualifiedName | where it differs from the unique name |
/// | element, key | what a container, an optional, a shared record or a reference holds |
/// | values, flags | of an enumeration: a map from name to number, and whether they combine |
/// | base | the direct base |
/// | ancestors | every class that it derives from or implements |
/// | creatable, object | whether it can be made by name, and whether it is an `Object` |
/// | marks | a map from each mark's unique name to its described members; a type's includes those of its bases |
/// | members | a map, inherited ones first, from name to { type, loadable, marks }; content may set the loadable ones |
/// | handlers | a map, inherited ones too, from name to the parameter's type, or to null |
Value DumpTypes();

}  // namespace engine
