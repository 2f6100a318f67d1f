#pragma once

#include <functional>
#include <source_location>

namespace engine {

/// Runs `body` in a copy of this process and waits for it; its failures are the test's. Static state that it changes
/// is forgotten afterwards, while files stay: two calls in a row are a restart of the game. Call it before the test
/// itself has touched that state or started a thread.
void InFreshProcess(const std::function<void()>& body, std::source_location caller = std::source_location::current());

}  // namespace engine
