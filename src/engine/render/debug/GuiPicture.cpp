/*
 * Converts Dear ImGui's draw data into quads and clip rectangles, measured from the bottom left,
 * and submits them as flat-shaded draw calls. `SetFont` supplies the texture those calls use,
 * `Set` replaces the whole picture, and `Collect` can then submit it without changing it.
 */
#include "engine/render/debug/GuiPicture.h"

#include <bit>
#include <cstring>

#include <glm/ext/matrix_clip_space.hpp>
#include <imgui.h>

#include "engine/render/DrawList.h"
#include "engine/render/Shader.h"

namespace engine {

void GuiPicture::SetFont(ImFontAtlas& atlas) {
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    atlas.GetTexDataAsRGBA32(&pixels, &width, &height);

    // Left upside down, as the glyphs' coordinates are.
    Image image(width, height);
    std::memcpy(image.Pixels().data(), pixels, image.Pixels().size_bytes());
    _font = Texture::Create(std::move(image), {.smooth = false});
}

void GuiPicture::Set(const ImDrawData& drawn) {
    const float top = drawn.DisplaySize.y;
    _screen = {0, 0, static_cast<int>(drawn.DisplaySize.x), static_cast<int>(top)};
    std::vector<QuadVertex>& vertices = _triangles.Edit();
    vertices.clear();
    _ranges.clear();

    for (const ImDrawList* window : std::span(drawn.CmdLists, drawn.CmdListsCount)) {
        for (const ImDrawCmd& command : window->CmdBuffer) {
            // Clip rectangles arrive as left, top, right and bottom, measured downwards. On a
            // screen 600 high, one from 100 to 250 gets its bottom edge at 350 and its top at 500,
            // so a height of 150.
            const glm::ivec4 edges(command.ClipRect.x, top - command.ClipRect.w, command.ClipRect.z,
                                   top - command.ClipRect.y);
            const PixelRect clip{edges.x, edges.y, edges.z - edges.x, edges.w - edges.y};
            // The quad count must be read before this command's vertices are added, as it marks
            // where the range starts.
            _ranges.push_back(
                {_triangles.QuadCount(), static_cast<int>(command.ElemCount / 3), clip.Intersection(_screen)});

            for (unsigned index = 0; index < command.ElemCount; ++index) {
                const ImDrawVert& corner = window->VtxBuffer[window->IdxBuffer[command.IdxOffset + index]];
                const QuadVertex vertex{{corner.pos.x, top - corner.pos.y, 0},
                                        {corner.uv.x, corner.uv.y},
                                        std::bit_cast<Color32>(corner.col)};
                const bool endsTriangle = index % 3 == 2;
                // The batch holds quads, so each triangle repeats its last corner and the second
                // half has no area. Six indices become eight vertices, or two quads, which matches
                // the count of `ElemCount / 3` above.
                vertices.insert(vertices.end(), endsTriangle ? 2 : 1, vertex);
            }
        }
    }
}

void GuiPicture::Collect(DrawList& list) const {
    // One unit is one pixel here, so the vertices need no scaling.
    list.Begin({.projection = glm::ortho<float>(0, _screen.width, 0, _screen.height), .pixels = _screen});
    for (const Range& range : _ranges) {
        const DrawCall call{
            .shader = &Shader::Flat(),
            .texture = _font.Get(),
            .clip = range.clip,
            .quads = &_triangles,
            .firstQuad = range.firstQuad,
            .quadCount = range.quadCount,
        };
        list.AddCall(call, Mat4(), DrawQueue::TRANSPARENT);
    }
    list.Finish();
}

}  // namespace engine
