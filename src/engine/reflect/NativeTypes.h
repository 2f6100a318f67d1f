#pragma once

#include <string>
#include <typeinfo>
#include <vector>

// What the compiler's own type information says about a class. All that depends on the C++ ABI is in this one place.

namespace engine::native {

/// As the source would spell it: "zemlin::Range<int>".
std::string NameOf(const std::type_info& type);

std::vector<const std::type_info*> DirectBasesOf(const std::type_info& type);

/// Whether `type` is `ancestor` or derives from it.
bool DerivesFrom(const std::type_info& type, const std::type_info& ancestor);

/// The address of the `ancestor` within an instance of `type`; null if it has none.
void* Upcast(void* instance, const std::type_info& type, const std::type_info& ancestor);

}  // namespace engine::native
