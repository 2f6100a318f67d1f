#pragma once

#include "engine/math/Color.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The interface's named colours.
// TODO(ui): load the palette from "Info/ColorData", and the rest of its colours
class ColorData {
public:
    static const ColorData& instance() {
        static constinit const ColorData palette;
        return palette;
    }

    Color peacock{0.0f, 0.56f, 0.62f, 1.0f};
    Color midnight{0.12f, 0.16f, 0.34f, 1.0f};
};

}  // namespace zemlin
