#pragma once

#include "engine/math/Vectors.h"

namespace engine {

/// Which way up the screen is held, or that it follows the device.
enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

/// The ways up that a screen following the device may turn to.
struct AutoRotations {
    bool portrait = true;
    bool portraitUpsideDown = true;
    bool landscapeLeft = true;
    bool landscapeRight = true;

    bool operator==(const AutoRotations&) const = default;
};

/// The size in pixels of the screen that the game sees: the window without its black bars. It has one with no window
/// too. A desktop window keeps its shape whatever the orientation says; a phone turns by it.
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

    static ScreenOrientation Orientation() { return _orientation; }
    static void SetOrientation(ScreenOrientation orientation) { _orientation = orientation; }
    static AutoRotations AllowedRotations() { return _rotations; }
    static void SetAllowedRotations(AutoRotations rotations) { _rotations = rotations; }

private:
    static inline int _width = DEFAULT_WIDTH;
    static inline int _height = DEFAULT_HEIGHT;
    static inline ScreenOrientation _orientation = ScreenOrientation::AutoRotation;
    static inline AutoRotations _rotations;
};

}  // namespace engine
