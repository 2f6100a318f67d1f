/*
 * Reads class hierarchies from the type information of the Itanium C++ ABI. There the `type_info`
 * of a class with bases is itself an object of one of two classes, one for a single public,
 * non-virtual base at offset zero and one for the other cases. `OnlyBaseOf` and `PlacedBasesOf`
 * each understand one of them and return nothing for the other, so the walks up the hierarchy try
 * both.
 */
#include "engine/reflect/NativeTypes.h"

#include <cstdlib>
#include <memory>
#include <span>

#include <cxxabi.h>

namespace engine::native {

namespace {

// The game is one program, so each type has one `type_info`, and addresses can be compared instead of names.

/// Of a class with a single base, at its own address.
const std::type_info* OnlyBaseOf(const std::type_info& type) {
    if (&typeid(type) != &typeid(abi::__si_class_type_info)) {
        return nullptr;
    }
    return static_cast<const abi::__si_class_type_info&>(type).__base_type;
}

/// Of every other class that has bases.
std::span<const abi::__base_class_type_info> PlacedBasesOf(const std::type_info& type) {
    if (&typeid(type) != &typeid(abi::__vmi_class_type_info)) {
        return {};
    }
    const auto& info = static_cast<const abi::__vmi_class_type_info&>(type);
    return {info.__base_info, info.__base_count};
}

void* AddressOf(const abi::__base_class_type_info& base, void* instance) {
    std::ptrdiff_t offset = base.__offset();
    // Where a virtual base lies depends on the complete object, so the recorded offset leads to an
    // entry in the virtual table instead: -24 means that the real offset is stored 24 bytes before
    // the table's address.
    if (base.__is_virtual_p()) {
        const char* virtualTable = *static_cast<const char**>(instance);
        offset = *reinterpret_cast<const std::ptrdiff_t*>(virtualTable + offset);
    }
    return static_cast<char*>(instance) + offset;
}

}  // namespace

std::string NameOf(const std::type_info& type) {
    // The demangled text is allocated with `malloc`, hence `std::free`. On failure it is null and
    // the mangled name is returned.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

std::vector<const std::type_info*> DirectBasesOf(const std::type_info& type) {
    if (const std::type_info* base = OnlyBaseOf(type)) {
        return {base};
    }
    std::vector<const std::type_info*> bases;
    for (const auto& base : PlacedBasesOf(type)) {
        bases.push_back(base.__base_type);
    }
    return bases;
}

bool DerivesFrom(const std::type_info& type, const std::type_info& ancestor) {
    if (&type == &ancestor) {
        return true;
    }
    if (const std::type_info* base = OnlyBaseOf(type)) {
        return DerivesFrom(*base, ancestor);
    }
    for (const auto& base : PlacedBasesOf(type)) {
        if (DerivesFrom(*base.__base_type, ancestor)) {
            return true;
        }
    }
    return false;
}

// Searches depth first and adds up offsets: a base at 16 whose own base is at 8 ends at 24. If the
// ancestor occurs twice, the first one found wins. `instance` must really be a constructed `type`,
// since its virtual table may be read.
void* Upcast(void* instance, const std::type_info& type, const std::type_info& ancestor) {
    if (&type == &ancestor) {
        return instance;
    }
    if (const std::type_info* base = OnlyBaseOf(type)) {
        return Upcast(instance, *base, ancestor);
    }
    for (const auto& base : PlacedBasesOf(type)) {
        if (void* found = Upcast(AddressOf(base, instance), *base.__base_type, ancestor)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace engine::native
