#pragma once

#include "engine/math/Vectors.h"

namespace engine {

/// The size in pixels of the screen that the game sees: the window without its black bars. It has one with no window
/// too.
class Display {
public:
    static constexpr int DEFAULT_WIDTH = 540;
    static constexpr int DEFAULT_HEIGHT = 960;

    static int Width() { return _width; }
    static int Height() { return _height; }
    static Vec2 Size() { return Vec2(_width, _height); }

    /// For whoever owns the window. A side is never less than 1.
    static void SetSize(int width, int height) {
        _width = width > 0 ? width : 1;
        _height = height > 0 ? height : 1;
    }

private:
    static inline int _width = DEFAULT_WIDTH;
    static inline int _height = DEFAULT_HEIGHT;
};

}  // namespace engine
