#pragma once

#include <string>

#include "engine/reflect/Value.h"

namespace bake {

/// 128 bits in hexadecimal: fit to be a file's name.
std::string HashOf(engine::ByteView bytes);
std::string HashOfTree(const engine::Value& tree);

}  // namespace bake
