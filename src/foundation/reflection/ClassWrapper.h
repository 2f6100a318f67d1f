#pragma once

#include <cstddef>
#include <typeindex>  // The lightest header that declares std::hash.

namespace zemlin {

/// A record around one value, equal to another when their values are.
template <class T>
struct ClassWrapper {
    bool Equals(const ClassWrapper& other) const { return Value == other.Value; }
    std::size_t GetHashCode() const { return std::hash<T>()(Value); }

    bool operator==(const ClassWrapper& other) const { return Equals(other); }

    T Value{};
};

}  // namespace zemlin
