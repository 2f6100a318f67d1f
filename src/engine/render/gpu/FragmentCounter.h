#pragma once

#include <vector>

#include "engine/render/gpu/GpuCopy.h"

namespace engine {

/// Which fragments a count takes in.
enum class FragmentTally {
    Passed,  ///< Those that pass the depth test and so reach the picture, blended or not.
    Tested,  ///< Those and the ones that the depth test turns away.
};

/// Counts how many fragments each pixel takes, in the stencil buffer of a target of its own: while it counts, every
/// fragment that reaches the stencil adds one to its pixel. The counts are then turned into colours, a bit at a time,
/// and read back. Fragments that a shader discards are not counted, nor are those outside a scissor.
class FragmentCounter {
public:
    /// Makes its target, cleared, what draw calls go to, and starts counting. Nothing else may touch the stencil.
    void Begin(int width, int height, FragmentTally tally);
    /// Adds each pixel's count since `Begin` or the last `Collect` to `totals`, row by row from the bottom, and starts
    /// the pixels again from zero. Its target stays bound. A pixel holds at most 255, and more count as that.
    void Collect(std::vector<int>& totals);
    /// Stops counting.
    static void End();

private:
    void Prepare(int width, int height);
    void Resolve();
    bool PrepareProgram();

    int _width = 0;
    int _height = 0;
    GpuCopy _scene{GpuCopy::Kind::Framebuffer};
    GpuCopy _sceneColor{GpuCopy::Kind::Renderbuffer};
    GpuCopy _depthStencil{GpuCopy::Kind::Renderbuffer};
    GpuCopy _counts{GpuCopy::Kind::Framebuffer};
    GpuCopy _countColor{GpuCopy::Kind::Renderbuffer};
    GpuCopy _program{GpuCopy::Kind::Program};
    GpuCopy _noVertices{GpuCopy::Kind::VertexArray};
    int _bitValue = -1;
    bool _linked = false;
    FragmentTally _tally = FragmentTally::Passed;
    std::vector<unsigned char> _pixels;
};

}  // namespace engine
