#pragma once

#include "bake/Job.h"

namespace bake {

/// The description of a `TextAsset`.
Value TextAssetOf(Bytes data);

/// Throws `FormatError`, with the line, for anything but strict JSON in UTF-8, and for a key that an object has twice.
Value ParseJson(std::string_view text);

}  // namespace bake
