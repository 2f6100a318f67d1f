#pragma once

#include <optional>

#include "engine/reflect/Type.h"

namespace engine {

/// One number inside a described type, found by a path such as "_alpha" or "color.a": what an animation curve drives.
/// Reading and writing allocate nothing. One binding serves any number of instances, on one thread at a time.
class NumberBinding {
public:
    /// None unless the path leads through records to a number, a boolean or an enumeration that can be read and
    /// written.
    static std::optional<NumberBinding> Find(const Type& type, std::string_view path);

    float Get(TypedPointer instance) const;
    /// Integers are rounded and clamped; a boolean is true from one half up.
    void Set(TypedPointer instance, float number) const;

private:
    struct Step {
        const Member* member;
        Boxed scratch;  ///< Holds a property's value while a part of it is read or changed.
    };

    static TypedPointer Enter(const Step& step, TypedPointer owner);
    static void Set(std::span<const Step> steps, TypedPointer owner, float number);

    std::vector<Step> _steps;
};

}  // namespace engine
