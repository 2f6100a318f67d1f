#pragma once

namespace engine {

/// Whether this program is built with a sanitizer. Its checks make the code many times slower, so a bound on time that
/// the players' build keeps with room to spare says nothing here.
constexpr bool SANITIZED = __has_feature(address_sanitizer) || __has_feature(thread_sanitizer);

}  // namespace engine
