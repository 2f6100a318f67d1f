#pragma once

namespace engine {

/// A window's size in pixels.
struct ScreenSize {
    int width, height;
};

/// The three screens that the menus' layouts are checked on: a common phone, a tall one and a 3:4 tablet, the
/// squattest.
inline constexpr ScreenSize PHONE_SCREENS[] = {{540, 960}, {1080, 2340}, {768, 1024}};

}  // namespace engine
