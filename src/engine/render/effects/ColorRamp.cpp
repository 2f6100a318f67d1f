/*
 * Blends a colour from sorted keys; positions outside them take the nearest end's colour.
 */
#include "engine/render/effects/ColorRamp.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"

namespace engine {

void ColorRamp::Key::Describe(TypeBuilder<Key>& type) {
    type.Mark(Positional()).Field("at", &Key::at).Field("color", &Key::color);
}

void ColorRamp::Describe(TypeBuilder<ColorRamp>& type) {
    type.Field("keys", &ColorRamp::keys);
}

Color ColorRamp::At(float position) const {
    if (keys.empty()) {
        return Color::WHITE;
    }
    // The strict comparison leaves previous.at <= position < next->at, so the division below is
    // never by zero. Where two keys share a place, the later one wins.
    const auto next = std::ranges::find_if(keys, [&](const Key& key) { return key.at > position; });
    if (next == keys.begin()) {
        return next->color;
    }
    const Key& previous = *(next - 1);
    if (next == keys.end()) {
        return previous.color;
    }
    return Lerp(previous.color, next->color, (position - previous.at) / (next->at - previous.at));
}

}  // namespace engine
