#pragma once

#include "engine/render/GlWindow.h"

namespace engine {

/// While it exists, `Graphics` can draw with no display: for screenshots, previews and tests. One at a time, and not
/// alongside a window. Its own "window" has the size that `Display` had when it was made.
class HeadlessContext {
public:
    /// Throws `NotSupportedError` if the system offers no OpenGL ES 3.0.
    HeadlessContext();

private:
    GlWindow _window;
};

}  // namespace engine
