/*
 * Collects the lines added during a frame and, for each camera, turns them into thin quads that
 * face it. `DebugLines` passes everything to one shared source, which also keeps the pen colour.
 * Lines from an earlier frame are ignored when drawing and dropped by the next `Add`.
 */
#include "engine/render/debug/DebugLines.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/render/DrawList.h"
#include "engine/render/DrawSource.h"
#include "engine/render/Material.h"
#include "engine/runtime/FirstUse.h"
#include "engine/scene/Time.h"

namespace engine {

namespace {

constexpr float WIDTH_IN_PIXELS = 2;
constexpr int OVER_EVERYTHING = 100'000;

class LineSource : public DrawSource {
public:
    struct Line {
        Vec3 from;
        Vec3 to;
        Color32 color;
        int layer;
    };

    void Add(const Line& line) {
        // The exchange answers the frame of the previous `Add`, so only the first line of a new
        // frame clears the old ones.
        if (std::exchange(_frame, Time::Frame()) != Time::Frame()) {
            _lines.clear();
        }
        if (!_material) {
            _material = Material::Create(Shader::Flat());
            _material->SetRenderQueue(OVER_EVERYTHING);
        }
        _lines.push_back(line);
        StartDrawing();
    }

    Color pen = Color::WHITE;

private:
    void Submit(DrawList& list) override {
        // Nothing has been added this frame, and the lines still held belong to an earlier one.
        if (_frame != Time::Frame() || !_material) {
            return;
        }
        for (const Line& line : _lines) {
            if (list.Sees(line.layer)) {
                AddQuad(list, line);
            }
        }
    }

    void AddQuad(DrawList& list, const Line& line) const {
        const Viewpoint& viewpoint = list.From();
        const Vec3 across = glm::cross(line.to - line.from, viewpoint.DirectionTo(line.from));
        // The line has no length or points straight along the sight line, so it has no sideways
        // direction to normalize.
        if (glm::dot(across, across) == 0) {
            return;
        }
        const auto halfWidthAt = [&](Vec3 point) {
            const float w = (list.ViewProjection() * Vec4(point - viewpoint.position, 1)).w;
            // One pixel spans 2 * w / (projection[1][1] * height) world units, which is half of
            // the two-pixel width. With w 10, a projection element of 1 and a height of 1000, each
            // side moves out by 0.02. Each end uses its own w, so the line does not thin with
            // distance.
            return glm::normalize(across) *
                   (WIDTH_IN_PIXELS * w / viewpoint.projection[1][1] / viewpoint.pixels.height);
        };
        const std::span<QuadVertex> quad = list.AddLooseQuads(1, *_material, viewpoint.position);
        quad[0] = {line.from - halfWidthAt(line.from), {}, line.color};
        quad[1] = {line.from + halfWidthAt(line.from), {}, line.color};
        quad[2] = {line.to + halfWidthAt(line.to), {}, line.color};
        quad[3] = {line.to - halfWidthAt(line.to), {}, line.color};
    }

    std::vector<Line> _lines;
    std::int64_t _frame = 0;
    Ref<Material> _material;
};

constinit FirstUse<LineSource> source;

}  // namespace

void DebugLines::Add(Vec3 from, Vec3 to, Color color, int layer) {
    source->Add({from, to, Color32::From(color), layer});
}

Color DebugLines::PenColor() {
    return source->pen;
}

void DebugLines::SetPenColor(Color color) {
    source->pen = color;
}

}  // namespace engine
