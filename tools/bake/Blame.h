#pragma once

#include <string>

#include "engine/runtime/Errors.h"

namespace bake {

/// Runs a step on one piece of a recipe, and puts the name of that piece in front of any error.
template <class Step>
auto Blaming(const std::string& piece, const Step& step) try {
    return step();
} catch (const engine::Error& error) {
    throw engine::FormatError(piece + ": " + error.what());
}

}  // namespace bake
