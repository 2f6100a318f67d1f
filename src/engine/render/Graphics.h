#pragma once

#include <string>

#include "engine/render/Image.h"
#include "engine/render/Viewpoint.h"

namespace engine {

class Camera;

struct FrameStatistics {
    int triangles = 0;
    int draws = 0;
};

/// Turns the scene into a picture, on the main thread.
///
/// For each enabled camera a `DrawList` collects what the draw sources submit, culled, ordered and merged. That needs
/// no GL. The `Painter` then issues the calls, uploading whatever is new or changed. Cameras that draw into a texture
/// go first, and only if the texture is about to be shown. The debug overlay goes last.
class Graphics {
public:
    /// An OpenGL ES 3.0 context is now current on this thread, and stays so until `DetachContext`.
    static void AttachContext();
    /// Call before the context is destroyed.
    static void DetachContext();
    static bool HasContext();

    /// Draws into the window, which needs a depth buffer and no multisampling of its own. The screen's bottom left
    /// corner goes to (left, bottom), and the rest of the window is black. Does not swap buffers.
    static void DrawFrame(int left = 0, int bottom = 0);

    /// Blocks until everything drawn so far is on its target: a software device may still be drawing when the calls
    /// return.
    static void WaitForDrawing();

    /// Draws the scene as it stands, off screen. Throws `InvalidOperationError` without a context.
    static Image Screenshot();

    /// What the last `DrawFrame` or `Screenshot` drew.
    static FrameStatistics LastFrame();
    /// What drawing the scene would take now. Needs no context.
    static FrameStatistics MeasureFrame();

    /// The driver's name for the device; empty without a context.
    static std::string DeviceName();

private:
    friend class Camera;

    static void DrawToTexture(const Camera& camera);
};

}  // namespace engine
