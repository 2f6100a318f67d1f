/*
 * Keeps named vectors in a list that is searched from the front. Numbers and colours are stored as
 * vectors too, so every getter ends in Find and every setter in SetVector.
 */
#include "engine/render/ShaderValues.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/FirstUse.h"

namespace engine {

namespace {

constinit FirstUse<ShaderValues> globals;

}  // namespace

void ShaderValues::Entry::Describe(TypeBuilder<Entry>& type) {
    type.Field("name", &Entry::name).Field("value", &Entry::value);
}

void ShaderValues::Describe(TypeBuilder<ShaderValues>& type) {
    type.Field("entries", &ShaderValues::_entries);
}

ShaderValues& ShaderValues::Globals() {
    return *globals;
}

void ShaderValues::SetVector(std::string_view name, Vec4 value) {
    const auto entry = std::ranges::find(_entries, name, &Entry::name);
    // Overwriting in place keeps a name from being added twice, which matters because a search
    // stops at the first match.
    if (entry != _entries.end()) {
        entry->value = value;
    } else {
        _entries.push_back({std::string(name), value});
    }
}

Color ShaderValues::GetColor(std::string_view name) const {
    const Vec4 value = GetVector(name);
    return {value.x, value.y, value.z, value.w};
}

Vec4 ShaderValues::GetVector(std::string_view name) const {
    const Vec4* value = Find(name);
    return value ? *value : Vec4();
}

const Vec4* ShaderValues::Find(std::string_view name) const {
    // The pointer handed out leads into the list, so it is good only until a new name is added or
    // the list is cleared.
    const auto entry = std::ranges::find(_entries, name, &Entry::name);
    return entry != _entries.end() ? &entry->value : nullptr;
}

}  // namespace engine
