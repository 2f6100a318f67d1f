#pragma once

#include <optional>

#include "engine/render/DrawList.h"
#include "engine/render/gpu/MeshBinding.h"
#include "engine/render/gpu/ShaderProgram.h"

namespace engine {

/// Issues the calls of draw lists to GL, on whatever framebuffer is bound. It assumes nothing of GL's state.
class Painter {
public:
    /// Where the corner of the screen lies in the framebuffer.
    void SetOrigin(int left, int bottom);

    /// Wipes colour and depth all over the framebuffer.
    static void ClearAll(Color color);
    /// Wipes depth in an area, and colour too if one is given.
    void Clear(const PixelRect& area, std::optional<Color> color) const;

    void Paint(const DrawList& list);

private:
    void BeginPass(const DrawList& list);
    void Paint(const DrawCall& call, const Viewpoint& viewpoint);
    void Confine(const PixelRect& area) const;

    MeshBinding _geometry;
    PassValues _pass;
    int _left = 0;
    int _bottom = 0;
};

}  // namespace engine
