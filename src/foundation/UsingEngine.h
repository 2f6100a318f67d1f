#pragma once

namespace engine {}

/// The game, foundation and storage included, uses the engine's names unqualified.
namespace zemlin {
using namespace engine;
}
