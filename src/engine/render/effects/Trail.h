#pragma once

#include "engine/render/effects/ColorRamp.h"
#include "engine/render/effects/EffectRenderer.h"

namespace engine {

/// A ribbon that faces the camera along the path its object has lately taken, drawn with its first material. The
/// texture's u runs from the object back to the tail, and so do the widths and colours.
class Trail : public EffectRenderer {
public:
    static void Describe(TypeBuilder<Trail>& type);

    /// Forgets the path, as after a teleport.
    void Clear() { _points.clear(); }

    void Shift(Vec3 offset) override;
    Bounds WorldBounds() const override;

    float lifetime = 0.3f;  ///< Seconds.
    float spacing = 2;      ///< The least distance between points. Under the bend, much above 30 shows corners.
    float startWidth = 1;
    float endWidth = 0;
    ColorRamp colors;
    bool unscaledTime = false;

private:
    struct Point {
        Vec3 position;
        float age = 0;
    };

    void WhenDisabled() override;
    void AdvanceOneFrame() override;
    void Submit(DrawList& list) override;

    /// 0 is the object itself, wherever it has got to since the last point was left.
    Point PointFromHead(int index) const;

    std::vector<Point> _points;  ///< Oldest first.
};

}  // namespace engine
