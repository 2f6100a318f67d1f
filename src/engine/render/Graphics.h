#pragma once

#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/Viewpoint.h"

namespace engine {

class Camera;

struct FrameStatistics {
    int triangles = 0;
    int draws = 0;
};

/// How many fragments the pixels of the screen took in one picture.
struct FragmentCount {
    double mean = 0;  ///< Over every pixel of the screen.
    int most = 0;     ///< In any one pixel.
};

/// What one camera's pass, or the overlay's, added to the screen's counts, on average over its pixels.
struct PassFragments {
    std::string camera;  ///< Its object's name; empty for the overlay.
    double passed = 0;
    double tested = 0;
};

/// The fragments of one picture, counted by the stencil: each fragment that the depth test passed, blended or not, and
/// all that it tested, the rejected ones too. What a shader discards and what textures' cameras draw are not counted,
/// and a pass adds at most 255 to a pixel.
struct FragmentCounts {
    FragmentCount passed;
    FragmentCount tested;
    std::vector<PassFragments> passes;  ///< In the order drawn.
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

    /// Draws the scene as it stands, off screen, twice, counting the fragments that each pixel takes. Slow: it reads
    /// every pass back. Throws `InvalidOperationError` without a context.
    static FragmentCounts CountFragments();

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
