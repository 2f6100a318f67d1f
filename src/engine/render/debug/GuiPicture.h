#pragma once

#include <vector>

#include "engine/render/QuadBatch.h"
#include "engine/render/Texture.h"
#include "engine/render/Viewpoint.h"

struct ImDrawData;
struct ImFontAtlas;

namespace engine {

class DrawList;

/// What Dear ImGui drew, in the form that the renderer takes.
class GuiPicture {
public:
    void SetFont(ImFontAtlas& atlas);
    void Set(const ImDrawData& drawn);
    void Collect(DrawList& list) const;

private:
    struct Range {
        int firstQuad = 0;
        int quadCount = 0;
        PixelRect clip;
    };

    Ref<Texture> _font;
    PixelRect _screen;
    QuadBatch _triangles;
    std::vector<Range> _ranges;
};

}  // namespace engine
