#pragma once

#include "bake/Job.h"

namespace bake {

/// Checks a value against the description of a leaf type, and answers it as it is stored.
Value CheckLeaf(std::string_view typeName, const Value& type, const Value& value);

/// Spells out the short ways to give a math record: "#RRGGBB" or "#RRGGBBAA" for a colour, three angles in degrees for
/// a rotation. Answers any other value as it is.
Value ExpandShorthand(std::string_view typeName, const Value& value);

}  // namespace bake
