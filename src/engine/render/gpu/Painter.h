#pragma once

#include <optional>

#include "engine/render/DrawList.h"
#include "engine/render/gpu/MeshBinding.h"
#include "engine/render/gpu/ShaderProgram.h"

namespace engine {

/// Issues the calls of draw lists to GL, on whatever framebuffer is bound. It assumes nothing of GL's state.
///
/// A wipe of depth alone is put off until something is drawn that tests depth, since without a GPU every wipe writes
/// the whole area: an overlay's camera that draws only flat widgets, or nothing at all, then costs none.
class Painter {
public:
    /// Starts on the framebuffer that is now bound, where the corner of the screen lies at that point. A wipe that
    /// the one before was still owed is forgotten.
    void BeginTarget(int left, int bottom);
    /// Does the wipe of depth still owed, for a framebuffer whose depth is kept for later.
    void SettleDepth();

    /// Wipes colour and depth all over the framebuffer.
    void ClearAll(Color color);
    /// Wipes depth in an area, and colour too if one is given.
    void Clear(const PixelRect& area, std::optional<Color> color);

    void Paint(const DrawList& list);

private:
    void BeginPass(const DrawList& list);
    void Paint(const DrawCall& call, const Viewpoint& viewpoint);
    void Confine(const PixelRect& area) const;
    /// Does the wipe still owed, unless `area` will wipe all of it anyway.
    void SettleDepthOutside(const PixelRect& area);

    std::optional<PixelRect> _owedDepth;  ///< A wipe of depth asked for but not done, as nothing has tested it since.

    MeshBinding _geometry;
    PassValues _pass;
    int _left = 0;
    int _bottom = 0;
};

}  // namespace engine
