#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vectors.h"
#include "engine/reflect/Described.h"

namespace engine {

/// Numbers, colours and vectors for shaders, by name. A shader ignores those that it does not declare, and a name that
/// was never set reads as zero. Changing a value that is already there does not allocate.
///
/// A shader takes each value from the first of these that has it: the renderer's parameters, the material, the
/// globals, its own defaults.
class ShaderValues {
public:
    struct Entry {
        static void Describe(TypeBuilder<Entry>& type);

        std::string name;
        Vec4 value;
    };

    static void Describe(TypeBuilder<ShaderValues>& type);

    static ShaderValues& Globals();

    void SetNumber(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
    void SetColor(std::string_view name, Color value) { SetVector(name, {value.r, value.g, value.b, value.a}); }
    void SetVector(std::string_view name, Vec4 value);

    float GetNumber(std::string_view name) const { return GetVector(name).x; }
    Color GetColor(std::string_view name) const;
    Vec4 GetVector(std::string_view name) const;

    /// Null if it was never set.
    const Vec4* Find(std::string_view name) const;

    const std::vector<Entry>& Entries() const { return _entries; }
    bool IsEmpty() const { return _entries.empty(); }
    void Clear() { _entries.clear(); }

private:
    std::vector<Entry> _entries;
};

}  // namespace engine
