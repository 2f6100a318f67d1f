#pragma once

#include "bake/meshes/Shape.h"
#include "engine/reflect/Value.h"

namespace bake {

/// Builds a table that content/kit/shapes.lua made: a form, or a group of further tables, placed and painted. Throws
/// with the way to the part that is wrong.
Shape BuildShape(const Value& table);

}  // namespace bake
